/*
 * Adds named labels to a multi-hypergraph: the structure lives in the MultiHypergraph base, the
 * labels in an owned collection reached by labeling name and then by id. Vertex and hyperedge
 * removal are overridden to clean up labels once the base has done its part, and copying or
 * assigning from a labeled source clones its collection. The other label methods are thin forwards
 * that differ mainly in how they meet an unknown labeling name.
 */
#include "LabeledMultiHypergraph.hpp"

#include "LabelingCollection.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace quarn {

LabeledMultiHypergraph::LabeledMultiHypergraph() : MultiHypergraph(), labelings_(new LabelingCollection()) {}

LabeledMultiHypergraph::LabeledMultiHypergraph(const LabeledMultiHypergraph &other)
    : IMultiHypergraph(), IMutableMultiHypergraph(), ILabeledMultiHypergraph(),
      IMutableLabeledMultiHypergraph(), MultiHypergraph(other), labelings_(other.labelings_->clone()) {}

// The result has an empty collection, whatever labels other may carry behind this interface.
LabeledMultiHypergraph::LabeledMultiHypergraph(const IMultiHypergraph &other)
    : MultiHypergraph(other), labelings_(new LabelingCollection()) {}

// The cast leads to the base constructor for a plain IMultiHypergraph. The labels are taken
// through the public labelings(), since other may be of another class that implements the
// interface.
LabeledMultiHypergraph::LabeledMultiHypergraph(const ILabeledMultiHypergraph &other)
    : MultiHypergraph(static_cast<const IMultiHypergraph &>(other)), labelings_(other.labelings().clone()) {}

// Deletes the labelings before the multi-hypergraph part goes.
LabeledMultiHypergraph::~LabeledMultiHypergraph() { labelings_.reset(); }

LabeledMultiHypergraph &LabeledMultiHypergraph::operator=(const LabeledMultiHypergraph &other) {
    if (&other != this) {
        // Everything that can fail happens before labelings_ is touched: a throw from the clone or
        // from the base assignment leaves the old collection where it was.
        std::unique_ptr<ILabelingCollection> copy(other.labelings_->clone());
        MultiHypergraph::operator=(other);
        labelings_ = std::move(copy);
    }
    return *this;
}

LabeledMultiHypergraph &LabeledMultiHypergraph::operator=(const IMultiHypergraph &other) {
    // Without this test, self-assignment through the unlabeled interface would wipe the labels.
    if (&other != static_cast<const IMultiHypergraph *>(this)) {
        std::unique_ptr<ILabelingCollection> empty(new LabelingCollection());
        MultiHypergraph::operator=(other);
        labelings_ = std::move(empty);
    }
    return *this;
}

LabeledMultiHypergraph &LabeledMultiHypergraph::operator=(const ILabeledMultiHypergraph &other) {
    if (&other != static_cast<const ILabeledMultiHypergraph *>(this)) {
        std::unique_ptr<ILabelingCollection> copy(other.labelings().clone());
        // The cast selects the base assignment for an unlabeled source, so this call handles the
        // structure alone and the labels follow from the clone.
        MultiHypergraph::operator=(static_cast<const IMultiHypergraph &>(other));
        labelings_ = std::move(copy);
    }
    return *this;
}

LabeledMultiHypergraph *LabeledMultiHypergraph::clone() const { return new LabeledMultiHypergraph(*this); }

void LabeledMultiHypergraph::removeVertex(vertex_t vertex) {
    // Hyperedges made of this vertex alone vanish with it.
    std::vector<id_t> vanishing;
    // Both conditions spare work: no labelings means no labels to drop, and an id that is no
    // vertex has no incident hyperedges. This has to run before the base removal, while the
    // hyperedges still contain the vertex.
    if (labelings_->labelCount() != 0 && isVertex(vertex)) {
        std::vector<Hyperedge> incident;
        copyHyperedgesTo(incident, vertex);
        for (const Hyperedge &hyperedge : incident) {
            // Removing 2 notes hyperedge (2), whose only element it is, but not (2, 5), which
            // lives on without it and keeps its labels.
            if (hyperedge.sortedElements().size() == 1) {
                vanishing.push_back(hyperedge.id());
            }
        }
    }
    MultiHypergraph::removeVertex(vertex);
    // Not tied to the isVertex test above, because labels may have been set for an id that is not
    // in the graph.
    labelings_->removeVertexLabels(vertex);
    for (id_t edge : vanishing) {
        labelings_->removeEdgeLabels(edge);
    }
}

