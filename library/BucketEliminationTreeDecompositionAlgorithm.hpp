#ifndef QUARN_BUCKET_ELIMINATION_TREE_DECOMPOSITION_ALGORITHM_HPP
#define QUARN_BUCKET_ELIMINATION_TREE_DECOMPOSITION_ALGORITHM_HPP

#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "IMultiHypergraph.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "ITreeDecomposition.hpp"
#include "ITreeDecompositionAlgorithm.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"
#include "ManipulationOperationList.hpp"

namespace quarn {

// Bucket elimination into a forest, whose components are then chained by
// edges between random nodes; a random node becomes the root and the tree is
// rebuilt breadth-first from it, moving bags and induced hyperedges over.
// Held labeling functions label every node of the result, then the held
// tree operations are applied to it.
//
// Random choices draw from rand(): two per joining edge, then one for the root.
class BucketEliminationTreeDecompositionAlgorithm : public virtual ITreeDecompositionAlgorithm {
public:
    BucketEliminationTreeDecompositionAlgorithm();
    explicit BucketEliminationTreeDecompositionAlgorithm(
        const std::vector<IDecompositionManipulationOperation *> &manipulationOperations);
    ~BucketEliminationTreeDecompositionAlgorithm() override;

    BucketEliminationTreeDecompositionAlgorithm &operator=(const BucketEliminationTreeDecompositionAlgorithm &) = delete;

    ITreeDecomposition *computeDecomposition(const IMultiHypergraph &graph) const override;
    ITreeDecomposition *
    computeDecomposition(const IMultiHypergraph &graph,
                         const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) const override;
    // The operations follow as count further IDecompositionManipulationOperation pointers.
    ITreeDecomposition *computeDecomposition(const IMultiHypergraph &graph, int count, ...) const;

    // The rooted tree without any labeling function or operation applied.
    IMutableTreeDecomposition *computeMutableDecomposition(const IMultiHypergraph &graph) const;

    void setManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) override;
    void addManipulationOperation(IDecompositionManipulationOperation *manipulationOperation) override;
    void addManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) override;

    BucketEliminationTreeDecompositionAlgorithm *clone() const override;

    // The held objects, in the order of adoption.
    const std::vector<ILabelingFunction *> &labelingFunctions() const;
    const std::vector<ITreeDecompositionManipulationOperation *> &manipulationOperations() const;

private:
    BucketEliminationTreeDecompositionAlgorithm(const BucketEliminationTreeDecompositionAlgorithm &other);

    ManipulationOperationList<ITreeDecompositionManipulationOperation> operations_;
};

} // namespace quarn

#endif
