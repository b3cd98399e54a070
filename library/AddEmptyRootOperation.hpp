/*
 * Declares an operation that serves both path and tree decompositions. It holds no data, so one
 * object can be applied repeatedly; the labeling functions passed to apply() concern only the node
 * that it adds above the root.
 */
#ifndef QUARN_ADD_EMPTY_ROOT_OPERATION_HPP
#define QUARN_ADD_EMPTY_ROOT_OPERATION_HPP

#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Puts a node with an empty bag above a root whose bag is not empty.
class AddEmptyRootOperation : public virtual IPathDecompositionManipulationOperation,
                              public virtual ITreeDecompositionManipulationOperation {
public:
    AddEmptyRootOperation() = default;

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    // Returns a new object that the caller has to delete.
    AddEmptyRootOperation *clone() const override;
};

} // namespace quarn

#endif
