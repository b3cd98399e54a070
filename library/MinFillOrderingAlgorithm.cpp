/*
 * Turns a multi-hypergraph into a minimum-fill elimination order of its vertices. computeOrdering
 * lets writeOrderingTo fill the vector inside an adapter and wraps the result; writeOrderingTo
 * loads the graph into an elimination graph and picks one of two implementations by how the vertex
 * ids fall into buckets. The other two methods are separate merge helpers that rely on ascending
 * lists.
 */
#include "MinFillOrderingAlgorithm.hpp"

#include <algorithm>
#include <stdexcept>

#include "EliminationGraph.hpp"
#include "Helpers.hpp"
#include "LiteralOrderings.hpp"
#include "MinFillElimination.hpp"
#include "VectorAdapter.hpp"

namespace quarn {

ConstCollection<vertex_t> MinFillOrderingAlgorithm::computeOrdering(const IMultiHypergraph &graph) const {
    VectorAdapter<vertex_t> ordering;
    writeOrderingTo(graph, ordering.values());
    return ConstCollection<vertex_t>::getInstance(ordering);
}

void MinFillOrderingAlgorithm::writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const {
    EliminationGraph elimination(graph);
    // The tree form matches the plain form's choices only when the ids fill distinct buckets, so
    // other graphs take the literal form.
    if (!elimination.usesDistinctBuckets()) {
        literal::minFill(graph, target);
        return;
    }
    MinFillElimination(elimination).run(target);
}

MinFillOrderingAlgorithm *MinFillOrderingAlgorithm::clone() const { return new MinFillOrderingAlgorithm(); }

std::size_t
MinFillOrderingAlgorithm::computeEdgeCount(const std::unordered_map<vertex_t, std::vector<vertex_t>> &neighborhoods,
                                           const std::vector<vertex_t> &vertices) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto entry = neighborhoods.find(vertices[i]);
        if (entry == neighborhoods.end()) {
            throw std::out_of_range("_Map_base::at");
        }
        const std::vector<vertex_t> &neighbors = entry->second;
        // Neighbours above vertices[i] can only meet later vertices, so each pair counts once and
        // the list's own entry drops out. With lists 1:{1,2,3}, 2:{1,2} and 3:{1,3}, the vertices
        // 1 2 3 add 2, 0 and 0.
        auto a = std::upper_bound(neighbors.begin(), neighbors.end(), vertices[i]);
        auto b = vertices.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        count += set_intersection_size(a, neighbors.end(), b, vertices.end());
    }
    return count;
}

void MinFillOrderingAlgorithm::decompose_sets(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                                              vertex_t excluded, std::vector<vertex_t> &onlyFirst,
                                              std::vector<vertex_t> &onlySecond, std::vector<vertex_t> &common) const {
    // For 1 2 4 and 2 3 4 with 4 excluded, the outputs gain 1, 3 and 2.
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        if (*a < *b) {
            if (*a != excluded)
                onlyFirst.push_back(*a);
            ++a;
        } else if (*b < *a) {
            if (*b != excluded)
                onlySecond.push_back(*b);
            ++b;
        } else {
            if (*a != excluded)
                common.push_back(*a);
            ++a;
            ++b;
        }
    }
    for (; a != first.end(); ++a)
        if (*a != excluded)
            onlyFirst.push_back(*a);
    for (; b != second.end(); ++b)
        if (*b != excluded)
            onlySecond.push_back(*b);
}

} // namespace quarn
