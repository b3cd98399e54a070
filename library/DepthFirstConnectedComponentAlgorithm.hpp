#ifndef QUARN_DEPTH_FIRST_CONNECTED_COMPONENT_ALGORITHM_HPP
#define QUARN_DEPTH_FIRST_CONNECTED_COMPONENT_ALGORITHM_HPP

#include "IConnectedComponentAlgorithm.hpp"

namespace quarn {

// Components found by depth-first traversals. determineComponents lists them
// in the order in which their first vertices come up in a hash set of the
// remaining vertices, not by vertex id.
class DepthFirstConnectedComponentAlgorithm : public virtual IConnectedComponentAlgorithm {
public:
    ConstCollection<ConstCollection<vertex_t>> determineComponents(const IHypergraph &graph) const override;

    ConstCollection<vertex_t> determineComponent(const IHypergraph &graph, vertex_t vertex) const override;

    DepthFirstConnectedComponentAlgorithm *clone() const override;
};

} // namespace quarn

#endif
