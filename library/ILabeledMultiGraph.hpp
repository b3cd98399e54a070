#ifndef QUARN_ILABELED_MULTI_GRAPH_HPP
#define QUARN_ILABELED_MULTI_GRAPH_HPP

#include "ILabeledMultiHypergraph.hpp"
#include "IMultiGraph.hpp"

namespace quarn {

// A labelled multigraph. Only a parameter type of assignments, which read its
// multi-hypergraph part and its labelings.
class ILabeledMultiGraph : public virtual IMultiGraph, public virtual ILabeledMultiHypergraph {
public:
    ILabeledMultiGraph *clone() const override = 0;
};

} // namespace quarn

#endif
