/*
 * Reads decomposition labels back from a labeled graph and finds the extreme bag sizes by one pass
 * over the nodes. Both readers test for the label first, so a node without one gives null or an
 * empty collection.
 */
#include "DecompositionLabels.hpp"

#include <algorithm>

namespace quarn {

const std::vector<vertex_t> *storedBagLabel(const ILabeledGraph &graph, const std::string &name,
                                            vertex_t node) {
    if (!graph.isLabeledVertex(name, node))
        return nullptr;
    // The pointer leads into the stored label and copies nothing, so it must not outlive that
    // label. A label of another type under this name makes the cast throw std::bad_cast.
    return &dynamic_cast<const BagLabel &>(graph.vertexLabel(name, node)).value();
}

FilteredHyperedgeCollection storedInducedEdgesLabel(const ILabeledGraph &graph, const std::string &name,
                                                    vertex_t node) {
    if (!graph.isLabeledVertex(name, node))
        return FilteredHyperedgeCollection();
    return dynamic_cast<const InducedEdgesLabel &>(graph.vertexLabel(name, node)).value();
}

std::size_t smallestBagSize(const IGraphDecomposition &decomposition) {
    ConstCollection<vertex_t> all = decomposition.vertices();
    auto it = all.begin();
    auto end = all.end();
    if (!(it != end))
        return 0;
    // Starts from a real bag, since a starting value of 0 would win every comparison.
    std::size_t minimum = decomposition.bagSize(*it);
    for (++it; it != end; ++it)
        minimum = std::min(minimum, decomposition.bagSize(*it));
    return minimum;
}

std::size_t largestBagSize(const IGraphDecomposition &decomposition) {
    std::size_t maximum = 0;
    ConstCollection<vertex_t> all = decomposition.vertices();
    auto end = all.end();
    for (auto it = all.begin(); it != end; ++it)
        maximum = std::max(maximum, decomposition.bagSize(*it));
    return maximum;
}

} // namespace quarn
