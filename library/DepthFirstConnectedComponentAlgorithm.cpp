/*
 * Splits a graph into components by repeated depth-first traversal. determineComponents takes any
 * remaining vertex as a seed, lets determineComponent collect what is reachable from it, and
 * strikes those vertices off until none remain. Results are built in VectorAdapters, whose shared
 * vectors stay alive inside the returned collections after the local adapters are gone.
 */
#include "DepthFirstConnectedComponentAlgorithm.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "DepthFirstGraphTraversal.hpp"
#include "VectorAdapter.hpp"

namespace quarn {

ConstCollection<ConstCollection<vertex_t>>
DepthFirstConnectedComponentAlgorithm::determineComponents(const IHypergraph &graph) const {
    VectorAdapter<ConstCollection<vertex_t>> components;
    const ConstCollection<vertex_t> vertices = graph.vertices();
    if (vertices.size() == 0) {
        return ConstCollection<ConstCollection<vertex_t>>::getInstance(components);
    }
    std::unordered_set<vertex_t> remaining(vertices.begin(), vertices.end());
    while (!remaining.empty()) {
        // The first element in hash order, which need not be the smallest id.
        const vertex_t seed = *remaining.begin();
        ConstCollection<vertex_t> component = determineComponent(graph, seed);
        const ConstIterator<vertex_t> end = component.end();
        for (ConstIterator<vertex_t> it = component.begin(); it != end; ++it) {
            // The traversal reports the seed itself, so each round removes at least one vertex and
            // the loop ends.
            remaining.erase(*it);
        }
        components.values().push_back(std::move(component));
    }
    return ConstCollection<ConstCollection<vertex_t>>::getInstance(components);
}

ConstCollection<vertex_t> DepthFirstConnectedComponentAlgorithm::determineComponent(const IHypergraph &graph,
                                                                                    vertex_t vertex) const {
    if (!graph.isVertex(vertex)) {
        throw std::logic_error("quarn::ConstCollection<quarn::vertex_t> "
                               "quarn::DepthFirstConnectedComponentAlgorithm::determineComponent(const "
                               "quarn::IHypergraph &, quarn::vertex_t) const");
    }
    VectorAdapter<vertex_t> component;
    std::vector<vertex_t> &members = component.values();
    DepthFirstGraphTraversal().traverse(graph, vertex,
                                        [&members](vertex_t reached, vertex_t, std::size_t) { members.push_back(reached); });
    // The traversal delivers vertices in visiting order; sorting makes the component ascending, so
    // 4, 1, 3 becomes 1, 3, 4.
    std::sort(members.begin(), members.end());
    return ConstCollection<vertex_t>::getInstance(component);
}

DepthFirstConnectedComponentAlgorithm *DepthFirstConnectedComponentAlgorithm::clone() const {
    return new DepthFirstConnectedComponentAlgorithm();
}

} // namespace quarn
