/*
 * Declares an operation that changes a path decomposition in place, either alone or with labeling
 * functions supplied for that call.
 */
#ifndef QUARN_IPATH_DECOMPOSITION_MANIPULATION_OPERATION_HPP
#define QUARN_IPATH_DECOMPOSITION_MANIPULATION_OPERATION_HPP

#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"

namespace quarn {

// Changes a path decomposition in place, as the tree form does.
class IPathDecompositionManipulationOperation : public virtual IDecompositionManipulationOperation {
public:
    virtual void apply(IMutablePathDecomposition &decomposition) const = 0;
    // A label returned by computeLabel belongs to whoever called it, so an implementation using
    // these functions must hand each result on or delete it.
    virtual void apply(IMutablePathDecomposition &decomposition,
                       const std::vector<ILabelingFunction *> &labelingFunctions) const = 0;

    IPathDecompositionManipulationOperation *clone() const override = 0;
};

} // namespace quarn

#endif
