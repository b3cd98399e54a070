/*
 * Checks an operation that limits the number of children per node in a tree decomposition by
 * moving surplus children below a chain of new nodes that repeat the bag of the split node. Test
 * trees are stars with one root and many leaves, built by a helper. Small cases compare the whole
 * shape as text, and larger ones check the limit, the copied contents and the labels of the new
 * nodes. Each run applies the operation in place and then reads the same tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DecompositionShapes.hpp"
#include "LimitChildCountOperation.hpp"
#include "ThrowsWith.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

namespace {

// A node is given as its parent and its bag, with parent 0 for the root. The leaves get ids 2 to
// children + 1 and bags {1, 3}, {1, 4} and so on, so they share vertex 1 with the root bag {1, 2}.
std::unique_ptr<TreeDecomposition> star(vertex_t children) {
    std::vector<shapes::NodeSpec> specs{{0, {1, 2}}};
    for (vertex_t i = 0; i < children; ++i)
        specs.push_back({1, {1, i + 3}});
    return makeTree(specs);
}

std::vector<vertex_t> childrenOf(const ITreeDecomposition &tree, vertex_t node) {
    ConstCollection<vertex_t> children = tree.children(node);
    return std::vector<vertex_t>(children.begin(), children.end());
}

} // namespace

TEST(LimitChildCountOperationTest, ChainsForSmallLimits) {
    struct Case {
        std::size_t limit;
        vertex_t children;
        std::string shape;
    };
    // The text lists each node with its parent and bag. With limit 3 and five children, new node 7
    // takes child 2, node 8 takes 3, 4 and 7, and the root keeps 5, 6 and 8. The last case meets
    // its limit exactly and stays unchanged.
    const std::vector<Case> cases = {
        // 5 below 1 with child 2; 6 between 1 and 5 with 3; 1 keeps 4 and 6.
        {2, 3, "1<0{1,2} 2<5{1,3} 3<6{1,4} 4<1{1,5} 5<6{1,2} 6<1{1,2} "},
        {2, 4, "1<0{1,2} 2<6{1,3} 3<7{1,4} 4<8{1,5} 5<1{1,6} 6<7{1,2} 7<8{1,2} 8<1{1,2} "},
        {3, 5, "1<0{1,2} 2<7{1,3} 3<8{1,4} 4<8{1,5} 5<1{1,6} 6<1{1,7} 7<8{1,2} 8<1{1,2} "},
        {3, 3, "1<0{1,2} 2<1{1,3} 3<1{1,4} 4<1{1,5} "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.children);
        auto tree = star(c.children);
        LimitChildCountOperation(c.limit).apply(*tree);
        EXPECT_EQ(c.shape, describe(*tree));
        EXPECT_TRUE(tree->checkInvariants());
    }
}

TEST(LimitChildCountOperationTest, EveryNodeWithinLimitAndChainCopiesJoinNode) {
    for (std::size_t limit : {2u, 3u, 5u}) {
        for (vertex_t children : {6u, 7u, 12u, 13u}) {
            SCOPED_TRACE(testing::Message() << limit << " " << children);
            auto tree = star(children);
            // The first edge fits the root bag {1, 2} and so must show up in the chain nodes as
            // well. The second needs vertex 3 and belongs to node 2 alone.
            auto edges = std::make_shared<std::vector<Hyperedge>>(
                std::vector<Hyperedge>{Hyperedge(1, std::vector<vertex_t>{1, 2}), Hyperedge(2, 1, 3)});
            shapes::induceEdges(*tree, edges);
            shapes::SizeLabeling labeling;
            LimitChildCountOperation(limit).apply(*tree, {&labeling});
            std::map<vertex_t, int> labels = shapes::sizeLabels(*tree);
            // Labels are expected for new nodes only, so the star's own children + 1 nodes are
            // subtracted.
            EXPECT_EQ(tree->vertexCount() - children - 1, labels.size());
            for (vertex_t node : tree->vertices()) {
                EXPECT_LE(tree->childCount(node), limit);
                // Ids above children + 1 were created by the operation and identify the chain
                // nodes.
                if (node > children + 1) {
                    EXPECT_EQ((std::vector<vertex_t>{1, 2}), tree->bagContentVector(node));
                    EXPECT_EQ((std::vector<id_t>{1}), shapes::inducedIds(*tree, node));
                    EXPECT_EQ(22, labels[node]);
                }
            }
            // The root ends up exactly full: limit - 1 of its old children and the top of the
            // chain.
            EXPECT_EQ(limit, tree->childCount(1));
            EXPECT_EQ("", shapes::checkDecomposition(*tree, {{1, 2}, {1, 3}}));
        }
    }
}

TEST(LimitChildCountOperationTest, ManyChildrenInLinearTime) {
    const vertex_t children = 100000;
    auto tree = star(children);
    LimitChildCountOperation(2).apply(*tree);
    // With limit 2 the root keeps one child and children - 1 chain nodes are added, so the total
    // is 1 + 100000 + 99999 = 200000. The highest id is the top of the chain, and the first new
    // node, children + 2, holds node 2 alone.
    EXPECT_EQ(2 * children, tree->vertexCount());
    EXPECT_EQ((std::vector<vertex_t>{children + 1, 2 * children}), childrenOf(*tree, 1));
    EXPECT_EQ((std::vector<vertex_t>{2}), childrenOf(*tree, children + 2));
    EXPECT_TRUE(tree->checkInvariants());
}

TEST(LimitChildCountOperationTest, RefusesLimitsBelowTwo) {
    // A chain node needs room for a child and for the next chain node, so a limit below two could
    // not reduce anything.
    for (std::size_t limit : {0u, 1u}) {
        expectThrowsWith<std::invalid_argument>(
            [&] { LimitChildCountOperation operation(limit); },
            "quarn::LimitChildCountOperation::LimitChildCountOperation(std::size_t)");
    }
    // The clone must carry the limit, which nine children on limit 3 make visible in the resulting
    // shape.
    std::unique_ptr<ITreeDecompositionManipulationOperation> copy(LimitChildCountOperation(3).clone());
    auto first = star(9);
    auto second = star(9);
    LimitChildCountOperation(3).apply(*first);
    copy->apply(*second);
    EXPECT_EQ(describe(*first), describe(*second));
}