void LabeledMultiHypergraph::removeEdge(id_t edgeId) {
    // The base comes first, so a throw from it leaves the labels of the hyperedge intact.
    MultiHypergraph::removeEdge(edgeId);
    labelings_->removeEdgeLabels(edgeId);
}

const ILabelingCollection &LabeledMultiHypergraph::labelings() const { return *labelings_; }

std::size_t LabeledMultiHypergraph::labelCount() const { return labelings_->labelCount(); }

ConstCollection<std::string> LabeledMultiHypergraph::labelNames() const { return labelings_->labelNames(); }

const std::string &LabeledMultiHypergraph::labelNameAtPosition(index_t position) const {
    return labelings_->labelNameAtPosition(position);
}

bool LabeledMultiHypergraph::isLabeledVertex(const std::string &name, vertex_t vertex) const {
    // An unknown name ends the test here with false; labeling() would treat it as a failure.
    return labelings_->isLabelingName(name) && labelings_->labeling(name).isLabeledVertex(vertex);
}

bool LabeledMultiHypergraph::isLabeledEdge(const std::string &name, id_t edge) const {
    return labelings_->isLabelingName(name) && labelings_->labeling(name).isLabeledEdge(edge);
}

// The labeling is looked up in its non-const form, whose message names the
// failure of an unknown labeling.
const ILabel &LabeledMultiHypergraph::vertexLabel(const std::string &name, vertex_t vertex) const {
    return labelings_->labeling(name).vertexLabel(vertex);
}

const ILabel &LabeledMultiHypergraph::edgeLabel(const std::string &name, id_t edge) const {
    // No name test is made here: an unknown name is left to labeling() to report, unlike in the
    // swap and transfer methods.
    return labelings_->labeling(name).edgeLabel(edge);
}

void LabeledMultiHypergraph::setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) {
    setVertexLabelIn(*labelings_, name, vertex, label);
}

void LabeledMultiHypergraph::setEdgeLabel(const std::string &name, id_t edge, ILabel *label) {
    setEdgeLabelIn(*labelings_, name, edge, label);
}

void LabeledMultiHypergraph::removeVertexLabel(const std::string &name, vertex_t vertex) {
    // Removing from an unknown labeling counts as already done, so the lookup is made only for a
    // known name.
    if (labelings_->isLabelingName(name)) {
        labelings_->labeling(name).removeVertexLabel(vertex);
    }
}

void LabeledMultiHypergraph::removeEdgeLabel(const std::string &name, id_t edge) {
    if (labelings_->isLabelingName(name)) {
        labelings_->labeling(name).removeEdgeLabel(edge);
    }
}

void LabeledMultiHypergraph::swapVertexLabels(vertex_t vertex1, vertex_t vertex2) {
    // Handled by the collection as a whole; swapVertexLabel below does it for one named labeling.
    labelings_->swapVertexLabels(vertex1, vertex2);
}

void LabeledMultiHypergraph::swapEdgeLabels(id_t edge1, id_t edge2) {
    labelings_->swapEdgeLabels(edge1, edge2);
}

void LabeledMultiHypergraph::swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) {
    // Here an unknown name is an error, not a no-op as in the removals, and testing it before the
    // lookup lets the exception name this method.
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error("void quarn::LabeledMultiHypergraph::swapVertexLabel(const std::string &, "
                               "quarn::vertex_t, quarn::vertex_t)");
    }
    labelings_->labeling(name).swapVertexLabels(vertex1, vertex2);
}

void LabeledMultiHypergraph::swapEdgeLabel(const std::string &name, id_t edge1, id_t edge2) {
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error("void quarn::LabeledMultiHypergraph::swapEdgeLabel(const std::string &, "
                               "quarn::id_t, quarn::id_t)");
    }
    labelings_->labeling(name).swapEdgeLabels(edge1, edge2);
}

ILabel *LabeledMultiHypergraph::transferVertexLabel(const std::string &name, vertex_t vertex) {
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error("quarn::ILabel * quarn::LabeledMultiHypergraph::transferVertexLabel(const "
                               "std::string &, quarn::vertex_t)");
    }
    return labelings_->labeling(name).transferVertexLabel(vertex);
}

ILabel *LabeledMultiHypergraph::transferEdgeLabel(const std::string &name, id_t edge) {
    // There would be no label to hand back for an unknown name, so this throws rather than
    // returning null.
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error("quarn::ILabel * quarn::LabeledMultiHypergraph::transferEdgeLabel(const "
                               "std::string &, quarn::id_t)");
    }
    return labelings_->labeling(name).transferEdgeLabel(edge);
}

} // namespace quarn
