#ifndef QUARN_MULTIHYPERGRAPH_HPP
#define QUARN_MULTIHYPERGRAPH_HPP

#include "IMutableMultiHypergraph.hpp"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quarn {

// A changeable hypergraph whose hyperedges may repeat. Vertex and hyperedge ids start at 1 and
// are never handed out twice. Two distinct vertices are neighbours while some stored hyperedge
// contains both; a vertex is its own neighbour after a two-entry hyperedge [v, v] was added and
// until no hyperedge contains it any more.
//
// Neighbour lists, and the per-vertex counts of hyperedges, are not kept while a graph is only
// being filled: the first read that needs them builds them in one pass over the hyperedges
// (the lists bucketed by vertex), so that filling a graph costs nothing per incidence. From then on every
// change is queued per vertex (unsorted) and folded into the ascending list when the list is
// read or the queue has grown to the list's size: O(log d) amortised per incidence. Removing a
// hyperedge has to know whether another hyperedge still joins two vertices, so the first such
// removal adds to every list entry the number of hyperedges shared with that neighbour, and
// from then on these counts are kept as well. The lists are mutable for all this: a read only
// brings them up to date and never changes the neighbour relation. Built lists come with the
// ids of each vertex's hyperedges, which lookups by vertex list use to scan only the hyperedges
// of the list's rarest vertex.
class MultiHypergraph : public virtual IMutableMultiHypergraph {
public:
    MultiHypergraph();
    explicit MultiHypergraph(std::size_t initialSize);
    MultiHypergraph(const MultiHypergraph &other);
    explicit MultiHypergraph(const IMultiHypergraph &other);
    ~MultiHypergraph() override;

    MultiHypergraph &operator=(const MultiHypergraph &other);
    MultiHypergraph &operator=(const IMultiHypergraph &other) override;
    MultiHypergraph *clone() const override;

    std::size_t vertexCount() const override;
    ConstCollection<vertex_t> vertices() const override;
    vertex_t vertexAtPosition(index_t index) const override;
    bool isVertex(vertex_t vertex) const override;

    bool isEdge(id_t edgeId) const override;
    bool isEdge(vertex_t vertex1, vertex_t vertex2) const override;
    bool isEdge(const std::vector<vertex_t> &elements) const override;
    bool isEdge(const ConstCollection<vertex_t> &elements) const override;

    ConstCollection<id_t> associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const override;
    ConstCollection<id_t> associatedEdgeIds(const std::vector<vertex_t> &elements) const override;
    ConstCollection<id_t> associatedEdgeIds(const Collection<vertex_t> &elements) const override;
    ConstCollection<id_t> associatedEdgeIds(const ConstCollection<vertex_t> &elements) const override;

    std::size_t isolatedVertexCount() const override;
    ConstCollection<vertex_t> isolatedVertices() const override;
    vertex_t isolatedVertexAtPosition(index_t index) const override;
    bool isIsolatedVertex(vertex_t vertex) const override;

    std::size_t neighborCount(vertex_t vertex) const override;
    ConstCollection<vertex_t> neighbors(vertex_t vertex) const override;
    void copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const override;
    vertex_t neighborAtPosition(vertex_t vertex, index_t index) const override;

    std::size_t edgeCount() const override;
    ConstCollection<Hyperedge> hyperedges() const override;
    void copyHyperedgesTo(std::vector<Hyperedge> &target) const override;
    const Hyperedge &hyperedge(id_t edgeId) const override;
    const Hyperedge &hyperedgeAtPosition(index_t index) const override;
    FilteredHyperedgeCollection hyperedgesAtPositions(const std::vector<index_t> &positions) const override;

    std::size_t edgeCount(vertex_t vertex) const override;
    ConstCollection<Hyperedge> hyperedges(vertex_t vertex) const override;
    void copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const override;
    const Hyperedge &hyperedgeAtPosition(index_t index, vertex_t vertex) const override;

