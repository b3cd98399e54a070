/*
 * Implements a hypergraph by forwarding to an owned multi-hypergraph and adding a lookup in front
 * of some changes. Each addEdge() asks associatedEdgeIds() for the same vertex list and reaches
 * the base only when nothing is found. Removal by vertices or by hyperedge uses the same lookup to
 * turn the list into an id, and the base then removes by that id. Three of the per-vertex queries
 * test the vertex here and throw std::logic_error; the remaining queries leave the handling of
 * their arguments to the base.
 */
#include "Hypergraph.hpp"

#include "MultiHypergraphFactory.hpp"

#include <stdexcept>

namespace quarn {

namespace {

// These texts are the full signatures of the methods that throw them, so the message tells which
// call was given an unknown vertex.
const char *const NEIGHBORS =
    "quarn::ConstCollection<quarn::vertex_t> quarn::Hypergraph::neighbors(quarn::vertex_t) const";
const char *const COPY_NEIGHBORS =
    "void quarn::Hypergraph::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const";
const char *const COPY_VERTEX_EDGES =
    "void quarn::Hypergraph::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const";

// Sets id to the first id of a lookup; false when nothing matched.
bool first(const ConstCollection<id_t> &ids, id_t &id) {
    // An empty result has no element to read; id then keeps the caller's value, which is why
    // callers use it only after a true return.
    if (ids.size() == 0)
        return false;
    // The id is copied out because callers pass a temporary collection that is gone once the
    // condition has been evaluated.
    id = *ids.begin();
    return true;
}

} // namespace

// The factory chooses the class that stores the graph; base_ takes ownership of the pointer it
// returns.
Hypergraph::Hypergraph() : base_(MultiHypergraphFactory::instance().getMultiHypergraph()) {}

Hypergraph::Hypergraph(std::size_t vertexCount)
    : base_(MultiHypergraphFactory::instance().getMultiHypergraph(vertexCount)) {}

// The copy comes from the other base's own clone(), so the factory has no part in it, unlike in
// the constructor below.
Hypergraph::Hypergraph(const Hypergraph &other) : base_(other.base_->clone()) {}

// Accepts any implementation of the interface, not just this class. The cast selects the factory
// overload that copies from an IMultiHypergraph.
Hypergraph::Hypergraph(const IHypergraph &other)
    : base_(MultiHypergraphFactory::instance().getMultiHypergraph(
          static_cast<const IMultiHypergraph &>(other))) {}

Hypergraph::~Hypergraph() = default;

// Each assignment builds the new base before the old one goes, so a failing copy leaves this
// hypergraph as it was, and a source that reads through this object stays readable.
Hypergraph &Hypergraph::operator=(const Hypergraph &other) {
    // Skips a pointless full clone on self-assignment.
    if (this != &other)
        base_.reset(other.base_->clone());
    return *this;
}

Hypergraph &Hypergraph::operator=(const IHypergraph &other) {
    // The source may be this very object seen through its interface, so the addresses are compared
    // at the interface type.
    if (static_cast<const IHypergraph *>(this) != &other)
        base_.reset(MultiHypergraphFactory::instance().getMultiHypergraph(
            static_cast<const IMultiHypergraph &>(other)));
    return *this;
}

Hypergraph &Hypergraph::operator=(const IMultiHypergraph &other) {
    if (static_cast<const IMultiHypergraph *>(this) != &other)
        base_.reset(MultiHypergraphFactory::instance().getMultiHypergraph(other));
    return *this;
}

// The caller owns the returned object.
Hypergraph *Hypergraph::clone() const { return new Hypergraph(*this); }

std::size_t Hypergraph::vertexCount() const { return base_->vertexCount(); }
ConstCollection<vertex_t> Hypergraph::vertices() const { return base_->vertices(); }
vertex_t Hypergraph::vertexAtPosition(index_t index) const { return base_->vertexAtPosition(index); }
bool Hypergraph::isVertex(vertex_t vertex) const { return base_->isVertex(vertex); }

bool Hypergraph::isEdge(id_t edgeId) const { return base_->isEdge(edgeId); }
bool Hypergraph::isEdge(vertex_t vertex1, vertex_t vertex2) const { return base_->isEdge(vertex1, vertex2); }
bool Hypergraph::isEdge(const std::vector<vertex_t> &elements) const { return base_->isEdge(elements); }
bool Hypergraph::isEdge(const ConstCollection<vertex_t> &elements) const { return base_->isEdge(elements); }

ConstCollection<id_t> Hypergraph::associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const {
    return base_->associatedEdgeIds(vertex1, vertex2);
}
ConstCollection<id_t> Hypergraph::associatedEdgeIds(const std::vector<vertex_t> &elements) const {
    return base_->associatedEdgeIds(elements);
}
ConstCollection<id_t> Hypergraph::associatedEdgeIds(const Collection<vertex_t> &elements) const {
    return base_->associatedEdgeIds(elements);
}
ConstCollection<id_t> Hypergraph::associatedEdgeIds(const ConstCollection<vertex_t> &elements) const {
    return base_->associatedEdgeIds(elements);
}

std::size_t Hypergraph::isolatedVertexCount() const { return base_->isolatedVertexCount(); }
ConstCollection<vertex_t> Hypergraph::isolatedVertices() const { return base_->isolatedVertices(); }
vertex_t Hypergraph::isolatedVertexAtPosition(index_t index) const {
    return base_->isolatedVertexAtPosition(index);
}
bool Hypergraph::isIsolatedVertex(vertex_t vertex) const { return base_->isIsolatedVertex(vertex); }

std::size_t Hypergraph::neighborCount(vertex_t vertex) const { return base_->neighborCount(vertex); }

ConstCollection<vertex_t> Hypergraph::neighbors(vertex_t vertex) const {
    // Tested before the base is asked, so an unknown vertex is reported with this class's
    // signature in the message.
    if (!isVertex(vertex))
        throw std::logic_error(NEIGHBORS);
    return base_->neighbors(vertex);
}

void Hypergraph::copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const {
    // The test comes first, so target is unchanged when this throws.
    if (!isVertex(vertex))
        throw std::logic_error(COPY_NEIGHBORS);
    base_->copyNeighborsTo(target, vertex);
}

vertex_t Hypergraph::neighborAtPosition(vertex_t vertex, index_t index) const {
    return base_->neighborAtPosition(vertex, index);
}

std::size_t Hypergraph::edgeCount() const { return base_->edgeCount(); }
ConstCollection<Hyperedge> Hypergraph::hyperedges() const { return base_->hyperedges(); }
void Hypergraph::copyHyperedgesTo(std::vector<Hyperedge> &target) const { base_->copyHyperedgesTo(target); }
const Hyperedge &Hypergraph::hyperedge(id_t edgeId) const { return base_->hyperedge(edgeId); }
const Hyperedge &Hypergraph::hyperedgeAtPosition(index_t index) const {
    return base_->hyperedgeAtPosition(index);
}
FilteredHyperedgeCollection Hypergraph::hyperedgesAtPositions(const std::vector<index_t> &positions) const {
    return base_->hyperedgesAtPositions(positions);
}

std::size_t Hypergraph::edgeCount(vertex_t vertex) const { return base_->edgeCount(vertex); }
ConstCollection<Hyperedge> Hypergraph::hyperedges(vertex_t vertex) const { return base_->hyperedges(vertex); }

void Hypergraph::copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const {
    // As in copyNeighborsTo(), an unknown vertex throws before target is touched.
    if (!isVertex(vertex))
        throw std::logic_error(COPY_VERTEX_EDGES);
    base_->copyHyperedgesTo(target, vertex);
}

const Hyperedge &Hypergraph::hyperedgeAtPosition(index_t index, vertex_t vertex) const {
    return base_->hyperedgeAtPosition(index, vertex);
}

bool Hypergraph::isConnected() const { return base_->isConnected(); }
bool Hypergraph::isConnected(vertex_t vertex1, vertex_t vertex2) const {
    return base_->isConnected(vertex1, vertex2);
}
bool Hypergraph::isNeighbor(vertex_t vertex1, vertex_t vertex2) const {
    return base_->isNeighbor(vertex1, vertex2);
}

vertex_t Hypergraph::addVertex() { return base_->addVertex(); }
ConstCollection<vertex_t> Hypergraph::addVertices(std::size_t count) { return base_->addVertices(count); }
void Hypergraph::removeVertex(vertex_t vertex) { base_->removeVertex(vertex); }

// The lookup has to come before the insertion, since afterwards it would find the new hyperedge
// itself. On a match the base is not called and the hyperedge count stays the same.
id_t Hypergraph::addEdge(vertex_t vertex1, vertex_t vertex2) {
    id_t existing = 0;
    if (first(associatedEdgeIds(vertex1, vertex2), existing))
        return existing;
    return base_->addEdge(vertex1, vertex2);
}

id_t Hypergraph::addEdge(const std::vector<vertex_t> &elements) {
    id_t existing = 0;
    if (first(associatedEdgeIds(elements), existing))
        return existing;
    return base_->addEdge(elements);
}

// The elements are moved only when a new hyperedge is really added; on a match the caller's vector
// keeps its contents.
id_t Hypergraph::addEdge(std::vector<vertex_t> &&elements) {
    id_t existing = 0;
    // The lookup only reads the list, and the cast picks the overload for a const vector; the move
    // must wait until the lookup is done.
    if (first(associatedEdgeIds(static_cast<const std::vector<vertex_t> &>(elements)), existing))
        return existing;
    return base_->addEdge(std::move(elements));
}

id_t Hypergraph::addEdge(const ConstCollection<vertex_t> &elements) {
    id_t existing = 0;
    if (first(associatedEdgeIds(elements), existing))
        return existing;
    return base_->addEdge(elements);
}

// Only the vertex list is looked up, not the id inside the argument. With {1, 2} stored under id
// 4, adding a hyperedge {1, 2} that carries id 9 returns 4.
id_t Hypergraph::addEdge(const Hyperedge &hyperedge) {
    id_t existing = 0;
    if (first(associatedEdgeIds(hyperedge.elements()), existing))
        return existing;
    return base_->addEdge(hyperedge);
}

// Callers must use the returned id, as on a match it belongs to the stored hyperedge; the argument
// is then not moved from.
id_t Hypergraph::addEdge(Hyperedge &&hyperedge) {
    id_t existing = 0;
    if (first(associatedEdgeIds(hyperedge.elements()), existing))
        return existing;
    return base_->addEdge(std::move(hyperedge));
}

// Goes straight to the base without a lookup, so the base decides what happens for an unknown id.
void Hypergraph::removeEdge(id_t edgeId) { base_->removeEdge(edgeId); }

// Removes at most one hyperedge per call, the first the lookup reports, and does nothing when
// there is no match.
void Hypergraph::removeEdge(vertex_t vertex1, vertex_t vertex2) {
    id_t existing = 0;
    if (first(associatedEdgeIds(vertex1, vertex2), existing))
        base_->removeEdge(existing);
}

void Hypergraph::removeEdge(const std::vector<vertex_t> &elements) {
    id_t existing = 0;
    if (first(associatedEdgeIds(elements), existing))
        base_->removeEdge(existing);
}

void Hypergraph::removeEdge(const ConstCollection<vertex_t> &elements) {
    id_t existing = 0;
    if (first(associatedEdgeIds(elements), existing))
        base_->removeEdge(existing);
}

// The argument's id is ignored: the hyperedge removed is the one found by vertex list, even if its
// id differs.
void Hypergraph::removeEdge(const Hyperedge &hyperedge) {
    id_t existing = 0;
    if (first(associatedEdgeIds(hyperedge.elements()), existing))
        base_->removeEdge(existing);
}

} // namespace quarn
