/*
 * Joins a graph, kept by the Graph base, with a collection of named labelings beside it. Removals
 * run the base's operation and drop the labels of what has gone, and assignment replaces graph and
 * labelings together. Label calls are passed on to the collection or, when a name is given, to the
 * labeling of that name. An unknown name is treated by kind of call: the isLabeled queries answer
 * false, removals do nothing, swaps and transfers throw std::logic_error.
 */
#include "LabeledGraph.hpp"

#include "LabelingCollection.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace quarn {

LabeledGraph::LabeledGraph() : Graph(), labelings_(new LabelingCollection()) {}

LabeledGraph::LabeledGraph(std::size_t vertexCount)
    : Graph(vertexCount), labelings_(new LabelingCollection()) {}

// The interfaces named first are virtual bases, which the most derived class has to construct
// itself; they are default constructed, and only Graph and the labelings take anything from other.
LabeledGraph::LabeledGraph(const LabeledGraph &other)
    : IMultiHypergraph(), IHypergraph(), IGraph(), IMutableGraph(), ILabeledHypergraph(), ILabeledGraph(),
      IMutableLabeledGraph(), Graph(other), labelings_(other.labelings_->clone()) {}

// Starts without labels, even if other is a labeled graph seen through the IGraph interface.
LabeledGraph::LabeledGraph(const IGraph &other) : Graph(other), labelings_(new LabelingCollection()) {}

LabeledGraph::LabeledGraph(const ILabeledGraph &other)
    : Graph(static_cast<const IGraph &>(other)), labelings_(other.labelings().clone()) {}

// Deletes the labelings before the graph part goes.
LabeledGraph::~LabeledGraph() { labelings_.reset(); }

LabeledGraph &LabeledGraph::operator=(const LabeledGraph &other) {
    if (&other != this) {
        // The clone is made first and moved in last, so if cloning or the graph's assignment
        // throws, the old labelings are still in place and the unique_ptr frees the unused clone.
        std::unique_ptr<ILabelingCollection> copy(other.labelings_->clone());
        Graph::operator=(other);
        labelings_ = std::move(copy);
    }
    return *this;
}

LabeledGraph &LabeledGraph::operator=(const IGraph &other) {
    // A graph assigned to itself through the IGraph interface must not get past this test, or its
    // labels would be replaced by the empty collection.
    if (&other != static_cast<const IGraph *>(this)) {
        std::unique_ptr<ILabelingCollection> empty(new LabelingCollection());
        Graph::operator=(other);
        labelings_ = std::move(empty);
    }
    return *this;
}

LabeledGraph &LabeledGraph::operator=(const IMultiGraph &other) {
    std::unique_ptr<ILabelingCollection> empty(new LabelingCollection());
    Graph::operator=(other);
    labelings_ = std::move(empty);
    return *this;
}

LabeledGraph &LabeledGraph::operator=(const ILabeledGraph &other) {
    if (&other != static_cast<const ILabeledGraph *>(this)) {
        std::unique_ptr<ILabelingCollection> copy(other.labelings().clone());
        Graph::operator=(static_cast<const IGraph &>(other));
        labelings_ = std::move(copy);
    }
    return *this;
}

LabeledGraph &LabeledGraph::operator=(const ILabeledMultiGraph &other) {
    std::unique_ptr<ILabelingCollection> copy(other.labelings().clone());
    Graph::operator=(static_cast<const IMultiGraph &>(other));
    labelings_ = std::move(copy);
    return *this;
}

LabeledGraph *LabeledGraph::clone() const { return new LabeledGraph(*this); }

void LabeledGraph::removeVertex(vertex_t vertex) {
    // An edge (v, v) vanishes with v; an edge (v, w) stays as the hyperedge (w).
    std::vector<id_t> vanishing;
    // The edges have to be collected while the vertex is still in the graph, as they can no longer
    // be found through it afterwards. Without any labeling there is nothing to drop, so the search
    // is skipped.
    if (labelings_->labelCount() != 0 && isVertex(vertex)) {
        std::vector<Hyperedge> incident;
        copyHyperedgesTo(incident, vertex);
        for (const Hyperedge &hyperedge : incident) {
            // When vertex 4 goes, an edge whose sorted elements are 4 alone is noted; edge (4, 7)
            // has two, so it keeps its id and its labels.
            if (hyperedge.sortedElements().size() == 1) {
                vanishing.push_back(hyperedge.id());
            }
        }
    }
    // The graph goes first: if it throws, no label has been lost yet.
    Graph::removeVertex(vertex);
    labelings_->removeVertexLabels(vertex);
    for (id_t edge : vanishing) {
        labelings_->removeEdgeLabels(edge);
    }
}

