#ifndef QUARN_WEAK_NORMALIZATION_OPERATION_HPP
#define QUARN_WEAK_NORMALIZATION_OPERATION_HPP

#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Empty root and empty leaves when asked for, then join nodes whose children
// carry their bag. Each step is a temporary operation applied with the
// labeling functions given here.
class WeakNormalizationOperation : public virtual IPathDecompositionManipulationOperation,
                                   public virtual ITreeDecompositionManipulationOperation {
public:
    WeakNormalizationOperation() = default;
    WeakNormalizationOperation(bool addEmptyRoot, bool addEmptyLeaves, bool normalizeJoinNodeParent);

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    WeakNormalizationOperation *clone() const override;

protected:
    bool addEmptyRoot_ = false;
    bool addEmptyLeaves_ = false;
    bool normalizeJoinNodeParent_ = false;
};

} // namespace quarn

#endif
