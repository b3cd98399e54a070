/*
 * Declares a mutable hypergraph that owns its storage through a single pointer to a
 * multi-hypergraph interface. Every constructor obtains that storage, assignments replace it as a
 * whole, and the other methods work through it. Since the class knows the storage only by its
 * interface, the storing class can change without a change here. Hyperedges can be addressed by
 * id, by position or by vertex list, and the overloads differ only in their parameters.
 */
#ifndef QUARN_HYPERGRAPH_HPP
#define QUARN_HYPERGRAPH_HPP

#include "IMutableHypergraph.hpp"
#include "IMutableMultiHypergraph.hpp"

#include <memory>

namespace quarn {

// A hypergraph that keeps out repeated hyperedges: adding a vertex list that already is a
// hyperedge (same vertices in the same order) returns the existing id. All graph data lives in
// a multi-hypergraph from the MultiHypergraphFactory, to which every query is passed on. The
// repeat test scans the hyperedge list, so building m hyperedges may cost O(m^2) comparisons.
class Hypergraph : public virtual IMutableHypergraph {
public:
    Hypergraph();
    // Explicit, so that a plain number does not silently turn into a hypergraph with that many
    // vertices.
    explicit Hypergraph(std::size_t vertexCount);
    // With the copy operations and the destructor declared, there is no implicit move: std::move
    // on a Hypergraph still copies the graph, and the source keeps its storage.
    Hypergraph(const Hypergraph &other);
    explicit Hypergraph(const IHypergraph &other);
    ~Hypergraph() override;

    // Needed beside the interface versions, which do not count as copy assignment; the implicit
    // one would be deleted because of the unique_ptr member.
    Hypergraph &operator=(const Hypergraph &other);
    // Virtual, so code that holds only an IMutableHypergraph can assign to it, as
    // HypergraphFactory does with its clones.
    Hypergraph &operator=(const IHypergraph &other) override;
    Hypergraph &operator=(const IMultiHypergraph &other) override;
    Hypergraph *clone() const override;

    std::size_t vertexCount() const override;
    ConstCollection<vertex_t> vertices() const override;
    vertex_t vertexAtPosition(index_t index) const override;
    bool isVertex(vertex_t vertex) const override;

    // One argument is a hyperedge id, two are vertices: isEdge(3) asks for id 3, isEdge(3, 4) for
    // the hyperedge made of 3 and 4.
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
    // Throws std::logic_error when the vertex is not in the hypergraph, as do copyNeighborsTo()
    // and the per-vertex copyHyperedgesTo().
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
    // Takes the index first and the vertex second, the reverse of neighborAtPosition().
    const Hyperedge &hyperedgeAtPosition(index_t index, vertex_t vertex) const override;

    bool isConnected() const override;
    bool isConnected(vertex_t vertex1, vertex_t vertex2) const override;
    bool isNeighbor(vertex_t vertex1, vertex_t vertex2) const override;

    vertex_t addVertex() override;
    ConstCollection<vertex_t> addVertices(std::size_t count) override;
    void removeVertex(vertex_t vertex) override;

    // The returned id may belong to a hyperedge that was there before, so it does not prove that
    // one was added.
    id_t addEdge(vertex_t vertex1, vertex_t vertex2) override;
    id_t addEdge(const std::vector<vertex_t> &elements) override;
    id_t addEdge(std::vector<vertex_t> &&elements) override;
    id_t addEdge(const ConstCollection<vertex_t> &elements) override;
    id_t addEdge(const Hyperedge &hyperedge) override;
    id_t addEdge(Hyperedge &&hyperedge) override;

    void removeEdge(id_t edgeId) override;
    // This and the overloads below do nothing when no hyperedge matches.
    void removeEdge(vertex_t vertex1, vertex_t vertex2) override;
    void removeEdge(const std::vector<vertex_t> &elements) override;
    void removeEdge(const ConstCollection<vertex_t> &elements) override;
    void removeEdge(const Hyperedge &hyperedge) override;

private:
    // Sole owner of the graph data; the methods dereference it without a null test, so each
    // constructor and assignment must leave it set.
    std::unique_ptr<IMutableMultiHypergraph> base_;
};

} // namespace quarn

#endif
