/*
 * Takes the vertex list of the hypergraph as it comes, without sorting, and hands it to
 * positionsOf together with the vertex count; the tree decomposition is not used.
 */
#include "ordering/InstanceOrdering.hpp"

#include "ordering/OrderingHelpers.hpp"

namespace ordering {

InstanceOrdering::InstanceOrdering(Application& app, bool isDefault)
    : Ordering(app, "instance", "First appearance in input instance", isDefault) {}

// The reader numbers vertices in order of first appearance.
std::vector<int> InstanceOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    return positionsOf(vertexList(*hypergraph), hypergraph->vertexCount());
}

} // namespace ordering
