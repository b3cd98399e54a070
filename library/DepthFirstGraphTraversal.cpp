/*
 * Walks a graph depth-first with an explicit stack instead of recursion, so long paths do not use
 * up the call stack. Each entry carries a vertex, the vertex that pushed it and its depth.
 */
#include "DepthFirstGraphTraversal.hpp"

#include <stdexcept>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace quarn {

// The neighbour listed last is explored first. A vertex may wait on the stack
// several times; only its first entry taken out is reported.
void DepthFirstGraphTraversal::traverse(
    const IHypergraph &graph, vertex_t start,
    const std::function<void(vertex_t, vertex_t, std::size_t)> &targetFunction) const {
    if (!graph.isVertex(start)) {
        throw std::logic_error("void quarn::DepthFirstGraphTraversal::traverse(const quarn::IHypergraph &, "
                               "quarn::vertex_t, const std::function<void(quarn::vertex_t, quarn::vertex_t, "
                               "std::size_t)> & targetFunction) const");
    }
    std::vector<std::tuple<vertex_t, vertex_t, std::size_t>> pending;
    std::unordered_set<vertex_t> reported(10);
    // The start is reported with parent 0, which may also be a real id; only its distance 0 tells
    // it apart.
    pending.emplace_back(start, 0, 0);
    while (!pending.empty()) {
        // Copies the entry, so the three names stay valid after pop_back and later pushes.
        const auto [vertex, parent, distance] = pending.back();
        if (reported.count(vertex) != 0) {
            pending.pop_back();
            continue;
        }
        targetFunction(vertex, parent, distance);
        reported.insert(vertex);
        pending.pop_back();
        const ConstCollection<vertex_t> neighbors = graph.neighbors(vertex);
        const ConstIterator<vertex_t> end = neighbors.end();
        for (ConstIterator<vertex_t> it = neighbors.begin(); it != end; ++it) {
            if (reported.count(*it) == 0) {
                // This is the depth along the walk, not the shortest distance: in a triangle 1, 2,
                // 3 started at 1 with neighbours listed ascending, 3 gets 1 and 2 gets 2.
                pending.emplace_back(*it, vertex, distance + 1);
            }
        }
    }
}

} // namespace quarn
