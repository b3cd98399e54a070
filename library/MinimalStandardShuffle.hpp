#ifndef QUARN_MINIMAL_STANDARD_SHUFFLE_HPP
#define QUARN_MINIMAL_STANDARD_SHUFFLE_HPP

#include <cstddef>
#include <random>
#include <utility>

namespace quarn {

// The minimal standard generator (multiplier 16807; std::minstd_rand uses
// 48271). From state 1 it yields 16807 first.
using MinimalStandardGenerator = std::linear_congruential_engine<unsigned long, 16807, 0, 2147483647>;

// A number from 0 to bound by rejection of the generator's values 1 .. 2147483646.
inline unsigned long minimalStandardDraw(MinimalStandardGenerator &generator, unsigned long bound) {
    const unsigned long range = 2147483645UL;
    const unsigned long buckets = bound + 1;
    const unsigned long scaling = range / buckets;
    const unsigned long past = buckets * scaling;
    unsigned long r;
    do {
        r = generator() - 1;
    } while (r >= past);
    return r / scaling;
}

// For i = 1 .. n-1 in turn, exchanges a[i] with a[draw(0 .. i)], drawing from
// a new generator in state 1. A library shuffle draws differently.
template <typename It> void minimalStandardShuffle(It first, It last) {
    MinimalStandardGenerator generator(1);
    const std::ptrdiff_t n = last - first;
    for (std::ptrdiff_t i = 1; i < n; ++i) {
        const unsigned long j = minimalStandardDraw(generator, static_cast<unsigned long>(i));
        using std::swap;
        swap(first[i], first[static_cast<std::ptrdiff_t>(j)]);
    }
}

} // namespace quarn

#endif
