#ifndef TDQSAT_ORDERING_MAXBAGORDERING_HPP
#define TDQSAT_ORDERING_MAXBAGORDERING_HPP

#include "Ordering.hpp"
#include "ordering/CooccurrenceWeights.hpp"

#include <cstdint>
#include <ostream>
#include <vector>

namespace ordering {

// Vertices that share many bags of the tree decomposition end up close in the BDD order:
// starting from ascending ids, the swap of two positions that lowers the co-occurrence cost most
// is made until no swap lowers it. Among swaps of equal score the later one wins when it brings a
// vertex of a deeper quantifier level to the front position. Writes "c: " and the cost once per
// pass to standard output.
//
// Cost: a pass scores all n^2 / 2 swaps, each in time proportional to the two vertices' rows.
class MaxBagOrdering : public Ordering {
public:
    MaxBagOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;

    // Against the weights of the last computeVertexOrder call.
    std::int64_t costs(const std::vector<unsigned int>& order) const;
    std::int64_t costsVertex(const std::vector<unsigned int>& order, unsigned int position) const;

    // The swap search from the given start order; level[v] breaks ties, "c: " lines go to out.
    static std::vector<quarn::vertex_t> swapOrder(const CooccurrenceWeights& weights,
                                                  std::vector<quarn::vertex_t> order, const std::vector<int>& level,
                                                  std::ostream& out);

private:
    mutable CooccurrenceWeights weights_;
    mutable std::size_t vertexCount_ = 0;
};

} // namespace ordering

#endif
