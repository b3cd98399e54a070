/*
 * Normalizes a decomposition by running smaller operations in a fixed order: empty root, empty
 * leaves, then, for trees only, the join nodes. The overloads without labeling functions forward
 * an empty list, so both forms take the same steps.
 */
#include "WeakNormalizationOperation.hpp"

#include "AddEmptyLeavesOperation.hpp"
#include "AddEmptyRootOperation.hpp"
#include "JoinNodeNormalizationOperation.hpp"

namespace quarn {

WeakNormalizationOperation::WeakNormalizationOperation(bool addEmptyRoot, bool addEmptyLeaves,
                                                       bool normalizeJoinNodeParent)
    : addEmptyRoot_(addEmptyRoot), addEmptyLeaves_(addEmptyLeaves),
      normalizeJoinNodeParent_(normalizeJoinNodeParent) {}

void WeakNormalizationOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

// A path has no join nodes.
void WeakNormalizationOperation::apply(IMutablePathDecomposition &decomposition,
                                       const std::vector<ILabelingFunction *> &labelingFunctions) const {
    if (addEmptyRoot_)
        AddEmptyRootOperation().apply(decomposition, labelingFunctions);
    if (addEmptyLeaves_)
        AddEmptyLeavesOperation().apply(decomposition, labelingFunctions);
}

void WeakNormalizationOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void WeakNormalizationOperation::apply(IMutableTreeDecomposition &decomposition,
                                       const std::vector<ILabelingFunction *> &labelingFunctions) const {
    if (addEmptyRoot_)
        AddEmptyRootOperation().apply(decomposition, labelingFunctions);
    if (addEmptyLeaves_)
        AddEmptyLeavesOperation().apply(decomposition, labelingFunctions);
    // This step runs whatever the flags are: normalizeJoinNodeParent_ is passed on as a setting
    // and does not switch it off. Coming last, it works on the tree with the root and leaves added
    // above.
    JoinNodeNormalizationOperation(normalizeJoinNodeParent_).apply(decomposition, labelingFunctions);
}

WeakNormalizationOperation *WeakNormalizationOperation::clone() const {
    // The copy is rebuilt from the three flags, so a derived class must override clone() or its
    // clones would lose their type.
    return new WeakNormalizationOperation(addEmptyRoot_, addEmptyLeaves_, normalizeJoinNodeParent_);
}

} // namespace quarn
