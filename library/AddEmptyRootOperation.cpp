/*
 * Places an empty node above the root when the root's bag is not empty. The path and tree
 * overloads of apply() share addEmptyRoot(), and those without labeling functions pass an empty
 * list.
 */
#include "AddEmptyRootOperation.hpp"

#include "NodeLabeling.hpp"

namespace quarn {

namespace {

void addEmptyRoot(IMutableTreeDecomposition &decomposition,
                  const std::vector<ILabelingFunction *> &labelingFunctions) {
    vertex_t root = decomposition.root();
    // An empty root already meets the goal, so the decomposition stays untouched and no labeling
    // function runs. Otherwise they run for the new node alone.
    if (decomposition.bagSize(root) == 0)
        return;
    vertex_t node = decomposition.addParent(root);
    applyLabelingFunctions(decomposition, node, labelingFunctions);
}

} // namespace

void AddEmptyRootOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void AddEmptyRootOperation::apply(IMutablePathDecomposition &decomposition,
                                  const std::vector<ILabelingFunction *> &labelingFunctions) const {
    addEmptyRoot(decomposition, labelingFunctions);
}

void AddEmptyRootOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void AddEmptyRootOperation::apply(IMutableTreeDecomposition &decomposition,
                                  const std::vector<ILabelingFunction *> &labelingFunctions) const {
    addEmptyRoot(decomposition, labelingFunctions);
}

AddEmptyRootOperation *AddEmptyRootOperation::clone() const { return new AddEmptyRootOperation(); }

} // namespace quarn
