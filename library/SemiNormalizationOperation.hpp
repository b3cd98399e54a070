/*
 * Declares an operation that adds a child limit to the weak normalisation and leaves its three
 * flags to the base class.
 */
#ifndef QUARN_SEMI_NORMALIZATION_OPERATION_HPP
#define QUARN_SEMI_NORMALIZATION_OPERATION_HPP

#include <vector>

#include "WeakNormalizationOperation.hpp"

namespace quarn {

// Weak normalisation, then at most two children per node.
class SemiNormalizationOperation : public WeakNormalizationOperation {
public:
    SemiNormalizationOperation() = default;
    SemiNormalizationOperation(bool addEmptyRoot, bool addEmptyLeaves, bool normalizeJoinNodeParent);

    // All four overloads are declared because a class that declares one apply hides the inherited
    // ones.
    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    // The covariant return type spares callers a cast.
    SemiNormalizationOperation *clone() const override;
};

} // namespace quarn

#endif
