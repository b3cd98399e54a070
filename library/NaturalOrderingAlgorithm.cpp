/*
 * Produces a vertex ordering by copying the graph's own vertex list, either into a new collection
 * or into a caller's vector.
 */
#include "NaturalOrderingAlgorithm.hpp"

#include "VectorAdapter.hpp"

namespace quarn {

ConstCollection<vertex_t> NaturalOrderingAlgorithm::computeOrdering(const IMultiHypergraph &graph) const {
    const ConstCollection<vertex_t> vertices = graph.vertices();
    VectorAdapter<vertex_t> ordering;
    ordering.values().assign(vertices.begin(), vertices.end());
    return ConstCollection<vertex_t>::getInstance(ordering);
}

void NaturalOrderingAlgorithm::writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const {
    // Kept in a local so that begin() and end() come from the same collection object.
    const ConstCollection<vertex_t> vertices = graph.vertices();
    // Appends, so entries already in target stay in front.
    target.insert(target.end(), vertices.begin(), vertices.end());
}

NaturalOrderingAlgorithm *NaturalOrderingAlgorithm::clone() const { return new NaturalOrderingAlgorithm(); }

} // namespace quarn
