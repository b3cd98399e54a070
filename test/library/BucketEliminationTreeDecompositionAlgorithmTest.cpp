/*
 * Checks the tree decomposition built by bucket elimination, including how it uses the global
 * rand() stream. A test seeds std::srand, computes a tree and compares the next std::rand() with a
 * precomputed value, so an extra or missing draw shows up. The random test also rebuilds the
 * expected tree from the forest of the same seed and compares the two node by node. Because all
 * helpers share that one generator, it has to be seeded again before each run that is compared.
 * The last tests use a shared log to pin the order in which labeling functions and operations run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BucketEliminationGraphDecompositionAlgorithm.hpp"
#include "BucketEliminationTreeDecompositionAlgorithm.hpp"
#include "ConnectedComponentAlgorithmFactory.hpp"
#include "DecompositionSupport.hpp"
#include "IConnectedComponentAlgorithm.hpp"
#include "ILabelingFunction.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"
#include "Label.hpp"
#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "NaturalOrderingAlgorithm.hpp"
#include "TreeDecomposition.hpp"

using namespace decomposition_support;
using quarn::BucketEliminationTreeDecompositionAlgorithm;
using Operation = quarn::IDecompositionManipulationOperation;

namespace {

// The value rand() gives after the given number of draws from the seed.
int valueAfterDraws(unsigned seed, std::size_t draws) {
    // This reseeds the global generator, so callers must call std::srand again before the run they
    // measure. With draws 0 the loop is skipped and the first value comes back; with draws 5 it is
    // the sixth.
    std::srand(seed);
    for (std::size_t i = 0; i < draws; ++i) {
        std::rand();
    }
    return std::rand();
}

// A seed whose first draw has the given parity.
unsigned seedWithFirstDraw(bool even) {
    // The search stops at the first matching seed and leaves the generator one draw past it, so
    // the caller has to reseed.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if ((std::rand() % 2 == 0) == even) {
            return seed;
        }
    }
}

// Runs a default-constructed algorithm, with no operations or labeling functions, and takes
// ownership of the raw pointer. The algorithm is a temporary that is gone on return, so the tree
// must not depend on it.
std::unique_ptr<quarn::ITreeDecomposition> decompose(const quarn::IMultiHypergraph &graph) {
    return std::unique_ptr<quarn::ITreeDecomposition>(
        BucketEliminationTreeDecompositionAlgorithm().computeDecomposition(graph));
}

// Describes one vertex ordering under test. The create function makes a new object on each call,
// so one row can serve several scopes.
struct Heuristic {
    const char *name;
    quarn::IOrderingAlgorithm *(*create)();
    bool draws; // one rand() per vertex
};

// The row order matters: the binary tree test takes min-fill by index 0 and min-degree by index 1.
// The casts give the lambdas the exact return type of the function pointer, without which they
// would not convert to it.
const Heuristic HEURISTICS[] = {
    {"min-fill", [] { return static_cast<quarn::IOrderingAlgorithm *>(new quarn::MinFillOrderingAlgorithm()); }, true},
    {"min-degree", [] { return static_cast<quarn::IOrderingAlgorithm *>(new quarn::MinDegreeOrderingAlgorithm()); },
     true},
    {"natural", [] { return static_cast<quarn::IOrderingAlgorithm *>(new quarn::NaturalOrderingAlgorithm()); }, false},
};

// Reduces a decomposition to its bags and induced hyperedge ids, without node ids, so that a
// forest and a tree that number their nodes differently can still compare equal. Equal nodes are
// kept as separate entries, so a lost or doubled node is noticed.
std::vector<std::pair<std::vector<vertex_t>, std::vector<quarn::id_t>>> nodeContents(
    const quarn::IGraphDecomposition &decomposition) {
    std::vector<std::pair<std::vector<vertex_t>, std::vector<quarn::id_t>>> contents;
    for (vertex_t node : decomposition.vertices()) {
        std::vector<quarn::id_t> induced;
        // These ids stay in the order of the collection; only the list of nodes is sorted below. A
        // different edge order inside a node therefore counts as a difference.
        for (const quarn::Hyperedge &edge : decomposition.inducedHyperedges(node)) {
            induced.push_back(edge.id());
        }
        contents.emplace_back(decomposition.bagContentVector(node), induced);
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

// The tree that joining the forest's components, drawing the root and
// rebuilding breadth-first should give, drawing from rand() as the algorithm
// does: tree node k + 1 is the k-th forest node reached, its parent is
// parents[k], and neighbours are reached in ascending order of forest ids.
struct ExpectedTree {
    std::vector<vertex_t> forestNodes;
    // These are tree node ids, not forest ids. The first entry is 0, because the root has no
    // parent.
    std::vector<vertex_t> parents;
};

// Draws from rand() itself, so it must be called right after the forest was computed from the
// seed, while the generator stands where that computation left it. The forest needs at least one
// node, since the root draw takes a remainder by the node count.
ExpectedTree expectedTree(const quarn::IGraphDecomposition &forest) {
    // The ordered sets provide the ascending neighbour order that the breadth-first walk below
    // relies on.
    std::map<vertex_t, std::set<vertex_t>> adjacent;
    std::vector<vertex_t> nodes;
    for (vertex_t node : forest.vertices()) {
        nodes.push_back(node);
        for (vertex_t neighbor : forest.neighbors(node)) {
            adjacent[node].insert(neighbor);
        }
    }
    // A forest with one edge fewer than nodes is connected and needs no joining. A lone node meets
    // the edge condition but is isolated, so it enters the branch, forms one component and still
    // causes no draw.
    if (forest.edgeCount() + 1 != forest.vertexCount() || forest.isolatedVertexCount() != 0) {
        std::unique_ptr<quarn::IConnectedComponentAlgorithm> algorithm(
            quarn::ConnectedComponentAlgorithmFactory::instance().getConnectedComponentAlgorithm());
        // A draw is turned into an index, so both the order of the components and the order inside
        // each one affect which nodes get joined.
        std::vector<std::vector<vertex_t>> components;
        for (const quarn::ConstCollection<vertex_t> &component : algorithm->determineComponents(forest)) {
            components.emplace_back(component.begin(), component.end());
        }
        // Each component is joined to the next one with two draws: components A, B and C give the
        // joins A-B and B-C and use four draws. The draws sit in separate statements, which fixes
        // that the earlier component draws first.
        for (std::size_t i = 0; i + 1 < components.size(); ++i) {
            vertex_t first = components[i][static_cast<std::size_t>(std::rand()) % components[i].size()];
            vertex_t second = components[i + 1][static_cast<std::size_t>(std::rand()) % components[i + 1].size()];
            adjacent[first].insert(second);
            adjacent[second].insert(first);
        }
    }
    // The root is picked by position in vertices(), not by id: with three nodes, a draw of 7 gives
    // index 1, the second node.
    vertex_t start = nodes[static_cast<std::size_t>(std::rand()) % nodes.size()];
    ExpectedTree expected;
    std::map<vertex_t, vertex_t> treeNode;
    // Each entry pairs a forest node with the forest node that queued it. The 0 marks the start,
    // which works because 0 is not used as a node id.
    std::deque<std::pair<vertex_t, vertex_t>> pending = {{start, 0}};
    while (!pending.empty()) {
        std::pair<vertex_t, vertex_t> next = pending.front();
        pending.pop_front();
        // Every node queues all its neighbours, including the one it was reached from, so repeats
        // are normal and only the first arrival counts.
        if (treeNode.count(next.first) != 0) {
            continue;
        }
        expected.forestNodes.push_back(next.first);
        // The lookup cannot fail, because a node is numbered before it queues its neighbours.
        expected.parents.push_back(next.second == 0 ? 0 : treeNode.at(next.second));
        // The size is read after the push, so the first node reached becomes tree node 1.
        treeNode[next.first] = static_cast<vertex_t>(expected.forestNodes.size());
        for (vertex_t neighbor : adjacent[next.first]) {
            pending.emplace_back(neighbor, next.first);
        }
    }
    return expected;
}

// Keeps the order of the collection, so comparing two results also compares the order of the
// edges.
std::vector<quarn::id_t> inducedIds(const quarn::FilteredHyperedgeCollection &edges) {
    std::vector<quarn::id_t> ids;
    for (const quarn::Hyperedge &edge : edges) {
        ids.push_back(edge.id());
    }
    return ids;
}

} // namespace

TEST(BucketEliminationTreeDecompositionTest, EmptyGraphGivesABareRootWithoutDrawing) {
    quarn::MultiHypergraph graph;
    int expected = valueAfterDraws(5, 0);
    std::srand(5);
    auto tree = decompose(graph);
    // This is the first value after seeding, so it matches only if the decomposition left the
    // generator untouched.
    EXPECT_EQ(expected, std::rand());
    ASSERT_EQ(1u, tree->vertexCount());
    EXPECT_EQ(1u, tree->root());
    // The bare root has no bag label at all, which differs from having an empty bag.
    EXPECT_FALSE(tree->isLabeledVertex(quarn::TreeDecomposition::BAG_LABEL, 1));
    EXPECT_FALSE(tree->isLabeledVertex(quarn::TreeDecomposition::INDUCED_EDGES_LABEL, 1));
}

TEST(BucketEliminationTreeDecompositionTest, RootDrawParityOnAPath) {
    OrderingScope scope(new quarn::NaturalOrderingAlgorithm());
    auto graph = makeHypergraph(3, {{1, 2}, {2, 3}});
    for (bool even : {true, false}) {
        SCOPED_TRACE(even ? "even draw" : "odd draw");
        unsigned seed = seedWithFirstDraw(even);
        int next = valueAfterDraws(seed, 1);
        std::srand(seed);
        auto tree = decompose(*graph);
        EXPECT_EQ(next, std::rand()); // one draw
        ASSERT_EQ(2u, tree->vertexCount());
        EXPECT_EQ(1u, tree->root());
        ASSERT_EQ(1u, tree->childCount(1));
        EXPECT_EQ(2u, tree->child(1, 0));
        // The path gives the two bags {1, 2} and {2, 3}, and the root draw modulo 2 decides which
        // becomes node 1: an even draw puts {2, 3} at the root, an odd one {1, 2}.
        std::vector<vertex_t> first = even ? std::vector<vertex_t>{2, 3} : std::vector<vertex_t>{1, 2};
        std::vector<vertex_t> second = even ? std::vector<vertex_t>{1, 2} : std::vector<vertex_t>{2, 3};
        EXPECT_EQ(first, tree->bagContentVector(1));
        EXPECT_EQ(second, tree->bagContentVector(2));
        expectValidTreeDecomposition(*graph, *tree);
    }
}

TEST(BucketEliminationTreeDecompositionTest, IsolatedVerticesAreChainedIntoAPath) {
    OrderingScope scope(new quarn::NaturalOrderingAlgorithm());
    auto graph = makeHypergraph(3, {});
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        // Three single-node components need two joins of two draws each, plus one draw for the
        // root: 2 * 2 + 1 = 5.
        int next = valueAfterDraws(seed, 5);
        std::srand(seed);
        auto tree = decompose(*graph);
        EXPECT_EQ(next, std::rand());
        ASSERT_EQ(3u, tree->vertexCount());
        EXPECT_EQ(2u, tree->edgeCount());
        std::size_t leaves = 0;
        for (vertex_t node : tree->vertices()) {
            // Children plus the edge to the parent, which the root lacks, give the degree of the
            // node. No degree above 2 means that the tree is a path.
            EXPECT_LE(tree->childCount(node) + (tree->isRoot(node) ? 0u : 1u), 2u);
            EXPECT_EQ(1u, tree->bagSize(node));
            leaves += tree->isLeafNode(node) ? 1 : 0;
        }
        // A path rooted at an end has one leaf; rooted at its middle node it has two.
        EXPECT_GE(leaves, 1u);
        EXPECT_LE(leaves, 2u);
        expectValidTreeDecomposition(*graph, *tree);
    }
}

// Every heuristic and seed on random hypergraphs: a valid rooted tree
// decomposition that carries the forest's bags and induced hyperedges, and
// exactly the specified number of draws (the ordering's, two per joining
// edge, one for the root).
TEST(BucketEliminationTreeDecompositionTest, PropertiesAndDrawCountForEveryHeuristicAndSeed) {
    // The graphs come from their own fixed-seed generator, so building them does not touch the
    // rand() stream being measured.
    std::mt19937 random(11);
    std::vector<std::unique_ptr<quarn::MultiHypergraph>> graphs;
    for (int i = 0; i < 40; ++i) {
        graphs.push_back(randomHypergraph(random, i % 3 == 2));
        // The size check makes sure that at least two vertices remain after the removal.
        if (i % 4 == 3 && graphs.back()->vertexCount() > 2) {
            graphs.back()->removeVertex(2); // ids with a gap
        }
    }
    for (const Heuristic &heuristic : HEURISTICS) {
        SCOPED_TRACE(heuristic.name);
        OrderingScope scope(heuristic.create());
        for (std::size_t g = 0; g < graphs.size(); ++g) {
            const quarn::MultiHypergraph &graph = *graphs[g];
            for (unsigned seed : {1u, 17u, 4242u}) {
                SCOPED_TRACE("graph " + std::to_string(g) + " seed " + std::to_string(seed));
                std::srand(seed);
                std::unique_ptr<quarn::IGraphDecomposition> forest(
                    quarn::BucketEliminationGraphDecompositionAlgorithm().computeDecomposition(graph));
                // In a forest, nodes minus edges is the number of components: 7 nodes and 5 edges
                // make 2.
                std::size_t components = forest->vertexCount() - forest->edgeCount();
                // With 6 vertices, a drawing heuristic and 3 components this is 6 + 2 * 2 + 1 =
                // 11; under the natural ordering it would be 5.
                std::size_t draws = (heuristic.draws ? graph.vertexCount() : 0) + 2 * (components - 1) + 1;
                int next = valueAfterDraws(seed, draws);
                std::srand(seed);
                // valueAfterDraws has moved the generator, so the forest is computed again from
                // the seed. expectedTree then continues the stream at the point where the joining
                // draws begin.
                forest.reset(quarn::BucketEliminationGraphDecompositionAlgorithm().computeDecomposition(graph));
                ExpectedTree expected = expectedTree(*forest);

                std::srand(seed);
                auto tree = decompose(graph);
                EXPECT_EQ(next, std::rand()) << "draws: " << draws;
                expectValidTreeDecomposition(graph, *tree);
                EXPECT_EQ(forest->vertexCount(), tree->vertexCount());
                EXPECT_EQ(nodeContents(*forest), nodeContents(*tree));
                // This must be an ASSERT, since the loop below indexes the expected vectors by
                // tree node.
                ASSERT_EQ(expected.forestNodes.size(), tree->vertexCount());
                for (vertex_t node = 1; node <= tree->vertexCount(); ++node) {
                    vertex_t forestNode = expected.forestNodes[node - 1];
                    ASSERT_EQ(expected.parents[node - 1], tree->parent(node)) << "tree node " << node;
                    ASSERT_EQ(forest->bagContentVector(forestNode), tree->bagContentVector(node));
                    ASSERT_EQ(inducedIds(forest->inducedHyperedges(forestNode)), inducedIds(tree->inducedHyperedges(node)));
                }

                // The same seed must give the same tree again, node for node.
                std::srand(seed);
                auto again = decompose(graph);
                for (vertex_t node : tree->vertices()) {
                    ASSERT_EQ(tree->parent(node), again->parent(node));
                    ASSERT_EQ(tree->bagContentVector(node), again->bagContentVector(node));
                }
            }
        }
    }
}

// p cnf 7 6: the complete binary tree 1-(2,3), 2-(4,5), 3-(6,7).
TEST(BucketEliminationTreeDecompositionTest, LargestBagOfTheBinaryTreeFixture) {
    auto graph = makeHypergraph(7, {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}});
    struct Expectation {
        // The reference stays valid because HEURISTICS has static storage.
        const Heuristic &heuristic;
        std::size_t largestBag;
    };
    for (const Expectation &expectation : {Expectation{HEURISTICS[0], 3}, Expectation{HEURISTICS[1], 2}}) {
        SCOPED_TRACE(expectation.heuristic.name);
        OrderingScope scope(expectation.heuristic.create());
        // The largest bag is expected to be the same for all 200 seeds, so it must not depend on
        // what is drawn.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(seed);
            std::srand(seed);
            auto tree = decompose(*graph);
            expectValidTreeDecomposition(*graph, *tree);
            EXPECT_EQ(expectation.largestBag, tree->maximumBagSize());
        }
    }
}

namespace {

// Labels a node with the size of its bag and logs how many labels it was shown, which reveals when
// it ran. The log is held by reference and shared with clones, so the vector must outlive them
// all.
class BagSizeFunction : public virtual quarn::ILabelingFunction {
public:
    BagSizeFunction(std::string name, std::vector<std::string> &log) : name_(std::move(name)), log_(log) {}
    std::string name() const override { return name_; }
    quarn::ILabel *computeLabel(const std::vector<vertex_t> &bag, const quarn::ILabelCollection &labels) const override {
        log_.push_back(name_ + " sees " + std::to_string(labels.labelCount()));
        return new quarn::Label<int>(static_cast<int>(bag.size()));
    }
    BagSizeFunction *clone() const override { return new BagSizeFunction(name_, log_); }

private:
    std::string name_;
    std::vector<std::string> &log_;
};

// Puts an empty node above the root and logs itself.
class AddRootOperation : public virtual quarn::ITreeDecompositionManipulationOperation {
public:
    AddRootOperation(std::string name, std::vector<std::string> &log) : name_(std::move(name)), log_(log) {}
    // Forwards an empty function list, so a call through this overload is logged as "with 0".
    void apply(quarn::IMutableTreeDecomposition &decomposition) const override { apply(decomposition, {}); }
    void apply(quarn::IMutableTreeDecomposition &decomposition,
               const std::vector<quarn::ILabelingFunction *> &functions) const override {
        log_.push_back(name_ + " with " + std::to_string(functions.size()));
        // Each application makes the tree one node taller, and the new node becomes the root that
        // the next operation sees.
        vertex_t root = decomposition.addParent(decomposition.root());
        decomposition.setBagContent(root, std::vector<vertex_t>());
    }
    AddRootOperation *clone() const override { return new AddRootOperation(name_, log_); }

private:
    std::string name_;
    std::vector<std::string> &log_;
};

} // namespace

TEST(BucketEliminationTreeDecompositionTest, LabelsAreComputedOnTheRebuiltTreeBeforeOperations) {
    OrderingScope scope(new quarn::NaturalOrderingAlgorithm());
    auto graph = makeHypergraph(3, {{1, 2}, {2, 3}});
    std::vector<std::string> log;
    BucketEliminationTreeDecompositionAlgorithm algorithm(
        {new AddRootOperation("held", log), new BagSizeFunction("size", log)});
    // These two live on the stack, so the algorithm must not take ownership of what is passed to
    // the call.
    BagSizeFunction local("local", log);
    AddRootOperation localOperation("local", log);
    std::srand(1);
    // The 3 counts the pointers that follow, including the null one, which has no effect on the
    // log. The casts bring them to the common base type; with virtual inheritance that can change
    // the address.
    std::unique_ptr<quarn::ITreeDecomposition> tree(algorithm.computeDecomposition(
        *graph, 3, static_cast<Operation *>(&localOperation), static_cast<Operation *>(nullptr),
        static_cast<Operation *>(&local)));
    // The rebuilt tree has two nodes, so each function logs twice. The local function sees one
    // label more because "size" ran first, and the operations follow only after all labels, the
    // held one before the local one.
    EXPECT_EQ((std::vector<std::string>{"size sees 2", "size sees 2", "local sees 3", "local sees 3", "held with 0",
                                        "local with 0"}),
              log);
    // Two nodes from the path plus one parent from each of the two operations make 4, and the
    // parent added last is the root.
    ASSERT_EQ(4u, tree->vertexCount());
    EXPECT_EQ(4u, tree->root());
    EXPECT_EQ(2, dynamic_cast<const quarn::Label<int> &>(tree->vertexLabel("size", 1)).value());
    EXPECT_TRUE(tree->isLabeledVertex("local", 2));
    EXPECT_FALSE(tree->isLabeledVertex("size", 3)); // inserted by an operation
    EXPECT_FALSE(tree->isLabeledVertex("size", 4));
}

TEST(BucketEliminationTreeDecompositionTest, VariadicAndCloneKeepTheOperationsInOrder) {
    std::vector<std::string> log;
    BucketEliminationTreeDecompositionAlgorithm algorithm;
    // A null operation is ignored rather than stored.
    algorithm.addManipulationOperation(nullptr);
    EXPECT_TRUE(algorithm.manipulationOperations().empty());
    // The mixed list is split by kind: two entries end up as manipulation operations and one as a
    // labeling function.
    algorithm.addManipulationOperations({new AddRootOperation("a", log), new BagSizeFunction("f", log),
                                         new AddRootOperation("b", log)});
    std::unique_ptr<BucketEliminationTreeDecompositionAlgorithm> copy(algorithm.clone());
    ASSERT_EQ(2u, copy->manipulationOperations().size());
    ASSERT_EQ(1u, copy->labelingFunctions().size());
    // Different pointers show that the clone holds its own copies.
    EXPECT_NE(algorithm.manipulationOperations()[0], copy->manipulationOperations()[0]);

    OrderingScope scope(new quarn::NaturalOrderingAlgorithm());
    auto graph = makeHypergraph(2, {{1, 2}});
    std::srand(3);
    std::unique_ptr<quarn::ITreeDecomposition> tree(copy->computeDecomposition(*graph, 0));
    // The single edge gives one node and so one line from "f", which runs before "a" although it
    // was added after it.
    EXPECT_EQ((std::vector<std::string>{"f sees 2", "a with 0", "b with 0"}), log);
    EXPECT_EQ(3u, tree->vertexCount());

    // Setting an empty list clears the labeling functions as well as the operations.
    copy->setManipulationOperations({});
    EXPECT_TRUE(copy->manipulationOperations().empty());
    EXPECT_TRUE(copy->labelingFunctions().empty());
}
