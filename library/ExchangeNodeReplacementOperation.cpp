/*
 * Separates forgetting from introducing by placing an intermediate node above certain children of
 * each exchange node. All four apply overloads end in one helper, since a path decomposition is
 * also accepted as a tree decomposition; the overloads without labeling functions pass an empty
 * list. The helper first collects the affected nodes, then changes the tree, filling each new node
 * before labeling it.
 */
#include "ExchangeNodeReplacementOperation.hpp"

#include <algorithm>
#include <iterator>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

namespace {

// The exchange nodes are decided on the decomposition as it is on entry; the
// nodes inserted here are never examined.
void replaceExchangeNodes(IMutableTreeDecomposition &decomposition,
                          const std::vector<ILabelingFunction *> &labelingFunctions) {
    ConstCollection<vertex_t> forgetCollection = decomposition.forgetNodes();
    std::vector<vertex_t> forgetNodes(forgetCollection.begin(), forgetCollection.end());
    ConstCollection<vertex_t> introduceCollection = decomposition.introduceNodes();
    std::vector<vertex_t> introduceNodes(introduceCollection.begin(), introduceCollection.end());
    std::vector<vertex_t> exchangeNodes;
    // Needs both node lists sorted ascending. The result is a separate vector, so the insertions
    // below cannot disturb the outer loop.
    std::set_intersection(forgetNodes.begin(), forgetNodes.end(), introduceNodes.begin(), introduceNodes.end(),
                          std::back_inserter(exchangeNodes));
    for (vertex_t node : exchangeNodes) {
        std::vector<vertex_t> bag = decomposition.bagContentVector(node);
        ConstCollection<vertex_t> childCollection = decomposition.children(node);
        // Copied because addParent changes this node's children while the loop runs.
        std::vector<vertex_t> children(childCollection.begin(), childCollection.end());
        for (vertex_t child : children) {
            std::vector<vertex_t> shared;
            decomposition.copyRememberedVerticesTo(shared, node, child);
            // Only a child holding the node's whole bag is left alone.
            if (shared == bag)
                continue;
            vertex_t inserted = decomposition.addParent(child);
            decomposition.setBagContent(inserted, shared);
            FilteredHyperedgeCollection induced = decomposition.inducedHyperedges(node);
            // Starting from the exchange node's hyperedges, this cuts them down to the new,
            // smaller bag.
            induced.restrictTo(shared);
            decomposition.setInducedHyperedges(inserted, induced);
            // Comes last, so that labeling functions find the bag and induced hyperedges already
            // set.
            applyLabelingFunctions(decomposition, inserted, labelingFunctions);
        }
    }
}

} // namespace

void ExchangeNodeReplacementOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void ExchangeNodeReplacementOperation::apply(IMutablePathDecomposition &decomposition,
                                             const std::vector<ILabelingFunction *> &labelingFunctions) const {
    replaceExchangeNodes(decomposition, labelingFunctions);
}

void ExchangeNodeReplacementOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void ExchangeNodeReplacementOperation::apply(IMutableTreeDecomposition &decomposition,
                                             const std::vector<ILabelingFunction *> &labelingFunctions) const {
    replaceExchangeNodes(decomposition, labelingFunctions);
}

ExchangeNodeReplacementOperation *ExchangeNodeReplacementOperation::clone() const {
    return new ExchangeNodeReplacementOperation();
}

} // namespace quarn
