#ifndef QUARN_IORDERING_ALGORITHM_HPP
#define QUARN_IORDERING_ALGORITHM_HPP

#include <vector>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IMultiHypergraph.hpp"

namespace quarn {

// A vertex-elimination ordering: every vertex once, the first eliminated first.
class IOrderingAlgorithm {
public:
    virtual ~IOrderingAlgorithm() = default;

    virtual ConstCollection<vertex_t> computeOrdering(const IMultiHypergraph &graph) const = 0;

    // Appends the ordering to the target without clearing it.
    virtual void writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const = 0;

    // A new copy owned by the caller.
    virtual IOrderingAlgorithm *clone() const = 0;
};

} // namespace quarn

#endif
