#ifndef QUARN_LIMIT_MAXIMUM_FORGOTTEN_VERTEX_COUNT_OPERATION_HPP
#define QUARN_LIMIT_MAXIMUM_FORGOTTEN_VERTEX_COUNT_OPERATION_HPP

#include <cstddef>
#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Bounds the vertices a node forgets: a node forgetting more than the limit gets
// a chain of nodes above its only child, the lowest forgetting the largest ids.
class LimitMaximumForgottenVertexCountOperation : public virtual IPathDecompositionManipulationOperation,
                                                  public virtual ITreeDecompositionManipulationOperation {
public:
    // Throws std::invalid_argument for a limit of 0.
    explicit LimitMaximumForgottenVertexCountOperation(std::size_t limit);

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    LimitMaximumForgottenVertexCountOperation *clone() const override;

private:
    std::size_t limit_;
};

} // namespace quarn

#endif
