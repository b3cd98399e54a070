/*
 * Inserts copies of join nodes into a tree decomposition so that each join node's neighbours
 * below, and optionally the one above, share its bag. For each join node the bag and induced
 * hyperedges are read once, then given to every node inserted around it before the labeling
 * functions run on that node. Neighbours whose bag already matches are left alone.
 */
#include "JoinNodeNormalizationOperation.hpp"

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

JoinNodeNormalizationOperation::JoinNodeNormalizationOperation(bool normalizeJoinNodeParent)
    : normalizeJoinNodeParent_(normalizeJoinNodeParent) {}

void JoinNodeNormalizationOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

// Inserted nodes have one child each, so the join nodes and their child counts
// stay as they were; the snapshot is still the set of join nodes at the end.
void JoinNodeNormalizationOperation::apply(IMutableTreeDecomposition &decomposition,
                                           const std::vector<ILabelingFunction *> &labelingFunctions) const {
    // The ids are copied into a vector because the loop inserts nodes into the tree being read.
    ConstCollection<vertex_t> joinCollection = decomposition.joinNodes();
    std::vector<vertex_t> joinNodes(joinCollection.begin(), joinCollection.end());
    for (vertex_t join : joinNodes) {
        std::vector<vertex_t> bag = decomposition.bagContentVector(join);
        FilteredHyperedgeCollection induced = decomposition.inducedHyperedges(join);
        auto insertAbove = [&](vertex_t node) {
            vertex_t inserted = decomposition.addParent(node);
            decomposition.setBagContent(inserted, bag);
            decomposition.setInducedHyperedges(inserted, induced);
            applyLabelingFunctions(decomposition, inserted, labelingFunctions);
        };
        // The root test comes before the parent lookup, as a root has no parent to compare with.
        // With the flag set, a join with bag {1,2} above a join with bag {1,3} ends up with two
        // nodes between them, {1,2} and then {1,3}.
        if (normalizeJoinNodeParent_ && !decomposition.isRoot(join) &&
            decomposition.bagContentVector(decomposition.parent(join)) != bag)
            insertAbove(join);
        // Read anew for each join node, since handling an earlier one may have put an inserted
        // node in a child's place.
        ConstCollection<vertex_t> childCollection = decomposition.children(join);
        std::vector<vertex_t> children(childCollection.begin(), childCollection.end());
        for (vertex_t child : children)
            if (decomposition.bagContentVector(child) != bag)
                insertAbove(child);
    }
}

JoinNodeNormalizationOperation *JoinNodeNormalizationOperation::clone() const {
    return new JoinNodeNormalizationOperation(normalizeJoinNodeParent_);
}

} // namespace quarn
