/*
 * Runs the pre-order and post-order traversals over small hand-built trees and paths and compares
 * each callback's node, parent and depth with literal lists. Helpers collect the callbacks into a
 * vector in call order, so an equality check covers order, parents and depths at once. The
 * expected numbers rest on nodes being numbered from 1 in order of insertion, so changing the
 * order of the building calls changes the expected lists. 0 stands for no node: it is the parent
 * reported for the start and the root of an emptied tree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "IPath.hpp"
#include "PostOrderTreeTraversal.hpp"
#include "PreOrderTreeTraversal.hpp"
#include "ThrowsWith.hpp"
#include "Tree.hpp"

using quarn::vertex_t;
using Report = std::tuple<vertex_t, vertex_t, std::size_t>;

namespace {

// Root 1 with children 2 and 3; node 2 with child 4.
quarn::Tree smallTree() {
    quarn::Tree tree;
    tree.insertRoot();
    tree.addChild(1);
    tree.addChild(1);
    tree.addChild(2);
    return tree;
}

// The static type of the tree picks the form of traverse: tree or path.
template <typename Structure>
std::vector<Report> walk(const quarn::ITreeTraversal &traversal, const Structure &tree, vertex_t start) {
    // The callback appends to this local by reference, so the walk has to finish before the
    // return.
    std::vector<Report> reports;
    traversal.traverse(
        tree,
        [&](vertex_t node, vertex_t parent, std::size_t depth) { reports.emplace_back(node, parent, depth); },
        start);
    return reports;
}

// A tree that is a path, for the path forms.
class Path : public quarn::Tree, public virtual quarn::IPath {
public:
    // The covariant return type gives callers a Path without a cast; the copy is heap-allocated
    // and theirs to delete.
    Path *clone() const override { return new Path(*this); }
};

// Taking the path as IPath makes walk deduce that type, so the path overload runs even when a Path
// object is passed.
std::vector<Report> walkPath(const quarn::ITreeTraversal &traversal, const quarn::IPath &path,
                             vertex_t start) {
    return walk(traversal, path, start);
}

} // namespace

TEST(TreeTraversalTest, OrdersFromRootAndInnerNode) {
    quarn::Tree tree = smallTree();
    quarn::PreOrderTreeTraversal pre;
    quarn::PostOrderTreeTraversal post;

    // Depth is counted from the start and siblings come in insertion order: 1, then 2 with its
    // child 4 at depth 2, then 3.
    EXPECT_EQ(walk(pre, tree, 1), (std::vector<Report>{{1, 0, 0}, {2, 1, 1}, {4, 2, 2}, {3, 1, 1}}));
    // Post-order visits the last child first, so the list is the exact reverse of the pre-order
    // one: 3, 4, 2, 1.
    EXPECT_EQ(walk(post, tree, 1), (std::vector<Report>{{3, 1, 1}, {4, 2, 2}, {2, 1, 1}, {1, 0, 0}}));
    // Node 2 has parent 1 in the tree, yet as the start it reports parent 0 and depth 0, and the
    // walk never leaves its subtree.
    EXPECT_EQ(walk(pre, tree, 2), (std::vector<Report>{{2, 0, 0}, {4, 2, 1}}));
    EXPECT_EQ(walk(post, tree, 2), (std::vector<Report>{{4, 2, 1}, {2, 0, 0}}));
    EXPECT_EQ(walk(pre, tree, 4), (std::vector<Report>{{4, 0, 0}}));
    EXPECT_EQ(walk(post, tree, 4), (std::vector<Report>{{4, 0, 0}}));
}

TEST(TreeTraversalTest, FormWithoutStartRunsFromRootAndSkipsEmptyTree) {
    quarn::Tree tree = smallTree();
    // With the new root above node 1, a walk that assumed node 1 as its start would miss node 5.
    tree.addParent(1); // root 5
    std::vector<vertex_t> order;
    quarn::PreOrderTreeTraversal().traverse(
        tree, [&](vertex_t node, vertex_t, std::size_t) { order.push_back(node); });
    EXPECT_EQ(order, (std::vector<vertex_t>{5, 1, 2, 4, 3}));

    quarn::Tree empty;
    // Both traversals share this counter, so zero at the end shows that neither called back.
    int calls = 0;
    auto count = [&](vertex_t, vertex_t, std::size_t) { ++calls; };
    quarn::PreOrderTreeTraversal().traverse(empty, count);
    quarn::PostOrderTreeTraversal().traverse(empty, count);
    EXPECT_EQ(calls, 0);
}

TEST(TreeTraversalTest, RejectsStartThatIsNoNode) {
    quarn::Tree tree = smallTree();
    auto ignore = [](vertex_t, vertex_t, std::size_t) {};
    struct Case {
        const quarn::ITreeTraversal *traversal;
        vertex_t start;
        std::string text;
    };
    quarn::PreOrderTreeTraversal pre;
    quarn::PostOrderTreeTraversal post;
    const std::string preText = "void quarn::PreOrderTreeTraversal::traverse(const quarn::ITree &, const "
                                "std::function<void(quarn::vertex_t, "
                                "quarn::vertex_t, std::size_t)> &, quarn::vertex_t) const";
    const std::string postText = "void quarn::PostOrderTreeTraversal::traverse(const quarn::ITree &, const "
                                 "std::function<void(quarn::vertex_t, "
                                 "quarn::vertex_t, std::size_t)> &, quarn::vertex_t) const";
    // The tree holds nodes 1 to 4, so 5 is the first unused number, 9 lies further out and 0 is no
    // node at all.
    for (const Case &c : {Case{&pre, 0, preText}, Case{&pre, 9, preText}, Case{&post, 0, postText},
                          Case{&post, 5, postText}}) {
        // All cases share one assertion, so the trace tells which start failed.
        SCOPED_TRACE("start " + std::to_string(c.start));
        expectThrowsWith<std::logic_error>([&] { c.traversal->traverse(tree, ignore, c.start); }, c.text);
    }
}

// The callback removes every node it is given: each is a leaf by then, and
// the walk must neither skip nor repeat a node.
TEST(TreeTraversalTest, PostOrderSurvivesRemovalOfReportedNodes) {
    quarn::Tree tree;
    tree.insertRoot(); // 1
    tree.addChild(1);  // 2
    tree.addChild(1);  // 3
    tree.addChild(1);  // 4
    tree.addChild(2);  // 5
    tree.addChild(2);  // 6
    tree.addChild(4);  // 7
    tree.addChild(7);  // 8
    tree.addChild(3);  // 9

    std::vector<Report> reports;
    quarn::PostOrderTreeTraversal().traverse(
        tree,
        [&](vertex_t node, vertex_t parent, std::size_t depth) {
            // This check has to come before the removal below, while the node still exists. Node 2
            // passes only because 6 and 5 were removed before it was reported.
            EXPECT_TRUE(tree.isLeafNode(node));
            reports.emplace_back(node, parent, depth);
            tree.removeVertex(node);
        },
        2);
    // Only the subtree of 2 goes, which leaves node 1 with the children 3 and 4.
    EXPECT_EQ(reports, (std::vector<Report>{{6, 2, 1}, {5, 2, 1}, {2, 0, 0}}));
    EXPECT_EQ(tree.children(1).size(), 2u);
    EXPECT_TRUE(tree.checkInvariants());

    // The second walk runs on the already reduced tree, so its reports must be compared without
    // those of the first.
    reports.clear();
    quarn::PostOrderTreeTraversal().traverse(
        tree,
        [&](vertex_t node, vertex_t parent, std::size_t depth) {
            reports.emplace_back(node, parent, depth);
            tree.removeVertex(node);
        },
        1);
    EXPECT_EQ(reports,
              (std::vector<Report>{{8, 7, 3}, {7, 4, 2}, {4, 1, 1}, {9, 3, 2}, {3, 1, 1}, {1, 0, 0}}));
    EXPECT_EQ(tree.vertexCount(), 0u);
    EXPECT_EQ(tree.root(), 0u);
}

TEST(TreeTraversalTest, PathFormsFollowTheSingleChild) {
    Path path;
    path.insertRoot();
    // The inner call returns the new node 2, which becomes the parent of node 3.
    path.addChild(path.addChild(1)); // 1 - 2 - 3
    quarn::PreOrderTreeTraversal pre;
    quarn::PostOrderTreeTraversal post;
    EXPECT_EQ(walkPath(pre, path, 1), (std::vector<Report>{{1, 0, 0}, {2, 1, 1}, {3, 2, 2}}));
    EXPECT_EQ(walkPath(post, path, 1), (std::vector<Report>{{3, 2, 2}, {2, 1, 1}, {1, 0, 0}}));
    EXPECT_EQ(walkPath(pre, path, 2), (std::vector<Report>{{2, 0, 0}, {3, 2, 1}}));
    EXPECT_EQ(walkPath(post, path, 3), (std::vector<Report>{{3, 0, 0}}));

    std::vector<vertex_t> order;
    auto record = [&](vertex_t node, vertex_t, std::size_t) { order.push_back(node); };
    // The cast selects the path overload, here the one without a start, which begins at the root
    // and so reports 3, 2, 1.
    post.traverse(static_cast<const quarn::IPath &>(path), record);
    EXPECT_EQ(order, (std::vector<vertex_t>{3, 2, 1}));
    Path empty;
    pre.traverse(static_cast<const quarn::IPath &>(empty), record);
    post.traverse(static_cast<const quarn::IPath &>(empty), record);
    // The vector still holds the three nodes from the walk above, so an unchanged size means the
    // empty path produced no callbacks.
    EXPECT_EQ(order.size(), 3u);

    const std::string tail = "::traverse(const quarn::IPath &, const std::function<void(quarn::vertex_t, "
                             "quarn::vertex_t, std::size_t)> &, quarn::vertex_t) const";
    // Nodes run from 1 to 3, so 4 is just past the end; the expected text names the IPath
    // overload, which also confirms which form ran.
    expectThrowsWith<std::logic_error>([&] { walkPath(pre, path, 4); },
                                       "void quarn::PreOrderTreeTraversal" + tail);
    expectThrowsWith<std::logic_error>([&] { walkPath(post, path, 0); },
                                       "void quarn::PostOrderTreeTraversal" + tail);
}
