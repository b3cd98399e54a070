/*
 * Splits the children of oversized join nodes over a chain of new nodes. For each such join, a
 * bottom node is added and takes the first children; further nodes are then slipped in between the
 * chain's top and the join, each taking the next children in order. The new nodes get the join's
 * bag and hyperedges unchanged, and the labeling functions are applied to them.
 */
#include "LimitChildCountOperation.hpp"

#include <stdexcept>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

LimitChildCountOperation::LimitChildCountOperation(std::size_t childLimit) : childLimit_(childLimit) {
    // The arithmetic in apply divides by limit - 1, which a limit of 1 would make zero.
    if (childLimit < 2)
        throw std::invalid_argument("quarn::LimitChildCountOperation::LimitChildCountOperation(std::size_t)");
}

void LimitChildCountOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

// A join node j with C > L children gets a chain below it as its last child:
// the lowest chain node takes the first k former children, every chain node
// above it L - 1 more, and j keeps the last L - 1 and the top of the chain.
void LimitChildCountOperation::apply(IMutableTreeDecomposition &decomposition,
                                     const std::vector<ILabelingFunction *> &labelingFunctions) const {
    const std::size_t limit = childLimit_;
    ConstCollection<vertex_t> joinCollection = decomposition.joinNodes();
    // Copied, as the loop adds nodes. The chain nodes need no visit of their own: they end up with
    // at most limit children.
    std::vector<vertex_t> joinNodes(joinCollection.begin(), joinCollection.end());
    for (vertex_t join : joinNodes) {
        std::size_t count = decomposition.childCount(join);
        if (count <= limit)
            continue;
        vertex_t bottom = decomposition.addChild(join);
        FilteredHyperedgeCollection induced = decomposition.inducedHyperedges(join);
        decomposition.setBagContent(bottom, decomposition.bagContentVector(join));
        decomposition.setInducedHyperedges(bottom, induced);
        applyLabelingFunctions(decomposition, bottom, labelingFunctions);

        // With 7 children and limit 3, remainder is 1, quotient 3, iterations 2 and first 1:
        // bottom takes child 0, the next nodes take 1-2 and 3-4, and the join keeps 5, 6 and the
        // top.
        std::size_t remainder = count % (limit - 1);
        std::size_t quotient = (count - remainder) / (limit - 1);
        std::size_t iterations = remainder != 0 ? quotient - 1 : quotient - 2;
        std::size_t first = remainder != 0 ? remainder : limit - 1;

        ConstCollection<vertex_t> childCollection = decomposition.children(join);
        std::vector<vertex_t> children(childCollection.begin(), childCollection.end());
        for (std::size_t i = 0; i < first; ++i)
            decomposition.setParent(children[i], bottom);
        vertex_t top = bottom;
        for (std::size_t i = 0; i < iterations; ++i) {
            vertex_t node = decomposition.addParent(top);
            decomposition.setBagContent(node, decomposition.bagContentVector(join));
            decomposition.setInducedHyperedges(node, induced);
            std::size_t begin = first + i * (limit - 1);
            for (std::size_t position = begin; position < begin + (limit - 1); ++position)
                decomposition.setParent(children[position], node);
            applyLabelingFunctions(decomposition, node, labelingFunctions);
            top = node;
        }
    }
}

LimitChildCountOperation *LimitChildCountOperation::clone() const {
    return new LimitChildCountOperation(childLimit_);
}

} // namespace quarn
