/*
 * Narrows the graph-decomposition interface to trees: both compute forms and clone override the
 * inherited virtuals with tree-typed return pointers, so a caller holding this type needs no cast,
 * and a call through the base reaches the same implementation.
 */
#ifndef QUARN_ITREE_DECOMPOSITION_ALGORITHM_HPP
#define QUARN_ITREE_DECOMPOSITION_ALGORITHM_HPP

#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "IGraphDecompositionAlgorithm.hpp"
#include "IMultiHypergraph.hpp"
#include "ITreeDecomposition.hpp"

namespace quarn {

// Computes a rooted tree decomposition. The graph-decomposition forms hand out
// the same tree.
class ITreeDecompositionAlgorithm : public virtual IGraphDecompositionAlgorithm {
public:
    ITreeDecomposition *computeDecomposition(const IMultiHypergraph &graph) const override = 0;
    ITreeDecomposition *
    computeDecomposition(const IMultiHypergraph &graph,
                         const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) const override = 0;

    ITreeDecompositionAlgorithm *clone() const override = 0;
};

} // namespace quarn

#endif
