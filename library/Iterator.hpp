/*
 * Wraps a heap-allocated mutable iterator in a handle with value semantics. Increment, dereference
 * and comparison are forwarded to the owned object through its virtual interface, so callers can
 * copy and store iterators without knowing the concrete kind. An empty handle can be copied,
 * compared and incremented, but must not be dereferenced.
 */
#ifndef QUARN_ITERATOR_HPP
#define QUARN_ITERATOR_HPP

#include <cstdint>
#include <iterator>
#include <utility>

#include "IteratorBase.hpp"

namespace quarn {

// Mutable counterpart of ConstIterator: owns one IteratorBase, cloned on
// every copy. All dereference forms reach the mutable element.
template <typename T> class Iterator : public virtual IteratorBase<T> {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::int64_t;
    using pointer = T *;
    using reference = T &;

    Iterator() = default;

    // The handle keeps a clone, so the argument may be destroyed afterwards and does not move when
    // the handle is incremented.
    Iterator(const IteratorBase<T> &iterator) : iterator_(iterator.clone()) {}

    Iterator(const Iterator<T> &other)
        : ConstIteratorBase<T>(), IteratorBase<T>(),
          iterator_(other.iterator_ != nullptr ? other.iterator_->clone() : nullptr) {}

    Iterator(Iterator<T> &&other) noexcept
        : ConstIteratorBase<T>(), IteratorBase<T>(), iterator_(other.iterator_) {
        // Ownership has moved; without this reset both destructors would delete the same object.
        other.iterator_ = nullptr;
    }

    Iterator<T> &operator=(const Iterator<T> &other) {
        if (this != &other) {
            // Cloning comes before the delete, so a clone that throws leaves this handle with its
            // old iterator.
            IteratorBase<T> *copy = other.iterator_ != nullptr ? other.iterator_->clone() : nullptr;
            delete iterator_;
            iterator_ = copy;
        }
        return *this;
    }

    Iterator<T> &operator=(Iterator<T> &&other) noexcept {
        // The previous iterator goes to the source handle, which deletes it when it is destroyed
        // or assigned from a copy.
        std::swap(iterator_, other.iterator_);
        return *this;
    }

    ~Iterator() override { delete iterator_; }

    Iterator<T> &operator++() override {
        if (iterator_ != nullptr) {
            ++*iterator_;
        }
        return *this;
    }

    const T *operator->() const override { return static_cast<IteratorBase<T> &>(*iterator_).operator->(); }

    const T &operator*() const override { return *static_cast<IteratorBase<T> &>(*iterator_); }

    bool operator==(const ConstIteratorBase<T> &other) const override {
        const Iterator<T> *handle = dynamic_cast<const Iterator<T> *>(&other);
        if (handle == nullptr) {
            return false;
        }
        // Two empty handles are equal; an empty and a filled one are not.
        if (iterator_ == nullptr || handle->iterator_ == nullptr) {
            return iterator_ == handle->iterator_;
        }
        return *iterator_ == *handle->iterator_;
    }

    bool operator!=(const ConstIteratorBase<T> &other) const override { return !(*this == other); }

    T *operator->() override { return iterator_->operator->(); }

    T &operator*() override { return **iterator_; }

    Iterator<T> *clone() const override { return new Iterator<T>(*this); }

private:
    IteratorBase<T> *iterator_ = nullptr; // owned; null in an empty handle
};

} // namespace quarn

#endif
