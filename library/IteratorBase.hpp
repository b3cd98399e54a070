/*
 * Adds dereferences yielding T * and T & to the const iterator interface; the using-declarations
 * keep the inherited const overloads visible, which the new ones would otherwise hide.
 */
#ifndef QUARN_ITERATOR_BASE_HPP
#define QUARN_ITERATOR_BASE_HPP

#include "ConstIteratorBase.hpp"

namespace quarn {

// Mutable iterator interface.
template <typename T> class IteratorBase : public virtual ConstIteratorBase<T> {
public:
    using ConstIteratorBase<T>::operator->;
    using ConstIteratorBase<T>::operator*;

    virtual T *operator->() = 0;
    virtual T &operator*() = 0;
    IteratorBase<T> *clone() const override = 0;
};

} // namespace quarn

#endif
