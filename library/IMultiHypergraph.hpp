/*
 * Answers questions about a hypergraph from three starting points: a vertex leads to its
 * neighbours and hyperedges, a set of vertices leads to edge ids, and an id leads to one
 * hyperedge. Since hyperedges may repeat, a set of vertices can lead to several ids, and the id is
 * what tells parallel hyperedges apart.
 */
#ifndef QUARN_IMULTI_HYPERGRAPH_HPP
#define QUARN_IMULTI_HYPERGRAPH_HPP

#include <cstddef>
#include <string>
#include <vector>

#include "Collection.hpp"
#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "Hyperedge.hpp"

namespace quarn {

// A hypergraph whose hyperedges may repeat (parallel hyperedges have distinct ids).
class IMultiHypergraph {
public:
    virtual ~IMultiHypergraph() = default;

    virtual std::size_t vertexCount() const = 0;
    virtual ConstCollection<vertex_t> vertices() const = 0;
    virtual vertex_t vertexAtPosition(index_t position) const = 0;
    virtual bool isVertex(vertex_t vertex) const = 0;

    // One number is read as an edge id, two as vertices: isEdge(3) asks about the edge with id 3,
    // isEdge(3, 5) about a hyperedge on the vertices 3 and 5.
    virtual bool isEdge(id_t edgeId) const = 0;
    virtual bool isEdge(vertex_t vertex1, vertex_t vertex2) const = 0;
    virtual bool isEdge(const std::vector<vertex_t> &vertices) const = 0;
    virtual bool isEdge(const ConstCollection<vertex_t> &vertices) const = 0;

    // Yields a collection because parallel hyperedges keep distinct ids: two hyperedges on the
    // vertices 1 and 2 give two ids here.
    virtual ConstCollection<id_t> associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const = 0;
    virtual ConstCollection<id_t> associatedEdgeIds(const std::vector<vertex_t> &vertices) const = 0;
    virtual ConstCollection<id_t> associatedEdgeIds(const Collection<vertex_t> &vertices) const = 0;
    virtual ConstCollection<id_t> associatedEdgeIds(const ConstCollection<vertex_t> &vertices) const = 0;

    virtual std::size_t isolatedVertexCount() const = 0;
    virtual ConstCollection<vertex_t> isolatedVertices() const = 0;
    virtual vertex_t isolatedVertexAtPosition(index_t position) const = 0;
    virtual bool isIsolatedVertex(vertex_t vertex) const = 0;

    virtual std::size_t neighborCount(vertex_t vertex) const = 0;
    virtual ConstCollection<vertex_t> neighbors(vertex_t vertex) const = 0;
    // Appends the neighbours to the target.
    virtual void copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const = 0;
    // The vertex comes first here, but second in hyperedgeAtPosition. Swapped arguments may
    // compile unnoticed if both are plain integer types.
    virtual vertex_t neighborAtPosition(vertex_t vertex, index_t position) const = 0;

    virtual std::size_t edgeCount() const = 0;
    virtual ConstCollection<Hyperedge> hyperedges() const = 0;
    virtual void copyHyperedgesTo(std::vector<Hyperedge> &target) const = 0;
    // Takes an id, while hyperedgeAtPosition takes a place in the listing; the two numbers are not
    // interchangeable.
    virtual const Hyperedge &hyperedge(id_t edgeId) const = 0;
    virtual const Hyperedge &hyperedgeAtPosition(index_t position) const = 0;
    virtual FilteredHyperedgeCollection
    hyperedgesAtPositions(const std::vector<index_t> &positions) const = 0;

    // The hyperedges containing the vertex.
    virtual std::size_t edgeCount(vertex_t vertex) const = 0;
    virtual ConstCollection<Hyperedge> hyperedges(vertex_t vertex) const = 0;
    virtual void copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const = 0;
    // The position counts within the hyperedges of this vertex, not within those of the whole
    // graph.
    virtual const Hyperedge &hyperedgeAtPosition(index_t position, vertex_t vertex) const = 0;

    virtual bool isConnected() const = 0;
    virtual bool isConnected(vertex_t vertex1, vertex_t vertex2) const = 0;
    virtual bool isNeighbor(vertex_t vertex, vertex_t neighbor) const = 0;

    // A new copy owned by the caller.
    virtual IMultiHypergraph *clone() const = 0;
};

} // namespace quarn

#endif
