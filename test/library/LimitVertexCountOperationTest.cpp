/*
 * Checks two operations that limit how many vertices a tree decomposition node forgets or
 * introduces, by putting a chain of nodes with intermediate bags between a node and its child.
 * Most tests build a small tree, apply an operation in place and compare the whole shape as text,
 * including the ids of the new nodes. Others follow the induced edges and labels that the chain
 * nodes receive. The rest cover what is refused, namely zero limits and nodes with several
 * children that would need splitting, and that clones keep their settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DecompositionShapes.hpp"
#include "LimitMaximumForgottenVertexCountOperation.hpp"
#include "LimitMaximumIntroducedVertexCountOperation.hpp"
#include "ThrowsWith.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

TEST(LimitVertexCountOperationTest, ForgottenChainsTakeLargestIdsFirst) {
    struct Case {
        std::size_t limit;
        std::vector<vertex_t> childBag;
        std::string shape;
    };
    // In the first case the root forgets 3, 5 and 8 with limit 1: new node 3 drops 8, node 4 drops
    // 5 and the root drops 3. When the numbers do not divide evenly, the short step is left to the
    // root, as in the third case, where it forgets just 2. The last case is within its limit and
    // gains no node.
    const std::vector<Case> cases = {
        {1, {1, 3, 5, 8}, "1<0{1} 2<3{1,3,5,8} 3<4{1,3,5} 4<1{1,3} "},
        {2, {1, 2, 3, 4, 5}, "1<0{1} 2<3{1,2,3,4,5} 3<1{1,2,3} "},
        {2, {1, 2, 3, 4, 5, 6}, "1<0{1} 2<3{1,2,3,4,5,6} 3<4{1,2,3,4} 4<1{1,2} "},
        {3, {1, 2, 3, 4}, "1<0{1} 2<1{1,2,3,4} "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        auto tree = makeTree({{0, {1}}, {1, c.childBag}});
        LimitMaximumForgottenVertexCountOperation(c.limit).apply(*tree);
        std::string shape = describe(*tree);
        EXPECT_EQ(c.shape, shape);
        // Forgotten vertices are counted at the parent, as those in a child bag but not in its
        // own.
        for (vertex_t node : tree->vertices())
            EXPECT_LE(tree->forgottenVertexCount(node), c.limit);
    }
}

TEST(LimitVertexCountOperationTest, ForgottenChainKeepsChildEdgesInsideBags) {
    auto tree = makeTree({{0, {}}, {1, {3, 5, 8}}});
    // Edges leave the chain along with their vertices: edge 2 goes with vertex 8, edge 1 with
    // vertex 5, and edge 3 stays as long as vertex 3 does.
    auto edges = std::make_shared<std::vector<Hyperedge>>(std::vector<Hyperedge>{
        Hyperedge(1, 3, 5), Hyperedge(2, 5, 8), Hyperedge(3, std::vector<vertex_t>{3})});
    shapes::induceEdges(*tree, edges);
    shapes::SizeLabeling labeling;
    LimitMaximumForgottenVertexCountOperation(1).apply(*tree, {&labeling});
    EXPECT_EQ("1<0{} 2<3{3,5,8} 3<4{3,5} 4<1{3} ", describe(*tree));
    EXPECT_EQ((std::vector<id_t>{1, 3}), shapes::inducedIds(*tree, 3));
    EXPECT_EQ((std::vector<id_t>{3}), shapes::inducedIds(*tree, 4));
    // The two new nodes get labels, and the nodes that existed before are not labelled.
    EXPECT_EQ((std::map<vertex_t, int>{{3, 22}, {4, 21}}), shapes::sizeLabels(*tree));
}

TEST(LimitVertexCountOperationTest, IntroducedChainsAddSmallestIdsFirst) {
    struct Case {
        std::size_t limit;
        // Whether the limit also applies to leaves, whose whole bag counts as introduced.
        bool leaves;
        std::vector<shapes::NodeSpec> nodes;
        std::string shape;
    };
    // The short step comes first here, next to the child: introducing 2 to 6 with limit 2 adds 2,
    // then 3 and 4, and leaves 5 and 6 to the root. With the flag set, the leaf {1,2,3,4,5} grows
    // a chain below it that starts from {1}.
    const std::vector<Case> cases = {
        {1, false, {{0, {1, 2, 6, 9}}, {1, {1}}}, "1<0{1,2,6,9} 2<3{1} 3<4{1,2} 4<1{1,2,6} "},
        {2, false, {{0, {1, 2, 3, 4, 5, 6}}, {1, {1}}}, "1<0{1,2,3,4,5,6} 2<3{1} 3<4{1,2} 4<1{1,2,3,4} "},
        {1, false, {{0, {4, 7}}}, "1<0{4,7} "},
        {1, true, {{0, {4, 7}}}, "1<0{4,7} 2<1{4} "},
        {2, true, {{0, {1, 2, 3, 4, 5}}}, "1<0{1,2,3,4,5} 2<3{1} 3<1{1,2,3} "},
        {2, false, {{0, {1, 2, 3}}, {1, {1}}}, "1<0{1,2,3} 2<1{1} "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        auto tree = makeTree(c.nodes);
        LimitMaximumIntroducedVertexCountOperation(c.limit, c.leaves).apply(*tree);
        EXPECT_EQ(c.shape, describe(*tree));
        for (vertex_t node : tree->vertices()) {
            // Without the flag a leaf may exceed the limit, so it is exempt from this check.
            if (c.leaves || !tree->isLeafNode(node)) {
                EXPECT_LE(tree->introducedVertexCount(node), c.limit);
            }
            // The chain bags grow from child to parent, so nothing may be forgotten along the way.
            EXPECT_EQ(0u, tree->forgottenVertexCount(node));
        }
    }
}

TEST(LimitVertexCountOperationTest, IntroducedChainUsesNodeEdges) {
    auto tree = makeTree({{0, {1, 2, 6}}, {1, {1}}});
    // New node 3 has bag {1, 2}, which holds edge 1 only, since the other two need vertex 6. The
    // child's bag {1} contains none of these edges, so they must come from the node above the
    // chain.
    auto edges = std::make_shared<std::vector<Hyperedge>>(
        std::vector<Hyperedge>{Hyperedge(1, 1, 2), Hyperedge(2, 2, 6), Hyperedge(3, 1, 6)});
    shapes::induceEdges(*tree, edges);
    shapes::SizeLabeling labeling;
    LimitMaximumIntroducedVertexCountOperation(1).apply(*tree, {&labeling});
    EXPECT_EQ("1<0{1,2,6} 2<3{1} 3<1{1,2} ", describe(*tree));
    EXPECT_EQ((std::vector<id_t>{1}), shapes::inducedIds(*tree, 3));
    EXPECT_EQ((std::map<vertex_t, int>{{3, 22}}), shapes::sizeLabels(*tree));
}

TEST(LimitVertexCountOperationTest, JoinNodesToSplitAreRefused) {
    // The root forgets 2, 3 and 4 across two children with limit 1. The operation refuses to split
    // such a node, and the counterpart below refuses one that introduces 2 and 3.
    auto forgets = makeTree({{0, {1}}, {1, {1, 2, 3}}, {1, {1, 4}}});
    expectThrowsWith<std::logic_error>(
        [&] { LimitMaximumForgottenVertexCountOperation(1).apply(*forgets); },
        "void quarn::LimitMaximumForgottenVertexCountOperation::apply(quarn::IMutableTreeDecomposition &) const");
    auto introduces = makeTree({{0, {1, 2, 3}}, {1, {1}}, {1, {1}}});
    expectThrowsWith<std::logic_error>(
        [&] { LimitMaximumIntroducedVertexCountOperation(1).apply(*introduces); },
        "void quarn::LimitMaximumIntroducedVertexCountOperation::apply(quarn::IMutableTreeDecomposition &) const");
}

TEST(LimitVertexCountOperationTest, ZeroLimitsAreRefusedAndClonesKeepSettings) {
    expectThrowsWith<std::invalid_argument>(
        [] { LimitMaximumForgottenVertexCountOperation operation(0); },
        "quarn::LimitMaximumForgottenVertexCountOperation::LimitMaximumForgottenVertexCountOperation(std::size_t)");
    expectThrowsWith<std::invalid_argument>(
        [] { LimitMaximumIntroducedVertexCountOperation operation(0); },
        "quarn::LimitMaximumIntroducedVertexCountOperation::LimitMaximumIntroducedVertexCountOperation(std::size_t)");
    // The constructor with the flag is checked separately because its message names its own
    // signature.
    expectThrowsWith<std::invalid_argument>([] { LimitMaximumIntroducedVertexCountOperation operation(0, true); },
                                            "quarn::LimitMaximumIntroducedVertexCountOperation::"
                                            "LimitMaximumIntroducedVertexCountOperation(std::size_t, bool)");
    std::unique_ptr<ITreeDecompositionManipulationOperation> introduced(
        LimitMaximumIntroducedVertexCountOperation(2, true).clone());
    // A clone that lost the flag would leave this single leaf alone, and one that lost the limit
    // would build a chain of different length.
    auto tree = makeTree({{0, {1, 2, 3, 4, 5}}});
    introduced->apply(*tree);
    EXPECT_EQ("1<0{1,2,3,4,5} 2<3{1} 3<1{1,2,3} ", describe(*tree));
    std::unique_ptr<ITreeDecompositionManipulationOperation> forgotten(
        LimitMaximumForgottenVertexCountOperation(2).clone());
    auto other = makeTree({{0, {1}}, {1, {1, 2, 3, 4, 5}}});
    forgotten->apply(*other);
    EXPECT_EQ("1<0{1} 2<3{1,2,3,4,5} 3<1{1,2,3} ", describe(*other));
}
