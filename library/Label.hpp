/*
 * Wraps one value of a type T behind the ILabel interface, so that labels of different types can
 * be hashed, compared, printed and cloned by code that does not know T. Copying and equality come
 * from T itself, while hash and print have no general body and are written once per type as
 * specialisations. The list-like hashes fold their elements into a running seed through
 * combineHash.
 */
#ifndef QUARN_LABEL_HPP
#define QUARN_LABEL_HPP

#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "Helpers.hpp"
#include "ILabel.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <typeinfo>
#include <utility>
#include <vector>

namespace std {
// Writes "+" for every true and "-" for every false entry, nothing in between.
std::ostream &operator<<(std::ostream &stream, const std::vector<bool> &value);
} // namespace std

namespace quarn {

namespace label_detail {

// Mixes one value into the running seed. The shifted seed makes the result depend on order, so a
// list and its reverse usually differ. Seed 31 with value 5 adds 5, 1984 and 7 to the constant,
// giving 0x9e378185, and the xor with 31 turns that into 0x9e37819a.
inline std::uint64_t combineHash(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

} // namespace label_detail

// An immutable typed value. The value sits behind a shared pointer, but a clone
// always makes its own copy, so no two labels ever share one.
template <typename T> class Label : public virtual ILabel {
public:
    explicit Label(const T &value) : value_(std::make_shared<T>(value)) {}
    explicit Label(T &&value) : value_(std::make_shared<T>(std::move(value))) {}

    ~Label() override = default;

    std::size_t hash() const override;

    Label<T> *clone() const override { return new Label<T>(*value_); }

    // Equal only to a label of exactly this class holding an equal value.
    bool operator==(const ILabel &other) const override {
        if (typeid(other) != typeid(Label<T>)) {
            return false;
        }
        // ILabel is a virtual base, from which static_cast cannot go down, hence dynamic_cast;
        // after the check above it cannot throw.
        return equalValue(dynamic_cast<const Label<T> &>(other).value());
    }

    void print(std::ostream &stream) const override;

    const T &value() const { return *value_; }

private:
    bool equalValue(const T &other) const { return *value_ == other; }

    std::shared_ptr<T> value_;
};

// A negative value wraps around: -1 becomes the greatest std::size_t.
template <> inline std::size_t Label<int>::hash() const { return static_cast<std::size_t>(*value_); }

template <> inline void Label<int>::print(std::ostream &stream) const { stream << *value_; }

template <> inline std::size_t Label<std::vector<bool>>::hash() const {
    return std::hash<std::vector<bool>>()(*value_);
}

template <> inline void Label<std::vector<bool>>::print(std::ostream &stream) const { stream << *value_; }

template <> inline std::size_t Label<std::vector<vertex_t>>::hash() const {
    std::uint64_t seed = 31;
    for (vertex_t vertex : *value_) {
        seed = label_detail::combineHash(seed, static_cast<std::uint64_t>(vertex));
    }
    return static_cast<std::size_t>(seed);
}

// For 3 and 7 this writes "std::vector [ 3, 7 ] (SIZE: 2)"; the comma goes before each element but
// the first.
template <> inline void Label<std::vector<vertex_t>>::print(std::ostream &stream) const {
    stream << "std::vector ";
    if (value_->empty()) {
        stream << "<EMPTY>";
        return;
    }
    stream << "[ ";
    bool first = true;
    for (vertex_t vertex : *value_) {
        if (!first) {
            stream << ", ";
        }
        first = false;
        stream << vertex;
    }
    stream << " ] (SIZE: " << value_->size() << ")";
}

template <> inline std::size_t Label<FilteredHyperedgeCollection>::hash() const {
    std::uint64_t seed = 31;
    for (const Hyperedge &hyperedge : *value_) {
        // The product is cut to 32 bits before it is widened: id 3 gives 93, id 0x10000000 gives
        // 0xF0000000.
        std::uint32_t idSeed = static_cast<std::uint32_t>(hyperedge.id()) * 31U;
        std::uint64_t edgeSeed = idSeed;
        for (vertex_t vertex : hyperedge) {
            edgeSeed = label_detail::combineHash(edgeSeed, static_cast<std::uint64_t>(vertex));
        }
        seed = label_detail::combineHash(seed, edgeSeed);
    }
    return static_cast<std::size_t>(seed);
}

template <> inline void Label<FilteredHyperedgeCollection>::print(std::ostream &stream) const {
    stream << *value_;
}

} // namespace quarn

#endif
