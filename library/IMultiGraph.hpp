#ifndef QUARN_IMULTI_GRAPH_HPP
#define QUARN_IMULTI_GRAPH_HPP

#include "IMultiHypergraph.hpp"

namespace quarn {

// A multigraph. Only a parameter type of assignments, which read its multi-hypergraph part.
class IMultiGraph : public virtual IMultiHypergraph {
public:
    IMultiGraph *clone() const override = 0;
};

} // namespace quarn

#endif
