#ifndef QUARN_IHYPERGRAPH_HPP
#define QUARN_IHYPERGRAPH_HPP

#include "IMultiHypergraph.hpp"

namespace quarn {

// A hypergraph without repeated hyperedges.
class IHypergraph : public virtual IMultiHypergraph {
public:
    IHypergraph *clone() const override = 0;
};

} // namespace quarn

#endif
