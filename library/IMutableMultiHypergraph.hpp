/*
 * Adds changes to the multi-hypergraph queries: the vertices of a new hyperedge can be given in
 * several forms, and each form returns an edge id.
 */
#ifndef QUARN_IMUTABLE_MULTI_HYPERGRAPH_HPP
#define QUARN_IMUTABLE_MULTI_HYPERGRAPH_HPP

#include <cstddef>
#include <vector>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "Hyperedge.hpp"
#include "IMultiHypergraph.hpp"

namespace quarn {

// A multi-hypergraph that can change.
class IMutableMultiHypergraph : public virtual IMultiHypergraph {
public:
    virtual vertex_t addVertex() = 0;
    virtual ConstCollection<vertex_t> addVertices(std::size_t count) = 0;
    virtual void removeVertex(vertex_t vertex) = 0;

    virtual id_t addEdge(vertex_t vertex1, vertex_t vertex2) = 0;
    virtual id_t addEdge(const std::vector<vertex_t> &vertices) = 0;
    virtual id_t addEdge(std::vector<vertex_t> &&vertices) = 0;
    virtual id_t addEdge(const ConstCollection<vertex_t> &vertices) = 0;
    virtual id_t addEdge(const Hyperedge &hyperedge) = 0;
    virtual id_t addEdge(Hyperedge &&hyperedge) = 0;
    // Removal goes by id alone because vertices may not single out a hyperedge: with two parallel
    // ones on 1 and 2, the id says which goes.
    virtual void removeEdge(id_t edgeId) = 0;

    IMutableMultiHypergraph *clone() const override = 0;
    virtual IMutableMultiHypergraph &operator=(const IMultiHypergraph &other) = 0;
};

} // namespace quarn

#endif