void LabeledGraph::removeEdge(id_t edgeId) {
    Graph::removeEdge(edgeId);
    labelings_->removeEdgeLabels(edgeId);
}

void LabeledGraph::removeEdge(vertex_t vertex1, vertex_t vertex2) {
    // A pair without an edge is left alone. Otherwise the first id goes to the overload by id,
    // which also drops the labels; it is passed by value, so it does not depend on the list while
    // the graph changes.
    ConstCollection<id_t> ids = associatedEdgeIds(vertex1, vertex2);
    if (ids.size() != 0) {
        removeEdge(*ids.begin());
    }
}

void LabeledGraph::removeEdge(const edge_t &edge) { removeEdge(edge.first, edge.second); }

const ILabelingCollection &LabeledGraph::labelings() const { return *labelings_; }

std::size_t LabeledGraph::labelCount() const { return labelings_->labelCount(); }

ConstCollection<std::string> LabeledGraph::labelNames() const { return labelings_->labelNames(); }

const std::string &LabeledGraph::labelNameAtPosition(index_t position) const {
    return labelings_->labelNameAtPosition(position);
}

bool LabeledGraph::isLabeledVertex(const std::string &name, vertex_t vertex) const {
    // The name test comes first and short-circuits, so an unknown name never reaches labeling().
    return labelings_->isLabelingName(name) && labelings_->labeling(name).isLabeledVertex(vertex);
}

bool LabeledGraph::isLabeledEdge(const std::string &name, id_t edgeId) const {
    return labelings_->isLabelingName(name) && labelings_->labeling(name).isLabeledEdge(edgeId);
}

// The labeling is looked up in its non-const form, whose message names the
// failure of an unknown labeling.
const ILabel &LabeledGraph::vertexLabel(const std::string &name, vertex_t vertex) const {
    return labelings_->labeling(name).vertexLabel(vertex);
}

const ILabel &LabeledGraph::edgeLabel(const std::string &name, id_t edgeId) const {
    return labelings_->labeling(name).edgeLabel(edgeId);
}

void LabeledGraph::setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) {
    setVertexLabelIn(*labelings_, name, vertex, label);
}

void LabeledGraph::setEdgeLabel(const std::string &name, id_t edgeId, ILabel *label) {
    setEdgeLabelIn(*labelings_, name, edgeId, label);
}

void LabeledGraph::removeVertexLabel(const std::string &name, vertex_t vertex) {
    if (labelings_->isLabelingName(name)) {
        labelings_->labeling(name).removeVertexLabel(vertex);
    }
}

void LabeledGraph::removeEdgeLabel(const std::string &name, id_t edgeId) {
    if (labelings_->isLabelingName(name)) {
        labelings_->labeling(name).removeEdgeLabel(edgeId);
    }
}

// Takes no name and leaves the work to the whole collection, whereas swapVertexLabel acts on a
// single labeling.
void LabeledGraph::swapVertexLabels(vertex_t vertex1, vertex_t vertex2) {
    labelings_->swapVertexLabels(vertex1, vertex2);
}

void LabeledGraph::swapEdgeLabels(id_t edgeId1, id_t edgeId2) {
    labelings_->swapEdgeLabels(edgeId1, edgeId2);
}

void LabeledGraph::swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) {
    // Tested before the lookup so that the exception carries this method's signature.
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error("void quarn::LabeledGraph::swapVertexLabel(const std::string &, "
                               "quarn::vertex_t, quarn::vertex_t)");
    }
    labelings_->labeling(name).swapVertexLabels(vertex1, vertex2);
}

void LabeledGraph::swapEdgeLabel(const std::string &name, id_t edgeId1, id_t edgeId2) {
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error(
            "void quarn::LabeledGraph::swapEdgeLabel(const std::string &, quarn::id_t, quarn::id_t)");
    }
    labelings_->labeling(name).swapEdgeLabels(edgeId1, edgeId2);
}

ILabel *LabeledGraph::transferVertexLabel(const std::string &name, vertex_t vertex) {
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error(
            "quarn::ILabel * quarn::LabeledGraph::transferVertexLabel(const std::string &, quarn::vertex_t)");
    }
    return labelings_->labeling(name).transferVertexLabel(vertex);
}

ILabel *LabeledGraph::transferEdgeLabel(const std::string &name, id_t edgeId) {
    if (!labelings_->isLabelingName(name)) {
        throw std::logic_error(
            "quarn::ILabel * quarn::LabeledGraph::transferEdgeLabel(const std::string &, quarn::id_t)");
    }
    return labelings_->labeling(name).transferEdgeLabel(edgeId);
}

} // namespace quarn
