/*
 * Brings a decomposition into the weak form and, for trees, then applies a child limit of two. The
 * overloads without labeling functions pass an empty list to those that do the work.
 */
#include "SemiNormalizationOperation.hpp"

#include "LimitChildCountOperation.hpp"

namespace quarn {

SemiNormalizationOperation::SemiNormalizationOperation(bool addEmptyRoot, bool addEmptyLeaves,
                                                       bool normalizeJoinNodeParent)
    : WeakNormalizationOperation(addEmptyRoot, addEmptyLeaves, normalizeJoinNodeParent) {}

void SemiNormalizationOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

// No node of a path has two children: the weak form is all there is to do.
void SemiNormalizationOperation::apply(IMutablePathDecomposition &decomposition,
                                       const std::vector<ILabelingFunction *> &labelingFunctions) const {
    WeakNormalizationOperation::apply(decomposition, labelingFunctions);
}

void SemiNormalizationOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void SemiNormalizationOperation::apply(IMutableTreeDecomposition &decomposition,
                                       const std::vector<ILabelingFunction *> &labelingFunctions) const {
    // The qualified call picks the base version; an unqualified one would enter this override
    // again without end. The limit comes second, so it works on the tree the weak step leaves
    // behind.
    WeakNormalizationOperation::apply(decomposition, labelingFunctions);
    LimitChildCountOperation(2).apply(decomposition, labelingFunctions);
}

SemiNormalizationOperation *SemiNormalizationOperation::clone() const {
    // The new object gets the same three flags and is allocated with new.
    return new SemiNormalizationOperation(addEmptyRoot_, addEmptyLeaves_, normalizeJoinNodeParent_);
}

} // namespace quarn
