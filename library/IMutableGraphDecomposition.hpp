/*
 * Joins the changes of a mutable labelled graph with the bag queries of a decomposition, and adds
 * setters for what a node carries. Bag and induced hyperedges have separate setters.
 */
#ifndef QUARN_IMUTABLE_GRAPH_DECOMPOSITION_HPP
#define QUARN_IMUTABLE_GRAPH_DECOMPOSITION_HPP

#include <vector>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "IGraph.hpp"
#include "IGraphDecomposition.hpp"
#include "ILabeledGraph.hpp"
#include "ILabeledMultiGraph.hpp"
#include "IMutableLabeledGraph.hpp"

namespace quarn {

// A graph decomposition that can change.
class IMutableGraphDecomposition : public virtual IMutableLabeledGraph, public virtual IGraphDecomposition {
public:
    virtual void setBagContent(vertex_t node, const std::vector<vertex_t> &bag) = 0;
    // Chosen for temporaries and moved vectors; the caller must not rely on the vector's content
    // afterwards.
    virtual void setBagContent(vertex_t node, std::vector<vertex_t> &&bag) = 0;
    virtual void setBagContent(vertex_t node, const ConstCollection<vertex_t> &bag) = 0;
    // The collection is read, not emptied.
    virtual void setBagContent(vertex_t node, ConstCollection<vertex_t> &&bag) = 0;
    virtual void setInducedHyperedges(vertex_t node, const FilteredHyperedgeCollection &hyperedges) = 0;
    virtual void setInducedHyperedges(vertex_t node, FilteredHyperedgeCollection &&hyperedges) = 0;

    // Both bases override clone with different return types, so the class needs this single
    // override, whose type converts to either.
    IMutableGraphDecomposition *clone() const override = 0;
    // The static type of the source picks the overload: a decomposition held as an IGraph
    // reference arrives here, where the interface offers no bags.
    virtual IMutableGraphDecomposition &operator=(const IGraph &other) = 0;
    virtual IMutableGraphDecomposition &operator=(const ILabeledGraph &other) = 0;
    virtual IMutableGraphDecomposition &operator=(const ILabeledMultiGraph &other) = 0;
    virtual IMutableGraphDecomposition &operator=(const IGraphDecomposition &other) = 0;
};

} // namespace quarn

#endif
