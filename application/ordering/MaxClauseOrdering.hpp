#ifndef TDQSAT_ORDERING_MAXCLAUSEORDERING_HPP
#define TDQSAT_ORDERING_MAXCLAUSEORDERING_HPP

#include "Ordering.hpp"
#include "ordering/CooccurrenceWeights.hpp"

#include <cstdint>
#include <vector>

namespace ordering {

// Vertices that share many clauses end up close in the BDD order: each vertex, in ascending id
// order, is inserted where its own co-occurrence cost with the vertices placed so far is
// smallest (the last such position on ties). Writes "before map: ", "before greedy: " and
// "before costs: " to standard output.
//
// The share of a new vertex as a function of the insertion position is convex and piecewise
// linear, with bends only next to its placed neighbours, so only the ends and those positions
// are scored; that picks the same position as scoring every one. Placing a vertex costs
// O(d log d) for d neighbours plus the shift of the order.
class MaxClauseOrdering : public Ordering {
public:
    MaxClauseOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;

    // Against the weights of the last computeVertexOrder call.
    std::int64_t costs(const std::vector<unsigned int>& order) const;
    std::int64_t costsVertex(const std::vector<unsigned int>& order, unsigned int position) const;
    // The share u would have if inserted before the element now at position p.
    std::int64_t costsNewVertex(const std::vector<unsigned int>& order, unsigned int position, unsigned int u) const;

    // The greedy insertion of the given vertices, in the given order, under the given weights.
    static std::vector<quarn::vertex_t> insertionOrder(const CooccurrenceWeights& weights,
                                                       const std::vector<quarn::vertex_t>& vertices,
                                                       std::size_t vertexCount);

private:
    mutable CooccurrenceWeights weights_;
    mutable std::size_t vertexCount_ = 0;
};

} // namespace ordering

#endif
