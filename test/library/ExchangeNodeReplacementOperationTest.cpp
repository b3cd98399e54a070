/*
 * Checks how a tree decomposition node that both introduces and forgets vertices is split by
 * placing new nodes between it and its children. Small trees are built from parent and bag pairs,
 * the operation is applied, and the outcome is compared as text in the form node<parent{bag}.
 * Random decompositions then check the general rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DecompositionShapes.hpp"
#include "ExchangeNodeReplacementOperation.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

TEST(ExchangeNodeReplacementOperationTest, SplitsEachChildOnItsOwn) {
    // 1 forgets 4 and 5 and introduces 1.
    auto tree = makeTree({{0, {1, 2, 3}}, {1, {2, 3, 4}}, {1, {2, 5}}});
    auto edges = std::make_shared<std::vector<Hyperedge>>(std::vector<Hyperedge>{
        Hyperedge(1, 2, 3), Hyperedge(2, std::vector<vertex_t>{1, 2, 3}), Hyperedge(3, std::vector<vertex_t>{2})});
    shapes::induceEdges(*tree, edges);
    shapes::SizeLabeling labeling;
    ExchangeNodeReplacementOperation().apply(*tree, {&labeling});
    // Nodes 4 and 5 are new. Each holds what node 1 shares with the child below it: {1,2,3} and
    // {2,3,4} give {2,3}, while {1,2,3} and {2,5} give {2}.
    EXPECT_EQ("1<0{1,2,3} 2<4{2,3,4} 3<5{2,5} 4<1{2,3} 5<1{2} ", describe(*tree));
    // Bag {2,3} covers hyperedges 1 and 3, but not hyperedge 2, which also needs vertex 1.
    EXPECT_EQ((std::vector<id_t>{1, 3}), shapes::inducedIds(*tree, 4));
    EXPECT_EQ((std::vector<id_t>{3}), shapes::inducedIds(*tree, 5));
    EXPECT_EQ((std::vector<id_t>{1, 2, 3}), shapes::inducedIds(*tree, 1));
    // The labels sit on the new nodes alone; nodes 1 to 3 existed before the call and stay
    // unlabeled.
    EXPECT_EQ((std::map<vertex_t, int>{{4, 22}, {5, 21}}), shapes::sizeLabels(*tree));
    EXPECT_FALSE(tree->isForgetNode(1));
    EXPECT_EQ(1u, tree->introducedVertexCount(1));
    ConstCollection<vertex_t> forgotten = tree->forgottenVertices(4);
    EXPECT_EQ((std::vector<vertex_t>{4}), std::vector<vertex_t>(forgotten.begin(), forgotten.end()));
}

TEST(ExchangeNodeReplacementOperationTest, ChildInsideTheBagGetsCopyWhenNodeExchanges) {
    // 1 introduces 3 and forgets 4; child 2 holds part of its bag and forgets nothing.
    auto tree = makeTree({{0, {1, 2, 3}}, {1, {1, 2}}, {1, {1, 4}}});
    ExchangeNodeReplacementOperation().apply(*tree);
    // Node 4 repeats the bag of child 2, because the split is decided for the exchange node and
    // not for each child.
    EXPECT_EQ("1<0{1,2,3} 2<4{1,2} 3<5{1,4} 4<1{1,2} 5<1{1} ", describe(*tree));
}

TEST(ExchangeNodeReplacementOperationTest, OnlyExchangeNodesChange) {
    // Introduce only, forget only, a single node.
    for (auto specs : std::vector<std::vector<shapes::NodeSpec>>{
             {{0, {1, 2}}, {1, {1}}}, {{0, {1}}, {1, {1, 2}}}, {{0, {1, 2}}}, {{0, {}}, {1, {1}}}}) {
        auto tree = makeTree(specs);
        std::string before = describe(*tree);
        ExchangeNodeReplacementOperation().apply(*tree);
        EXPECT_EQ(before, describe(*tree));
    }
}

TEST(ExchangeNodeReplacementOperationTest, RandomDecompositionsStayValidWithoutExchangeNodes) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        shapes::RandomDecomposition random = shapes::randomDecomposition(seed, 30, 25);
        // New nodes are numbered above this count, as 4 and 5 are in the first test. Their bags
        // are subsets of the child's bag, so they introduce nothing and the loop below can stop
        // here.
        std::size_t before = random.tree->vertexCount();
        std::unique_ptr<ITreeDecompositionManipulationOperation> operation(
            ExchangeNodeReplacementOperation().clone());
        operation->apply(*random.tree);
        EXPECT_EQ("", shapes::checkDecomposition(*random.tree, random.hyperedges));
        for (vertex_t node = 1; node <= before; ++node)
            EXPECT_FALSE(random.tree->isForgetNode(node) && random.tree->isIntroduceNode(node)) << node;
    }
}
