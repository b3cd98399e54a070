#ifndef QUARN_JOIN_NODE_NORMALIZATION_OPERATION_HPP
#define QUARN_JOIN_NODE_NORMALIZATION_OPERATION_HPP

#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Gives every child of a join node the join node's bag by inserting a copy of
// the join node where a child's bag differs; optionally the same above every
// join node that is not the root.
class JoinNodeNormalizationOperation : public virtual ITreeDecompositionManipulationOperation {
public:
    JoinNodeNormalizationOperation() = default;
    explicit JoinNodeNormalizationOperation(bool normalizeJoinNodeParent);

    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    JoinNodeNormalizationOperation *clone() const override;

private:
    bool normalizeJoinNodeParent_ = false;
};

} // namespace quarn

#endif
