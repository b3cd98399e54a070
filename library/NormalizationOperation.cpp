/*
 * Normalises path and tree decompositions by running four operations in sequence, each on the
 * result of the one before. The overloads without labelling functions pass an empty list to the
 * full ones, so each kind of decomposition has a single sequence to maintain.
 */
#include "NormalizationOperation.hpp"

#include "ExchangeNodeReplacementOperation.hpp"
#include "LimitMaximumForgottenVertexCountOperation.hpp"
#include "LimitMaximumIntroducedVertexCountOperation.hpp"

namespace quarn {

NormalizationOperation::NormalizationOperation(bool addEmptyRoot, bool addEmptyLeaves, bool normalizeJoinNodeParent,
                                               bool limitIntroducedAtLeaves)
    : SemiNormalizationOperation(addEmptyRoot, addEmptyLeaves, normalizeJoinNodeParent),
      limitIntroducedAtLeaves_(limitIntroducedAtLeaves) {}

void NormalizationOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void NormalizationOperation::apply(IMutablePathDecomposition &decomposition,
                                   const std::vector<ILabelingFunction *> &labelingFunctions) const {
    // The qualified name is essential: a plain apply would dispatch to this override again and
    // recurse without end.
    SemiNormalizationOperation::apply(decomposition, labelingFunctions);
    // Each step gets the labelling functions as well, since each may change the decomposition.
    ExchangeNodeReplacementOperation().apply(decomposition, labelingFunctions);
    LimitMaximumForgottenVertexCountOperation(1).apply(decomposition, labelingFunctions);
    LimitMaximumIntroducedVertexCountOperation(1).apply(decomposition, labelingFunctions);
}

void NormalizationOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void NormalizationOperation::apply(IMutableTreeDecomposition &decomposition,
                                   const std::vector<ILabelingFunction *> &labelingFunctions) const {
    SemiNormalizationOperation::apply(decomposition, labelingFunctions);
    ExchangeNodeReplacementOperation().apply(decomposition, labelingFunctions);
    LimitMaximumForgottenVertexCountOperation(1).apply(decomposition, labelingFunctions);
    // Only the tree variant passes limitIntroducedAtLeaves_ on; the path variant gives the
    // operation just the limit of 1.
    LimitMaximumIntroducedVertexCountOperation(1, limitIntroducedAtLeaves_).apply(decomposition,
                                                                               labelingFunctions);
}

// Three of the flags are held by the base class. A flag added later must be passed here too, or
// clones will lose it.
NormalizationOperation *NormalizationOperation::clone() const {
    return new NormalizationOperation(addEmptyRoot_, addEmptyLeaves_, normalizeJoinNodeParent_,
                                      limitIntroducedAtLeaves_);
}

} // namespace quarn