    bool isConnected() const override;
    bool isConnected(vertex_t vertex1, vertex_t vertex2) const override;
    bool isNeighbor(vertex_t vertex1, vertex_t vertex2) const override;

    vertex_t addVertex() override;
    ConstCollection<vertex_t> addVertices(std::size_t count) override;
    void removeVertex(vertex_t vertex) override;

    id_t addEdge(vertex_t vertex1, vertex_t vertex2) override;
    id_t addEdge(const std::vector<vertex_t> &elements) override;
    id_t addEdge(std::vector<vertex_t> &&elements) override;
    id_t addEdge(const ConstCollection<vertex_t> &elements) override;
    id_t addEdge(const Hyperedge &hyperedge) override;
    id_t addEdge(Hyperedge &&hyperedge) override;
    void removeEdge(id_t edgeId) override;

    // Compares the neighbour lists, counters and id bookkeeping with a recomputation from the
    // stored hyperedges; true when they agree. Linear in the graph's size times the degree.
    bool checkInvariants() const;

private:
    // The neighbourhood of one vertex id.
    struct Neighborhood {
        std::vector<vertex_t> list;   // ascending neighbours, valid when not dirty
        std::vector<uint32_t> shared; // once counted, per entry of list: hyperedges shared (0 for itself)
        std::vector<vertex_t> added;  // queued: one entry per newly shared hyperedge
        std::vector<std::pair<vertex_t, uint32_t>> dropped; // queued: neighbour, hyperedges lost or ALL
        std::vector<id_t> edgeIds; // the hyperedges that contain the vertex, in list order
        bool dirty = false;        // list lags behind the queues or the self flag
    };

    struct Incidence {
        uint32_t edges = 0;      // stored hyperedges that contain the vertex
        uint32_t largeEdges = 0; // those of them with more than one entry
    };

    std::size_t createdCount_;
    std::size_t nextEdgeId_;
    vertex_t nextVertexId_;
    std::vector<vertex_t> vertices_;
    std::unordered_set<vertex_t> deleted_;
    std::shared_ptr<std::vector<Hyperedge>> edges_;
    mutable std::vector<Neighborhood> neighborhoods_;
    mutable std::vector<Incidence> incidence_; // valid while countersValid_
    std::vector<bool> self_;                   // per vertex: it is its own neighbour
    mutable bool countersValid_;
    bool ascendingIds_;    // stored hyperedge ids strictly ascend, so lookups may bisect
    mutable bool built_;   // the neighbour lists (with their queues) exist
    mutable bool counted_; // built, and the lists carry shared-hyperedge counts

    void build(bool withCounts) const;
    void ensureCounters() const;
    const Incidence &counts(vertex_t vertex) const;

    id_t storeEdge(Hyperedge &&edge);
    void unlink(const Hyperedge &edge);
    const std::vector<vertex_t> &settled(vertex_t vertex) const;
    void settle(Neighborhood &neighborhood, vertex_t vertex) const;
    bool mayBeEdge(const std::vector<vertex_t> &elements) const;
    std::vector<id_t> matchingIds(const std::vector<vertex_t> &elements, bool firstOnly) const;
    std::ptrdiff_t positionOf(id_t edgeId) const;
    const Hyperedge &storedEdge(id_t edgeId) const;
    bool isLive(vertex_t vertex) const;
    bool allLive(const std::vector<vertex_t> &elements) const;
    void enqueueAdded(vertex_t vertex, vertex_t neighbor);
    void enqueueDropped(vertex_t vertex, vertex_t neighbor, uint32_t count);
    void link(const Hyperedge &edge);
    // The per-vertex hyperedge ids exist and may be looked up by bisection.
    bool indexed() const { return built_ && ascendingIds_; }
    bool sharesEdge(vertex_t vertex1, vertex_t vertex2) const;
    std::size_t reach(vertex_t start, vertex_t target) const;
};

} // namespace quarn

#endif
