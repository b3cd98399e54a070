#ifndef QUARN_MIN_DEGREE_ORDERING_ALGORITHM_HPP
#define QUARN_MIN_DEGREE_ORDERING_ALGORITHM_HPP

#include <vector>

#include "IOrderingAlgorithm.hpp"

namespace quarn {

// Minimum-degree elimination: a random member (one rand() per vertex) of a
// candidate pool that holds the vertices of least degree found at its last
// refill. Members leave when chosen or when their degree grows past the
// pool's degree; vertices whose degree falls wait for the next refill.
class MinDegreeOrderingAlgorithm : public virtual IOrderingAlgorithm {
public:
    ConstCollection<vertex_t> computeOrdering(const IMultiHypergraph &graph) const override;

    void writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const override;

    MinDegreeOrderingAlgorithm *clone() const override;
};

} // namespace quarn

#endif
