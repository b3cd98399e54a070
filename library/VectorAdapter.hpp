#ifndef QUARN_VECTOR_ADAPTER_HPP
#define QUARN_VECTOR_ADAPTER_HPP

#include <memory>
#include <vector>

namespace quarn {

// Holder of a vector made for an answer. Fill it through values(), then hand
// it to ConstCollection::getInstance: the collection and its iterators share
// the vector, which outlives the adapter. Copies share the vector too.
template <typename T, typename Alloc = std::allocator<T>> class VectorAdapter {
public:
    VectorAdapter() : values_(std::make_shared<std::vector<T, Alloc>>()) {}

    virtual ~VectorAdapter() = default;

    std::vector<T, Alloc> &values() { return *values_; }

    const std::vector<T, Alloc> &values() const { return *values_; }

    const std::shared_ptr<std::vector<T, Alloc>> &sharedValues() const { return values_; }

private:
    std::shared_ptr<std::vector<T, Alloc>> values_;
};

} // namespace quarn

#endif
