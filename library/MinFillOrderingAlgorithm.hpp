#ifndef QUARN_MIN_FILL_ORDERING_ALGORITHM_HPP
#define QUARN_MIN_FILL_ORDERING_ALGORITHM_HPP

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "IOrderingAlgorithm.hpp"

namespace quarn {

// Minimum-fill elimination: repeatedly eliminates a vertex of least stored
// fill value among a candidate pool, the least degree among those, and a
// random one (one rand() per vertex) among equals. Fill values are kept up to
// date incrementally; after the elimination of a vertex whose stored value is
// 0 its neighbours keep their old, higher values on purpose.
class MinFillOrderingAlgorithm : public virtual IOrderingAlgorithm {
public:
    ConstCollection<vertex_t> computeOrdering(const IMultiHypergraph &graph) const override;

    void writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const override;

    MinFillOrderingAlgorithm *clone() const override;

    // The number of pairs of the ascending vertices that are adjacent by the
    // closed neighbourhoods of the map.
    std::size_t computeEdgeCount(const std::unordered_map<vertex_t, std::vector<vertex_t>> &neighborhoods,
                                 const std::vector<vertex_t> &vertices) const;

    // One merge of two ascending lists: appends the entries only in first,
    // only in second and in both to the three outputs, leaving out excluded.
    void decompose_sets(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second, vertex_t excluded,
                        std::vector<vertex_t> &onlyFirst, std::vector<vertex_t> &onlySecond,
                        std::vector<vertex_t> &common) const;
};

} // namespace quarn

#endif
