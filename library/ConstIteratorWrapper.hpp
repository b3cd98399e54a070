/*
 * Gives a concrete iterator the virtual read-only interface, so that handles can hold iterators of
 * different containers alike. Stepping and reading forward to the wrapped iterator, while
 * comparison first checks through sameKind that both sides have the same dynamic type.
 */
#ifndef QUARN_CONST_ITERATOR_WRAPPER_HPP
#define QUARN_CONST_ITERATOR_WRAPPER_HPP

#include <cstdint>
#include <iterator>
#include <typeinfo>

#include "ConstIteratorBase.hpp"

namespace quarn {

// Adapts any iterator It over T to the read-only interface. Two wrappers
// compare only when they are of exactly the same class: against another kind
// both == and != answer false.
template <typename It, typename T> class ConstIteratorWrapper : public virtual ConstIteratorBase<T> {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::int64_t;
    using pointer = const T *;
    using reference = const T &;

    explicit ConstIteratorWrapper(const It &iterator) : iterator_(iterator) {}

    ConstIteratorWrapper<It, T> &operator++() override {
        ++iterator_;
        return *this;
    }

    // Dereferences first and takes the address, so It needs only operator* yielding a reference,
    // not its own operator->.
    const T *operator->() const override { return &*iterator_; }

    const T &operator*() const override { return *iterator_; }

    bool operator==(const ConstIteratorBase<T> &other) const override {
        const ConstIteratorWrapper<It, T> *same = sameKind(other);
        return same != nullptr && iterator_ == same->iterator_;
    }

    // Not written as the negation of ==, because that would answer true for another kind of
    // wrapper.
    bool operator!=(const ConstIteratorBase<T> &other) const override {
        const ConstIteratorWrapper<It, T> *same = sameKind(other);
        return same != nullptr && !(iterator_ == same->iterator_);
    }

    // A derived class has to override this: the inherited version would create a plain wrapper,
    // which compares as a different kind from its source.
    ConstIteratorWrapper<It, T> *clone() const override { return new ConstIteratorWrapper<It, T>(iterator_); }

protected:
    It iterator_;

private:
    const ConstIteratorWrapper<It, T> *sameKind(const ConstIteratorBase<T> &other) const {
        if (typeid(other) != typeid(*this)) {
            return nullptr;
        }
        // The base is virtual, so static_cast cannot go down to this class.
        return dynamic_cast<const ConstIteratorWrapper<It, T> *>(&other);
    }
};

} // namespace quarn

#endif
