#ifndef QUARN_BUCKET_ELIMINATION_GRAPH_DECOMPOSITION_ALGORITHM_HPP
#define QUARN_BUCKET_ELIMINATION_GRAPH_DECOMPOSITION_ALGORITHM_HPP

#include <unordered_map>
#include <vector>

#include "Globals.hpp"
#include "IDecompositionManipulationOperation.hpp"
#include "IGraphDecomposition.hpp"
#include "IGraphDecompositionAlgorithm.hpp"
#include "IGraphDecompositionManipulationOperation.hpp"
#include "IMultiHypergraph.hpp"
#include "IMutableGraphDecomposition.hpp"
#include "ManipulationOperationList.hpp"

namespace quarn {

// Bucket elimination along the ordering of the ordering-algorithm factory.
// Each vertex starts with a bucket; every hyperedge goes to the bucket of its
// earliest vertex; eliminating a vertex merges its bucket (without it) into
// the bucket of its earliest later member, its parent. Buckets that equal a
// child's bucket minus the child are contracted out of the elimination
// forest, and the remaining buckets become the bags of a forest of nodes,
// each with the hyperedges its bag covers.
class BucketEliminationGraphDecompositionAlgorithm : public virtual IGraphDecompositionAlgorithm {
public:
    BucketEliminationGraphDecompositionAlgorithm();
    explicit BucketEliminationGraphDecompositionAlgorithm(
        const std::vector<IDecompositionManipulationOperation *> &manipulationOperations);
    ~BucketEliminationGraphDecompositionAlgorithm() override;

    BucketEliminationGraphDecompositionAlgorithm &
    operator=(const BucketEliminationGraphDecompositionAlgorithm &) = delete;

    IGraphDecomposition *computeDecomposition(const IMultiHypergraph &graph) const override;
    IGraphDecomposition *
    computeDecomposition(const IMultiHypergraph &graph,
                         const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) const override;
    // The operations follow as count further IDecompositionManipulationOperation pointers.
    IGraphDecomposition *computeDecomposition(const IMultiHypergraph &graph, int count, ...) const;

    // The decomposition without any operation or labeling function applied.
    IMutableGraphDecomposition *computeMutableDecomposition(const IMultiHypergraph &graph) const;

    void setManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) override;
    void addManipulationOperation(IDecompositionManipulationOperation *manipulationOperation) override;
    void addManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) override;

    BucketEliminationGraphDecompositionAlgorithm *clone() const override;

    // The held objects, in the order of adoption.
    const std::vector<ILabelingFunction *> &labelingFunctions() const;
    const std::vector<IGraphDecompositionManipulationOperation *> &manipulationOperations() const;

    // The vertex of the list with the smallest position; on equal positions
    // the earlier one.
    vertex_t getMinimumVertex(const std::vector<vertex_t> &vertices,
                              const std::unordered_map<vertex_t, index_t> &positions) const;
    // The same among the vertices other than excluded; 0 if there is none
    // in a list of three or more.
    vertex_t getMinimumVertex(const std::vector<vertex_t> &vertices,
                              const std::unordered_map<vertex_t, index_t> &positions, vertex_t excluded) const;

private:
    BucketEliminationGraphDecompositionAlgorithm(const BucketEliminationGraphDecompositionAlgorithm &other);

    ManipulationOperationList<IGraphDecompositionManipulationOperation> operations_;
};

} // namespace quarn

#endif
