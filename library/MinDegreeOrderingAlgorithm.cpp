#include "MinDegreeOrderingAlgorithm.hpp"

#include "LiteralOrderings.hpp"
#include "VectorAdapter.hpp"

namespace quarn {

ConstCollection<vertex_t> MinDegreeOrderingAlgorithm::computeOrdering(const IMultiHypergraph &graph) const {
    VectorAdapter<vertex_t> ordering;
    writeOrderingTo(graph, ordering.values());
    return ConstCollection<vertex_t>::getInstance(ordering);
}

void MinDegreeOrderingAlgorithm::writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const {
    literal::minDegree(graph, target);
}

MinDegreeOrderingAlgorithm *MinDegreeOrderingAlgorithm::clone() const { return new MinDegreeOrderingAlgorithm(); }

} // namespace quarn
