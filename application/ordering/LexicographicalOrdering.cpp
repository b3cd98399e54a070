/*
 * Sorts the vertex list by vertex name and passes it to positionsOf; the tree decomposition is not
 * used.
 */
#include "ordering/LexicographicalOrdering.hpp"

#include "IntroSort.hpp"
#include "ordering/OrderingHelpers.hpp"

namespace ordering {

LexicographicalOrdering::LexicographicalOrdering(Application& app, bool isDefault)
    : Ordering(app, "lexicographic", "Lexicographic ordering", isDefault) {}

// Names are unique, so sorting the vertices by name gives the same order as sorting the names.
std::vector<int> LexicographicalOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    std::vector<quarn::vertex_t> vertices = vertexList(*hypergraph);
    // Looks each name up once and keeps pointers by vertex id, so the sort copies no strings.
    // Entry 0 stays null, and only ids from the vertex list are dereferenced.
    std::vector<const std::string*> names(hypergraph->vertexCount() + 1, nullptr);
    for (quarn::vertex_t v : vertices)
        names.at(v) = &hypergraph->vertexName(v);
    // Digits compare as characters, so "x10" comes before "x2".
    quarn::introSort(vertices.begin(), vertices.end(),
                     [&names](quarn::vertex_t a, quarn::vertex_t b) { return *names[a] < *names[b]; });
    return positionsOf(vertices, hypergraph->vertexCount());
}

} // namespace ordering
