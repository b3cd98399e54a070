/*
 * Exercises a rooted tree whose vertices and edges carry named sets of labels, and checks which
 * labels survive when the tree is changed, copied or assigned. The builder fills a five-node tree
 * with labels that count their own destruction in an int held by the test, so a dropped label can
 * be told from a moved one. The fixture runs the builder before a test body starts, while the
 * table of removals builds a new tree and counter per case. The reader helper then reports which
 * nodes kept their labels and compares the two labelings on the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CountingLabel.hpp"
#include "LabeledTree.hpp"
#include "ThrowsWith.hpp"
#include "Tree.hpp"

using quarn::LabeledTree;
using quarn::vertex_t;

namespace {

// Root 1 with children 2 and 3; node 2 with children 4 and 5. Every node is
// labelled under "a" and "b" (values 100 + id and 200 + id), edge 1 under "a".
void build(LabeledTree &tree, int &destroyed) {
    // Ids are handed out in call order from 1, so the order of these calls fixes the shape: the
    // root is 1, its children 2 and 3, and the children of 2 are 4 and 5.
    tree.insertRoot();
    tree.addChild(1);
    tree.addChild(1);
    tree.addChild(2);
    tree.addChild(2);
    for (vertex_t v = 1; v <= 5; ++v) {
        // The tree takes over the raw pointer and deletes the label on replacement or removal,
        // which raises the counter. Five nodes with two labels give ten vertex labels in all.
        tree.setVertexLabel("a", v, new CountingLabel(100 + v, destroyed));
        tree.setVertexLabel("b", v, new CountingLabel(200 + v, destroyed));
    }
    tree.setEdgeLabel("a", 1, new CountingLabel(1, destroyed));
}

// The nodes of 1..5 that still carry their labels (in both labelings or none).
std::vector<vertex_t> labelled(const LabeledTree &tree) {
    std::vector<vertex_t> result;
    for (vertex_t v = 1; v <= 5; ++v) {
        bool a = tree.isLabeledVertex("a", v);
        // A non-fatal check is needed here because the fatal assertions of the test library work
        // in void functions only.
        EXPECT_EQ(a, tree.isLabeledVertex("b", v)) << "vertex " << v;
        if (a)
            result.push_back(v);
    }
    return result;
}

class LabeledTreeTest : public ::testing::Test {
protected:
    void SetUp() override { build(tree, destroyed); }

    // The counter is declared before the tree because members die in reverse order: labels still
    // held by the tree can then report to a living int.
    int destroyed = 0;
    LabeledTree tree;
};

} // namespace

TEST_F(LabeledTreeTest, RemovalsDropTheLabelsOfRemovedNodes) {
    struct Case {
        std::string name;
        std::function<void(LabeledTree &)> remove;
        // Ids expected to keep their labels, in ascending order because the reader walks from 1 to
        // 5.
        std::vector<vertex_t> kept;
    };
    // Removing node 2 alone leaves its children 4 and 5 labelled, while removing its subtree takes
    // them too. Removing child 4 of node 1 changes nothing, since 4 hangs below 2.
    const std::vector<Case> cases = {
        {"removeVertex(2)", [](LabeledTree &t) { t.removeVertex(2); }, {1, 3, 4, 5}},
        {"removeChild(1, 2)", [](LabeledTree &t) { t.removeChild(1, 2); }, {1, 3, 4, 5}},
        {"removeChild(1, 4)", [](LabeledTree &t) { t.removeChild(1, 4); }, {1, 2, 3, 4, 5}},
        {"removeVertex(1)", [](LabeledTree &t) { t.removeVertex(1); }, {2, 3, 4, 5}},
        {"removeSubtree(2)", [](LabeledTree &t) { t.removeSubtree(2); }, {1, 3}},
        {"removeSubtree(1)", [](LabeledTree &t) { t.removeSubtree(1); }, {}},
        {"removeRoot()", [](LabeledTree &t) { t.removeRoot(); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // As in the fixture, the counter has to outlive the tree declared after it.
        int destroyedHere = 0;
        LabeledTree fresh;
        build(fresh, destroyedHere);
        c.remove(fresh);
        EXPECT_EQ(labelled(fresh), c.kept);
        // A removed node gives up one label per labeling. Removing the subtree of 2 keeps {1, 3},
        // so 2 * (5 - 2) = 6 labels must have died.
        EXPECT_EQ(destroyedHere, static_cast<int>(2 * (5 - c.kept.size())));
        for (vertex_t v : c.kept)
            EXPECT_EQ(countingValue(fresh.vertexLabel("a", v)), static_cast<int>(100 + v));
        EXPECT_TRUE(fresh.isLabeledEdge("a", 1)); // edge labels stay under their ids
        // A labeling stays registered even when its last vertex label is gone, as after removing
        // the root.
        EXPECT_EQ(fresh.labelCount(), 2u);
    }
}

// Ids restart at 1 after the tree was emptied: the new node 1 must not
// inherit the bag of the old node 1.
TEST_F(LabeledTreeTest, NewRootAfterEmptyingHasNoLabels) {
    tree.removeRoot();
    // Five nodes with two labels each make 10; the edge label is not among them because it
    // outlives the nodes.
    EXPECT_EQ(destroyed, 10);
    EXPECT_EQ(tree.insertRoot(), 1u);
    EXPECT_FALSE(tree.isLabeledVertex("a", 1));
    EXPECT_EQ(tree.addChild(1), 2u);
    EXPECT_FALSE(tree.isLabeledVertex("b", 2));

    // A label stored ahead for an id that is no node yet is kept.
    tree.setVertexLabel("a", 7, new CountingLabel(7, destroyed));
    // The tree holds nodes 1 and 2 at this point, so emptying it must not touch the label kept
    // under 7.
    tree.removeRoot();
    EXPECT_TRUE(tree.isLabeledVertex("a", 7));
}

TEST_F(LabeledTreeTest, LabelOperations) {
    LabeledTree empty;
    EXPECT_EQ(empty.labelCount(), 0u);
    EXPECT_FALSE(empty.isLabeledVertex("Bag", 1));
    // Removing from an unknown labeling is a quiet no-op, whereas setting a label creates the
    // labeling, which brings the count to 1.
    empty.removeVertexLabel("Bag", 1);
    empty.setVertexLabel("Bag", 1, new CountingLabel(5, destroyed)); // 1 is no node
    EXPECT_EQ(empty.labelCount(), 1u);
    EXPECT_TRUE(empty.isLabeledVertex("Bag", 1));

    // This form swaps in all labelings, so node 1 holds 102 and 202. The named swap below then
    // turns back "a" alone, leaving 101 and 202 on node 1.
    tree.swapVertexLabels(1, 2);
    EXPECT_EQ(countingValue(tree.vertexLabel("a", 1)), 102);
    EXPECT_EQ(countingValue(tree.vertexLabel("b", 2)), 201);
    tree.swapVertexLabel("a", 1, 2);
    EXPECT_EQ(countingValue(tree.vertexLabel("a", 1)), 101);
    EXPECT_EQ(countingValue(tree.vertexLabel("b", 1)), 202);

    // A transfer hands ownership to the caller without destroying the label, so it has to be held
    // in a smart pointer. The counter is still 0 before the replacement further down.
    std::unique_ptr<quarn::ILabel> taken(tree.transferVertexLabel("a", 3));
    EXPECT_EQ(countingValue(*taken), 103);
    EXPECT_FALSE(tree.isLabeledVertex("a", 3));
    EXPECT_TRUE(tree.isLabeledVertex("b", 3));

    // Replacing deletes the old label 104, and the removal that follows deletes its successor,
    // hence counts of 1 and then 2.
    tree.setVertexLabel("a", 4, new CountingLabel(7, destroyed));
    EXPECT_EQ(destroyed, 1);
    tree.removeVertexLabel("a", 4);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(tree.labelNameAtPosition(1), "b");
}

TEST_F(LabeledTreeTest, RejectsUnknownLabelings) {
    // The expected text is the signature of the function that throws, so these checks also pin
    // down the layer that notices the error. Swaps and transfers report an unknown name
    // themselves, while a plain label lookup passes on the error of the labeling collection.
    expectThrowsWith<std::logic_error>(
        [&] { tree.swapVertexLabel("x", 1, 2); },
        "void quarn::LabeledTree::swapVertexLabel(const std::string &, quarn::vertex_t, quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { tree.swapEdgeLabel("x", 1, 2); },
        "void quarn::LabeledTree::swapEdgeLabel(const std::string &, quarn::id_t, quarn::id_t)");
    expectThrowsWith<std::logic_error>(
        [&] { tree.transferVertexLabel("x", 1); },
        "quarn::ILabel * quarn::LabeledTree::transferVertexLabel(const std::string &, quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { tree.transferEdgeLabel("x", 1); },
        "quarn::ILabel * quarn::LabeledTree::transferEdgeLabel(const std::string &, quarn::id_t)");
    expectThrowsWith<std::logic_error>(
        [&] { tree.vertexLabel("x", 1); },
        "quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &)");
    expectThrowsWith<std::logic_error>(
        [&] { tree.transferVertexLabel("a", 9); },
        "quarn::ILabel * quarn::GraphLabeling::transferVertexLabel(quarn::vertex_t)");
    // The name is known here and the vertex is not, which gives the more specific exception type.
    EXPECT_THROW(tree.vertexLabel("a", 9), std::out_of_range);
    EXPECT_EQ(destroyed, 0);
}

TEST_F(LabeledTreeTest, CopiesAndAssignments) {
    std::unique_ptr<LabeledTree> copy(tree.clone());
    // Replacing a label in the clone must leave 101 in the source, which holds only if the labels
    // were cloned and not shared.
    copy->setVertexLabel("a", 1, new CountingLabel(999, destroyed));
    EXPECT_EQ(countingValue(tree.vertexLabel("a", 1)), 101);
    EXPECT_NE(&copy->vertexLabel("b", 1), &tree.vertexLabel("b", 1));

    LabeledTree fromLabeled;
    // The cast selects the assignment that takes labels along. The one for the plain tree
    // interface, used below, copies the structure and drops even the labelings the target had
    // before.
    fromLabeled = static_cast<const quarn::ILabeledTree &>(tree);
    EXPECT_EQ(fromLabeled.vertexCount(), 5u);
    EXPECT_EQ(countingValue(fromLabeled.vertexLabel("b", 5)), 205);

    LabeledTree fromPlain(tree);
    fromPlain = static_cast<const quarn::ITree &>(tree);
    EXPECT_EQ(fromPlain.vertexCount(), 5u);
    EXPECT_EQ(fromPlain.labelCount(), 0u);

    quarn::Tree plain(static_cast<const quarn::ITree &>(tree));
    LabeledTree unlabeled(static_cast<const quarn::ITree &>(plain));
    EXPECT_EQ(unlabeled.labelCount(), 0u);
    LabeledTree labeled(static_cast<const quarn::ILabeledTree &>(tree));
    EXPECT_EQ(labeled.labelCount(), 2u);

    // The counter is sampled because earlier steps may have destroyed labels already; the
    // self-assignments must add nothing to it.
    int before = destroyed;
    tree = static_cast<const quarn::ILabeledTree &>(tree);
    // Assigning from a plain tree normally clears the labels, so this overload has to notice that
    // source and target are the same object.
    tree = static_cast<const quarn::ITree &>(tree);
    tree = tree;
    EXPECT_EQ(destroyed, before);
    EXPECT_EQ(labelled(tree), (std::vector<vertex_t>{1, 2, 3, 4, 5}));
}
