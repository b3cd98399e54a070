#ifndef QUARN_LABELCOLLECTION_HPP
#define QUARN_LABELCOLLECTION_HPP

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "ILabel.hpp"
#include "ILabelCollection.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace quarn {

// The labels of one vertex or hyperedge, by name. Owns every label it holds;
// the names are kept sorted byte-wise, so "B" comes before "a".
class LabelCollection : public virtual ILabelCollection {
public:
    LabelCollection();
    LabelCollection(const LabelCollection &) = delete;
    LabelCollection &operator=(const LabelCollection &) = delete;
    ~LabelCollection() override;

    std::size_t labelCount() const override;
    ConstCollection<std::string> labelNames() const override;
    const std::string &labelNameAtPosition(index_t position) const override;
    ILabel &label(const std::string &name) override;
    const ILabel &label(const std::string &name) const override;

    // Takes ownership of the label, unless the name is already taken: then
    // it throws and the caller keeps the label.
    void setLabel(const std::string &name, ILabel *label) override;
    void removeLabel(const std::string &name) override;

    LabelCollection *clone() const override;

private:
    std::vector<std::string> names_;                   // sorted ascending
    std::unordered_map<std::string, ILabel *> labels_; // owned
};

} // namespace quarn

#endif
