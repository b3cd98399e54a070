#ifndef QUARN_JOIN_NODE_REPLACEMENT_OPERATION_HPP
#define QUARN_JOIN_NODE_REPLACEMENT_OPERATION_HPP

#include <vector>

#include "ILabelingFunction.hpp"
#include "ITreeDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"

namespace quarn {

// Turns a tree decomposition into a path decomposition in place: a depth-first
// walk hangs every node below the node reached before it, and widens the bag
// of every node it enters by the vertices its ancestors share with their
// children that are still needed further on. Node ids, the root and the
// induced hyperedges stay; only parent links and bags change.
//
// Children are entered in the iteration order of one identity-hashed
// std::unordered_set that serves the whole walk (copied to the stack on the
// way down, copied back on the way up), so that order is part of the result.
class JoinNodeReplacementOperation : public virtual ITreeDecompositionManipulationOperation {
public:
    JoinNodeReplacementOperation() = default;

    void apply(IMutableTreeDecomposition &decomposition) const override;
    void apply(IMutableTreeDecomposition &decomposition,
               const std::vector<ILabelingFunction *> &labelingFunctions) const override;

    JoinNodeReplacementOperation *clone() const override;

    // Appends the vertices of the children's bags, then sorts the whole output
    // and drops duplicates.
    void getChildrenVertexLabelSetUnion(const ITreeDecomposition &decomposition, vertex_t vertex,
                                        std::vector<vertex_t> &output) const;
};

} // namespace quarn

#endif
