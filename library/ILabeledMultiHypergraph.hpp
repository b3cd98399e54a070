/*
 * Adds named labelings to the multi-hypergraph queries: a name picks the labeling, then a vertex
 * or an edge id picks the label in it.
 */
#ifndef QUARN_ILABELED_MULTI_HYPERGRAPH_HPP
#define QUARN_ILABELED_MULTI_HYPERGRAPH_HPP

#include <cstddef>
#include <string>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "ILabel.hpp"
#include "ILabelingCollection.hpp"
#include "IMultiHypergraph.hpp"

namespace quarn {

// A multi-hypergraph with named labelings of its vertices and edges.
class ILabeledMultiHypergraph : public virtual IMultiHypergraph {
public:
    virtual const ILabelingCollection &labelings() const = 0;
    virtual std::size_t labelCount() const = 0;
    virtual ConstCollection<std::string> labelNames() const = 0;
    virtual const std::string &labelNameAtPosition(index_t position) const = 0;
    virtual bool isLabeledVertex(const std::string &name, vertex_t vertex) const = 0;
    virtual bool isLabeledEdge(const std::string &name, id_t edgeId) const = 0;
    // A reference has no null form to signal a missing label, so isLabeledVertex is the way to ask
    // first. The same holds for edgeLabel and isLabeledEdge.
    virtual const ILabel &vertexLabel(const std::string &name, vertex_t vertex) const = 0;
    virtual const ILabel &edgeLabel(const std::string &name, id_t edgeId) const = 0;

    ILabeledMultiHypergraph *clone() const override = 0;
};

} // namespace quarn

#endif
