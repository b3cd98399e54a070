/*
 * Checks the library's elimination orderings against the step-by-step functions in quarn::literal
 * and against small graphs that can be worked out by hand. Graphs come from a std::mt19937 with a
 * fixed seed, while ties are broken by the global rand() stream, so building a graph does not
 * disturb a tie. A comparison seeds rand(), runs the plain function, seeds again with the same
 * value and runs the library version. An extra rand() call between seeding and comparing would
 * shift the stream and break the match. Later tests cover the set helpers of min-fill and the
 * ownership rules of the factory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "EliminationGraph.hpp"
#include "Helpers.hpp"
#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillElimination.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "MultiHypergraph.hpp"
#include "NaturalOrderingAlgorithm.hpp"
#include "OrderingAlgorithmFactory.hpp"
#include "LiteralOrderings.hpp"
#include "ThrowsWith.hpp"

using quarn::vertex_t;

namespace {

using Edges = std::vector<std::vector<vertex_t>>;

// Vertices are numbered from 1 to vertexCount; one that no edge mentions stays in the graph as an
// isolated vertex.
quarn::MultiHypergraph graphOf(std::size_t vertexCount, const Edges &edges) {
    quarn::MultiHypergraph graph(vertexCount);
    for (const auto &edge : edges)
        graph.addEdge(edge);
    return graph;
}

// Draws nothing after the algorithm returns, so the caller's next rand() shows how far the
// algorithm advanced the stream.
std::vector<vertex_t> order(const quarn::IOrderingAlgorithm &algorithm, const quarn::IMultiHypergraph &graph,
                            unsigned seed) {
    std::srand(seed);
    std::vector<vertex_t> result;
    algorithm.writeOrderingTo(graph, result);
    return result;
}

// The rand() value that follows `draws` draws after srand(seed).
int valueAfter(unsigned seed, std::size_t draws) {
    // This restarts the global stream, so the caller's position in it is lost. With 0 draws the
    // result is the first value after seeding.
    std::srand(seed);
    for (std::size_t i = 0; i < draws; ++i)
        std::rand();
    return std::rand();
}

// The neighbours of v plus v itself, in ascending order, so the size is the degree plus one.
std::vector<vertex_t> closedNeighborhood(const quarn::IMultiHypergraph &graph, vertex_t v) {
    std::vector<vertex_t> n;
    graph.copyNeighborsTo(n, v);
    // The binary search relies on copyNeighborsTo giving sorted ids. It finds the place that keeps
    // n sorted and shows whether v is there already, so v is not entered twice.
    const auto at = std::lower_bound(n.begin(), n.end(), v);
    if (at == n.end() || *at != v)
        n.insert(at, v);
    return n;
}

// Largest closed neighbourhood met when eliminating in this order.
std::size_t largestBag(const quarn::IMultiHypergraph &graph, const std::vector<vertex_t> &ordering) {
    // Holds the closed neighbourhoods of the vertices still to be eliminated; they change as fill
    // edges appear, while the graph stays as it is.
    std::unordered_map<vertex_t, std::vector<vertex_t>> n;
    for (vertex_t v : graph.vertices())
        n[v] = closedNeighborhood(graph, v);
    std::size_t largest = 0;
    for (vertex_t s : ordering) {
        // On the path 1-2-3, starting with 2 gives the bag {1,2,3} and the result 3, while 1, 2, 3
        // gives {1,2}, {2,3}, {3} and the result 2.
        const std::vector<vertex_t> bag = n[s];
        largest = std::max(largest, bag.size());
        // Eliminating s joins its neighbours pairwise, so each of them takes in the whole bag.
        for (vertex_t x : bag) {
            if (x == s)
                continue;
            std::vector<vertex_t> merged;
            quarn::set_union(n[x], bag, s, merged);
            n[x].swap(merged);
        }
        n.erase(s);
    }
    return largest;
}

// A random hypergraph of up to 40 vertices: sparse, graph-like, local
// windows or a random tree. With `removals` some vertices are deleted, so ids
// run past the count.
quarn::MultiHypergraph randomGraph(std::mt19937 &random, std::size_t removals) {
    const std::size_t n = 1 + random() % 40;
    quarn::MultiHypergraph graph(n);
    const int shape = static_cast<int>(random() % 5);
    if (shape == 4) {
        // Linking v to a random smaller id gives a connected graph without cycles: 2 can only
        // attach to 1, 3 to 1 or 2, and so on. With n = 1 no edge is added.
        for (vertex_t v = 2; v <= n; ++v)
            graph.addEdge(static_cast<vertex_t>(1 + random() % (v - 1)), v);
    } else {
        // Shape 0 gets 0 to 3 edges whatever n is, so larger graphs are mostly isolated vertices;
        // the other shapes get 0 to 2n - 1.
        const std::size_t m = shape == 0 ? random() % 4 : random() % (2 * n);
        for (std::size_t e = 0; e < m; ++e) {
            std::vector<vertex_t> edge;
            const std::size_t width = shape == 1 ? 2 : 1 + random() % 3;
            const vertex_t base = static_cast<vertex_t>(1 + random() % n);
            // Ids are drawn independently, so an edge may name a vertex twice. Shape 3 stays
            // within base to base + 3, cut off at n: with n = 10 and base = 9, offsets 1, 2 and 3
            // all give 10.
            for (std::size_t k = 0; k < width; ++k)
                edge.push_back(shape == 3 ? static_cast<vertex_t>(std::min<std::size_t>(n, base + random() % 4))
                                          : static_cast<vertex_t>(1 + random() % n));
            graph.addEdge(edge);
        }
    }
    // Stops at one vertex, so the result is never empty. The vertex list is read again in each
    // round because the last removal changed it.
    for (std::size_t r = 0; r < removals && graph.vertexCount() > 1; ++r) {
        const auto vs = graph.vertices();
        graph.removeVertex(vs[random() % vs.size()]);
    }
    return graph;
}

// Paths, stars, random trees, bands and isolated vertices, up to 300 vertices.
quarn::MultiHypergraph structuredGraph(std::mt19937 &random) {
    const std::size_t n = 1 + random() % 300;
    quarn::MultiHypergraph graph(n);
    const int shape = static_cast<int>(random() % 5);
    // Shape 0 chains neighbouring ids, shape 1 ties the rest to vertex 1, and shape 2 picks a
    // random earlier parent. Shapes 3 and 4 add nothing here, and shape 4 stays without edges.
    for (vertex_t v = 2; v <= n; ++v) {
        if (shape == 0)
            graph.addEdge(v - 1, v);
        else if (shape == 1)
            graph.addEdge(1, v);
        else if (shape == 2)
            graph.addEdge(static_cast<vertex_t>(1 + random() % (v - 1)), v);
    }
    if (shape == 3) {
        // The ids of an edge lie at most 9 apart, so the 4n edges form a dense band along the
        // numbering and eliminations there often need fill edges.
        for (std::size_t e = 0; e < 4 * n; ++e) {
            const vertex_t base = static_cast<vertex_t>(1 + random() % n);
            std::vector<vertex_t> edge;
            for (int k = 0; k < 3; ++k)
                edge.push_back(static_cast<vertex_t>(std::min<std::size_t>(n, base + random() % 10)));
            graph.addEdge(edge);
        }
    }
    return graph;
}

// Pairs a library algorithm with the plain function that must give the same ordering from the same
// seed.
struct Heuristic {
    std::string name;
    // Shared rather than unique, because the braced list in heuristics() copies its elements into
    // the vector.
    std::shared_ptr<quarn::IOrderingAlgorithm> algorithm;
    void (*oracle)(const quarn::IMultiHypergraph &, std::vector<vertex_t> &);
};

// An entry added here runs through four tests, so it has to draw exactly once per vertex and agree
// with its oracle on ties too.
std::vector<Heuristic> heuristics() {
    return {{"min-fill", std::make_shared<quarn::MinFillOrderingAlgorithm>(), &quarn::literal::minFill},
            {"min-degree", std::make_shared<quarn::MinDegreeOrderingAlgorithm>(), &quarn::literal::minDegree}};
}

} // namespace

TEST(OrderingAlgorithmTest, MatchesThePlainHeuristicsOnRandomGraphs) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        // Every fifth graph loses up to three vertices, which leaves gaps in the ids and catches
        // code that takes the vertex count for the largest id.
        const quarn::MultiHypergraph graph = randomGraph(random, round % 5 == 0 ? 1 + random() % 3 : 0);
        const unsigned seed = static_cast<unsigned>(random());
        for (const Heuristic &h : heuristics()) {
            SCOPED_TRACE(h.name + " round " + std::to_string(round) + " seed " + std::to_string(seed));
            std::srand(seed);
            std::vector<vertex_t> expected;
            h.oracle(graph, expected);
            // The value after the oracle's last draw. If the library version drew once more or
            // once less, its next value would come from another place in the stream.
            const int expectedNext = std::rand();
            const std::vector<vertex_t> actual = order(*h.algorithm, graph, seed);
            EXPECT_EQ(expectedNext, std::rand());
            // An assertion that ends the test, so the first differing round is reported with its
            // seed and not buried under later ones.
            ASSERT_EQ(expected, actual);
            EXPECT_EQ(expectedNext, valueAfter(seed, graph.vertexCount())); // one draw per vertex
        }
    }
}

TEST(OrderingAlgorithmTest, MatchesThePlainHeuristicsOnStructuredGraphs) {
    std::mt19937 random(17);
    for (int round = 0; round < 60; ++round) {
        const quarn::MultiHypergraph graph = structuredGraph(random);
        const unsigned seed = static_cast<unsigned>(random());
        for (const Heuristic &h : heuristics()) {
            SCOPED_TRACE(h.name + " round " + std::to_string(round) + " seed " + std::to_string(seed));
            std::srand(seed);
            std::vector<vertex_t> expected;
            h.oracle(graph, expected);
            const int expectedNext = std::rand();
            // order() seeds the stream itself and leaves it just behind the algorithm's last draw,
            // which the next line reads.
            ASSERT_EQ(expected, order(*h.algorithm, graph, seed));
            EXPECT_EQ(expectedNext, std::rand());
        }
    }
}

// Runs MinFillElimination directly with 0 as its second argument, where the tests above go through
// MinFillOrderingAlgorithm.
TEST(OrderingAlgorithmTest, MinFillWithoutBitSetsMatchesToo) {
    std::mt19937 random(23);
    for (int round = 0; round < 1000; ++round) {
        const quarn::MultiHypergraph graph = round % 10 == 0 ? structuredGraph(random) : randomGraph(random, 0);
        const unsigned seed = static_cast<unsigned>(random());
        SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(seed));
        std::srand(seed);
        std::vector<vertex_t> expected;
        quarn::literal::minFill(graph, expected);
        quarn::EliminationGraph elimination(graph);
        ASSERT_TRUE(elimination.usesDistinctBuckets());
        // Seeded after the elimination graph is built, so the run starts at the first value of the
        // stream, as the plain function did.
        std::srand(seed);
        std::vector<vertex_t> actual;
        quarn::MinFillElimination(elimination, 0).run(actual);
        ASSERT_EQ(expected, actual);
    }
}

TEST(OrderingAlgorithmTest, EveryVertexOnceAndOneDrawEach) {
    std::mt19937 random(5);
    for (int round = 0; round < 50; ++round) {
        const quarn::MultiHypergraph graph = randomGraph(random, 0);
        for (const Heuristic &h : heuristics()) {
            SCOPED_TRACE(h.name);
            std::vector<vertex_t> result = order(*h.algorithm, graph, 9);
            EXPECT_EQ(valueAfter(9, graph.vertexCount()), std::rand());
            // After sorting, equality with the vertex list rules out both gaps and repeats: 2, 2,
            // 3 would differ from 1, 2, 3.
            std::sort(result.begin(), result.end());
            const auto vs = graph.vertices();
            EXPECT_EQ(std::vector<vertex_t>(vs.begin(), vs.end()), result);
        }
    }
}

TEST(OrderingAlgorithmTest, EmptyGraphAppendsNothingAndDrawsNothing) {
    const quarn::MultiHypergraph graph;
    for (const Heuristic &h : heuristics()) {
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(order(*h.algorithm, graph, 4).empty());
        EXPECT_EQ(valueAfter(4, 0), std::rand());
    }
}

TEST(OrderingAlgorithmTest, AppendsAfterExistingEntriesAndAgreesWithComputeOrdering) {
    const quarn::MultiHypergraph graph = graphOf(6, {{1, 2, 3}, {3, 4}, {4, 5}, {5, 6, 1}});
    std::vector<std::shared_ptr<quarn::IOrderingAlgorithm>> all = {
        std::make_shared<quarn::MinFillOrderingAlgorithm>(), std::make_shared<quarn::MinDegreeOrderingAlgorithm>(),
        std::make_shared<quarn::NaturalOrderingAlgorithm>()};
    for (const auto &algorithm : all) {
        std::srand(21);
        // 99 and 98 are not vertices of this graph, so overwriting or clearing the target would
        // show.
        std::vector<vertex_t> target = {99, 98};
        algorithm->writeOrderingTo(graph, target);
        // The same seed again, so both calls break their ties alike.
        std::srand(21);
        const auto computed = algorithm->computeOrdering(graph);
        EXPECT_EQ(std::vector<vertex_t>(target.begin() + 2, target.end()),
                  std::vector<vertex_t>(computed.begin(), computed.end()));
        EXPECT_EQ(99U, target[0]);
        EXPECT_EQ(98U, target[1]);
        std::unique_ptr<quarn::IOrderingAlgorithm> copy(algorithm->clone());
        // typeid looks at the dynamic type, so a clone() that a derived class forgot to override
        // would fail here.
        EXPECT_EQ(typeid(*algorithm), typeid(*copy));
    }
}

TEST(OrderingAlgorithmTest, NaturalIsAscendingWithoutDraws) {
    quarn::MultiHypergraph graph = graphOf(5, {{5, 1}, {2, 4}});
    // Leaves the ids 1, 2, 4, 5, so counting from 1 to the vertex count would give a wrong result.
    graph.removeVertex(3);
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 4, 5}), order(quarn::NaturalOrderingAlgorithm(), graph, 8));
    EXPECT_EQ(valueAfter(8, 0), std::rand());
}

// The ends have fill 0, while 2 has three pairs in {1,2,3} with two joined, so fill 1. After one
// end is gone, 2 is a leaf as well, but its stored fill is still 1 and the other end goes first.
TEST(OrderingAlgorithmTest, MinFillPathEliminatesBothEndsFirst) {
    const quarn::MultiHypergraph graph = graphOf(3, {{1, 2}, {2, 3}});
    for (unsigned seed = 1; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<vertex_t> result = order(quarn::MinFillOrderingAlgorithm(), graph, seed);
        ASSERT_EQ(3U, result.size());
        EXPECT_EQ(2U, result[2]);
    }
}

TEST(OrderingAlgorithmTest, MinFillPrefersLowerDegreeAmongEqualFill) {
    // 1 is a leaf of the triangle {2,3,4}: fill 0 and degree 1; 3 and 4 have fill 0 and degree 2.
    const quarn::MultiHypergraph graph = graphOf(4, {{1, 2}, {2, 3, 4}});
    // Vertex 2 has four of its six pairs joined, so fill 2. That leaves 1 as the sole best choice,
    // whatever the seed.
    for (unsigned seed = 1; seed < 20; ++seed)
        EXPECT_EQ(1U, order(quarn::MinFillOrderingAlgorithm(), graph, seed)[0]);
}

TEST(OrderingAlgorithmTest, MinDegreeStarEliminatesLeavesFirst) {
    const quarn::MultiHypergraph graph = graphOf(6, {{3, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 6}});
    // The leaves have degree 1 and the centre 5. With one leaf left both have degree 1, yet the
    // leaf still goes first, as it was a candidate from the start.
    for (unsigned seed = 1; seed < 20; ++seed)
        EXPECT_EQ(3U, order(quarn::MinDegreeOrderingAlgorithm(), graph, seed).back());
}

TEST(OrderingAlgorithmTest, BinaryTreeWidthByHeuristic) {
    // The clauses 1 2, 1 3, 2 4, 2 5, 3 6, 3 7: the stale fill values of
    // min-fill let an inner vertex go before its leaves.
    const quarn::MultiHypergraph graph = graphOf(7, {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}});
    for (unsigned seed = 1; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(2U, largestBag(graph, order(quarn::MinDegreeOrderingAlgorithm(), graph, seed)));
        // Leaves 4 to 7 go first in both. The stored fills are then still 1 for vertex 1 and 3 for
        // 2 and 3, so min-fill takes 1 with the bag {1,2,3}. Min-degree sees degree 2 for 1 and
        // degree 1 for 2 and 3, and never meets a bag above 2.
        EXPECT_EQ(3U, largestBag(graph, order(quarn::MinFillOrderingAlgorithm(), graph, seed)));
    }
}

TEST(OrderingAlgorithmTest, SetHelpersOfMinFill) {
    const quarn::MinFillOrderingAlgorithm algorithm;
    // The 7 shows that results are appended and earlier contents kept.
    std::vector<vertex_t> onlyFirst = {7}, onlySecond, common;
    // 5 is in both sets but is the excluded vertex, so it must turn up in none of the three
    // outputs.
    algorithm.decompose_sets({1, 3, 5}, {3, 4, 5}, 5, onlyFirst, onlySecond, common);
    EXPECT_EQ((std::vector<vertex_t>{7, 1}), onlyFirst);
    EXPECT_EQ((std::vector<vertex_t>{4}), onlySecond);
    EXPECT_EQ((std::vector<vertex_t>{3}), common);

    const std::unordered_map<vertex_t, std::vector<vertex_t>> triangle = {{1, {1, 2, 3}}, {2, {1, 2, 3}}, {3, {1, 2, 3}}};
    EXPECT_EQ(3U, algorithm.computeEdgeCount(triangle, {1, 2, 3}));
    // Vertex 3 has just itself as neighbourhood, so of the three possible pairs only 1-2 counts.
    const std::unordered_map<vertex_t, std::vector<vertex_t>> onePair = {{1, {1, 2}}, {2, {1, 2}}, {3, {3}}};
    EXPECT_EQ(1U, algorithm.computeEdgeCount(onePair, {1, 2, 3}));
    EXPECT_EQ(0U, algorithm.computeEdgeCount(onePair, {}));
    // A single vertex forms no pair but is still looked up. The text is the one libstdc++ uses for
    // a missing key, so the check is tied to that library.
    expectThrowsWith<std::out_of_range>([&] { algorithm.computeEdgeCount(onePair, {4}); }, "_Map_base::at");
}

TEST(OrderingAlgorithmTest, FactoryTemplate) {
    quarn::OrderingAlgorithmFactory &factory = quarn::OrderingAlgorithmFactory::instance();
    // The factory takes ownership of the raw pointer and hands out clones, which belong to the
    // caller.
    factory.setConstructionTemplate(new quarn::MinFillOrderingAlgorithm());
    std::unique_ptr<quarn::IOrderingAlgorithm> first(factory.getOrderingAlgorithm());
    std::unique_ptr<quarn::IOrderingAlgorithm> second(factory.getOrderingAlgorithm());
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(nullptr, dynamic_cast<quarn::MinFillOrderingAlgorithm *>(first.get()));

    auto *minDegree = new quarn::MinDegreeOrderingAlgorithm();
    factory.setConstructionTemplate(minDegree);
    factory.setConstructionTemplate(minDegree); // already held: nothing happens
    expectThrowsWith<std::logic_error>(
        [&] { factory.setConstructionTemplate(nullptr); },
        "void quarn::OrderingAlgorithmFactory::setConstructionTemplate(quarn::IOrderingAlgorithm *)");
    // The rejected null pointer must leave the min-degree template in place.
    std::unique_ptr<quarn::IOrderingAlgorithm> third(factory.getOrderingAlgorithm());
    EXPECT_NE(nullptr, dynamic_cast<quarn::MinDegreeOrderingAlgorithm *>(third.get()));
    // The factory is one shared instance, so the template set last stays in force for whatever
    // runs afterwards in the process.
    factory.setConstructionTemplate(new quarn::MinFillOrderingAlgorithm());
}
