/*
 * Runs the tree decomposer with different command lines and checks both what it leaves in the
 * library's factories and the trees it returns. The decompose helper builds an application and
 * decomposer, parses the given arguments and decomposes the hypergraph; the tests then look at the
 * tree or at the factories, whose contents outlive that call. Because the factories are shared,
 * loops that decompose repeatedly clear the manipulation operations between runs. Small fixed
 * inputs pin down exact bag sizes, and random ones are checked against general properties of
 * decompositions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../library/DecompositionShapes.hpp"
#include "../../library/ThrowsWith.hpp"
#include "Application.hpp"
#include "ITreeDecomposition.hpp"
#include "JoinNodeReplacementOperation.hpp"
#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "NamedMultiHypergraph.hpp"
#include "NaturalOrderingAlgorithm.hpp"
#include "NormalizationOperation.hpp"
#include "OrderingAlgorithmFactory.hpp"
#include "SemiNormalizationOperation.hpp"
#include "TreeDecompositionAlgorithmFactory.hpp"
#include "WeakNormalizationOperation.hpp"
#include "decomposer/QUARNTreeDecomposer.hpp"

namespace {

using InputHypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

std::shared_ptr<InputHypergraph> makeHypergraph(std::size_t vertices,
                                                const std::vector<std::vector<quarn::vertex_t>> &edges) {
    auto hypergraph = std::make_shared<InputHypergraph>();
    // Each name is the decimal form of the id the vertex receives, so edge lists, bags and names
    // all use the same numbers, from 1 to the given count.
    for (std::size_t v = 1; v <= vertices; ++v)
        hypergraph->insertVertex(std::to_string(v));
    // The edge at index i receives hyperedge id i + 1, which the check of induced hyperedges
    // further down relies on.
    for (const auto &edge : edges)
        hypergraph->addEdge(edge);
    return hypergraph;
}

// The factories are process-wide and keep what a decomposition installs: every
// test starts and ends with no operations held.
class QUARNTreeDecomposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        quarn::TreeDecompositionAlgorithmFactory::instance().setManipulationOperations({});
    }
    void TearDown() override {
        quarn::TreeDecompositionAlgorithmFactory::instance().setManipulationOperations({});
    }

    // The application and the decomposer live only for this call, so options start from their
    // defaults every time, whereas the factory contents stay behind for the test to inspect.
    std::shared_ptr<quarn::ITreeDecomposition> decompose(const std::vector<std::string> &arguments,
                                                         const std::shared_ptr<InputHypergraph> &hypergraph) {
        Application app("tdqsat");
        decomposer::QUARNTreeDecomposer td(app, true);
        // The list starts with the first real argument, with no program name in front. Its
        // pointers borrow from the strings in arguments, which the caller keeps alive until the
        // call returns.
        std::vector<const char *> argv;
        for (const std::string &argument : arguments)
            argv.push_back(argument.c_str());
        app.getOptionHandler().parse(static_cast<int>(argv.size()), argv.data());
        return td.decompose(hypergraph);
    }

    static const std::vector<quarn::ITreeDecompositionManipulationOperation *> &heldOperations() {
        return quarn::TreeDecompositionAlgorithmFactory::instance().manipulationOperations();
    }

    static std::string orderingTemplate() {
        // The factory hands over an object that the caller must delete, hence the unique_ptr.
        // Dereferencing it in typeid gives the dynamic type, so the name tells which heuristic is
        // installed.
        std::unique_ptr<quarn::IOrderingAlgorithm> ordering(
            quarn::OrderingAlgorithmFactory::instance().getOrderingAlgorithm());
        return typeid(*ordering).name();
    }
};

TEST_F(QUARNTreeDecomposerTest, EmptyInstanceTouchesNoFactory) {
    // Natural ordering serves as a marker: the default heuristic is min-degree, so if decompose
    // installed its ordering before rejecting the empty input, the type name checked at the end
    // would differ.
    quarn::OrderingAlgorithmFactory::instance().setConstructionTemplate(
        new quarn::NaturalOrderingAlgorithm());
    expectThrowsWith<std::runtime_error>([&] { decompose({}, std::make_shared<InputHypergraph>()); },
                                         "Empty input instance.");
    EXPECT_TRUE(heldOperations().empty());
    EXPECT_EQ(typeid(quarn::NaturalOrderingAlgorithm).name(), orderingTemplate());
}

TEST_F(QUARNTreeDecomposerTest, OptionsChooseHeuristicAndOperations) {
    struct Case {
        std::vector<std::string> arguments;
        const char *ordering;
        std::vector<const char *> operations;
    };
    // No arguments means min-degree ordering and weak normalization. With "-n none" no operation
    // is installed, even though --empty-leaves is given. A path decomposition with the normalized
    // form installs two operations, and join node replacement has to come before normalization.
    const std::vector<Case> cases = {
        {{},
         typeid(quarn::MinDegreeOrderingAlgorithm).name(),
         {typeid(quarn::WeakNormalizationOperation).name()}},
        {{"-n", "none", "--empty-leaves"}, typeid(quarn::MinDegreeOrderingAlgorithm).name(), {}},
        {{"--elimination", "natural", "-n", "semi"},
         typeid(quarn::NaturalOrderingAlgorithm).name(),
         {typeid(quarn::SemiNormalizationOperation).name()}},
        {{"--path-decomposition", "-n", "normalized", "--elimination", "min-fill"},
         typeid(quarn::MinFillOrderingAlgorithm).name(),
         {typeid(quarn::JoinNodeReplacementOperation).name(), typeid(quarn::NormalizationOperation).name()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // Starts each case with an empty list, so what is held afterwards comes from this case
        // alone.
        quarn::TreeDecompositionAlgorithmFactory::instance().setManipulationOperations({});
        decompose(c.arguments, makeHypergraph(3, {{1, 2}, {2, 3}}));
        EXPECT_EQ(c.ordering, orderingTemplate());
        std::vector<const char *> held;
        for (const auto *operation : heldOperations())
            held.push_back(typeid(*operation).name());
        // Stops here on a size mismatch, because the loop below indexes the expected list by the
        // length of the held one.
        ASSERT_EQ(c.operations.size(), held.size());
        for (std::size_t i = 0; i < held.size(); ++i)
            EXPECT_STREQ(c.operations[i], held[i]);
    }
}

TEST_F(QUARNTreeDecomposerTest, EmptyRootUnlessRefused) {
    // A star: the centre's node is a join node in most trees.
    const std::vector<std::vector<quarn::vertex_t>> star = {{1, 2}, {1, 3}, {1, 4}, {1, 5}};
    for (bool refuse : {false, true}) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            // Seeds std::rand before each run; the seed is printed with a failure, so that the run
            // can be repeated.
            std::srand(seed);
            auto td =
                decompose(refuse ? std::vector<std::string>{"--no-empty-root"} : std::vector<std::string>{},
                          makeHypergraph(5, star));
            // Demands both directions: an empty root bag by default, and a root bag with at least
            // one vertex when --no-empty-root is given.
            EXPECT_EQ(!refuse, td->bagSize(td->root()) == 0) << seed;
            quarn::TreeDecompositionAlgorithmFactory::instance().setManipulationOperations({});
        }
    }
    // With one vertex and no edges the tree still has two nodes: the empty root and, as its first
    // child, a node whose bag is {1}.
    auto single = decompose({}, makeHypergraph(1, {}));
    EXPECT_EQ(2u, single->vertexCount());
    EXPECT_EQ((std::vector<quarn::vertex_t>{1}), single->bagContentVector(single->child(single->root(), 0)));
}

// The binary tree 1-(2,3), 2-(4,5), 3-(6,7): min-degree eliminates leaves
// first (bags of two), min-fill works with fill values it does not update and
// reaches bags of three; the normal forms only copy or shrink bags.
TEST_F(QUARNTreeDecomposerTest, BinaryTreeWidthsForEverySeed) {
    const std::vector<std::vector<quarn::vertex_t>> tree = {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}};
    for (const char *form : {"none", "weak", "semi", "normalized"})
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << form << " seed " << seed);
            // The numbers are sizes of the largest bag, not that size minus one. They must be the
            // same for all four forms and all sixty seeds.
            for (const auto &expected : {std::make_pair("min-degree", 2u), std::make_pair("min-fill", 3u)}) {
                quarn::TreeDecompositionAlgorithmFactory::instance().setManipulationOperations({});
                // Seeded anew for each heuristic, so the min-fill run does not depend on how many
                // random numbers the min-degree run used.
                std::srand(seed);
                auto td = decompose({"--elimination", expected.first, "-n", form}, makeHypergraph(7, tree));
                EXPECT_EQ(expected.second, td->maximumBagSize()) << expected.first;
            }
        }
}

// Every heuristic, normal form and flag on random hypergraphs: a valid
// decomposition of the right shape whose nodes induce exactly the clauses
// inside their bag (bags widen in a path decomposition, so not there).
TEST_F(QUARNTreeDecomposerTest, EveryConfigurationGivesValidNormalForm) {
    const std::vector<std::string> heuristics = {"min-degree", "min-fill", "natural"};
    const std::vector<std::string> forms = {"none", "weak", "semi", "normalized"};
    for (const std::string &heuristic : heuristics) {
        for (const std::string &form : forms) {
            for (int flags = 0; flags < 8; ++flags) {
                // The low three bits of flags switch the three options independently, covering all
                // eight combinations. For example flags 5 is binary 101, which sets noRoot and
                // path but not leaves.
                const bool noRoot = flags & 1, leaves = flags & 2, path = flags & 4;
                for (unsigned seed = 1; seed <= 6; ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << heuristic << " " << form << " flags " << flags << " seed " << seed);
                    // The generator seed depends on seed and flags but not on heuristic or form,
                    // so all heuristics and forms meet the same hypergraphs. Since flags stays
                    // below 7919, two different pairs never share a generator seed.
                    std::mt19937 random(seed * 7919 + static_cast<unsigned>(flags));
                    // Gives 1 to 14 vertices, then 0 to 15 edges of 1 to 3 entries each. An edge
                    // may name a vertex twice, and some vertices may occur in no edge.
                    std::size_t vertices = 1 + random() % 14;
                    std::vector<std::vector<quarn::vertex_t>> edges;
                    for (std::size_t e = random() % 16; e > 0; --e) {
                        std::vector<quarn::vertex_t> edge;
                        for (std::size_t k = 1 + random() % 3; k > 0; --k)
                            edge.push_back(static_cast<quarn::vertex_t>(1 + random() % vertices));
                        edges.push_back(edge);
                    }
                    std::vector<std::string> arguments = {"--elimination", heuristic, "-n", form};
                    if (noRoot)
                        arguments.push_back("--no-empty-root");
                    if (leaves)
                        arguments.push_back("--empty-leaves");
                    if (path)
                        arguments.push_back("--path-decomposition");
                    quarn::TreeDecompositionAlgorithmFactory::instance().setManipulationOperations({});
                    std::srand(seed);
                    auto td = decompose(arguments, makeHypergraph(vertices, edges));
                    ASSERT_NE(nullptr, td);

                    std::string problems = shapes::checkDecomposition(*td, edges);
                    // The check above is given only the edges, so a vertex that occurs in none of
                    // them needs this separate search through the bags.
                    for (quarn::vertex_t v = 1; v <= vertices; ++v) {
                        bool held = false;
                        for (quarn::vertex_t node : td->vertices()) {
                            // binary_search here and std::includes further down need ascending
                            // input, so both depend on bagContentVector returning a sorted bag.
                            std::vector<quarn::vertex_t> bag = td->bagContentVector(node);
                            held = held || std::binary_search(bag.begin(), bag.end(), v);
                        }
                        if (!held)
                            problems += "vertex " + std::to_string(v) + " in no bag; ";
                    }
                    EXPECT_EQ("", problems);
                    // Translates the options into the expected shape. With form "none" each field
                    // but path is false whatever the flags say, since the empty root and empty
                    // leaves are then not expected.
                    shapes::NormalForm shape;
                    shape.joinChildrenShareBag = form != "none";
                    shape.atMostTwoChildren = form == "semi" || form == "normalized";
                    shape.singleSteps = form == "normalized";
                    shape.emptyRoot = form != "none" && !noRoot;
                    shape.emptyLeaves = form != "none" && leaves;
                    shape.path = path;
                    EXPECT_EQ("", shapes::checkNormalForm(*td, shape));
                    if (!path) {
                        for (quarn::vertex_t node : td->vertices()) {
                            std::vector<quarn::vertex_t> bag = td->bagContentVector(node);
                            std::vector<quarn::id_t> inside;
                            for (std::size_t e = 0; e < edges.size(); ++e) {
                                // std::includes respects multiplicity, so an edge {3, 3} would not
                                // count as contained in the bag {1, 3}. Sorting and removing
                                // repeats turns it into {3}, which is.
                                std::vector<quarn::vertex_t> sorted = edges[e];
                                std::sort(sorted.begin(), sorted.end());
                                sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
                                if (!bag.empty() &&
                                    std::includes(bag.begin(), bag.end(), sorted.begin(), sorted.end()))
                                    inside.push_back(static_cast<quarn::id_t>(e + 1));
                            }
                            // The ids in inside ascend because the edges are visited in order, so
                            // inducedIds must return them ascending too. Equality catches missing
                            // hyperedges as well as surplus ones.
                            EXPECT_EQ(inside, shapes::inducedIds(*td, node)) << "node " << node;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
