/*
 * Gives each leaf with a non-empty bag an empty child, for path and tree decompositions alike. All
 * four apply() overloads end in addEmptyLeaves(); those without labeling functions pass an empty
 * list. The path overloads hand their decomposition over as a tree decomposition.
 */
#include "AddEmptyLeavesOperation.hpp"

#include "ConstCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

namespace {

void addEmptyLeaves(IMutableTreeDecomposition &decomposition,
                    const std::vector<ILabelingFunction *> &labelingFunctions) {
    // Taken before the first change: the new leaves are not visited.
    ConstCollection<vertex_t> leafCollection = decomposition.leafNodes();
    std::vector<vertex_t> leaves(leafCollection.begin(), leafCollection.end());
    for (vertex_t leaf : leaves) {
        // A leaf that is already empty gets no child, so empty leaves are not stacked on each
        // other. The labeling functions are applied to the added node alone, not to the leaf above
        // it.
        if (decomposition.bagSize(leaf) == 0)
            continue;
        vertex_t node = decomposition.addChild(leaf);
        applyLabelingFunctions(decomposition, node, labelingFunctions);
    }
}

} // namespace

void AddEmptyLeavesOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void AddEmptyLeavesOperation::apply(IMutablePathDecomposition &decomposition,
                                  const std::vector<ILabelingFunction *> &labelingFunctions) const {
    addEmptyLeaves(decomposition, labelingFunctions);
}

void AddEmptyLeavesOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void AddEmptyLeavesOperation::apply(IMutableTreeDecomposition &decomposition,
                                  const std::vector<ILabelingFunction *> &labelingFunctions) const {
    addEmptyLeaves(decomposition, labelingFunctions);
}

AddEmptyLeavesOperation *AddEmptyLeavesOperation::clone() const { return new AddEmptyLeavesOperation(); }

} // namespace quarn
