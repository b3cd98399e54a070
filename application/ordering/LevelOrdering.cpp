/*
 * Sorts the vertex list by ascending quantifier level and passes it to positionsOf; the tree
 * decomposition is not used.
 */
#include "ordering/LevelOrdering.hpp"

#include "IntroSort.hpp"
#include "ordering/OrderingHelpers.hpp"

namespace ordering {

LevelOrdering::LevelOrdering(Application& app, bool isDefault)
    : Ordering(app, "level", "Ordering based on level (depth) in quantifier sequence", isDefault) {}

// No second key: vertices of one level end in the order introSort leaves them.
std::vector<int> LevelOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    std::vector<quarn::vertex_t> vertices = vertexList(*hypergraph);
    const std::vector<int> levels = vertexLevels(*hypergraph);
    // The comparison must stay strict: vertices of equal level compare false both ways, as a sort
    // predicate requires. Levels 1, 2, 1 for vertices 1, 2, 3 put 2 last.
    quarn::introSort(vertices.begin(), vertices.end(),
                     [&levels](quarn::vertex_t a, quarn::vertex_t b) { return levels[a] < levels[b]; });
    return positionsOf(vertices, hypergraph->vertexCount());
}

} // namespace ordering
