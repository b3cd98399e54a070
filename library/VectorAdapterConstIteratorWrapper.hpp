#ifndef QUARN_VECTOR_ADAPTER_CONST_ITERATOR_WRAPPER_HPP
#define QUARN_VECTOR_ADAPTER_CONST_ITERATOR_WRAPPER_HPP

#include <memory>
#include <vector>

#include "ConstIteratorWrapper.hpp"

namespace quarn {

// A position in a shared answer vector that holds a share of that vector, so
// the position stays valid after the adapter and its maker are gone. Used as
// the wrapped iterator of a ConstIteratorWrapper, which copies it by value.
template <typename It, typename T, typename Alloc = std::allocator<T>>
class VectorAdapterConstIteratorWrapper : public virtual ConstIteratorWrapper<It, T> {
public:
    VectorAdapterConstIteratorWrapper(const It &iterator, std::shared_ptr<const std::vector<T, Alloc>> values)
        : ConstIteratorWrapper<It, T>(iterator), values_(std::move(values)) {}

    VectorAdapterConstIteratorWrapper(const VectorAdapterConstIteratorWrapper &other)
        : ConstIteratorBase<T>(), ConstIteratorWrapper<It, T>(other.iterator_), values_(other.values_) {}

    VectorAdapterConstIteratorWrapper &operator=(const VectorAdapterConstIteratorWrapper &other) {
        this->iterator_ = other.iterator_;
        values_ = other.values_;
        return *this;
    }

    ~VectorAdapterConstIteratorWrapper() override = default;

    // A clone must keep its share of the vector.
    VectorAdapterConstIteratorWrapper *clone() const override {
        return new VectorAdapterConstIteratorWrapper(*this);
    }

private:
    std::shared_ptr<const std::vector<T, Alloc>> values_;
};

} // namespace quarn

#endif
