/*
 * Sorts the vertex list by descending quantifier level and passes it to positionsOf; the tree
 * decomposition is not used.
 */
#include "ordering/LevelInverseOrdering.hpp"

#include "IntroSort.hpp"
#include "ordering/OrderingHelpers.hpp"

namespace ordering {

LevelInverseOrdering::LevelInverseOrdering(Application& app, bool isDefault)
    : Ordering(app, "level-inverse", "Ordering based on level (depth) in quantifier sequence (inverse)",
               isDefault) {}

std::vector<int> LevelInverseOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    std::vector<quarn::vertex_t> vertices = vertexList(*hypergraph);
    const std::vector<int> levels = vertexLevels(*hypergraph);
    // The id as second key leaves no two distinct vertices equal, so the result does not depend on
    // how introSort treats ties. Levels 1, 2, 1 for vertices 1, 2, 3 give 2, 1, 3.
    quarn::introSort(vertices.begin(), vertices.end(), [&levels](quarn::vertex_t a, quarn::vertex_t b) {
        return levels[a] > levels[b] || (levels[a] == levels[b] && a < b);
    });
    return positionsOf(vertices, hypergraph->vertexCount());
}

} // namespace ordering
