#ifndef QUARN_ILABEL_COLLECTION_HPP
#define QUARN_ILABEL_COLLECTION_HPP

#include <cstddef>
#include <string>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "ILabel.hpp"

namespace quarn {

// The labels of one vertex or edge, by labeling name.
class ILabelCollection {
public:
    virtual ~ILabelCollection() = default;

    virtual std::size_t labelCount() const = 0;
    virtual ConstCollection<std::string> labelNames() const = 0;
    virtual const std::string &labelNameAtPosition(index_t position) const = 0;
    virtual ILabel &label(const std::string &name) = 0;
    virtual const ILabel &label(const std::string &name) const = 0;
    // The collection takes ownership of the label.
    virtual void setLabel(const std::string &name, ILabel *label) = 0;
    virtual void removeLabel(const std::string &name) = 0;
    virtual ILabelCollection *clone() const = 0;
};

} // namespace quarn

#endif
