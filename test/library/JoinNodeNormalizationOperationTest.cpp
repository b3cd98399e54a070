/*
 * Builds small tree decompositions, applies JoinNodeNormalizationOperation in place and compares
 * the printed shape. In the specifications each entry is a parent and a bag, nodes are numbered
 * from 1 in the order listed, and parent 0 marks the root. The printed form reads
 * node<parent{bag}. New nodes take the next free numbers, so the expected strings also fix the
 * order in which the operation creates them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DecompositionShapes.hpp"
#include "JoinNodeNormalizationOperation.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

// Child 2 has the same bag as join node 1 and stays where it is. Child 3 differs, so node 4 is put
// between them with the bag {1,2} and the induced edges of node 1.
TEST(JoinNodeNormalizationOperationTest, DifferingChildGetsCopyOfJoinNode) {
    auto tree = makeTree({{0, {1, 2}}, {1, {1, 2}}, {1, {2, 3}}});
    auto edges = std::make_shared<std::vector<Hyperedge>>(
        std::vector<Hyperedge>{Hyperedge(1, std::vector<vertex_t>{1, 2}), Hyperedge(2, std::vector<vertex_t>{2})});
    shapes::induceEdges(*tree, edges);
    shapes::SizeLabeling labeling;
    JoinNodeNormalizationOperation().apply(*tree, {&labeling});
    EXPECT_EQ("1<0{1,2} 2<1{1,2} 3<4{2,3} 4<1{1,2} ", describe(*tree));
    EXPECT_EQ((std::vector<id_t>{1, 2}), shapes::inducedIds(*tree, 4));
    // "Bag" and "Induced Edges" were set before the label.
    EXPECT_EQ((std::map<vertex_t, int>{{4, 22}}), shapes::sizeLabels(*tree));
}

// Node 2 is the join node and its children already match. With the flag it gets a new parent, node
// 5, holding a copy of its bag; without it the tree is unchanged.
TEST(JoinNodeNormalizationOperationTest, ParentOfJoinNodeOnlyWithFlag) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        auto tree = makeTree({{0, {1, 2}}, {1, {1}}, {2, {1}}, {2, {1}}});
        JoinNodeNormalizationOperation(flag).apply(*tree);
        EXPECT_EQ(flag ? "1<0{1,2} 2<5{1} 3<2{1} 4<2{1} 5<1{1} " : "1<0{1,2} 2<1{1} 3<2{1} 4<2{1} ",
                  describe(*tree));
    }
}

TEST(JoinNodeNormalizationOperationTest, IdsFollowJoinNodesThenChildren) {
    // Join nodes 1 and 3; the root gets no parent even with the flag.
    auto tree = makeTree({{0, {1}}, {1, {1, 2}}, {1, {3}}, {3, {3, 4}}, {3, {5}}, {3, {3}}});
    // Join node 1 creates 7 and 8 above its children 2 and 3. Join node 3 then creates its own
    // parent 9, which lands below 8, followed by 10 and 11 for children 4 and 5. Child 6 has the
    // bag {3} already and gets nothing.
    JoinNodeNormalizationOperation(true).apply(*tree);
    EXPECT_EQ("1<0{1} 2<7{1,2} 3<9{3} 4<10{3,4} 5<11{5} 6<3{3} 7<1{1} 8<1{1} 9<8{3} 10<3{3} 11<3{3} ",
              describe(*tree));
}

TEST(JoinNodeNormalizationOperationTest, NoChangeWhenBagsMatchButOrderMatters) {
    auto same = makeTree({{0, {1, 2}}, {1, {1, 2}}, {1, {1, 2}}});
    JoinNodeNormalizationOperation(true).apply(*same);
    EXPECT_EQ(3u, same->vertexCount());
    // The bags {2,1} and {1,2} hold the same vertices, yet they count as different because they
    // are compared in stored order, so child 2 gets node 4 as its parent.
    auto reordered = makeTree({{0, {1, 2}}, {1, {2, 1}}, {1, {1, 2}}});
    JoinNodeNormalizationOperation().apply(*reordered);
    EXPECT_EQ(4u, reordered->vertexCount());
    EXPECT_EQ(4u, reordered->parent(2));
}

TEST(JoinNodeNormalizationOperationTest, ManyChildren) {
    const vertex_t children = 100000;
    std::vector<shapes::NodeSpec> specs{{0, {1}}};
    for (vertex_t i = 0; i < children; ++i)
        specs.push_back({1, {1, i + 2}});
    auto tree = makeTree(specs);
    JoinNodeNormalizationOperation().apply(*tree);
    // One root, 100000 children and one inserted copy per child make 200001 nodes. Child 2 gets
    // copy 100002 and the last child, 100001, gets copy 200001, so the copies follow the order of
    // the children.
    ASSERT_EQ(2 * children + 1, tree->vertexCount());
    EXPECT_EQ(children + 2, tree->parent(2));
    EXPECT_EQ(2 * children + 1, tree->parent(children + 1));
    EXPECT_EQ(children, tree->childCount(1));
    EXPECT_EQ(1u, tree->parent(2 * children + 1));
}
