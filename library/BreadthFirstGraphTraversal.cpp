/*
 * Visits the vertices reachable from a start vertex in order of distance and reports each one to a
 * callback with the vertex it was reached from and its distance. The start is reported with parent
 * 0 and distance 0; a start outside the graph throws std::logic_error.
 */
#include "BreadthFirstGraphTraversal.hpp"

#include <deque>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

namespace quarn {

// A vertex may wait in the queue several times; only its first entry is reported.
void BreadthFirstGraphTraversal::traverse(
    const IHypergraph &graph, vertex_t start,
    const std::function<void(vertex_t, vertex_t, std::size_t)> &targetFunction) const {
    if (!graph.isVertex(start)) {
        throw std::logic_error("void quarn::BreadthFirstGraphTraversal::traverse(const quarn::IHypergraph &, "
                               "quarn::vertex_t, const std::function<void(quarn::vertex_t, quarn::vertex_t, "
                               "std::size_t)> & targetFunction) const");
    }
    std::deque<std::tuple<vertex_t, vertex_t, std::size_t>> pending;
    std::unordered_set<vertex_t> reported(10);
    pending.emplace_back(start, 0, 0);
    while (!pending.empty()) {
        // The entry is copied out of the queue, so its values remain usable after pop_front().
        const auto [vertex, parent, distance] = pending.front();
        if (reported.count(vertex) != 0) {
            pending.pop_front();
            continue;
        }
        targetFunction(vertex, parent, distance);
        reported.insert(vertex);
        pending.pop_front();
        const ConstCollection<vertex_t> neighbors = graph.neighbors(vertex);
        const ConstIterator<vertex_t> end = neighbors.end();
        for (ConstIterator<vertex_t> it = neighbors.begin(); it != end; ++it) {
            // This test only keeps the queue short; the one at the front of the queue prevents
            // double reports.
            if (reported.count(*it) == 0) {
                pending.emplace_back(*it, vertex, distance + 1);
            }
        }
    }
}

} // namespace quarn
