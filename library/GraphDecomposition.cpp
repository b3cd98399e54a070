/*
 * Stores a node's bag and induced hyperedges as two named vertex labels in the inherited labeled
 * graph, so the class has no data of its own and copying, assignment and clone() only forward to
 * the base. Setters wrap the content in a new label object and pass it to setVertexLabel; getters
 * look it up under the same name. Public methods that take a node first check that it is a vertex
 * and throw std::logic_error otherwise, before anything is read or changed.
 */
#include "GraphDecomposition.hpp"

#include <stdexcept>
#include <utility>

#include "DecompositionLabels.hpp"

namespace quarn {

const std::string GraphDecomposition::BAG_LABEL = "Bag";
const std::string GraphDecomposition::INDUCED_EDGES_LABEL = "Induced Edges";

GraphDecomposition::GraphDecomposition() : LabeledGraph() {}

GraphDecomposition::GraphDecomposition(const GraphDecomposition &other) : LabeledGraph(other) {}

GraphDecomposition::GraphDecomposition(const IGraph &other) : LabeledGraph(other) {}

GraphDecomposition::GraphDecomposition(const ILabeledGraph &other) : LabeledGraph(other) {}

// The cast names the labeled-graph view of other and so picks the base constructor that accepts
// labels; bags and induced hyperedges are such labels.
GraphDecomposition::GraphDecomposition(const IGraphDecomposition &other)
    : LabeledGraph(static_cast<const ILabeledGraph &>(other)) {}

GraphDecomposition::~GraphDecomposition() = default;

GraphDecomposition &GraphDecomposition::operator=(const GraphDecomposition &other) {
    // Self-assignment skips the base operator, so the graph is not read while it is being
    // overwritten.
    if (&other != this)
        LabeledGraph::operator=(static_cast<const LabeledGraph &>(other));
    return *this;
}

GraphDecomposition &GraphDecomposition::operator=(const IGraph &other) {
    LabeledGraph::operator=(other);
    return *this;
}

GraphDecomposition &GraphDecomposition::operator=(const IMultiGraph &other) {
    LabeledGraph::operator=(other);
    return *this;
}

GraphDecomposition &GraphDecomposition::operator=(const ILabeledGraph &other) {
    LabeledGraph::operator=(other);
    return *this;
}

GraphDecomposition &GraphDecomposition::operator=(const ILabeledMultiGraph &other) {
    LabeledGraph::operator=(other);
    return *this;
}

GraphDecomposition &GraphDecomposition::operator=(const IGraphDecomposition &other) {
    LabeledGraph::operator=(static_cast<const ILabeledGraph &>(other));
    return *this;
}

GraphDecomposition *GraphDecomposition::clone() const { return new GraphDecomposition(*this); }

// Null means that no bag is stored for the node, which the getters turn into an empty bag. There
// is no vertex check here; callers do it first.
const std::vector<vertex_t> *GraphDecomposition::storedBag(vertex_t node) const {
    return storedBagLabel(*this, BAG_LABEL, node);
}

// A node that was given no bag counts as size 0, while an id that is no vertex throws, so the two
// cases stay distinct.
std::size_t GraphDecomposition::bagSize(vertex_t node) const {
    if (!isVertex(node))
        throw std::logic_error("std::size_t quarn::GraphDecomposition::bagSize(quarn::vertex_t) const");
    const std::vector<vertex_t> *bag = storedBag(node);
    return bag == nullptr ? 0 : bag->size();
}

std::vector<vertex_t> GraphDecomposition::bagContentVector(vertex_t node) const {
    if (!isVertex(node))
        throw std::logic_error("std::vector<quarn::vertex_t> "
                               "quarn::GraphDecomposition::bagContentVector(quarn::vertex_t) const");
    const std::vector<vertex_t> *bag = storedBag(node);
    return bag == nullptr ? std::vector<vertex_t>() : *bag;
}

ConstCollection<vertex_t> GraphDecomposition::bagContent(vertex_t node) const {
    // Static storage keeps EMPTY alive after the return, in case the collection refers to it. The
    // conditional below yields the chosen vector itself, since both operands are const lvalues.
    static const std::vector<vertex_t> EMPTY;
    if (!isVertex(node))
        throw std::logic_error("quarn::ConstCollection<quarn::vertex_t> "
                               "quarn::GraphDecomposition::bagContent(quarn::vertex_t) const");
    const std::vector<vertex_t> *bag = storedBag(node);
    return ConstCollection<vertex_t>::getInstance(bag == nullptr ? EMPTY : *bag);
}

// Expects a node already checked by the caller, and takes the bag as an rvalue to pass its
// elements on without another copy here.
void GraphDecomposition::storeBag(vertex_t node, std::vector<vertex_t> &&bag) {
    setVertexLabel(BAG_LABEL, node, new BagLabel(std::move(bag)));
}

void GraphDecomposition::setBagContent(vertex_t node, const std::vector<vertex_t> &bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, const "
                               "std::vector<quarn::vertex_t> &)");
    storeBag(node, std::vector<vertex_t>(bag));
}

void GraphDecomposition::setBagContent(vertex_t node, std::vector<vertex_t> &&bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, "
                               "std::vector<quarn::vertex_t> &&)");
    // Moving comes after the node check, so a refused call leaves the caller's bag intact; once
    // past it, the bag is empty even if storing throws.
    std::vector<vertex_t> taken(std::move(bag));
    bag.clear();
    storeBag(node, std::move(taken));
}

void GraphDecomposition::setBagContent(vertex_t node, const ConstCollection<vertex_t> &bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, const "
                               "quarn::ConstCollection<quarn::vertex_t> &)");
    storeBag(node, std::vector<vertex_t>(bag.begin(), bag.end()));
}

void GraphDecomposition::setBagContent(vertex_t node, ConstCollection<vertex_t> &&bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, "
                               "quarn::IConstCollection<quarn::vertex_t> &&)");
    // Elements are copied here too, so the collection passed in keeps its content.
    storeBag(node, std::vector<vertex_t>(bag.begin(), bag.end()));
}

FilteredHyperedgeCollection GraphDecomposition::inducedHyperedges(vertex_t node) const {
    if (!isVertex(node))
        throw std::logic_error("quarn::FilteredHyperedgeCollection "
                               "quarn::GraphDecomposition::inducedHyperedges(quarn::vertex_t) const");
    return storedInducedEdgesLabel(*this, INDUCED_EDGES_LABEL, node);
}

void GraphDecomposition::setInducedHyperedges(vertex_t node, const FilteredHyperedgeCollection &edges) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::GraphDecomposition::setInducedHyperedges(quarn::vertex_t, const "
                               "quarn::FilteredHyperedgeCollection &)");
    setVertexLabel(INDUCED_EDGES_LABEL, node, new InducedEdgesLabel(edges));
}

void GraphDecomposition::setInducedHyperedges(vertex_t node, FilteredHyperedgeCollection &&edges) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::GraphDecomposition::setInducedHyperedges(quarn::vertex_t, "
                               "quarn::FilteredHyperedgeCollection &&)");
    // As with bags, edges is only moved from once the node has passed the check.
    FilteredHyperedgeCollection taken(std::move(edges));
    setVertexLabel(INDUCED_EDGES_LABEL, node, new InducedEdgesLabel(std::move(taken)));
}

// Worked out on request; no size is cached here that the bag setters would have to keep up to
// date.
std::size_t GraphDecomposition::minimumBagSize() const { return smallestBagSize(*this); }

std::size_t GraphDecomposition::maximumBagSize() const { return largestBagSize(*this); }

} // namespace quarn
