#ifndef QUARN_NATURAL_ORDERING_ALGORITHM_HPP
#define QUARN_NATURAL_ORDERING_ALGORITHM_HPP

#include "IOrderingAlgorithm.hpp"

namespace quarn {

// The vertices in the order the graph lists them; no random choice.
class NaturalOrderingAlgorithm : public virtual IOrderingAlgorithm {
public:
    ConstCollection<vertex_t> computeOrdering(const IMultiHypergraph &graph) const override;

    void writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const override;

    NaturalOrderingAlgorithm *clone() const override;
};

} // namespace quarn

#endif
