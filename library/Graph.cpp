/*
 * Puts graph rules on top of a hypergraph that holds the data: most calls go straight to base_,
 * while others first check a vertex, an index or the number of elements. Adding an edge by its
 * vertices looks for an existing one and hands back its id instead of storing a second. Edges are
 * also turned into ordered vertex pairs, built anew for edges() but cached for edgeAtPosition,
 * which returns references. Mutators therefore call changed() before they touch the base, and
 * assignments call it once the new base is in place.
 */
#include "Graph.hpp"

#include "HypergraphFactory.hpp"
#include "VectorAdapter.hpp"

#include <stdexcept>

namespace quarn {

namespace {

// Exception texts: each is the signature of the method that throws it, so overloads can be told
// apart in a message.
const char *const NEIGHBORS =
    "quarn::ConstCollection<quarn::vertex_t> quarn::Graph::neighbors(quarn::vertex_t) const";
const char *const COPY_NEIGHBORS =
    "void quarn::Graph::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const";
const char *const COPY_VERTEX_EDGES =
    "void quarn::Graph::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const";
const char *const ADD_PAIR = "quarn::id_t quarn::Graph::addEdge(quarn::vertex_t, quarn::vertex_t)";
const char *const ADD_EDGE = "quarn::id_t quarn::Graph::addEdge(const quarn::edge_t &)";
const char *const EDGE_AT =
    "const quarn::Hyperedge & quarn::Graph::hyperedgeAtPosition(quarn::index_t) const";
const char *const VERTEX_EDGE_AT =
    "const quarn::Hyperedge & quarn::Graph::hyperedgeAtPosition(quarn::index_t, quarn::vertex_t) const";
const char *const PAIR_AT = "const quarn::edge_t & quarn::Graph::edgeAtPosition(quarn::index_t) const";
const char *const VERTEX_PAIR_AT =
    "const quarn::edge_t & quarn::Graph::edgeAtPosition(quarn::index_t, quarn::vertex_t) const";

// The answer for element lists that can't be a graph edge, given without asking the base.
ConstCollection<id_t> noIds() {
    VectorAdapter<id_t> adapter;
    return ConstCollection<id_t>::getInstance(adapter);
}

// Elements {7, 3} give (3, 7), {5} gives (0, 5) and an empty list gives (0, 0). As 0 stands for no
// vertex, it also sorts first. Elements after the second are ignored.
edge_t pairOf(const Hyperedge &edge) {
    const std::vector<vertex_t> &elements = edge.elements();
    if (elements.empty())
        return edge_t(0, 0);
    if (elements.size() == 1)
        return edge_t(0, elements[0]);
    vertex_t first = elements[0];
    vertex_t second = elements[1];
    return first < second ? edge_t(first, second) : edge_t(second, first);
}

// Keeps the order of the hyperedges and drops none, so pair i belongs to the i-th hyperedge of the
// collection passed in.
std::vector<edge_t> pairsOf(const ConstCollection<Hyperedge> &edges) {
    std::vector<edge_t> pairs;
    pairs.reserve(edges.size());
    for (ConstIterator<Hyperedge> it = edges.begin(), end = edges.end(); it != end; ++it)
        pairs.push_back(pairOf(*it));
    return pairs;
}

ConstCollection<edge_t> owned(std::vector<edge_t> &&pairs) {
    VectorAdapter<edge_t> adapter;
    adapter.values() = std::move(pairs);
    return ConstCollection<edge_t>::getInstance(adapter);
}

// Copies the pairs into a plain vector that the caches can own, because edgeAtPosition returns
// references that must outlast the temporary collection made by edges().
std::vector<edge_t> toVector(const ConstCollection<edge_t> &pairs) {
    std::vector<edge_t> result;
    result.reserve(pairs.size());
    for (ConstIterator<edge_t> it = pairs.begin(), end = pairs.end(); it != end; ++it)
        result.push_back(*it);
    return result;
}

} // namespace

Graph::Graph() : base_(HypergraphFactory::instance().getHypergraph()) {}

Graph::Graph(std::size_t vertexCount) : base_(HypergraphFactory::instance().getHypergraph(vertexCount)) {}

// Clones the data but not the cached pairs; the copy builds its own when they are first asked for.
Graph::Graph(const Graph &other) : base_(other.base_->clone()) {}

// The cast selects the factory overload for hypergraphs; base_ takes ownership of the result.
Graph::Graph(const IGraph &other)
    : base_(HypergraphFactory::instance().getHypergraph(static_cast<const IHypergraph &>(other))) {}

Graph::~Graph() = default;

// Each assignment builds the new base before the old one goes, so a failing copy leaves this
// graph as it was.
Graph &Graph::operator=(const Graph &other) {
    // Skipping self-assignment spares a clone and keeps references from edgeAtPosition valid.
    if (this != &other) {
        base_.reset(other.base_->clone());
        changed();
    }
    return *this;
}

Graph &Graph::operator=(const IGraph &other) {
    // Both sides are compared as IGraph pointers, since other may be the IGraph part of this very
    // object.
    if (static_cast<const IGraph *>(this) != &other) {
        base_.reset(HypergraphFactory::instance().getHypergraph(static_cast<const IHypergraph &>(other)));
        changed();
    }
    return *this;
}

Graph &Graph::operator=(const IMultiGraph &other) {
    base_.reset(HypergraphFactory::instance().getHypergraph(static_cast<const IMultiHypergraph &>(other)));
    changed();
    return *this;
}

Graph *Graph::clone() const { return new Graph(*this); }

// Ends the life of every reference edgeAtPosition has returned. Mutators call it first, so if the
// base then throws, the only cost is that the pairs are built again.
void Graph::changed() {
    edgePairs_.reset();
    vertexEdgePairs_.clear();
}

std::size_t Graph::vertexCount() const { return base_->vertexCount(); }
ConstCollection<vertex_t> Graph::vertices() const { return base_->vertices(); }
vertex_t Graph::vertexAtPosition(index_t index) const { return base_->vertexAtPosition(index); }
bool Graph::isVertex(vertex_t vertex) const { return base_->isVertex(vertex); }

bool Graph::isEdge(id_t edgeId) const { return base_->isEdge(edgeId); }
bool Graph::isEdge(vertex_t vertex1, vertex_t vertex2) const { return base_->isEdge(vertex1, vertex2); }

bool Graph::isEdge(const std::vector<vertex_t> &elements) const {
    return isEdge(ConstCollection<vertex_t>::getInstance(elements));
}

// The size test comes first, so a list of one or three vertices is false even if the base has a
// hyperedge with just those elements.
bool Graph::isEdge(const ConstCollection<vertex_t> &elements) const {
    return elements.size() == 2 && base_->isEdge(elements);
}

ConstCollection<id_t> Graph::associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const {
    return base_->associatedEdgeIds(vertex1, vertex2);
}

ConstCollection<id_t> Graph::associatedEdgeIds(const std::vector<vertex_t> &elements) const {
    return associatedEdgeIds(ConstCollection<vertex_t>::getInstance(elements));
}

ConstCollection<id_t> Graph::associatedEdgeIds(const Collection<vertex_t> &elements) const {
    // Counts no further than 3, which is enough to tell two elements from more: with 1000 elements
    // the loop stops after three steps, with exactly two it stops at the end with size 2.
    std::size_t size = 0;
    Iterator<vertex_t> it = elements.begin();
    Iterator<vertex_t> end = elements.end();
    for (; it != end && size <= 2; ++it)
        ++size;
    return size == 2 ? base_->associatedEdgeIds(elements) : noIds();
}

ConstCollection<id_t> Graph::associatedEdgeIds(const ConstCollection<vertex_t> &elements) const {
    return elements.size() == 2 ? base_->associatedEdgeIds(elements) : noIds();
}

std::size_t Graph::isolatedVertexCount() const { return base_->isolatedVertexCount(); }
ConstCollection<vertex_t> Graph::isolatedVertices() const { return base_->isolatedVertices(); }
vertex_t Graph::isolatedVertexAtPosition(index_t index) const {
    return base_->isolatedVertexAtPosition(index);
}
bool Graph::isIsolatedVertex(vertex_t vertex) const { return base_->isIsolatedVertex(vertex); }

std::size_t Graph::neighborCount(vertex_t vertex) const { return base_->neighborCount(vertex); }

ConstCollection<vertex_t> Graph::neighbors(vertex_t vertex) const {
    // An unknown vertex is refused here, before the base sees it; neighborCount has no such test
    // and leaves the case to the base.
    if (!isVertex(vertex))
        throw std::logic_error(NEIGHBORS);
    return base_->neighbors(vertex);
}

void Graph::copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const {
    if (!isVertex(vertex))
        throw std::logic_error(COPY_NEIGHBORS);
    base_->copyNeighborsTo(target, vertex);
}

vertex_t Graph::neighborAtPosition(vertex_t vertex, index_t index) const {
    return base_->neighborAtPosition(vertex, index);
}

std::size_t Graph::edgeCount() const { return base_->edgeCount(); }
ConstCollection<Hyperedge> Graph::hyperedges() const { return base_->hyperedges(); }
void Graph::copyHyperedgesTo(std::vector<Hyperedge> &target) const { base_->copyHyperedgesTo(target); }
const Hyperedge &Graph::hyperedge(id_t edgeId) const { return base_->hyperedge(edgeId); }

const Hyperedge &Graph::hyperedgeAtPosition(index_t index) const {
    if (index >= hyperedges().size())
        throw std::out_of_range(EDGE_AT);
    return base_->hyperedgeAtPosition(index);
}

FilteredHyperedgeCollection Graph::hyperedgesAtPositions(const std::vector<index_t> &positions) const {
    return base_->hyperedgesAtPositions(positions);
}

std::size_t Graph::edgeCount(vertex_t vertex) const { return base_->edgeCount(vertex); }
ConstCollection<Hyperedge> Graph::hyperedges(vertex_t vertex) const { return base_->hyperedges(vertex); }

void Graph::copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const {
    if (!isVertex(vertex))
        throw std::logic_error(COPY_VERTEX_EDGES);
    base_->copyHyperedgesTo(target, vertex);
}

const Hyperedge &Graph::hyperedgeAtPosition(index_t index, vertex_t vertex) const {
    // The bound is the number of edges at this vertex, not in the graph: with edges {1, 2}, {1, 3}
    // and {2, 3}, vertex 3 accepts index 0 and 1, and 2 throws.
    if (index >= hyperedges(vertex).size())
        throw std::out_of_range(VERTEX_EDGE_AT);
    return base_->hyperedgeAtPosition(index, vertex);
}

bool Graph::isConnected() const { return base_->isConnected(); }
bool Graph::isConnected(vertex_t vertex1, vertex_t vertex2) const {
    return base_->isConnected(vertex1, vertex2);
}
bool Graph::isNeighbor(vertex_t vertex1, vertex_t vertex2) const {
    return base_->isNeighbor(vertex1, vertex2);
}

ConstCollection<edge_t> Graph::edges() const { return owned(pairsOf(base_->hyperedges())); }

ConstCollection<edge_t> Graph::edges(vertex_t vertex) const {
    return owned(pairsOf(base_->hyperedges(vertex)));
}

const edge_t &Graph::edgeAtPosition(index_t index) const {
    // The first call pays for converting all edges; later calls only index the list until
    // changed() drops it.
    if (!edgePairs_)
        edgePairs_.reset(new std::vector<edge_t>(toVector(edges())));
    if (index >= edgePairs_->size())
        throw std::out_of_range(PAIR_AT);
    return (*edgePairs_)[index];
}

const edge_t &Graph::edgeAtPosition(index_t index, vertex_t vertex) const {
    auto found = vertexEdgePairs_.find(vertex);
    // The list is built before emplace stores it, so a failure in edges(vertex) leaves no entry
    // behind. Entries of an unordered_map stay put when others are added, so references to another
    // vertex's pairs remain valid.
    if (found == vertexEdgePairs_.end())
        found = vertexEdgePairs_.emplace(vertex, toVector(edges(vertex))).first;
    if (index >= found->second.size())
        throw std::out_of_range(VERTEX_PAIR_AT);
    return found->second[index];
}

vertex_t Graph::addVertex() {
    changed();
    return base_->addVertex();
}

ConstCollection<vertex_t> Graph::addVertices(std::size_t count) {
    changed();
    return base_->addVertices(count);
}

void Graph::removeVertex(vertex_t vertex) {
    // Pairs change even for edges that survive: a cached (2, 5) would have to read (0, 5) once
    // vertex 2 is gone.
    changed();
    base_->removeVertex(vertex);
}

id_t Graph::addEdge(vertex_t vertex1, vertex_t vertex2) {
    if (!isVertex(vertex1) || !isVertex(vertex2))
        throw std::logic_error(ADD_PAIR);
    // The search comes before changed(), so adding an edge that exists leaves the cached pairs and
    // references to them intact.
    ConstCollection<id_t> existing = associatedEdgeIds(vertex1, vertex2);
    if (existing.size() > 0)
        return *existing.begin();
    changed();
    return base_->addEdge(vertex1, vertex2);
}

id_t Graph::addEdge(const edge_t &edge) {
    // Copied before changed() runs, because edge may be a reference from edgeAtPosition and so
    // point into the cache that changed() frees.
    vertex_t first = edge.first;
    vertex_t second = edge.second;
    if (!isVertex(first) || !isVertex(second))
        throw std::logic_error(ADD_EDGE);
    ConstCollection<id_t> existing = associatedEdgeIds(first, second);
    if (existing.size() > 0)
        return *existing.begin();
    changed();
    return base_->addEdge(first, second);
}

void Graph::removeEdge(id_t edgeId) {
    changed();
    base_->removeEdge(edgeId);
}

void Graph::removeEdge(vertex_t vertex1, vertex_t vertex2) {
    // Without a match nothing happens and the caches stay; with several, only the first one listed
    // is removed.
    ConstCollection<id_t> existing = associatedEdgeIds(vertex1, vertex2);
    if (existing.size() > 0) {
        changed();
        base_->removeEdge(*existing.begin());
    }
}

// The vertices are passed by value, so a pair taken from edgeAtPosition may be given here although
// the cache behind it is then freed.
void Graph::removeEdge(const edge_t &edge) { removeEdge(edge.first, edge.second); }

} // namespace quarn
