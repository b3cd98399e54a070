#ifndef QUARN_COLLECTION_HPP
#define QUARN_COLLECTION_HPP

#include "Iterator.hpp"

namespace quarn {

// Mutable collection value: a begin and an end handle; its size is found by
// walking from begin to end.
template <typename T> class Collection {
public:
    Collection() = default;

    Collection(const Iterator<T> &begin, const Iterator<T> &end) : begin_(begin), end_(end) {}

    Collection(const IteratorBase<T> &begin, const IteratorBase<T> &end) : begin_(begin), end_(end) {}

    Iterator<T> begin() const { return begin_; }

    Iterator<T> end() const { return end_; }

private:
    Iterator<T> begin_;
    Iterator<T> end_;
};

} // namespace quarn

#endif
