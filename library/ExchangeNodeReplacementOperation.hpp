#ifndef QUARN_EXCHANGE_NODE_REPLACEMENT_OPERATION_HPP
#define QUARN_EXCHANGE_NODE_REPLACEMENT_OPERATION_HPP

#include <vector>

#include "ILabelingFunction.hpp"
#include "IMutablePathDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Splits exchange nodes (nodes that forget and introduce): between such a node
// and each child that lacks part of its bag goes a node holding what the two
// share, so the new node only forgets and the exchange node only introduces.
class ExchangeNodeReplacementOperation : public virtual IPathDecompositionManipulationOperation,
                                         public virtual ITreeDecompositionManipulationOperation {
public:
    ExchangeNodeReplacementOperation() = default;

    void apply(IMutablePathDecomposition &decomposition) const override;
    void apply(IMutablePathDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;
    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    ExchangeNodeReplacementOperation *clone() const override;
};

} // namespace quarn

#endif
