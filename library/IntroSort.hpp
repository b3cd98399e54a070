#ifndef QUARN_INTROSORT_HPP
#define QUARN_INTROSORT_HPP

#include <cstddef>
#include <iterator>
#include <utility>

namespace quarn {

// Introspective sort: quicksort with a median-of-three pivot down to ranges of 16 elements,
// heap sort once the depth budget of 2 * floor(log2 n) levels is spent, then one insertion
// pass. It is unstable, and results that depend on the order of equal elements (the "level"
// BDD variable ordering, the set cover) are defined by exactly this procedure, so it is kept
// here instead of relying on the standard library's sort, whose tie order may differ.
// Cost O(n log n) comparisons.
namespace introsort_detail {

constexpr std::ptrdiff_t THRESHOLD = 16;

template <typename It, typename Less>
void siftDown(It first, std::ptrdiff_t hole, std::ptrdiff_t count,
              typename std::iterator_traits<It>::value_type value, Less& less) {
    const std::ptrdiff_t top = hole;
    while (hole < (count - 1) / 2) {
        std::ptrdiff_t s = 2 * hole + 2;
        if (less(first[s], first[s - 1]))
            --s;
        first[hole] = std::move(first[s]);
        hole = s;
    }
    if ((count & 1) == 0 && hole == (count - 2) / 2) {
        std::ptrdiff_t s = 2 * hole + 2;
        first[hole] = std::move(first[s - 1]);
        hole = s - 1;
    }
    while (hole > top && less(first[(hole - 1) / 2], value)) {
        first[hole] = std::move(first[(hole - 1) / 2]);
        hole = (hole - 1) / 2;
    }
    first[hole] = std::move(value);
}

template <typename It, typename Less> void heapSort(It first, It last, Less& less) {
    const std::ptrdiff_t count = last - first;
    if (count >= 2) {
        for (std::ptrdiff_t q = (count - 2) / 2;; --q) {
            auto value = std::move(first[q]);
            siftDown(first, q, count, std::move(value), less);
            if (q == 0)
                break;
        }
    }
    for (It e = last - 1; e - first > 0; --e) {
        auto value = std::move(*e);
        *e = std::move(*first);
        siftDown(first, 0, e - first, std::move(value), less);
    }
}

template <typename It, typename Less> void medianToFront(It f, It m, It l, Less& less) {
    if (less(*f, *m)) {
        if (less(*m, *l))
            std::iter_swap(f, m);
        else if (less(*f, *l))
            std::iter_swap(f, l);
    } else if (less(*f, *l)) {
        // the front already holds the median
    } else if (less(*m, *l)) {
        std::iter_swap(f, l);
    } else {
        std::iter_swap(f, m);
    }
}

template <typename It, typename Less> It splitAroundFront(It f, It l, Less& less) {
    It i = f + 1;
    It j = l;
    while (true) {
        while (less(*i, *f))
            ++i;
        --j;
        while (less(*f, *j))
            --j;
        if (!(i < j))
            return i;
        std::iter_swap(i, j);
        ++i;
    }
}

template <typename It, typename Less> void partition(It f, It l, std::size_t budget, Less& less) {
    while (l - f > THRESHOLD) {
        if (budget == 0) {
            heapSort(f, l, less);
            return;
        }
        --budget;
        medianToFront(f, f + (l - f) / 2, l - 1, less);
        It cut = splitAroundFront(f, l, less);
        partition(cut, l, budget, less);
        l = cut;
    }
}

template <typename It, typename Less> void insertionSort(It f, It l, Less& less) {
    if (f == l)
        return;
    for (It i = f + 1; i != l; ++i) {
        auto value = std::move(*i);
        if (less(value, *f)) {
            std::move_backward(f, i, i + 1);
            *f = std::move(value);
        } else {
            It hole = i;
            while (less(value, *(hole - 1))) {
                *hole = std::move(*(hole - 1));
                --hole;
            }
            *hole = std::move(value);
        }
    }
}

} // namespace introsort_detail

// Sorts [first, last) of a random-access range ascending under the strict order less.
template <typename It, typename Less> void introSort(It first, It last, Less less) {
    using namespace introsort_detail;
    const std::ptrdiff_t n = last - first;
    if (n <= 0)
        return;
    std::size_t budget = 0;
    for (std::ptrdiff_t k = n; k > 1; k >>= 1)
        budget += 2;
    partition(first, last, budget, less);
    if (n > THRESHOLD) {
        insertionSort(first, first + THRESHOLD, less);
        for (It i = first + THRESHOLD; i != last; ++i) {
            auto value = std::move(*i);
            It hole = i;
            while (less(value, *(hole - 1))) {
                *hole = std::move(*(hole - 1));
                --hole;
            }
            *hole = std::move(value);
        }
    } else {
        insertionSort(first, last, less);
    }
}

} // namespace quarn

#endif
