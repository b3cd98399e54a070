/*
 * Tests the operations that put a node with an empty bag above the root and below the leaves.
 * Small trees are built by hand, changed, and mostly compared as describe() text, where new nodes
 * appear with the next free ids and so show the order of insertion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AddEmptyLeavesOperation.hpp"
#include "AddEmptyRootOperation.hpp"
#include "DecompositionShapes.hpp"
#include "ThrowsWith.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

TEST(EmptyEndsOperationTest, SingleNodeGetsRootThenLeaf) {
    auto tree = makeTree({{0, {1, 2}}});
    AddEmptyRootOperation().apply(*tree);
    AddEmptyLeavesOperation().apply(*tree);
    // The root operation ran first and created 2 above 1; the leaf operation then hung 3 below 1.
    EXPECT_EQ("1<2{1,2} 2<0{} 3<1{} ", describe(*tree));
    EXPECT_EQ(2u, tree->root());
    // The new ends carry no bag or hyperedge label, yet asking for their hyperedges still gives an
    // empty collection.
    EXPECT_FALSE(tree->isLabeledVertex(TreeDecomposition::BAG_LABEL, 2));
    EXPECT_FALSE(tree->isLabeledVertex(TreeDecomposition::INDUCED_EDGES_LABEL, 3));
    EXPECT_EQ(0u, tree->inducedHyperedges(3).size());
}

TEST(EmptyEndsOperationTest, EmptyEndsAreLeftAloneAndOperationsAreIdempotent) {
    // Root 1 and leaf 3 are empty already. Only leaf 4 with bag {2} needs a child, which becomes
    // 5.
    auto tree = makeTree({{0, {}}, {1, {1}}, {1, {}}, {2, {2}}});
    const std::string before = describe(*tree);
    AddEmptyRootOperation().apply(*tree);
    EXPECT_EQ(before, describe(*tree));
    AddEmptyLeavesOperation().apply(*tree);
    EXPECT_EQ(before + "5<4{} ", describe(*tree));
    AddEmptyLeavesOperation().apply(*tree);
    AddEmptyRootOperation().apply(*tree);
    EXPECT_EQ(before + "5<4{} ", describe(*tree));
}

TEST(EmptyEndsOperationTest, NewLeavesFollowTheLeafListOrderAndAreLabelled) {
    auto tree = makeTree({{0, {1}}, {1, {1, 2}}, {1, {1, 3}}, {1, {1, 4}}});
    // Saved beforehand, because afterwards the old leaves have children.
    ConstCollection<vertex_t> leafCollection = tree->leafNodes();
    std::vector<vertex_t> leaves(leafCollection.begin(), leafCollection.end());
    shapes::SizeLabeling labeling;
    AddEmptyLeavesOperation().apply(*tree, {&labeling});
    ASSERT_EQ(7u, tree->vertexCount());
    for (std::size_t i = 0; i < leaves.size(); ++i)
        EXPECT_EQ(leaves[i], tree->parent(static_cast<vertex_t>(5 + i)));
    // Only the new nodes are labelled; they have no bag and no other label.
    EXPECT_EQ((std::map<vertex_t, int>{{5, 0}, {6, 0}, {7, 0}}), shapes::sizeLabels(*tree));
}

TEST(EmptyEndsOperationTest, EmptyDecomposition) {
    TreeDecomposition tree;
    AddEmptyLeavesOperation().apply(tree);
    EXPECT_EQ(0u, tree.vertexCount());
    // Without a root the operation fails while asking for a bag size, before it inserts a node.
    expectThrowsWith<std::logic_error>([&] { AddEmptyRootOperation().apply(tree); },
                                       "std::size_t quarn::TreeDecomposition::bagSize(quarn::vertex_t) const");
    EXPECT_EQ(0u, tree.vertexCount());
}

TEST(EmptyEndsOperationTest, ShortFormEqualsEmptyListAndClonesAct) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        std::unique_ptr<ITreeDecompositionManipulationOperation> operation;
        if (kind == 0)
            operation.reset(new AddEmptyRootOperation());
        else
            operation.reset(new AddEmptyLeavesOperation());
        std::unique_ptr<ITreeDecompositionManipulationOperation> copy(operation->clone());
        auto first = makeTree({{0, {1}}, {1, {1, 2}}, {1, {3}}});
        auto second = makeTree({{0, {1}}, {1, {1, 2}}, {1, {3}}});
        operation->apply(*first);
        // The original uses the short form and the clone an explicit empty list, so one comparison
        // covers both.
        copy->apply(*second, {});
        EXPECT_EQ(describe(*first), describe(*second));
        EXPECT_NE(nullptr, dynamic_cast<IPathDecompositionManipulationOperation *>(copy.get()));
    }
}
