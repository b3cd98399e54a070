#ifndef QUARN_CONST_COLLECTION_HPP
#define QUARN_CONST_COLLECTION_HPP

#include <cstddef>
#include <memory>
#include <vector>

#include "ConstIterator.hpp"
#include "ConstIteratorWrapper.hpp"
#include "Globals.hpp"
#include "VectorAdapter.hpp"
#include "VectorAdapterConstIteratorWrapper.hpp"

namespace quarn {

// Read-only collection value: a begin and an end handle and a fixed count.
// A view made from a vector is valid while that vector lives unchanged; a
// collection made from a VectorAdapter shares the vector with every iterator
// taken from it.
template <typename T> class ConstCollection {
public:
    ConstCollection() = default;

    ConstCollection(const ConstIterator<T> &begin, const ConstIterator<T> &end, std::size_t size)
        : begin_(begin), end_(end), size_(size) {}

    ConstCollection(const ConstIteratorBase<T> &begin, const ConstIteratorBase<T> &end, std::size_t size)
        : begin_(begin), end_(end), size_(size) {}

    ConstIterator<T> begin() const { return begin_; }

    ConstIterator<T> end() const { return end_; }

    std::size_t size() const { return size_; }

    // Linear in the position; iterate to visit every element.
    const T &operator[](index_t position) const {
        ConstIterator<T> it(begin_);
        for (index_t i = 0; i < position; ++i) {
            ++it;
        }
        return *it;
    }

    // A view of the vector: nothing is copied.
    template <typename Alloc> static ConstCollection<T> getInstance(const std::vector<T, Alloc> &values) {
        using Wrapper = ConstIteratorWrapper<typename std::vector<T, Alloc>::const_iterator, T>;
        return ConstCollection<T>(Wrapper(values.cbegin()), Wrapper(values.cend()), values.size());
    }

    template <typename Alloc> static ConstCollection<T> getInstance(const VectorAdapter<T, Alloc> &adapter) {
        using It = typename std::vector<T, Alloc>::const_iterator;
        using Position = VectorAdapterConstIteratorWrapper<It, T, Alloc>;
        using Wrapper = ConstIteratorWrapper<Position, T>;
        std::shared_ptr<const std::vector<T, Alloc>> values = adapter.sharedValues();
        return ConstCollection<T>(Wrapper(Position(values->cbegin(), values)),
                                  Wrapper(Position(values->cend(), values)), values->size());
    }

private:
    // Members are destroyed in reverse: the end handle goes first.
    ConstIterator<T> begin_;
    ConstIterator<T> end_;
    std::size_t size_ = 0;
};

} // namespace quarn

#endif
