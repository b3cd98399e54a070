#ifndef QUARN_ILABELED_GRAPH_HPP
#define QUARN_ILABELED_GRAPH_HPP

#include "IGraph.hpp"
#include "ILabeledHypergraph.hpp"

namespace quarn {

// A graph with named labelings.
class ILabeledGraph : public virtual IGraph, public virtual ILabeledHypergraph {
public:
    ILabeledGraph *clone() const override = 0;
};

} // namespace quarn

#endif
