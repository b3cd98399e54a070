/*
 * Walks a tree decomposition depth first without recursion and rebuilds it as a path, as a
 * reference result for tests. Each node is hung below the node entered just before it, and
 * vertices needed further down are carried along and merged into the bags. An explicit stack keeps
 * the state of the nodes above the current one, and node number 0 serves as the signal to return
 * to the top entry. The order in which children leave the unordered set decides the shape of the
 * path.
 */
#ifndef TEST_JOIN_NODE_REPLACEMENT_ORACLE_HPP
#define TEST_JOIN_NODE_REPLACEMENT_ORACLE_HPP

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "ConstCollection.hpp"
#include "ILabelingFunction.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "NodeLabeling.hpp"

// The join node replacement written step by step as a literal walk: the
// working set of remaining children is copied onto the stack on every descent
// and back on every return, and every descent asks the tree for the node's
// remembered vertices. Quadratic for a node with many children; the library's
// version must enter the same children in the same order and set the same
// bags.
namespace oracle {

using quarn::vertex_t;

// The hash takes part in the result, since it influences the iteration order of the set and so
// which child is entered next. Another hash could give a different, equally valid path.
struct IdentityHash {
    std::size_t operator()(vertex_t vertex) const noexcept { return vertex; }
};

using VertexSet = std::unordered_set<vertex_t, IdentityHash>;

// The state of a node that was left to enter one of its children. The carried vertices are those
// handed to that child, and the remaining children no longer include it.
struct HistoryEntry {
    std::size_t visitedChildCount;
    vertex_t node;
    std::vector<vertex_t> carriedVertices;
    VertexSet remainingChildren;
};

// Both inputs must be sorted. A vertex found in both appears once: {1,4} and {1,2} give {1,2,4}.
inline std::vector<vertex_t> sortedUnion(const std::vector<vertex_t> &first,
                                         const std::vector<vertex_t> &second) {
    std::vector<vertex_t> result;
    std::set_union(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(result));
    return result;
}

inline void replaceJoinNodes(quarn::IMutableTreeDecomposition &decomposition,
                             const std::vector<quarn::ILabelingFunction *> &labelingFunctions = {}) {
    using namespace quarn;
    if (decomposition.vertexCount() == 0)
        return;
    const vertex_t root = decomposition.root();
    vertex_t currentNode = root;
    // Zero means that no node has been entered yet, which keeps the root from being given a
    // parent.
    vertex_t lastNode = 0;
    std::size_t visitedChildCount = 0;
    std::vector<vertex_t> carriedVertices;
    std::vector<HistoryEntry> stack;
    ConstCollection<vertex_t> rootChildren = decomposition.children(root);
    VertexSet remainingChildren(rootChildren.begin(), rootChildren.end());

    while (!stack.empty() || currentNode != 0) {
        if (currentNode == 0) {
            // The reference dies with pop_back, so everything needed is taken out before. The
            // vector can be moved because the entry is discarded straight after.
            HistoryEntry &entry = stack.back();
            currentNode = entry.node;
            visitedChildCount = entry.visitedChildCount;
            carriedVertices = std::move(entry.carriedVertices);
            remainingChildren = entry.remainingChildren;
            stack.pop_back();
            // The root's entry lies at the bottom of the stack, so after popping it the stack is
            // empty and the back() below would be undefined.
            if (currentNode == root)
                continue;
            // Keep of what this node added to the carried set only what a child
            // still to be entered needs.
            const std::vector<vertex_t> &handedDown = stack.back().carriedVertices;
            std::vector<vertex_t> dropped;
            std::set_difference(carriedVertices.begin(), carriedVertices.end(), handedDown.begin(),
                                handedDown.end(), std::back_inserter(dropped));
            if (dropped.empty())
                continue;
            // Starts with all added vertices and strikes out those found in the bag of a remaining
            // child. If 5 and 6 were added and a remaining bag holds 5, just 6 is dropped. With no
            // children left, all additions go.
            VertexSet droppedSet(dropped.begin(), dropped.end());
            for (vertex_t child : remainingChildren) {
                ConstCollection<vertex_t> bag = decomposition.bagContent(child);
                for (vertex_t vertex : bag)
                    droppedSet.erase(vertex);
            }
            std::vector<vertex_t> kept;
            kept.reserve(carriedVertices.size());
            for (vertex_t vertex : carriedVertices)
                if (droppedSet.count(vertex) == 0)
                    kept.push_back(vertex);
            carriedVertices.swap(kept);
            continue;
        }

        // A count of zero marks the first arrival, so a node is linked to its predecessor once and
        // not again on each return. Relinking takes children away from nodes higher up, which is
        // why the children still to visit come from the saved sets and not from the tree.
        if (visitedChildCount == 0) {
            if (lastNode != 0 && decomposition.parent(currentNode) != lastNode)
                decomposition.setParent(currentNode, lastNode);
            lastNode = currentNode;
        }
        // A leaf, or a node whose children are all done, hands control back. At the root the stack
        // is empty too, and the loop ends.
        if (remainingChildren.empty()) {
            currentNode = 0;
            continue;
        }
        vertex_t child = *remainingChildren.begin();
        remainingChildren.erase(remainingChildren.begin());
        ConstCollection<vertex_t> remembered = decomposition.rememberedVertices(currentNode);
        std::vector<vertex_t> carried;
        carried.reserve(carriedVertices.size() + remembered.size());
        std::set_union(carriedVertices.begin(), carriedVertices.end(), remembered.begin(), remembered.end(),
                       std::back_inserter(carried));
        carriedVertices.swap(carried);
        // The increased count is what tells a later return from a first arrival.
        stack.push_back(HistoryEntry{visitedChildCount + 1, currentNode, carriedVertices, remainingChildren});

        visitedChildCount = 0;
        currentNode = child;
        // The iteration order of an unordered set can depend on the buckets it already has, so
        // refilling this set may order the children differently from a newly built one.
        remainingChildren.clear();
        ConstCollection<vertex_t> grandchildren = decomposition.children(child);
        remainingChildren.insert(grandchildren.begin(), grandchildren.end());
        // With nothing carried, neither the bag nor the labels are touched. Otherwise the labeling
        // functions run after the bag is set and see its new content, but before the child is
        // linked to its new parent in the next pass of the loop.
        if (!carriedVertices.empty()) {
            decomposition.setBagContent(child,
                                        sortedUnion(decomposition.bagContentVector(child), carriedVertices));
            applyLabelingFunctions(decomposition, child, labelingFunctions);
        }
    }
}

} // namespace oracle

#endif
