#ifndef QUARN_ITREE_DECOMPOSITION_MANIPULATION_OPERATION_HPP
#define QUARN_ITREE_DECOMPOSITION_MANIPULATION_OPERATION_HPP

#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "ILabelingFunction.hpp"
#include "IMutableTreeDecomposition.hpp"

namespace quarn {

// Changes a tree decomposition in place. Nodes it inserts are labelled with
// the given functions; the short form labels nothing.
class ITreeDecompositionManipulationOperation : public virtual IDecompositionManipulationOperation {
public:
    virtual void apply(IMutableTreeDecomposition &decomposition) const = 0;
    virtual void apply(IMutableTreeDecomposition &decomposition,
                       const std::vector<ILabelingFunction *> &labelingFunctions) const = 0;

    ITreeDecompositionManipulationOperation *clone() const override = 0;
};

} // namespace quarn

#endif
