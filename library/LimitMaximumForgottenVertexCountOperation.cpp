/*
 * Splits nodes that forget too many vertices by inserting nodes between them and their only child.
 * The forgotten vertices are cut into groups of limit from the upper end, and each inserted node
 * drops one group from the bag below it. The original node keeps its bag and forgets what is left.
 * Path and tree overloads share one routine, since a path decomposition can be passed as a tree
 * decomposition.
 */
#include "LimitMaximumForgottenVertexCountOperation.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

namespace {

const char *const SPLIT_TEXT =
    "void quarn::LimitMaximumForgottenVertexCountOperation::apply(quarn::IMutableTreeDecomposition &) const";

// Bag without the ascending group [first, last).
std::vector<vertex_t> without(const std::vector<vertex_t> &bag, std::vector<vertex_t>::const_iterator first,
                              std::vector<vertex_t>::const_iterator last) {
    std::vector<vertex_t> result;
    result.reserve(bag.size());
    // Both ranges must be ascending for set_difference, so bags and forgotten vertices have to
    // arrive sorted.
    std::set_difference(bag.begin(), bag.end(), first, last, std::back_inserter(result));
    return result;
}

void limitForgottenVertices(IMutableTreeDecomposition &decomposition, std::size_t limit,
                            const std::vector<ILabelingFunction *> &labelingFunctions) {
    ConstCollection<vertex_t> forgetCollection = decomposition.forgetNodes();
    // A fixed copy, as the loop inserts further nodes. Those forget exactly limit vertices and
    // need no visit.
    std::vector<vertex_t> forgetNodes(forgetCollection.begin(), forgetCollection.end());
    for (vertex_t node : forgetNodes) {
        std::size_t count = decomposition.forgottenVertexCount(node);
        if (count <= limit)
            continue;
        std::vector<vertex_t> forgotten;
        decomposition.copyForgottenVerticesTo(forgotten, node);
        // Forgetting 7 vertices with limit 3 gives remainder 1, quotient 2 and two new nodes,
        // leaving one vertex to the node itself. With 6 the division is even, so one new node is
        // enough and the node keeps a full group of 3.
        std::size_t remainder = count % limit;
        std::size_t quotient = (count - remainder) / limit;
        std::size_t newNodes = remainder == 0 ? quotient - 1 : quotient;

        ConstCollection<vertex_t> childCollection = decomposition.children(node);
        std::vector<vertex_t> children(childCollection.begin(), childCollection.end());
        // Thrown before this node is touched, but splits already made for earlier nodes remain.
        if (children.size() != 1)
            throw std::logic_error(SPLIT_TEXT);
        vertex_t child = children.front();
        FilteredHyperedgeCollection induced = decomposition.inducedHyperedges(child);

        // The node nearest the child forgets the largest ids, each one above the next group.
        std::vector<vertex_t> bag = decomposition.bagContentVector(child);
        vertex_t last = child;
        for (std::size_t i = 0; i < newNodes; ++i) {
            // For 7 vertices and limit 3 the groups are positions 4 to 6, then 1 to 3; position 0
            // stays for the node.
            auto groupEnd = forgotten.cbegin() + static_cast<std::ptrdiff_t>(count - i * limit);
            bag = without(bag, groupEnd - static_cast<std::ptrdiff_t>(limit), groupEnd);
            last = decomposition.addParent(last);
            decomposition.setBagContent(last, bag);
            // Bags only shrink on the way up, so the child's hyperedges can be narrowed step by
            // step in one collection.
            induced.restrictTo(bag);
            decomposition.setInducedHyperedges(last, induced);
            applyLabelingFunctions(decomposition, last, labelingFunctions);
        }
    }
}

} // namespace

LimitMaximumForgottenVertexCountOperation::LimitMaximumForgottenVertexCountOperation(std::size_t limit)
    : limit_(limit) {
    // A limit of zero would be the divisor in the split.
    if (limit == 0)
        throw std::invalid_argument("quarn::LimitMaximumForgottenVertexCountOperation::"
                                    "LimitMaximumForgottenVertexCountOperation(std::size_t)");
}

void LimitMaximumForgottenVertexCountOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void LimitMaximumForgottenVertexCountOperation::apply(
    IMutablePathDecomposition &decomposition, const std::vector<ILabelingFunction *> &labelingFunctions) const {
    limitForgottenVertices(decomposition, limit_, labelingFunctions);
}

void LimitMaximumForgottenVertexCountOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void LimitMaximumForgottenVertexCountOperation::apply(
    IMutableTreeDecomposition &decomposition, const std::vector<ILabelingFunction *> &labelingFunctions) const {
    limitForgottenVertices(decomposition, limit_, labelingFunctions);
}

LimitMaximumForgottenVertexCountOperation *LimitMaximumForgottenVertexCountOperation::clone() const {
    return new LimitMaximumForgottenVertexCountOperation(limit_);
}

} // namespace quarn
