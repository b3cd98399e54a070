#ifndef QUARN_LIMIT_CHILD_COUNT_OPERATION_HPP
#define QUARN_LIMIT_CHILD_COUNT_OPERATION_HPP

#include <cstddef>
#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Bounds the number of children: a node with more than the limit spreads them
// over a chain of copies of itself hung below it as its last child.
class LimitChildCountOperation : public virtual ITreeDecompositionManipulationOperation {
public:
    // Throws std::invalid_argument for a limit below 2 (no chain can help then).
    explicit LimitChildCountOperation(std::size_t childLimit);

    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    LimitChildCountOperation *clone() const override;

private:
    std::size_t childLimit_;
};

} // namespace quarn

#endif
