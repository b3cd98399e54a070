/*
 * Checks the rooted tree class: how ids are handed out, how nodes are moved and removed, which
 * edges follow from the parent links, and how bad calls are reported. Most tests grow a small tree
 * from insertRoot and addChild, change it, and compare exact lists with literals. After structural
 * changes they call checkInvariants, so that damage not visible in the compared lists is caught
 * too. Two tests go beyond small examples: one compares random moves with a simple ancestor walk,
 * the other drives paths of a million nodes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PostOrderTreeTraversal.hpp"
#include "ThrowsWith.hpp"
#include "Tree.hpp"

using quarn::edge_t;
using quarn::Hyperedge;
using quarn::Tree;
using quarn::vertex_t;

namespace {

// Keeps the order of the collection, so comparisons made through it also check sorting and
// duplicates.
template <typename T> std::vector<T> toVector(const quarn::ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// For results whose order is not part of the check, such as the leaves. A set hides duplicates, so
// the count has to be compared separately.
template <typename T> std::set<T> toSet(const quarn::ConstCollection<T> &collection) {
    return std::set<T>(collection.begin(), collection.end());
}

// Root 1 with children 2, 3, 4; node 2 with child 5.
Tree fixture() {
    // Ids follow the order of the calls: the three children of the root become 2, 3 and 4, and the
    // last call gives 5 under node 2.
    Tree tree;
    tree.insertRoot();
    tree.addChild(1);
    tree.addChild(1);
    tree.addChild(1);
    tree.addChild(2);
    return tree;
}

} // namespace

// The id 0 stands for no node: it is the root of an empty tree, the parent of the root, and the
// result of a failed addChild.
TEST(TreeTest, NewTreeHandsOutIdsFromOne) {
    Tree tree;
    EXPECT_EQ(tree.root(), 0u);
    EXPECT_EQ(tree.vertexCount(), 0u);
    EXPECT_FALSE(tree.isVertex(0));
    EXPECT_FALSE(tree.isVertex(1));
    // In an empty tree root() is 0, so 0 counts as the root although it is not a vertex.
    EXPECT_TRUE(tree.isRoot(0));

    EXPECT_EQ(tree.insertRoot(), 1u);
    // A second call adds nothing and returns the root that is already there.
    EXPECT_EQ(tree.insertRoot(), 1u);
    EXPECT_EQ(tree.vertexCount(), 1u);
    EXPECT_EQ(tree.addChild(1), 2u);
    EXPECT_EQ(tree.addChild(1), 3u);
    EXPECT_EQ(toVector(tree.children(1)), (std::vector<vertex_t>{2, 3}));
    // A missing parent is reported by the return value 0 and not by an exception, and the count
    // stays at 3.
    EXPECT_EQ(tree.addChild(7), 0u);
    EXPECT_EQ(tree.vertexCount(), 3u);
    EXPECT_EQ(tree.parent(3), 1u);
    // A missing node gives 0, the same answer as the root does, so the result alone does not tell
    // the two apart.
    EXPECT_EQ(tree.parent(7), 0u);
    EXPECT_TRUE(tree.isParent(1, 0));
    EXPECT_TRUE(tree.checkInvariants());
}

// The new node takes the place of the given one and gets it as its only child. Above the root this
// also changes root().
TEST(TreeTest, AddParentAboveRootAndBetweenNodes) {
    Tree tree;
    tree.insertRoot();
    tree.addChild(1);
    tree.addChild(1);
    EXPECT_EQ(tree.addParent(1), 4u);
    EXPECT_EQ(tree.root(), 4u);
    EXPECT_EQ(toVector(tree.children(4)), (std::vector<vertex_t>{1}));
    // Node 5 is put between 1 and 3. In the list of node 1 it replaces 3, so {2, 3} becomes {2,
    // 5}, and the rest of the tree stays as it was.
    EXPECT_EQ(tree.addParent(3), 5u);
    EXPECT_EQ(toVector(tree.children(1)), (std::vector<vertex_t>{2, 5}));
    EXPECT_EQ(toVector(tree.children(5)), (std::vector<vertex_t>{3}));
    EXPECT_EQ(tree.parent(3), 5u);
    EXPECT_EQ(toVector(tree.vertices()), (std::vector<vertex_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(tree.checkInvariants());
}

// Removing a node keeps its descendants, in contrast to removeSubtree.
TEST(TreeTest, RemoveVertexMovesChildrenUp) {
    Tree tree = fixture();
    tree.removeVertex(2);
    EXPECT_EQ(toVector(tree.children(1)), (std::vector<vertex_t>{3, 4, 5}));
    EXPECT_EQ(tree.parent(5), 1u);
    EXPECT_FALSE(tree.isVertex(2));
    EXPECT_TRUE(tree.checkInvariants());

    // A root with children gives way to its smallest child.
    Tree other = fixture();
    other.removeVertex(1);
    // Child 2 becomes the root and takes over its former siblings 3 and 4 next to its own child 5.
    // The remaining ids are not renumbered.
    EXPECT_EQ(other.root(), 2u);
    EXPECT_EQ(toVector(other.children(2)), (std::vector<vertex_t>{3, 4, 5}));
    EXPECT_EQ(other.vertexCount(), 4u);
    EXPECT_EQ(toVector(other.vertices()), (std::vector<vertex_t>{2, 3, 4, 5}));
    EXPECT_TRUE(other.checkInvariants());

    other.removeVertex(42); // no node: nothing happens
    EXPECT_EQ(other.vertexCount(), 4u);
}

// However a tree becomes empty, its id counter must start again at 1.
TEST(TreeTest, EmptiedTreeRestartsIdsAtOne) {
    // Three routes to the empty tree, each run on its own fixture. The name goes into the trace to
    // show which of them failed.
    const std::vector<std::pair<std::string, std::function<void(Tree &)>>> emptiers = {
        {"removeRoot", [](Tree &t) { t.removeRoot(); }},
        {"removeSubtree(root)", [](Tree &t) { t.removeSubtree(t.root()); }},
        {"removeVertex of every node",
         [](Tree &t) {
             // Removing the root promotes one of its children, so the loop takes away one node per
             // step and ends when the last removal leaves root() at 0.
             while (t.root() != 0)
                 t.removeVertex(t.root());
         }},
    };
    for (const auto &emptier : emptiers) {
        SCOPED_TRACE(emptier.first);
        Tree tree = fixture();
        // Raises the counter well above the size of the fixture, so that a counter that was not
        // reset would give 11 and not 1 below.
        for (int i = 0; i < 5; ++i)
            tree.addChild(3); // next id is now 11
        emptier.second(tree);
        EXPECT_EQ(tree.vertexCount(), 0u);
        EXPECT_EQ(tree.root(), 0u);
        EXPECT_FALSE(tree.isVertex(1));
        EXPECT_EQ(tree.insertRoot(), 1u);
        EXPECT_EQ(tree.addChild(1), 2u);
        EXPECT_TRUE(tree.checkInvariants());
    }
}

// removeSubtree deletes a node with everything below it, while removeChild deletes one direct
// child and keeps its descendants.
TEST(TreeTest, RemoveSubtreeAndRemoveChild) {
    Tree tree = fixture();
    tree.addChild(5); // 6
    std::size_t before = tree.vertexCount();
    // Counts node 2 itself with 5 and 6, which makes 3 of the 6 nodes. It has to be read before
    // the removal, because asking for the subtree of a missing node throws.
    std::size_t subtree = tree.vertexCount(2);
    EXPECT_EQ(subtree, 3u);
    tree.removeSubtree(2);
    EXPECT_EQ(tree.vertexCount(), before - subtree);
    EXPECT_EQ(toVector(tree.children(1)), (std::vector<vertex_t>{3, 4}));
    EXPECT_FALSE(tree.isVertex(5));
    EXPECT_FALSE(tree.isVertex(6));
    EXPECT_TRUE(tree.checkInvariants());

    Tree other = fixture();
    other.removeChild(1, 5); // a grandchild: nothing happens
    EXPECT_EQ(other.vertexCount(), 5u);
    other.removeChild(1, 2); // its child 5 moves up to 1
    EXPECT_EQ(toVector(other.children(1)), (std::vector<vertex_t>{3, 4, 5}));
    EXPECT_TRUE(other.checkInvariants());
}

TEST(TreeTest, SetParentKeepsChildListsSorted) {
    Tree tree;
    tree.insertRoot();
    for (int i = 0; i < 8; ++i)
        tree.addChild(1); // 2..9
    // The order 2, 4, 3 is deliberate: node 3 has to be inserted between two existing children.
    // Plain appending would leave {2, 4, 3}.
    tree.setParent(2, 9);
    tree.setParent(4, 9); // 9 has 2, 4
    tree.setParent(3, 9);
    EXPECT_EQ(toVector(tree.children(9)), (std::vector<vertex_t>{2, 3, 4}));
    EXPECT_EQ(toVector(tree.children(1)), (std::vector<vertex_t>{5, 6, 7, 8, 9}));
    // Moving a node to the parent it already has must not enter it twice in the child list.
    tree.setParent(3, tree.parent(3)); // no change
    EXPECT_EQ(toVector(tree.children(9)), (std::vector<vertex_t>{2, 3, 4}));
    EXPECT_TRUE(tree.checkInvariants());
}

// Moving a node below itself or one of its descendants would detach a
// cycle; the root lies above every node and cannot move at all.
TEST(TreeTest, SetParentRefusesCycles) {
    // The signature expected in the exception. A refused move is a std::logic_error, while a
    // missing node in the same method is reported as std::out_of_range.
    const std::string text = "quarn::vertex_t quarn::Tree::setParent(quarn::vertex_t, quarn::vertex_t)";
    Tree tree = fixture();
    tree.addChild(5); // 6
    // The nodes 1, 2, 5 and 6 form a chain downwards. The pairs try a child, a grandchild, the
    // root below a child and below the deepest node, and a node below itself.
    const std::vector<std::pair<vertex_t, vertex_t>> moves = {{2, 5}, {2, 6}, {1, 3}, {1, 6}, {5, 5}};
    for (const auto &move : moves) {
        SCOPED_TRACE(std::to_string(move.first) + " under " + std::to_string(move.second));
        expectThrowsWith<std::logic_error>([&] { tree.setParent(move.first, move.second); }, text);
        // The same tree serves the next pair, so a refused move must leave its links, root and
        // count of six untouched.
        EXPECT_TRUE(tree.checkInvariants());
        EXPECT_EQ(tree.root(), 1u);
        EXPECT_EQ(tree.vertexCount(1), 6u);
    }
    tree.setParent(5, 3); // a legal move still works
    EXPECT_EQ(toVector(tree.children(3)), (std::vector<vertex_t>{5}));
    EXPECT_TRUE(tree.checkInvariants());
}

// The cycle test walks up from the new parent and down the moved subtree in
// turns; either walk may decide. Random moves on random trees, of every
// depth and subtree size, against the ancestor chain.
TEST(TreeTest, SetParentRefusesExactlyTheMovesBelowTheOwnSubtree) {
    // The seed is fixed, and the output of std::mt19937 is defined by the standard. Taking
    // remainders and not a library distribution keeps the sequence the same on every platform.
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        Tree tree;
        tree.insertRoot();
        // Gives trees of 2 to 41 nodes.
        const vertex_t size = 2 + static_cast<vertex_t>(random() % 40);
        // The loop variable equals the id that addChild will return. The parent is drawn from 1 to
        // node - 1 and therefore exists: for node 4 it is 1, 2 or 3.
        for (vertex_t node = 2; node <= size; ++node)
            tree.addChild(1 + static_cast<vertex_t>(random() % (node - 1)));
        for (int move = 0; move < 60; ++move) {
            vertex_t node = 1 + static_cast<vertex_t>(random() % size);
            vertex_t parent = 1 + static_cast<vertex_t>(random() % size);
            // A node below itself is covered by the test above, so the pair is skipped here.
            if (node == parent)
                continue;
            // The reference answer, found without the cycle test: walk from the new parent to the
            // root and see whether the moved node is on the way. If the moved node is the root, it
            // is met on every walk, so such a move is expected to fail.
            bool below = false;
            for (vertex_t above = parent; above != 0; above = tree.parent(above))
                below = below || above == node;
            SCOPED_TRACE(std::to_string(node) + " under " + std::to_string(parent));
            if (below) {
                // The refused move leaves the tree in use for the following moves of this round.
                EXPECT_THROW(tree.setParent(node, parent), std::logic_error);
            } else {
                tree.setParent(node, parent);
                EXPECT_EQ(parent, tree.parent(node));
            }
            // Must stop the test on failure, since in a tree with a cycle the walk above might
            // never reach 0.
            ASSERT_TRUE(tree.checkInvariants());
        }
    }
}

// Copies must be independent of their source and must also carry its next id.
TEST(TreeTest, CopiesAndAssignment) {
    // Root 3, largest id 12.
    Tree source;
    // Builds the chain 1, 2, 3 with nodes 4 to 12 below 3. Removing 1 and then 2 hands the root on
    // to 3, which leaves ten nodes whose largest id is 12, so count and largest id differ.
    source.insertRoot();
    source.addChild(1);
    source.addChild(2);
    for (int i = 0; i < 9; ++i)
        source.addChild(3);
    source.removeVertex(1);
    source.removeVertex(2);
    ASSERT_EQ(source.root(), 3u);

    Tree assigned;
    // The target gets a node of its own, which the assignment has to replace.
    assigned.insertRoot();
    // The cast selects the assignment from the interface and not the one from Tree.
    assigned = static_cast<const quarn::ITree &>(source);
    EXPECT_EQ(assigned.root(), 3u);
    EXPECT_EQ(toVector(assigned.vertices()), toVector(source.vertices()));
    EXPECT_EQ(toVector(assigned.children(3)), toVector(source.children(3)));
    // The next id follows the largest one in use. A counter taken from the ten nodes would give
    // 11, which already exists.
    EXPECT_EQ(assigned.addChild(3), 13u);
    EXPECT_TRUE(assigned.checkInvariants());

    // Both copies are taken before the source is emptied, so their ten nodes show that they share
    // no storage with it.
    std::unique_ptr<quarn::ITree> clone(source.clone());
    Tree copy(source);
    source.removeSubtree(3);
    EXPECT_EQ(clone->vertexCount(), 10u);
    EXPECT_EQ(copy.vertexCount(), 10u);
    EXPECT_EQ(toVector(copy.children(3)), (std::vector<vertex_t>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The node 13 added to the assigned tree above has no effect here: this copy continues from
    // its own counter and gives 13 as well.
    EXPECT_EQ(copy.addChild(4), 13u);
    EXPECT_TRUE(copy.checkInvariants());

    Tree self = fixture();
    // Assigning a tree to itself must keep it. Clearing the target before reading the source would
    // lose the five nodes.
    self = static_cast<const quarn::ITree &>(self);
    EXPECT_EQ(self.vertexCount(), 5u);
}

// Covers calls with a missing node, an unknown edge id or a position past the end. The fixture has
// nodes 1 to 5, so 9 is a node that does not exist.
TEST(TreeTest, RejectsBadArguments) {
    Tree tree = fixture();
    // Needed for one case only: in an empty tree 0 counts as the root, yet addParent(0) must still
    // be refused.
    Tree empty;
    std::vector<vertex_t> out;
    // The flag selects the expected type, since std::out_of_range is also a std::logic_error and
    // the wider type alone would not separate the two groups.
    struct Case {
        std::function<void()> call;
        bool outOfRange; // else std::logic_error
        std::string text;
    };
    // The positions are the first invalid ones: five vertices, three leaves, four edges, three
    // children of node 1 and two edges at node 2. Edge ids run from 1 to 4, so 0 and 5 miss on
    // either side. An edge position at a missing node is reported with the signature of hyperedges
    // or edges, as the node is checked there before the position.
    const std::vector<Case> cases = {
        {[&] { tree.vertexAtPosition(5); }, true,
         "quarn::vertex_t quarn::Tree::vertexAtPosition(quarn::index_t) const"},
        {[&] { tree.vertexCount(9); }, false, "std::size_t quarn::Tree::vertexCount(quarn::vertex_t) const"},
        {[&] { tree.leafNodeAtPosition(3); }, true,
         "quarn::vertex_t quarn::Tree::leafNodeAtPosition(quarn::index_t) const"},
        {[&] { tree.isLeafNode(0); }, true, "bool quarn::Tree::isLeafNode(quarn::vertex_t) const"},
        {[&] { tree.isParent(9, 1); }, true,
         "bool quarn::Tree::isParent(quarn::vertex_t, quarn::vertex_t) const"},
        {[&] { tree.childCount(9); }, true, "std::size_t quarn::Tree::childCount(quarn::vertex_t) const"},
        {[&] { tree.children(9); }, false,
         "quarn::ConstCollection<quarn::vertex_t> quarn::Tree::children(quarn::vertex_t) const"},
        {[&] { tree.child(9, 0); }, true, "bool quarn::Tree::child(quarn::vertex_t, quarn::index_t) const"},
        {[&] { tree.child(1, 3); }, true, "bool quarn::Tree::child(quarn::vertex_t, quarn::index_t) const"},
        {[&] { tree.isChild(9, 1); }, false,
         "bool quarn::Tree::isChild(quarn::vertex_t, quarn::vertex_t) const"},
        {[&] { tree.addParent(9); }, true, "quarn::vertex_t quarn::Tree::addParent(quarn::vertex_t)"},
        {[&] { empty.addParent(0); }, true, "quarn::vertex_t quarn::Tree::addParent(quarn::vertex_t)"},
        {[&] { tree.removeSubtree(9); }, false, "void quarn::Tree::removeSubtree(quarn::vertex_t)"},
        {[&] { tree.setParent(9, 1); }, true,
         "quarn::vertex_t quarn::Tree::setParent(quarn::vertex_t, quarn::vertex_t)"},
        {[&] { tree.setParent(2, 9); }, true,
         "quarn::vertex_t quarn::Tree::setParent(quarn::vertex_t, quarn::vertex_t)"},
        {[&] { tree.setParent(3, 3); }, false,
         "quarn::vertex_t quarn::Tree::setParent(quarn::vertex_t, quarn::vertex_t)"},
        {[&] { tree.edgeCount(9); }, true, "std::size_t quarn::Tree::edgeCount(quarn::vertex_t) const"},
        {[&] { tree.neighbors(9); }, false,
         "quarn::ConstCollection<quarn::vertex_t> quarn::Tree::neighbors(quarn::vertex_t) const"},
        {[&] { tree.copyNeighborsTo(out, 9); }, false,
         "void quarn::Tree::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const"},
        {[&] { tree.neighborAtPosition(9, 0); }, false,
         "quarn::vertex_t quarn::Tree::neighborAtPosition(quarn::vertex_t, quarn::index_t) const"},
        {[&] { tree.neighborAtPosition(1, 3); }, true,
         "quarn::vertex_t quarn::Tree::neighborAtPosition(quarn::vertex_t, quarn::index_t) const"},
        {[&] { tree.isolatedVertexAtPosition(0); }, true,
         "quarn::vertex_t quarn::Tree::isolatedVertexAtPosition(quarn::index_t index) const"},
        {[&] {
             // The target exists only for the call, so its contents are not checked.
             std::vector<Hyperedge> edges;
             tree.copyHyperedgesTo(edges, 9);
         },
         false, "void quarn::Tree::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const"},
        {[&] { tree.hyperedges(9); }, false,
         "quarn::ConstCollection<quarn::Hyperedge> quarn::Tree::hyperedges(quarn::vertex_t) const"},
        {[&] { tree.hyperedge(0); }, false,
         "const quarn::Hyperedge & quarn::Tree::hyperedge(quarn::id_t) const"},
        {[&] { tree.hyperedge(5); }, false,
         "const quarn::Hyperedge & quarn::Tree::hyperedge(quarn::id_t) const"},
        {[&] { tree.hyperedgeAtPosition(4); }, true,
         "const quarn::Hyperedge & quarn::Tree::hyperedgeAtPosition(quarn::index_t) const"},
        {[&] { tree.hyperedgeAtPosition(2, 2); }, true,
         "const quarn::Hyperedge & quarn::Tree::hyperedgeAtPosition(quarn::index_t, quarn::vertex_t) const"},
        {[&] { tree.hyperedgeAtPosition(0, 9); }, false,
         "quarn::ConstCollection<quarn::Hyperedge> quarn::Tree::hyperedges(quarn::vertex_t) const"},
        {[&] { tree.edges(9); }, false,
         "quarn::ConstCollection<quarn::edge_t> quarn::Tree::edges(quarn::vertex_t) const"},
        {[&] { tree.edgeAtPosition(4); }, true,
         "const quarn::edge_t & quarn::Tree::edgeAtPosition(quarn::index_t) const"},
        {[&] { tree.edgeAtPosition(2, 2); }, true,
         "const quarn::edge_t & quarn::Tree::edgeAtPosition(quarn::index_t, quarn::vertex_t) const"},
        {[&] { tree.edgeAtPosition(0, 9); }, false,
         "quarn::ConstCollection<quarn::edge_t> quarn::Tree::edges(quarn::vertex_t) const"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Some signatures occur in more than one case, and the index keeps their failures apart.
        SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].text);
        if (cases[i].outOfRange)
            expectThrowsWith<std::out_of_range>(cases[i].call, cases[i].text);
        else
            expectThrowsWith<std::logic_error>(cases[i].call, cases[i].text);
    }
    // A failed call leaves the tree as it was.
    EXPECT_EQ(tree.vertexCount(), 5u);
    EXPECT_TRUE(tree.checkInvariants());
    // The failed copyNeighborsTo must not have appended anything.
    EXPECT_TRUE(out.empty());
}

// An edge is not added by the caller but follows from a parent link, so a tree of n nodes has n -
// 1 edges, here two.
TEST(TreeTest, EdgesAreParentChildPairsNumberedInListOrder) {
    Tree tree;
    tree.insertRoot();
    tree.addChild(1);
    tree.addChild(1);
    EXPECT_EQ(tree.edgeCount(), 2u);
    std::vector<Hyperedge> hyperedges = toVector(tree.hyperedges());
    std::vector<edge_t> edges = toVector(tree.edges());
    // The loop below indexes both vectors, so the sizes have to stop the test if they are wrong.
    ASSERT_EQ(hyperedges.size(), 2u);
    ASSERT_EQ(edges.size(), 2u);
    // Compared as a set, which leaves open the order in which the two edges are listed.
    EXPECT_EQ(std::set<edge_t>(edges.begin(), edges.end()), (std::set<edge_t>{{1, 2}, {1, 3}}));
    for (std::size_t k = 0; k < 2; ++k) {
        // Ids start at 1 and positions at 0, so the edge at position k has the id k + 1. The two
        // lists and the lookups by id and by position must agree on it.
        EXPECT_EQ(hyperedges[k].id(), k + 1);
        EXPECT_EQ(hyperedges[k].elements(), (std::vector<vertex_t>{edges[k].first, edges[k].second}));
        EXPECT_EQ(tree.hyperedge(k + 1), hyperedges[k]);
        EXPECT_EQ(tree.hyperedgeAtPosition(k), hyperedges[k]);
        EXPECT_EQ(tree.edgeAtPosition(k), edges[k]);
    }
    // Asking isEdge about an unknown id gives false, whereas hyperedge throws for such an id.
    EXPECT_FALSE(tree.isEdge(quarn::id_t(0)));
    EXPECT_TRUE(tree.isEdge(quarn::id_t(2)));
    EXPECT_FALSE(tree.isEdge(quarn::id_t(3)));
    EXPECT_EQ(toVector(tree.edges(2)), (std::vector<edge_t>{{1, 2}}));
    EXPECT_EQ(toVector(tree.neighbors(1)), (std::vector<vertex_t>{2, 3}));
    EXPECT_EQ(toVector(tree.neighbors(2)), (std::vector<vertex_t>{1}));
    EXPECT_EQ(tree.edgeCount(2), 1u);

    // Stored smaller id first: only the ascending pair finds the edge.
    EXPECT_EQ(toVector(tree.associatedEdgeIds(1, 2)).size(), 1u);
    EXPECT_EQ(tree.associatedEdgeIds(2, 1).size(), 0u);
    // isEdge accepts the two nodes in either order, unlike the id lookup on the line before.
    EXPECT_TRUE(tree.isEdge(2, 1));
    EXPECT_FALSE(tree.isEdge(2, 3));
    // A node paired with itself is no edge, and neither is a list of three nodes, even if it
    // contains both ends of one.
    EXPECT_FALSE(tree.isEdge(std::vector<vertex_t>{1, 1}));
    EXPECT_FALSE(tree.isEdge(std::vector<vertex_t>{1, 2, 3}));
    EXPECT_TRUE(tree.isEdge(std::vector<vertex_t>{2, 1}));
    // A list that does not have two members finds no edge and gives an empty result, not an
    // exception.
    EXPECT_EQ(tree.associatedEdgeIds(std::vector<vertex_t>{1}).size(), 0u);
    EXPECT_EQ(toVector(tree.associatedEdgeIds(std::vector<vertex_t>{1, 3})),
              toVector(tree.associatedEdgeIds(1, 3)));

    std::vector<Hyperedge> ofThree = toVector(tree.hyperedges(3));
    ASSERT_EQ(ofThree.size(), 1u);
    // The edges of a single node keep the ids they have in the whole tree, so the id can be used
    // for a lookup there.
    EXPECT_EQ(ofThree[0], tree.hyperedge(ofThree[0].id()));
    EXPECT_EQ(tree.hyperedgeAtPosition(0, 3), ofThree[0]);

    // The argument lists positions and not ids, so {1} yields the second edge, whose id is 2.
    quarn::FilteredHyperedgeCollection filtered = tree.hyperedgesAtPositions({1});
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(*filtered.begin(), hyperedges[1]);

    // Removing a node renumbers the remaining edges from 1.
    tree.addChild(2); // 4
    // Node 4 moves up to the root, and the edges left are those from 1 to 3 and from 1 to 4. Ids
    // held from before the removal may now name another edge.
    tree.removeVertex(2);
    std::vector<Hyperedge> after = toVector(tree.hyperedges());
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].id(), 1u);
    EXPECT_EQ(after[1].id(), 2u);
}

TEST(TreeTest, NeighboursListParentAmongChildren) {
    Tree tree;
    tree.insertRoot();
    for (int i = 0; i < 8; ++i)
        tree.addChild(1); // 2..9
    // Moves node 5 below 9 and nodes 2 and 7 below 5, which gives node 5 a parent with a larger id
    // than both of its children.
    tree.setParent(5, 9);
    tree.setParent(2, 5);
    tree.setParent(7, 5);
    // Neighbours are sorted by id, so the parent 9 comes last. Edges list the parent first and
    // then the children, and within a pair the smaller id comes first, as in {2, 5}.
    EXPECT_EQ(toVector(tree.neighbors(5)), (std::vector<vertex_t>{2, 7, 9}));
    EXPECT_EQ(toVector(tree.edges(5)), (std::vector<edge_t>{{5, 9}, {2, 5}, {5, 7}}));
    EXPECT_EQ(tree.edgeAtPosition(0, 5), edge_t(5, 9));
    EXPECT_EQ(tree.edgeAtPosition(2, 5), edge_t(5, 7));
    EXPECT_EQ(tree.neighborCount(5), 3u);
    // Position 2 is the parent here but the child 7 in the edge list above, so a position from one
    // list must not be used in the other.
    EXPECT_EQ(tree.neighborAtPosition(5, 2), 9u);
    // The count and the membership test treat a missing node as one without neighbours, while
    // neighbors itself throws for it.
    EXPECT_EQ(tree.neighborCount(42), 0u);
    EXPECT_FALSE(tree.isNeighbor(42, 1));

    // The existing 9 and 8 must stay in front. The second 9 in the result is the parent, appended
    // without a check for duplicates.
    std::vector<vertex_t> out{9, 8};
    tree.copyNeighborsTo(out, 5);
    EXPECT_EQ(out, (std::vector<vertex_t>{9, 8, 2, 7, 9}));
}

// Fixes the answers at the lower end of the size range, where a general rule about edges and
// neighbours gives no clear result.
TEST(TreeTest, EmptyAndOneNodeTrees) {
    Tree empty;
    EXPECT_EQ(empty.edgeCount(), 0u);
    EXPECT_EQ(empty.hyperedges().size(), 0u);
    EXPECT_EQ(empty.edges().size(), 0u);
    EXPECT_FALSE(empty.isEdge(quarn::id_t(1)));
    // A tree without nodes does not count as connected, while a single node does.
    EXPECT_FALSE(empty.isConnected());
    EXPECT_EQ(empty.leafNodeCount(), 0u);

    Tree single;
    single.insertRoot();
    EXPECT_EQ(single.edgeCount(), 0u);
    EXPECT_TRUE(single.isConnected());
    EXPECT_TRUE(single.isConnected(1, 1));
    // Node 2 does not exist, and the answer is false and not an exception.
    EXPECT_FALSE(single.isConnected(1, 2));
    // A lone node has no neighbours but is still not reported as isolated. It counts as a leaf
    // instead, although it is also the root.
    EXPECT_EQ(single.isolatedVertexCount(), 0u);
    EXPECT_EQ(single.isolatedVertices().size(), 0u);
    EXPECT_FALSE(single.isIsolatedVertex(1));
    EXPECT_EQ(single.neighbors(1).size(), 0u);
    EXPECT_EQ(single.neighborCount(1), 0u);
    EXPECT_EQ(toVector(single.leafNodes()), (std::vector<vertex_t>{1}));

    Tree pair;
    pair.insertRoot();
    pair.addChild(1);
    EXPECT_TRUE(pair.isConnected());
}

// Edge lists are rebuilt per query; a reference handed out must survive
// later queries and stay valid until the tree changes.
TEST(TreeTest, ReferencesOutliveLaterQueries) {
    Tree tree = fixture();
    // Takes references from the different lookups before any further query runs. An edge id of 2
    // means position 1, which is why it is compared with expected[1] below.
    const Hyperedge &byId = tree.hyperedge(2);
    const Hyperedge &byPosition = tree.hyperedgeAtPosition(3);
    const Hyperedge &ofVertex = tree.hyperedgeAtPosition(1, 2);
    const edge_t &edge = tree.edgeAtPosition(1);
    const edge_t &edgeOfVertex = tree.edgeAtPosition(1, 2);
    std::vector<Hyperedge> expected = toVector(tree.hyperedges());
    // The results are dropped on purpose. These calls only cause further queries that could
    // overwrite or move the storage behind the references.
    tree.hyperedge(1);
    tree.edgeAtPosition(0);
    tree.edges();
    EXPECT_EQ(byId, expected[1]);
    EXPECT_EQ(byPosition, expected[3]);
    EXPECT_TRUE(ofVertex.containsVertex(2));
    EXPECT_EQ(edge, toVector(tree.edges())[1]);
    // Node 2 has the edge to its parent, (1, 2), at position 0 and the one to its child 5 at
    // position 1.
    EXPECT_EQ(edgeOfVertex, edge_t(2, 5));
}

// The order of the leaves is left open, so the test compares sets and checks the count on its own.
TEST(TreeTest, LeafNodesAsSet) {
    Tree tree = fixture();
    EXPECT_EQ(toSet(tree.leafNodes()), (std::set<vertex_t>{3, 4, 5}));
    EXPECT_EQ(tree.leafNodeCount(), 3u);
    // Three positions must give three different leaves. A repeated one would leave the set too
    // small.
    std::set<vertex_t> byPosition;
    for (std::size_t i = 0; i < tree.leafNodeCount(); ++i)
        byPosition.insert(tree.leafNodeAtPosition(i));
    EXPECT_EQ(byPosition, (std::set<vertex_t>{3, 4, 5}));
    EXPECT_TRUE(tree.isLeafNode(4));
    EXPECT_FALSE(tree.isLeafNode(2));
    // A collection taken earlier must keep its contents when the tree changes. Removing node 5
    // makes its parent 2 a leaf, which only the new query may show.
    quarn::ConstCollection<vertex_t> snapshot = tree.leafNodes();
    tree.removeVertex(5);
    EXPECT_EQ(toSet(snapshot), (std::set<vertex_t>{3, 4, 5}));
    EXPECT_EQ(toSet(tree.leafNodes()), (std::set<vertex_t>{2, 3, 4}));
}

// Nothing may recurse along the height: a path of a million nodes is
// built, counted, traversed, copied and removed.
TEST(TreeTest, MillionNodePath) {
    // Deep enough that one stack frame per level would be likely to exhaust the call stack.
    const std::size_t n = 1000000;
    Tree tree;
    vertex_t last = tree.insertRoot();
    // Each new node goes below the one before it, so ids grow with the depth and the node at depth
    // d has the id d + 1.
    for (std::size_t i = 1; i < n; ++i)
        last = tree.addChild(last);
    EXPECT_EQ(tree.vertexCount(), n);
    EXPECT_EQ(tree.vertexCount(1), n);
    EXPECT_EQ(tree.leafNodeCount(), 1u);

    std::size_t calls = 0;
    std::size_t deepest = 0;
    // The callback counts its calls and records the largest depth. The root has depth 0, so the
    // last of n nodes lies at n - 1.
    quarn::PostOrderTreeTraversal().traverse(tree, [&](vertex_t, vertex_t, std::size_t depth) {
        ++calls;
        deepest = std::max(deepest, depth);
    });
    EXPECT_EQ(calls, n);
    EXPECT_EQ(deepest, n - 1);
    {
        // The inner block destroys the copy at its end, so destruction of so deep a tree is
        // exercised as well as copying.
        Tree copy(tree);
        EXPECT_EQ(copy.vertexCount(2), n - 1);
    }
    // The new root gets the id n + 1 and has node 1 as its only child.
    EXPECT_EQ(tree.addParent(1), n + 1);
    // Removes n - 1 nodes in one call and leaves node 1 and the new root.
    tree.removeSubtree(2);
    EXPECT_EQ(tree.vertexCount(), 2u);
    tree.removeSubtree(tree.root());
    EXPECT_EQ(tree.vertexCount(), 0u);
    EXPECT_TRUE(tree.checkInvariants());

    // Grown upwards: the deepest node has the smallest id.
    Tree upwards;
    // Here every step puts a new root above the old one, so ids fall with the depth. Code that
    // relied on parents having smaller ids than their children would pass the first half and fail
    // here.
    vertex_t top = upwards.insertRoot();
    for (std::size_t i = 1; i < n; ++i)
        top = upwards.addParent(top);
    EXPECT_EQ(upwards.root(), n);
    EXPECT_EQ(upwards.vertexCount(n), n);
    // Takes away everything except the root. The one node left has the id n at position 0, which
    // shows that positions follow the remaining nodes and not their ids.
    upwards.removeSubtree(n - 1);
    EXPECT_EQ(upwards.vertexCount(), 1u);
    EXPECT_EQ(upwards.vertexAtPosition(0), n);
    EXPECT_TRUE(upwards.isLeafNode(n));
    EXPECT_TRUE(upwards.checkInvariants());
}
