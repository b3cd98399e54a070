/*
 * Builds a decomposition with just one node, so the whole instance sits in a single bag. The
 * mutable decomposition comes from the process-wide factory, must get its root before that root
 * can be filled, and is returned as a plain ITreeDecomposition.
 */
#include "decomposer/Dummy.hpp"

#include <numeric>
#include <vector>

#include "NamedMultiHypergraph.hpp"
#include "TreeDecompositionFactory.hpp"

namespace decomposer {

Dummy::Dummy(Application &application, bool isDefault)
    : Decomposer(application, "dummy", "Do not decompose", isDefault) {}

std::shared_ptr<quarn::ITreeDecomposition> Dummy::decompose(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph) const {
    std::shared_ptr<quarn::IMutableTreeDecomposition> decomposition(
        quarn::TreeDecompositionFactory::instance().getTreeDecomposition());
    decomposition->insertRoot();
    const quarn::vertex_t root = decomposition->root();
    decomposition->setBagContent(root, hypergraph->vertices());
    // The solvers take a node's clauses from its induced hyperedges: the one
    // bag holds them all.
    std::vector<quarn::index_t> positions(hypergraph->edgeCount());
    // Three hyperedges give the positions 0, 1, 2; no hyperedges give an empty list.
    std::iota(positions.begin(), positions.end(), quarn::index_t(0));
    decomposition->setInducedHyperedges(root, hypergraph->hyperedgesAtPositions(positions));
    return decomposition;
}

} // namespace decomposer
