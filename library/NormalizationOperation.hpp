#ifndef QUARN_NORMALIZATION_OPERATION_HPP
#define QUARN_NORMALIZATION_OPERATION_HPP

#include <vector>

#include "SemiNormalizationOperation.hpp"

namespace quarn {

// Semi-normalisation, then no exchange nodes and every node forgetting or
// introducing at most one vertex (leaves only when limitIntroducedAtLeaves).
class NormalizationOperation : public SemiNormalizationOperation {
public:
    NormalizationOperation() = default;
    NormalizationOperation(bool addEmptyRoot, bool addEmptyLeaves, bool normalizeJoinNodeParent,
                           bool limitIntroducedAtLeaves);

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    NormalizationOperation *clone() const override;

private:
    bool limitIntroducedAtLeaves_ = false;
};

} // namespace quarn

#endif
