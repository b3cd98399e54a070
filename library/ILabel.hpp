#ifndef QUARN_ILABEL_HPP
#define QUARN_ILABEL_HPP

#include <cstddef>
#include <ostream>

namespace quarn {

// A label value attached to a vertex or an edge.
class ILabel {
public:
    virtual ~ILabel() = default;

    virtual std::size_t hash() const = 0;
    virtual ILabel *clone() const = 0;
    // True when the other label is of the same kind and holds an equal value.
    virtual bool operator==(const ILabel &other) const = 0;
    virtual void print(std::ostream &stream) const = 0;
};

} // namespace quarn

#endif
