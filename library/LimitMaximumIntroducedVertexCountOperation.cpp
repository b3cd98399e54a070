/*
 * Splits nodes that introduce too many vertices, so that the vertices enter in groups along a
 * chain of new nodes. The introduced vertices are cut into a first group, which may be smaller,
 * and groups of limit; the original node keeps its bag and introduces the last group. With one
 * child, the chain is inserted above that child and starts from its bag; for a leaf, it is hung
 * below the node and starts from nothing. Leaves are split only if the operation was built to
 * treat them.
 */
#include "LimitMaximumIntroducedVertexCountOperation.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

namespace {

// Shared by the path and tree overloads, although the text names the tree one.
const char *const SPLIT_TEXT =
    "void quarn::LimitMaximumIntroducedVertexCountOperation::apply(quarn::IMutableTreeDecomposition &) const";

// Gives the new node its bag, the node's hyperedges inside that bag and its labels.
void fillNode(IMutableTreeDecomposition &decomposition, vertex_t node, vertex_t inserted,
              const std::vector<vertex_t> &bag, const std::vector<ILabelingFunction *> &labelingFunctions) {
    decomposition.setBagContent(inserted, bag);
    // Fetched anew from the original node for each inserted one: the bags grow up the chain, so a
    // collection already cut to a lower bag could lack hyperedges that fit the next.
    FilteredHyperedgeCollection induced = decomposition.inducedHyperedges(node);
    induced.restrictTo(bag);
    decomposition.setInducedHyperedges(inserted, induced);
    applyLabelingFunctions(decomposition, inserted, labelingFunctions);
}

void limitIntroducedVertices(IMutableTreeDecomposition &decomposition, std::size_t limit, bool treatLeafNodes,
                             const std::vector<ILabelingFunction *> &labelingFunctions) {
    ConstCollection<vertex_t> introduceCollection = decomposition.introduceNodes();
    // Copied before the tree changes. Inserted nodes introduce at most limit vertices and are not
    // visited.
    std::vector<vertex_t> introduceNodes(introduceCollection.begin(), introduceCollection.end());
    for (vertex_t node : introduceNodes) {
        if (!treatLeafNodes && decomposition.isLeafNode(node))
            continue;
        std::size_t count = decomposition.introducedVertexCount(node);
        if (count <= limit)
            continue;
        std::vector<vertex_t> introduced;
        decomposition.copyIntroducedVerticesTo(introduced, node);
        std::size_t remainder = count % limit;
        // With 7 vertices and limit 3, firstGroup is 1 and newNodes 2: the chain adds position 0,
        // then 1 to 3, and the node keeps 4 to 6. With 6 vertices, firstGroup is 3 and newNodes 1,
        // so the node keeps 3 to 5.
        std::size_t firstGroup = remainder == 0 ? limit : remainder;
        std::size_t quotient = (count - remainder) / limit;
        std::size_t newNodes = remainder == 0 ? quotient - 1 : quotient;
        // Group i (from 0) ends at position end(i); the node itself keeps the last limit.
        auto groupEnd = [&](std::size_t i) {
            return introduced.cbegin() + static_cast<std::ptrdiff_t>(firstGroup + i * limit);
        };

        ConstCollection<vertex_t> childCollection = decomposition.children(node);
        std::vector<vertex_t> children(childCollection.begin(), childCollection.end());
        // Only nodes over the limit get this far, so a node with several children is accepted
        // while it introduces few enough vertices.
        if (children.size() > 1)
            throw std::logic_error(SPLIT_TEXT);

        std::vector<vertex_t> bag;
        // The zero is never used as a node: count > limit makes newNodes at least 1, and both
        // branches assign last before reading it.
        vertex_t last = 0;
        if (children.size() == 1) {
            // Up the chain from the child, each node adds the next group.
            std::vector<vertex_t> below = decomposition.bagContentVector(children.front());
            // The set_union calls need ascending input and yield an ascending bag, which the next
            // round relies on.
            std::set_union(below.begin(), below.end(), introduced.cbegin(), groupEnd(0), std::back_inserter(bag));
            last = decomposition.addParent(children.front());
            fillNode(decomposition, node, last, bag, labelingFunctions);
            for (std::size_t i = 1; i < newNodes; ++i) {
                std::vector<vertex_t> merged;
                merged.reserve(bag.size() + limit);
                // Written to a second vector because the output of set_union must not overlap its
                // inputs.
                std::set_union(bag.begin(), bag.end(), groupEnd(i - 1), groupEnd(i), std::back_inserter(merged));
                bag.swap(merged);
                last = decomposition.addParent(last);
                fillNode(decomposition, node, last, bag, labelingFunctions);
            }
        } else {
            // A leaf: the chain hangs below it, its bags growing prefixes of the introduced vertices.
            for (std::size_t i = 0; i < newNodes; ++i) {
                // The first node becomes the new leaf; each later one goes between the previous
                // one and the original node. For 7 vertices and limit 3 the bags hold 1 and then 4
                // vertices, below the node's 7.
                last = i == 0 ? decomposition.addChild(node) : decomposition.addParent(last);
                bag.assign(introduced.cbegin(), groupEnd(i));
                fillNode(decomposition, node, last, bag, labelingFunctions);
            }
        }
    }
}

} // namespace

// Leaves are left alone by default, even when their bag exceeds the limit.
LimitMaximumIntroducedVertexCountOperation::LimitMaximumIntroducedVertexCountOperation(std::size_t limit)
    : limit_(limit), treatLeafNodes_(false) {
    if (limit == 0)
        throw std::invalid_argument("quarn::LimitMaximumIntroducedVertexCountOperation::"
                                    "LimitMaximumIntroducedVertexCountOperation(std::size_t)");
}

LimitMaximumIntroducedVertexCountOperation::LimitMaximumIntroducedVertexCountOperation(std::size_t limit,
                                                                                       bool treatLeafNodes)
    : limit_(limit), treatLeafNodes_(treatLeafNodes) {
    if (limit == 0)
        throw std::invalid_argument("quarn::LimitMaximumIntroducedVertexCountOperation::"
                                    "LimitMaximumIntroducedVertexCountOperation(std::size_t, bool)");
}

void LimitMaximumIntroducedVertexCountOperation::apply(IMutablePathDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void LimitMaximumIntroducedVertexCountOperation::apply(
    IMutablePathDecomposition &decomposition, const std::vector<ILabelingFunction *> &labelingFunctions) const {
    // The path decomposition is handled through its tree interface; both insertions used,
    // addParent and a single addChild below a leaf, extend the path without branching it.
    limitIntroducedVertices(decomposition, limit_, treatLeafNodes_, labelingFunctions);
}

void LimitMaximumIntroducedVertexCountOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

void LimitMaximumIntroducedVertexCountOperation::apply(
    IMutableTreeDecomposition &decomposition, const std::vector<ILabelingFunction *> &labelingFunctions) const {
    limitIntroducedVertices(decomposition, limit_, treatLeafNodes_, labelingFunctions);
}

// Passes on the leaf setting too; the constructor with one argument would reset it to false.
LimitMaximumIntroducedVertexCountOperation *LimitMaximumIntroducedVertexCountOperation::clone() const {
    return new LimitMaximumIntroducedVertexCountOperation(limit_, treatLeafNodes_);
}

} // namespace quarn
