/*
 * Applies JoinNodeReplacementOperation, which turns a tree decomposition into a path by hanging
 * siblings below one another and adding vertices to bags so that the result stays valid. Small
 * trees are checked against exact printed shapes, and random trees against the general rules of a
 * decomposition. The last test runs the operation and the literal walk of the oracle on equal
 * inputs and demands identical trees, which also fixes the order in which children are entered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DecompositionShapes.hpp"
#include "JoinNodeReplacementOperation.hpp"
#include "JoinNodeReplacementOracle.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

// Vertex 2 is shared by nodes 1 and 2 and is then carried on to 3 and 4; vertex 3 joins it from
// node 2 on. So {3,4} becomes {2,3,4} and {4,5} becomes {2,3,4,5}. Vertex 1 is shared with no
// child and is not carried. This happens although the input is a path already.
TEST(JoinNodeReplacementOperationTest, PathCarriesSharedVerticesDown) {
    auto tree = makeTree({{0, {1, 2}}, {1, {2, 3}}, {2, {3, 4}}, {3, {4, 5}}});
    JoinNodeReplacementOperation().apply(*tree);
    EXPECT_EQ("1<0{1,2} 2<1{2,3} 3<2{2,3,4} 4<3{2,3,4,5} ", describe(*tree));
}

// The root shares 1 with node 2 and 2 with node 3, so both are carried. Node 3 turns from {2,5}
// into {1,2,5}, and node 2 moves below it and turns from {1,4} into {1,2,4}.
TEST(JoinNodeReplacementOperationTest, SiblingsBecomeAChain) {
    auto tree = makeTree({{0, {1, 2, 3}}, {1, {1, 4}}, {1, {2, 5}}});
    shapes::SizeLabeling labeling;
    JoinNodeReplacementOperation().apply(*tree, {&labeling});
    // The identity-hashed set enters 3 first; both children gain {1,2}.
    EXPECT_EQ("1<0{1,2,3} 2<3{1,2,4} 3<1{1,2,5} ", describe(*tree));
    EXPECT_EQ((std::map<vertex_t, int>{{2, 13}, {3, 13}}), shapes::sizeLabels(*tree));
}

// Three inputs leave nothing to do: a decomposition without nodes, a single node, and a path with
// equal bags where the carried vertex is present in each bag already.
TEST(JoinNodeReplacementOperationTest, UnchangedShapes) {
    TreeDecomposition empty;
    JoinNodeReplacementOperation().apply(empty);
    EXPECT_EQ(0u, empty.vertexCount());
    for (auto specs :
         std::vector<std::vector<shapes::NodeSpec>>{{{0, {1, 2}}}, {{0, {1}}, {1, {1}}, {2, {1}}}}) {
        auto tree = makeTree(specs);
        std::string before = describe(*tree);
        shapes::SizeLabeling labeling;
        JoinNodeReplacementOperation().apply(*tree, {&labeling});
        EXPECT_EQ(before, describe(*tree));
    }
}

TEST(JoinNodeReplacementOperationTest, RandomTreesBecomeValidPaths) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        shapes::RandomDecomposition random = shapes::randomDecomposition(seed, 1 + seed % 50, 30);
        // The operation changes the tree in place, so the nodes, induced edges and bags are copied
        // out first. The three vectors share one index, which the comparison loop below depends
        // on.
        std::vector<vertex_t> nodes(random.tree->vertices().begin(), random.tree->vertices().end());
        std::vector<std::vector<id_t>> induced;
        std::vector<std::vector<vertex_t>> bags;
        for (vertex_t node : nodes) {
            induced.push_back(shapes::inducedIds(*random.tree, node));
            bags.push_back(random.tree->bagContentVector(node));
        }
        vertex_t root = random.tree->root();
        // Running a clone through the interface pointer tests clone and the virtual call together.
        // The temporary unique_ptr owns the clone and lives until the end of the full expression,
        // hence until apply has returned.
        std::unique_ptr<ITreeDecompositionManipulationOperation>(JoinNodeReplacementOperation().clone())
            ->apply(*random.tree);
        EXPECT_EQ("", shapes::checkDecomposition(*random.tree, random.hyperedges));
        shapes::NormalForm form;
        form.path = true;
        EXPECT_EQ("", shapes::checkNormalForm(*random.tree, form));
        EXPECT_EQ(0u, random.tree->joinNodes().size());
        EXPECT_EQ(root, random.tree->root());
        // bags[0] belongs to the first node that vertices() lists, so this line relies on the root
        // being listed first.
        EXPECT_EQ(random.tree->bagContentVector(root), bags[0]);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(induced[i], shapes::inducedIds(*random.tree, nodes[i]));
            std::vector<vertex_t> bag = random.tree->bagContentVector(nodes[i]);
            // Bags may grow but not lose a vertex. std::includes needs both ranges sorted.
            EXPECT_TRUE(std::includes(bag.begin(), bag.end(), bags[i].begin(), bags[i].end()));
        }
        EXPECT_TRUE(random.tree->checkInvariants());
    }
}

// The union is merged into what output already holds: 9 and 1 stay, the children add 2, 3 and 4,
// and the shared 2 appears once. The output is sorted although neither its old content nor the
// first child's bag was.
TEST(JoinNodeReplacementOperationTest, ChildrenUnionHelper) {
    auto tree = makeTree({{0, {1}}, {1, {4, 2}}, {1, {2, 3}}});
    std::vector<vertex_t> output{9, 1};
    JoinNodeReplacementOperation().getChildrenVertexLabelSetUnion(*tree, 1, output);
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 3, 4, 9}), output);
}

namespace {

// A random tree whose hubs (nodes with many children) sit at any depth, with
// random bags of a few vertices; the operation only reads bags and children.
std::unique_ptr<TreeDecomposition> hubTree(std::mt19937 &random, std::size_t nodeCount) {
    std::vector<shapes::NodeSpec> specs{{0, {}}};
    std::vector<vertex_t> hubs{1};
    for (vertex_t node = 2; node <= nodeCount; ++node) {
        // Three times out of four the parent is a known hub, otherwise it is any earlier node.
        // Parents thus have a smaller number than their children, which rules out cycles. A node
        // becomes a hub only after its own parent is chosen, so it cannot pick itself.
        vertex_t parent = random() % 4 != 0 ? hubs[random() % hubs.size()] : 1 + random() % (node - 1);
        if (random() % 40 == 0)
            hubs.push_back(node);
        specs.push_back({parent, {}});
    }
    // The pool of vertices grows with the tree, from 2 for a single node to 12 for 30 nodes, so
    // bags keep overlapping.
    const vertex_t vertices = static_cast<vertex_t>(2 + nodeCount / 3);
    for (shapes::NodeSpec &spec : specs) {
        // The set sorts the bag and removes repeated draws, so a bag holds at most three vertices
        // and may be empty.
        std::set<vertex_t> bag;
        for (std::size_t i = random() % 4; i > 0; --i)
            bag.insert(1 + random() % vertices);
        spec.bag.assign(bag.begin(), bag.end());
    }
    return makeTree(specs);
}

} // namespace

// The walk reads each node's child order off once and counts the vertices its
// children hold; the literal walk copies its working set and rescans the
// children at every step. Hubs of up to hundreds of children at any depth make
// the set grow and shrink back between siblings.
TEST(JoinNodeReplacementOperationTest, MatchesTheLiteralWalk) {
    std::mt19937 random(7);
    for (std::size_t nodeCount : {1u, 2u, 6u, 30u, 200u, 1500u}) {
        for (int round = 0; round < (nodeCount > 1000 ? 3 : 12); ++round) {
            SCOPED_TRACE(std::to_string(nodeCount) + " nodes, round " + std::to_string(round));
            // The generator is copied before the first tree consumes it, so both calls of hubTree
            // draw the same numbers and build equal trees. Two trees are needed because each run
            // changes its own.
            std::mt19937 copy = random;
            std::unique_ptr<TreeDecomposition> fast = hubTree(random, nodeCount);
            std::unique_ptr<TreeDecomposition> literal = hubTree(copy, nodeCount);
            shapes::SizeLabeling fastLabeling, literalLabeling;
            JoinNodeReplacementOperation().apply(*fast, {&fastLabeling});
            oracle::replaceJoinNodes(*literal, {&literalLabeling});
            ASSERT_EQ(describe(*literal), describe(*fast));
            ASSERT_EQ(shapes::sizeLabels(*literal), shapes::sizeLabels(*fast));
        }
    }
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Equal arguments must give equal decompositions here, otherwise the comparison would mean
        // nothing. The requested sizes run from 8 for seed 1 to 281 for seed 40.
        shapes::RandomDecomposition fast = shapes::randomDecomposition(seed, 1 + seed * 7, 25);
        shapes::RandomDecomposition literal = shapes::randomDecomposition(seed, 1 + seed * 7, 25);
        JoinNodeReplacementOperation().apply(*fast.tree);
        oracle::replaceJoinNodes(*literal.tree);
        ASSERT_EQ(describe(*literal.tree), describe(*fast.tree));
    }
}
