/*
 * Holds a concrete iterator by value and exposes it through the virtual iterator interface, so
 * that code can work with different underlying iterators alike. Increment and dereference go
 * straight to the held iterator, while both comparisons first check that the other side is the
 * same kind of wrapper.
 */
#ifndef QUARN_ITERATOR_WRAPPER_HPP
#define QUARN_ITERATOR_WRAPPER_HPP

#include <cstdint>
#include <iterator>
#include <typeinfo>

#include "IteratorBase.hpp"

namespace quarn {

// Adapts a mutable iterator It over T to the mutable interface; compares like
// ConstIteratorWrapper.
template <typename It, typename T> class IteratorWrapper : public virtual IteratorBase<T> {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::int64_t;
    using pointer = T *;
    using reference = T &;

    explicit IteratorWrapper(const It &iterator) : iterator_(iterator) {}

    IteratorWrapper<It, T> &operator++() override {
        ++iterator_;
        return *this;
    }

    const T *operator->() const override { return &*iterator_; }

    const T &operator*() const override { return *iterator_; }

    bool operator==(const ConstIteratorBase<T> &other) const override {
        const IteratorWrapper<It, T> *same = sameKind(other);
        return same != nullptr && iterator_ == same->iterator_;
    }

    // Not the plain negation of ==: against another kind of iterator both operators return false.
    bool operator!=(const ConstIteratorBase<T> &other) const override {
        const IteratorWrapper<It, T> *same = sameKind(other);
        return same != nullptr && !(iterator_ == same->iterator_);
    }

    // Dereferencing and taking the address gives a plain T * whether It is a pointer or a class.
    T *operator->() override { return &*iterator_; }

    T &operator*() override { return *iterator_; }

    IteratorWrapper<It, T> *clone() const override { return new IteratorWrapper<It, T>(iterator_); }

private:
    It iterator_;

    // Requires an identical dynamic type, so a derived class does not match. The downcast must be
    // dynamic because the base is virtual, which rules out static_cast.
    const IteratorWrapper<It, T> *sameKind(const ConstIteratorBase<T> &other) const {
        if (typeid(other) != typeid(*this)) {
            return nullptr;
        }
        return dynamic_cast<const IteratorWrapper<It, T> *>(&other);
    }
};

} // namespace quarn

#endif
