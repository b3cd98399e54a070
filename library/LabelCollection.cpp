/*
 * Stores named labels in two containers that hold the same names: a hash map finds the label, and
 * a sorted vector gives the names by position in a fixed order. setLabel and removeLabel change
 * both, so a name found in one can be relied on in the other. The map's raw pointers are owned,
 * which is why removal and the destructor delete them.
 */
#include "LabelCollection.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace quarn {

LabelCollection::LabelCollection() = default;

LabelCollection::~LabelCollection() {
    for (auto &entry : labels_) {
        delete entry.second;
    }
}

std::size_t LabelCollection::labelCount() const { return names_.size(); }

ConstCollection<std::string> LabelCollection::labelNames() const {
    return ConstCollection<std::string>::getInstance(names_);
}

const std::string &LabelCollection::labelNameAtPosition(index_t position) const {
    if (position >= names_.size()) {
        throw std::out_of_range(
            "const std::string & quarn::LabelCollection::labelNameAtPosition(quarn::index_t) const");
    }
    return names_[position];
}

ILabel &LabelCollection::label(const std::string &name) {
    auto it = labels_.find(name);
    if (it == labels_.end()) {
        throw std::out_of_range("quarn::ILabel & quarn::LabelCollection::label(const std::string &)");
    }
    return *it->second;
}

const ILabel &LabelCollection::label(const std::string &name) const {
    auto it = labels_.find(name);
    if (it == labels_.end()) {
        throw std::out_of_range(
            "const quarn::ILabel & quarn::LabelCollection::label(const std::string &) const");
    }
    return *it->second;
}

void LabelCollection::setLabel(const std::string &name, ILabel *label) {
    if (labels_.count(name) != 0) {
        throw std::out_of_range(
            "void quarn::LabelCollection::setLabel(const std::string &, quarn::ILabel *)");
    }
    auto position = std::lower_bound(names_.begin(), names_.end(), name);
    // Inserting "C" into "B", "a" lands at position 1. The iterator returned by insert is kept,
    // since the insertion may reallocate and the rollback below needs a valid one.
    position = names_.insert(position, name);
    try {
        labels_.emplace(name, label);
    } catch (...) {
        names_.erase(position);
        throw;
    }
}

void LabelCollection::removeLabel(const std::string &name) {
    auto it = labels_.find(name);
    if (it == labels_.end()) {
        return;
    }
    delete it->second;
    labels_.erase(it);
    names_.erase(std::lower_bound(names_.begin(), names_.end(), name));
}

LabelCollection *LabelCollection::clone() const {
    std::unique_ptr<LabelCollection> copy(new LabelCollection());
    for (const std::string &name : names_) {
        // Held by the unique_ptr until setLabel has succeeded, because a setLabel that throws
        // leaves the label with its caller. Without the release afterwards it would be deleted
        // twice.
        std::unique_ptr<ILabel> label(labels_.at(name)->clone());
        copy->setLabel(name, label.get());
        label.release();
    }
    return copy.release();
}

} // namespace quarn
