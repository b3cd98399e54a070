/*
 * Declares a graph that owns its data through one pointer to a mutable hypergraph and shows each
 * edge both as a Hyperedge and as a vertex pair. Queries are const, yet looking up a pair by
 * position may fill a cache on the way. Any change to the graph drops these caches, so a pair
 * reference must be copied if it is needed after the next mutation or assignment.
 */
#ifndef QUARN_GRAPH_HPP
#define QUARN_GRAPH_HPP

#include "IMultiGraph.hpp"
#include "IMutableGraph.hpp"
#include "IMutableHypergraph.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace quarn {

// A simple graph: every edge added here joins two existing vertices, and adding an edge that
// already exists as that ordered pair returns the existing id. The graph data lives in a
// hypergraph from the HypergraphFactory. Edges are also offered as pairs, smaller vertex first;
// a hyperedge left with one vertex w (by removing the other) shows as the pair (0, w).
class Graph : public virtual IMutableGraph {
public:
    Graph();
    explicit Graph(std::size_t vertexCount);
    Graph(const Graph &other);
    // Goes through the factory, whereas the copy constructor clones the other graph's base
    // directly.
    explicit Graph(const IGraph &other);
    ~Graph() override;

    Graph &operator=(const Graph &other);
    Graph &operator=(const IGraph &other) override;
    Graph &operator=(const IMultiGraph &other) override;
    // The caller owns the returned graph and must delete it.
    Graph *clone() const override;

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
    // Throws std::out_of_range unless index is below hyperedges().size().
    const Hyperedge &hyperedgeAtPosition(index_t index) const override;
    FilteredHyperedgeCollection hyperedgesAtPositions(const std::vector<index_t> &positions) const override;

    std::size_t edgeCount(vertex_t vertex) const override;
    ConstCollection<Hyperedge> hyperedges(vertex_t vertex) const override;
    void copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const override;
    const Hyperedge &hyperedgeAtPosition(index_t index, vertex_t vertex) const override;

    bool isConnected() const override;
    bool isConnected(vertex_t vertex1, vertex_t vertex2) const override;
    bool isNeighbor(vertex_t vertex1, vertex_t vertex2) const override;

    // Converts all edges on each call, so fetch the collection once before a loop.
    ConstCollection<edge_t> edges() const override;
    // Positions follow the order of edges(); one past the last pair throws std::out_of_range.
    const edge_t &edgeAtPosition(index_t index) const override;
    ConstCollection<edge_t> edges(vertex_t vertex) const override;
    const edge_t &edgeAtPosition(index_t index, vertex_t vertex) const override;

    vertex_t addVertex() override;
    ConstCollection<vertex_t> addVertices(std::size_t count) override;
    void removeVertex(vertex_t vertex) override;

    // Throws std::logic_error unless both vertices exist, so vertices must be added before their
    // edges.
    id_t addEdge(vertex_t vertex1, vertex_t vertex2) override;
    id_t addEdge(const edge_t &edge) override;

    void removeEdge(id_t edgeId) override;
    void removeEdge(vertex_t vertex1, vertex_t vertex2) override;
    void removeEdge(const edge_t &edge) override;

private:
    // Sole owner of the graph data. Methods use it without a null test, so constructors and
    // assignments must leave it set.
    std::unique_ptr<IMutableHypergraph> base_;

    // Pairs handed out by edgeAtPosition stay valid until the graph next changes.
    mutable std::unique_ptr<std::vector<edge_t>> edgePairs_;
    // Holds a list for each vertex asked about so far. Const methods fill it and edgePairs_, so
    // threads that share a graph need a lock even for edgeAtPosition.
    mutable std::unordered_map<vertex_t, std::vector<edge_t>> vertexEdgePairs_;

    // A new method that alters base_ has to call this, or edgeAtPosition would go on serving pairs
    // from before the change.
    void changed();
};

} // namespace quarn

#endif
