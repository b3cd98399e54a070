/*
 * Keeps graph labelings under string names, with a hash map for lookup and a sorted name vector
 * that drives the loops over several labelings. Additions, copies included, go through
 * setLabeling, which updates both containers; removeLabeling and destroyAll take names out of
 * both. The loops fetch each labeling with at(), so they rely on the two containers holding the
 * same names. Labels live in the labelings, to which calls on a vertex or edge are passed on. The
 * free functions at the end work through the ILabelingCollection interface and create a missing
 * labeling on first use.
 */
#include "LabelingCollection.hpp"

#include "ConstIteratorWrapper.hpp"
#include "GraphLabeling.hpp"
#include "IteratorWrapper.hpp"
#include "LabelCollection.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace quarn {

LabelingCollection::LabelingCollection() = default;

LabelingCollection::LabelingCollection(const LabelingCollection &other) { copyFrom(other); }

LabelingCollection::LabelingCollection(const ILabelingCollection &other) { copyFrom(other); }

// Shared by both copy constructors, which call it on an empty object. It stores clones because
// each collection deletes its own labelings.
void LabelingCollection::copyFrom(const ILabelingCollection &other) {
    try {
        ConstCollection<std::string> names = other.labelNames();
        for (auto it = names.begin(), end = names.end(); it != end; ++it) {
            const std::string &name = *it;
            setLabeling(name, other.labeling(name).clone());
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, and the map would
        // drop its raw pointers without deleting them, so the clones stored so far are freed here.
        destroyAll();
        throw;
    }
}

LabelingCollection::~LabelingCollection() { destroyAll(); }

void LabelingCollection::destroyAll() {
    for (auto &entry : labelings_) {
        delete entry.second;
    }
    // The pointers are dead now; emptying both containers keeps them in step and makes a second
    // call a no-op.
    labelings_.clear();
    names_.clear();
}

std::size_t LabelingCollection::labelCount() const { return names_.size(); }

ConstCollection<std::string> LabelingCollection::labelNames() const {
    return ConstCollection<std::string>::getInstance(names_);
}

// Positions count in name order, from 0 to labelCount() - 1. The reference points into names_, so
// adding or removing a labeling can invalidate it.
const std::string &LabelingCollection::labelNameAtPosition(index_t position) const {
    if (position >= names_.size()) {
        throw std::out_of_range(
            "const std::string & quarn::LabelingCollection::labelNameAtPosition(quarn::index_t) const");
    }
    return names_[position];
}

bool LabelingCollection::isLabelingName(const std::string &name) const { return labelings_.count(name) != 0; }

// An unknown name throws instead of being added; labelingAdded below tests isLabelingName first
// for that reason.
IGraphLabeling &LabelingCollection::labeling(const std::string &name) {
    auto it = labelings_.find(name);
    if (it == labelings_.end()) {
        throw std::logic_error(
            "quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &)");
    }
    return *it->second;
}

const IGraphLabeling &LabelingCollection::labeling(const std::string &name) const {
    auto it = labelings_.find(name);
    if (it == labelings_.end()) {
        throw std::logic_error(
            "const quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &) const");
    }
    return *it->second;
}

void LabelingCollection::setLabeling(const std::string &name, IGraphLabeling *labeling) {
    // Holds the labeling while the steps below may throw; it is released once the map has the
    // pointer.
    std::unique_ptr<IGraphLabeling> owned(labeling);
    auto it = labelings_.find(name);
    if (it != labelings_.end()) {
        // Setting the stored object again under its own name must not delete it, or the map would
        // keep a dead pointer.
        if (it->second != labeling) {
            delete it->second;
            it->second = labeling;
        }
        owned.release();
        return;
    }
    names_.reserve(names_.size() + 1);
    labelings_.emplace(name, labeling);
    owned.release();
    names_.push_back(name); // cannot throw: room reserved above
    // The new name went to the end: adding b to a, c gives a, c, b, which sorting turns into a, b,
    // c.
    std::sort(names_.begin(), names_.end());
}

void LabelingCollection::removeLabeling(const std::string &name) {
    auto it = labelings_.find(name);
    if (it == labelings_.end()) {
        return;
    }
    delete it->second;
    labelings_.erase(it);
    names_.erase(std::find(names_.begin(), names_.end(), name));
}

// Labelings without a label for the vertex are passed over. One that loses its last label stays
// under its name, so labelCount() does not change.
void LabelingCollection::removeVertexLabels(vertex_t vertex) {
    for (const std::string &name : names_) {
        IGraphLabeling &current = *labelings_.at(name);
        if (current.isLabeledVertex(vertex)) {
            current.removeVertexLabel(vertex);
        }
    }
}

void LabelingCollection::removeEdgeLabels(id_t edge) {
    for (const std::string &name : names_) {
        IGraphLabeling &current = *labelings_.at(name);
        if (current.isLabeledEdge(edge)) {
            current.removeEdgeLabel(edge);
        }
    }
}

// With names a and b and vertex2 unlabeled in b, the first loop throws at b before a has swapped
// anything. Without labelings nothing happens.
void LabelingCollection::swapVertexLabels(vertex_t vertex1, vertex_t vertex2) {
    for (const std::string &name : names_) {
        IGraphLabeling &current = *labelings_.at(name);
        if (!current.isLabeledVertex(vertex1) || !current.isLabeledVertex(vertex2)) {
            current.swapVertexLabels(vertex1, vertex2); // throws the labeling's own error
        }
    }
    for (const std::string &name : names_) {
        labelings_.at(name)->swapVertexLabels(vertex1, vertex2);
    }
}

// Uses the same two loops as for vertices; a single one would leave earlier names swapped when a
// later name throws.
void LabelingCollection::swapEdgeLabels(id_t edge1, id_t edge2) {
    for (const std::string &name : names_) {
        IGraphLabeling &current = *labelings_.at(name);
        if (!current.isLabeledEdge(edge1) || !current.isLabeledEdge(edge2)) {
            current.swapEdgeLabels(edge1, edge2); // throws the labeling's own error
        }
    }
    for (const std::string &name : names_) {
        labelings_.at(name)->swapEdgeLabels(edge1, edge2);
    }
}

// The caller owns the result, which holds clones filed under the labeling names and is empty if
// the vertex has no label.
ILabelCollection *LabelingCollection::exportVertexLabelCollection(vertex_t vertex) const {
    std::unique_ptr<LabelCollection> result(new LabelCollection());
    for (const std::string &name : names_) {
        const IGraphLabeling &current = *labelings_.at(name);
        if (current.isLabeledVertex(vertex)) {
            std::unique_ptr<ILabel> copy(current.vertexLabel(vertex).clone());
            result->setLabel(name, copy.get());
            // Given up only after setLabel has returned, so that a throw from it still frees the
            // clone.
            copy.release();
        }
    }
    return result.release();
}

ILabelCollection *LabelingCollection::exportEdgeLabelCollection(id_t edge) const {
    std::unique_ptr<LabelCollection> result(new LabelCollection());
    for (const std::string &name : names_) {
        const IGraphLabeling &current = *labelings_.at(name);
        if (current.isLabeledEdge(edge)) {
            std::unique_ptr<ILabel> copy(current.edgeLabel(edge).clone());
            result->setLabel(name, copy.get());
            copy.release();
        }
    }
    return result.release();
}

// Filling the copy through setLabeling also builds its name list. If a later clone throws, the
// unique_ptr destroys the copy along with the labelings gathered so far.
LabelingCollection *LabelingCollection::clone() const {
    std::unique_ptr<LabelingCollection> copy(new LabelingCollection());
    for (const std::string &name : names_) {
        copy->setLabeling(name, labelings_.at(name)->clone());
    }
    return copy.release();
}

// Unlike the operator of std::unordered_map, this inserts nothing: an unknown name throws
// std::logic_error.
IGraphLabeling &LabelingCollection::operator[](const std::string &name) { return labeling(name); }

const IGraphLabeling &LabelingCollection::operator[](const std::string &name) const { return labeling(name); }

// Wraps a plain map iterator, so setLabeling with a new name may rehash the map and invalidate it.
Iterator<LabelingCollection::Entry> LabelingCollection::begin() {
    return Iterator<Entry>(IteratorWrapper<Map::iterator, Entry>(labelings_.begin()));
}

ConstIterator<LabelingCollection::Entry> LabelingCollection::begin() const {
    return ConstIterator<Entry>(ConstIteratorWrapper<Map::const_iterator, Entry>(labelings_.cbegin()));
}

Iterator<LabelingCollection::Entry> LabelingCollection::end() {
    return Iterator<Entry>(IteratorWrapper<Map::iterator, Entry>(labelings_.end()));
}

ConstIterator<LabelingCollection::Entry> LabelingCollection::end() const {
    return ConstIterator<Entry>(ConstIteratorWrapper<Map::const_iterator, Entry>(labelings_.cend()));
}

namespace {

IGraphLabeling &labelingAdded(ILabelingCollection &labelings, const std::string &name) {
    if (!labelings.isLabelingName(name))
        labelings.setLabeling(name, new GraphLabeling());
    return labelings.labeling(name);
}

} // namespace

// There is no rollback: if setVertexLabel throws, a labeling just added for the name stays in the
// collection.
void setVertexLabelIn(ILabelingCollection &labelings, const std::string &name, vertex_t vertex,
                      ILabel *label) {
    std::unique_ptr<ILabel> owned(label);
    labelingAdded(labelings, name).setVertexLabel(vertex, owned.release());
}

void setEdgeLabelIn(ILabelingCollection &labelings, const std::string &name, id_t edge, ILabel *label) {
    std::unique_ptr<ILabel> owned(label);
    labelingAdded(labelings, name).setEdgeLabel(edge, owned.release());
}

} // namespace quarn
