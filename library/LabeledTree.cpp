/*
 * Couples a tree, kept by the Tree base, with an owned collection of named labelings. Label calls
 * go to the collection or to one named labeling, while copies and assignments take the labels
 * along only when the source is seen as a labeled tree. The collection is held by a raw pointer,
 * so each assignment deletes the old one and the destructor the last. Vertex labels are dropped
 * together with their vertices, which matters because a tree can reuse numbers.
 */
#include "LabeledTree.hpp"

#include <stdexcept>

#include "LabelingCollection.hpp"

namespace quarn {

LabeledTree::LabeledTree() : Tree(), labelings_(new LabelingCollection()) {}

LabeledTree::LabeledTree(const LabeledTree &other) : Tree(other), labelings_(other.labelings_->clone()) {}

// A source seen as a plain ITree brings its structure only; the labels start out empty.
LabeledTree::LabeledTree(const ITree &other) : Tree(other), labelings_(new LabelingCollection()) {}

// The cast picks the base constructor for a plain tree, and the labels are cloned separately
// through the public interface.
LabeledTree::LabeledTree(const ILabeledTree &other)
    : Tree(static_cast<const ITree &>(other)), labelings_(other.labelings().clone()) {}

LabeledTree::~LabeledTree() { delete labelings_; }

LabeledTree &LabeledTree::operator=(const LabeledTree &other) {
    if (&other == this)
        return *this;
    Tree::operator=(static_cast<const Tree &>(other));
    ILabelingCollection *copy = other.labelings_->clone();
    // Deleted only once the clone exists, so labelings_ is not left pointing at a freed collection
    // if cloning throws.
    delete labelings_;
    labelings_ = copy;
    return *this;
}

LabeledTree &LabeledTree::operator=(const ITree &other) {
    // Assigning a tree to itself as an ITree returns here and keeps its labels, which the code
    // below would replace by an empty collection.
    if (&other == static_cast<const ITree *>(this))
        return *this;
    Tree::operator=(other);
    ILabelingCollection *fresh = new LabelingCollection();
    delete labelings_;
    labelings_ = fresh;
    return *this;
}

LabeledTree &LabeledTree::operator=(const ILabeledTree &other) {
    if (&other == static_cast<const ILabeledTree *>(this))
        return *this;
    Tree::operator=(static_cast<const ITree &>(other));
    ILabelingCollection *copy = other.labelings().clone();
    delete labelings_;
    labelings_ = copy;
    return *this;
}

LabeledTree *LabeledTree::clone() const { return new LabeledTree(*this); }

void LabeledTree::removeVertex(vertex_t vertex) {
    // The tree goes first, so if it refuses the vertex by throwing, the labels stay as they are.
    Tree::removeVertex(vertex);
    labelings_->removeVertexLabels(vertex);
}

void LabeledTree::removeRoot() {
    // The next root is numbered 1 again: it must not find the old labels.
    ConstCollection<vertex_t> nodes = vertices();
    // The vertices are walked while the tree still holds them; after Tree::removeRoot there would
    // be no list left to tell which labels to drop. In a tree with vertices 1, 2 and 3 the labels
    // of all three go, not just those of the root.
    auto end = nodes.end();
    for (auto it = nodes.begin(); it != end; ++it)
        labelings_->removeVertexLabels(*it);
    Tree::removeRoot();
}

const ILabelingCollection &LabeledTree::labelings() const { return *labelings_; }

std::size_t LabeledTree::labelCount() const { return labelings_->labelCount(); }

ConstCollection<std::string> LabeledTree::labelNames() const { return labelings_->labelNames(); }

const std::string &LabeledTree::labelNameAtPosition(index_t index) const {
    return labelings_->labelNameAtPosition(index);
}

bool LabeledTree::isLabeledVertex(const std::string &name, vertex_t vertex) const {
    // The left side guards the right: an unknown name yields false without a lookup.
    return labelings_->isLabelingName(name) && labelings_->labeling(name).isLabeledVertex(vertex);
}

bool LabeledTree::isLabeledEdge(const std::string &name, id_t edge) const {
    return labelings_->isLabelingName(name) && labelings_->labeling(name).isLabeledEdge(edge);
}

const ILabel &LabeledTree::vertexLabel(const std::string &name, vertex_t vertex) const {
    // An unknown name is not caught here but left to labeling(); callers that are unsure can ask
    // isLabeledVertex first.
    return labelings_->labeling(name).vertexLabel(vertex);
}

const ILabel &LabeledTree::edgeLabel(const std::string &name, id_t edge) const {
    return labelings_->labeling(name).edgeLabel(edge);
}

void LabeledTree::setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) {
    setVertexLabelIn(*labelings_, name, vertex, label);
}

void LabeledTree::setEdgeLabel(const std::string &name, id_t edge, ILabel *label) {
    setEdgeLabelIn(*labelings_, name, edge, label);
}

void LabeledTree::removeVertexLabel(const std::string &name, vertex_t vertex) {
    // An unknown name is silently accepted, since there is no label to remove.
    if (labelings_->isLabelingName(name))
        labelings_->labeling(name).removeVertexLabel(vertex);
}

void LabeledTree::removeEdgeLabel(const std::string &name, id_t edge) {
    if (labelings_->isLabelingName(name))
        labelings_->labeling(name).removeEdgeLabel(edge);
}

void LabeledTree::swapVertexLabels(vertex_t vertex1, vertex_t vertex2) {
    // Works without a name on the collection as a whole, in contrast to swapVertexLabel, which
    // exchanges labels within one labeling.
    labelings_->swapVertexLabels(vertex1, vertex2);
}

void LabeledTree::swapEdgeLabels(id_t edge1, id_t edge2) { labelings_->swapEdgeLabels(edge1, edge2); }

void LabeledTree::swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) {
    // Unlike the removals, a swap needs an existing labeling; the early test makes the error name
    // this method.
    if (!labelings_->isLabelingName(name))
        throw std::logic_error("void quarn::LabeledTree::swapVertexLabel(const std::string &, "
                               "quarn::vertex_t, quarn::vertex_t)");
    labelings_->labeling(name).swapVertexLabels(vertex1, vertex2);
}

void LabeledTree::swapEdgeLabel(const std::string &name, id_t edge1, id_t edge2) {
    if (!labelings_->isLabelingName(name))
        throw std::logic_error(
            "void quarn::LabeledTree::swapEdgeLabel(const std::string &, quarn::id_t, quarn::id_t)");
    labelings_->labeling(name).swapEdgeLabels(edge1, edge2);
}

ILabel *LabeledTree::transferVertexLabel(const std::string &name, vertex_t vertex) {
    // Throws for an unknown name, so a caller need not read a null result as a missing labeling.
    if (!labelings_->isLabelingName(name))
        throw std::logic_error(
            "quarn::ILabel * quarn::LabeledTree::transferVertexLabel(const std::string &, quarn::vertex_t)");
    return labelings_->labeling(name).transferVertexLabel(vertex);
}

ILabel *LabeledTree::transferEdgeLabel(const std::string &name, id_t edge) {
    if (!labelings_->isLabelingName(name))
        throw std::logic_error(
            "quarn::ILabel * quarn::LabeledTree::transferEdgeLabel(const std::string &, quarn::id_t)");
    // The labeling's pointer is passed on unchanged, and what happens for an edge without a label
    // is decided there.
    return labelings_->labeling(name).transferEdgeLabel(edge);
}

} // namespace quarn
