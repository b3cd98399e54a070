#include "JoinNodeReplacementOperation.hpp"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <memory>
#include <unordered_set>

#include "ConstCollection.hpp"
#include "NodeLabeling.hpp"

namespace quarn {

namespace {

struct IdentityHash {
    std::size_t operator()(vertex_t vertex) const noexcept { return vertex; }
};

using VertexSet = std::unordered_set<vertex_t, IdentityHash>;

// A node on the walk's way from the root to the node being visited.
struct Level {
    vertex_t node = 0;
    std::vector<vertex_t> bag;          // the node's bag once entered, ascending
    std::vector<vertex_t> carried;      // after a descent: the set handed to the child being visited
    std::vector<vertex_t> order;        // the children in the order they are entered
    std::size_t entered = 0;            // children of order entered so far
    std::vector<std::size_t> pending;   // per bag position: children not entered yet that hold the vertex
    std::vector<char> inFirstChild;     // per bag position: held by the (widened) bag of the first child
    std::unique_ptr<VertexSet> restore; // state of the scratch set from before this node's children went in
};

std::vector<vertex_t> sortedUnion(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second) {
    std::vector<vertex_t> result;
    result.reserve(first.size() + second.size());
    std::set_union(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(result));
    return result;
}

std::size_t positionIn(const std::vector<vertex_t> &bag, vertex_t vertex) {
    return static_cast<std::size_t>(std::lower_bound(bag.begin(), bag.end(), vertex) - bag.begin());
}

// Adds (or, with step -1, takes back) a child's bag in the pending counts.
void countPending(Level &level, const std::vector<vertex_t> &childBag, int step) {
    for (vertex_t vertex : childBag) {
        std::size_t position = positionIn(level.bag, vertex);
        if (position < level.bag.size() && level.bag[position] == vertex)
            level.pending[position] += static_cast<std::size_t>(step);
    }
}

// Puts the children into the scratch set exactly as the working set of the
// walk receives them, reads off the order in which they will be entered and
// empties the set again by key. The set keeps the state (bucket count) that
// the insertions left; when that may have changed, a copy of the state from
// before is kept in the level, to be put back when the node is left.
void readChildOrder(VertexSet &scratch, const ConstCollection<vertex_t> &children, Level &level) {
    std::size_t count = children.size();
    if (count == 0)
        return;
    std::unique_ptr<VertexSet> before;
    if (scratch.bucket_count() <= 4 * count + 16)
        before.reset(new VertexSet(scratch));
    const std::size_t buckets = scratch.bucket_count();
    scratch.insert(children.begin(), children.end());
    level.order.assign(scratch.begin(), scratch.end());
    for (vertex_t child : level.order)
        scratch.erase(child);
    if (before && scratch.bucket_count() != before->bucket_count())
        level.restore = std::move(before);
    assert(level.restore || scratch.bucket_count() == buckets);
    (void)buckets;
}

void startLevel(const IMutableTreeDecomposition &decomposition, Level &level) {
    level.pending.assign(level.bag.size(), 0);
    level.inFirstChild.assign(level.bag.size(), 0);
    for (vertex_t child : level.order)
        countPending(level, decomposition.bagContentVector(child), 1);
}

} // namespace

void JoinNodeReplacementOperation::apply(IMutableTreeDecomposition &decomposition) const {
    apply(decomposition, std::vector<ILabelingFunction *>());
}

// The walk visits the nodes depth first and hangs each below the node reached
// just before it. A node's children are entered in the iteration order of one
// identity-hashed set that receives them (cleared, keeping its buckets) when
// the node is entered; copies of that set keep the order, so each node's order
// is read off once instead of copying the set on every step. The vertices of a
// node's bag that its current children hold (the first child, widened, and
// those not entered yet) come from per-vertex counts instead of a scan of all
// children. Everything else follows the walk step by step.
void JoinNodeReplacementOperation::apply(IMutableTreeDecomposition &decomposition,
                                         const std::vector<ILabelingFunction *> &labelingFunctions) const {
    if (decomposition.vertexCount() == 0)
        return;
    const vertex_t root = decomposition.root();
    // The walk's working set, filled with the root's children; it is then
    // emptied by key and kept with the buckets they left.
    ConstCollection<vertex_t> rootChildren = decomposition.children(root);
    VertexSet scratch(rootChildren.begin(), rootChildren.end());
    std::vector<Level> path(1);
    path.back().node = root;
    path.back().bag = decomposition.bagContentVector(root);
    path.back().order.assign(scratch.begin(), scratch.end());
    for (vertex_t child : path.back().order)
        scratch.erase(child);
    startLevel(decomposition, path.back());
    vertex_t lastNode = root;

    while (!path.empty()) {
        Level &level = path.back();
        if (level.entered == level.order.size()) {
            if (level.restore)
                scratch = std::move(*level.restore);
            path.pop_back();
            if (path.size() <= 1)
                continue; // back at the root, or done
            // Keep of what this node added to the carried set only what a child
            // still to be entered needs.
            Level &node = path.back();
            const std::vector<vertex_t> &handedDown = path[path.size() - 2].carried;
            std::vector<vertex_t> added;
            std::set_difference(node.carried.begin(), node.carried.end(), handedDown.begin(),
                                handedDown.end(), std::back_inserter(added));
            if (added.empty())
                continue;
            std::vector<vertex_t> dropped;
            for (vertex_t vertex : added) {
                std::size_t position = positionIn(node.bag, vertex);
                if (position == node.bag.size() || node.bag[position] != vertex ||
                    node.pending[position] == 0)
                    dropped.push_back(vertex);
            }
            std::vector<vertex_t> kept;
            kept.reserve(node.carried.size());
            std::set_difference(node.carried.begin(), node.carried.end(), dropped.begin(), dropped.end(),
                                std::back_inserter(kept));
            node.carried.swap(kept);
            continue;
        }

        const vertex_t child = level.order[level.entered];
        const bool firstChild = level.entered == 0;
        ++level.entered;
        // The node's bag as far as its current children hold it.
        std::vector<vertex_t> remembered;
        for (std::size_t position = 0; position < level.bag.size(); ++position)
            if (level.pending[position] > 0 || level.inFirstChild[position])
                remembered.push_back(level.bag[position]);
        level.carried = sortedUnion(level.carried, remembered);
        std::vector<vertex_t> childBag = decomposition.bagContentVector(child);
        countPending(level, childBag, -1);

        Level next;
        next.node = child;
        next.carried = level.carried;
        ConstCollection<vertex_t> grandchildren = decomposition.children(child);
        readChildOrder(scratch, grandchildren, next);
        if (!next.carried.empty()) {
            childBag = sortedUnion(childBag, next.carried);
            decomposition.setBagContent(child, childBag);
            applyLabelingFunctions(decomposition, child, labelingFunctions);
        }
        if (firstChild)
            for (vertex_t vertex : childBag) {
                std::size_t position = positionIn(level.bag, vertex);
                if (position < level.bag.size() && level.bag[position] == vertex)
                    level.inFirstChild[position] = 1;
            }
        if (decomposition.parent(child) != lastNode)
            decomposition.setParent(child, lastNode);
        lastNode = child;
        next.bag = std::move(childBag);
        startLevel(decomposition, next);
        path.push_back(std::move(next));
    }
}

JoinNodeReplacementOperation *JoinNodeReplacementOperation::clone() const {
    return new JoinNodeReplacementOperation();
}

void JoinNodeReplacementOperation::getChildrenVertexLabelSetUnion(const ITreeDecomposition &decomposition,
                                                                  vertex_t vertex,
                                                                  std::vector<vertex_t> &output) const {
    VertexSet vertices;
    ConstCollection<vertex_t> children = decomposition.children(vertex);
    for (vertex_t child : children) {
        std::vector<vertex_t> bag = decomposition.bagContentVector(child);
        vertices.insert(bag.begin(), bag.end());
    }
    output.insert(output.end(), vertices.begin(), vertices.end());
    std::sort(output.begin(), output.end());
    output.erase(std::unique(output.begin(), output.end()), output.end());
}

} // namespace quarn
