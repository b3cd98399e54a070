#ifndef QUARN_CONST_ITERATOR_HPP
#define QUARN_CONST_ITERATOR_HPP

#include <cstdint>
#include <iterator>
#include <utility>

#include "ConstIteratorBase.hpp"

namespace quarn {

// Value handle over a polymorphic read-only iterator. The handle owns its
// wrapped iterator alone: copying (construction and assignment) clones it,
// destruction deletes it. An empty handle wraps nothing; two empty handles
// are equal. Every copy allocates, so loops take begin and end once.
template <typename T> class ConstIterator : public virtual ConstIteratorBase<T> {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::int64_t;
    using pointer = const T *;
    using reference = const T &;

    ConstIterator() = default;

    ConstIterator(const ConstIteratorBase<T> &iterator) : iterator_(iterator.clone()) {}

    ConstIterator(const ConstIterator<T> &other)
        : ConstIteratorBase<T>(), iterator_(other.iterator_ != nullptr ? other.iterator_->clone() : nullptr) {
    }

    ConstIterator(ConstIterator<T> &&other) noexcept : ConstIteratorBase<T>(), iterator_(other.iterator_) {
        other.iterator_ = nullptr;
    }

    ConstIterator<T> &operator=(const ConstIterator<T> &other) {
        if (this != &other) {
            ConstIteratorBase<T> *copy = other.iterator_ != nullptr ? other.iterator_->clone() : nullptr;
            delete iterator_;
            iterator_ = copy;
        }
        return *this;
    }

    ConstIterator<T> &operator=(ConstIterator<T> &&other) noexcept {
        std::swap(iterator_, other.iterator_);
        return *this;
    }

    ~ConstIterator() override { delete iterator_; }

    ConstIterator<T> &operator++() override {
        if (iterator_ != nullptr) {
            ++*iterator_;
        }
        return *this;
    }

    const T *operator->() const override { return iterator_->operator->(); }

    const T &operator*() const override { return **iterator_; }

    bool operator==(const ConstIteratorBase<T> &other) const override {
        const ConstIterator<T> *handle = dynamic_cast<const ConstIterator<T> *>(&other);
        if (handle == nullptr) {
            return false;
        }
        if (iterator_ == nullptr || handle->iterator_ == nullptr) {
            return iterator_ == handle->iterator_;
        }
        return *iterator_ == *handle->iterator_;
    }

    bool operator!=(const ConstIteratorBase<T> &other) const override { return !(*this == other); }

    ConstIterator<T> *clone() const override { return new ConstIterator<T>(*this); }

private:
    ConstIteratorBase<T> *iterator_ = nullptr; // owned; null in an empty handle
};

} // namespace quarn

#endif
