/*
 * Copies vertices, levels and positions into plain vectors; those indexed by vertex id get one
 * extra slot, since slot 0 stays unused.
 */
#include "ordering/OrderingHelpers.hpp"

#include "Label.hpp"

namespace ordering {

std::vector<quarn::vertex_t> vertexList(const quarn::NamedMultiHypergraph<std::string, std::string>& hypergraph) {
    std::vector<quarn::vertex_t> result;
    result.reserve(hypergraph.vertexCount());
    for (quarn::vertex_t v : hypergraph.vertices())
        result.push_back(v);
    return result;
}

std::vector<int> vertexLevels(const quarn::NamedMultiHypergraph<std::string, std::string>& hypergraph) {
    std::vector<int> levels(hypergraph.vertexCount() + 1, 0);
    for (quarn::vertex_t v : hypergraph.vertices())
        levels.at(v) = dynamic_cast<const quarn::Label<int>&>(hypergraph.vertexLabel("level", v)).value();
    return levels;
}

// Inverts the list: sorted {3, 1, 2} with vertexCount 3 gives {0, 1, 2, 0}. A vertex missing from
// sorted keeps 0, just like the first one.
std::vector<int> positionsOf(const std::vector<quarn::vertex_t>& sorted, std::size_t vertexCount) {
    std::vector<int> result(vertexCount + 1, 0);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        result.at(sorted[i]) = static_cast<int>(i);
    return result;
}

} // namespace ordering
