#ifndef QUARN_CONST_ITERATOR_BASE_HPP
#define QUARN_CONST_ITERATOR_BASE_HPP

namespace quarn {

// Read-only iterator interface behind every collection handle.
template <typename T> class ConstIteratorBase {
public:
    virtual ~ConstIteratorBase() = default;

    virtual ConstIteratorBase<T> &operator++() = 0;
    virtual const T *operator->() const = 0;
    virtual const T &operator*() const = 0;
    virtual bool operator==(const ConstIteratorBase<T> &other) const = 0;
    virtual bool operator!=(const ConstIteratorBase<T> &other) const = 0;

    // A new heap copy owned by the caller.
    virtual ConstIteratorBase<T> *clone() const = 0;
};

} // namespace quarn

#endif
