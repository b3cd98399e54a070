#ifndef QUARN_LIMIT_MAXIMUM_INTRODUCED_VERTEX_COUNT_OPERATION_HPP
#define QUARN_LIMIT_MAXIMUM_INTRODUCED_VERTEX_COUNT_OPERATION_HPP

#include <cstddef>
#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Bounds the vertices a node introduces: a node introducing more than the limit
// gets a chain of nodes below it that introduce the smallest ids first. A leaf
// gets its chain below itself, and only when leaves are to be treated.
class LimitMaximumIntroducedVertexCountOperation : public virtual IPathDecompositionManipulationOperation,
                                                   public virtual ITreeDecompositionManipulationOperation {
public:
    // Both throw std::invalid_argument for a limit of 0.
    explicit LimitMaximumIntroducedVertexCountOperation(std::size_t limit);
    LimitMaximumIntroducedVertexCountOperation(std::size_t limit, bool treatLeafNodes);

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    LimitMaximumIntroducedVertexCountOperation *clone() const override;

private:
    std::size_t limit_;
    bool treatLeafNodes_;
};

} // namespace quarn

#endif
