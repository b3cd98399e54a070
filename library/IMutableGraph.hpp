/*
 * Adds changes to the graph queries: adding a vertex or an edge returns the number by which it can
 * later be looked up or removed.
 */
#ifndef QUARN_IMUTABLE_GRAPH_HPP
#define QUARN_IMUTABLE_GRAPH_HPP

#include <cstddef>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IGraph.hpp"
#include "IMultiGraph.hpp"

namespace quarn {

// A graph that can change.
class IMutableGraph : public virtual IGraph {
public:
    virtual vertex_t addVertex() = 0;
    virtual ConstCollection<vertex_t> addVertices(std::size_t count) = 0;
    virtual void removeVertex(vertex_t vertex) = 0;

    virtual id_t addEdge(vertex_t vertex1, vertex_t vertex2) = 0;
    virtual id_t addEdge(const edge_t &edge) = 0;

    // One number is an edge id, two are end points: removeEdge(4) addresses the edge with id 4,
    // removeEdge(4, 7) the edge between 4 and 7.
    virtual void removeEdge(id_t edgeId) = 0;
    virtual void removeEdge(vertex_t vertex1, vertex_t vertex2) = 0;
    virtual void removeEdge(const edge_t &edge) = 0;

    IMutableGraph *clone() const override = 0;
    virtual IMutableGraph &operator=(const IGraph &other) = 0;
    virtual IMutableGraph &operator=(const IMultiGraph &other) = 0;
};

} // namespace quarn

#endif
