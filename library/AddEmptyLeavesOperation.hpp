/*
 * Declares an operation that can be used wherever a path or a tree decomposition is manipulated.
 * It holds no data, so one object can be applied to many decompositions; the labeling functions
 * passed to apply() concern only the nodes it adds.
 */
#ifndef QUARN_ADD_EMPTY_LEAVES_OPERATION_HPP
#define QUARN_ADD_EMPTY_LEAVES_OPERATION_HPP

#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Puts a node with an empty bag below every leaf whose bag is not empty.
class AddEmptyLeavesOperation : public virtual IPathDecompositionManipulationOperation,
                                public virtual ITreeDecompositionManipulationOperation {
public:
    AddEmptyLeavesOperation() = default;

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    // Returns a new object that the caller has to delete.
    AddEmptyLeavesOperation *clone() const override;
};

} // namespace quarn

#endif
