#ifndef QUARN_IGRAPH_HPP
#define QUARN_IGRAPH_HPP

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IHypergraph.hpp"

namespace quarn {

// A graph: every hyperedge has two vertices.
class IGraph : public virtual IHypergraph {
public:
    virtual ConstCollection<edge_t> edges() const = 0;
    virtual const edge_t &edgeAtPosition(index_t position) const = 0;
    // The edges containing the vertex.
    virtual ConstCollection<edge_t> edges(vertex_t vertex) const = 0;
    virtual const edge_t &edgeAtPosition(index_t position, vertex_t vertex) const = 0;

    IGraph *clone() const override = 0;
};

} // namespace quarn

#endif
