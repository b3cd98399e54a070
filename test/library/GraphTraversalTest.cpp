/*
 * Checks the order, parents and distances that breadth-first and depth-first traversals of a
 * hypergraph pass to a callback. The tests build a small graph from a list of hyperedges, run a
 * traversal from a start vertex and compare the recorded calls with a sequence worked out by hand.
 * A report holds the vertex, the vertex it was reached from and its distance; the start has parent
 * 0 and distance 0. Refused start vertices and callbacks that throw are tested as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BreadthFirstGraphTraversal.hpp"
#include "DepthFirstGraphTraversal.hpp"
#include "Hypergraph.hpp"
#include "ThrowsWith.hpp"

using quarn::vertex_t;
using Report = std::tuple<vertex_t, vertex_t, std::size_t>;

namespace {

// Vertices are numbered from 1 to vertexCount, which leaves 0 free to stand for "no parent" in the
// reports.
quarn::Hypergraph graphOf(std::size_t vertexCount, const std::vector<std::vector<vertex_t>> &edges) {
    quarn::Hypergraph graph(vertexCount);
    for (const auto &edge : edges) {
        graph.addEdge(edge);
    }
    return graph;
}

// Keeps the calls in the order they arrive, so comparing two results also compares the visiting
// order.
std::vector<Report> reports(const quarn::IGraphTraversal &traversal, const quarn::IHypergraph &graph,
                            vertex_t start) {
    std::vector<Report> seen;
    traversal.traverse(graph, start,
                       [&seen](vertex_t v, vertex_t p, std::size_t d) { seen.emplace_back(v, p, d); });
    return seen;
}

struct TraversalCase {
    std::string name;
    std::size_t vertexCount;
    std::vector<std::vector<vertex_t>> edges;
    vertex_t start;
    std::vector<Report> breadthFirst;
    std::vector<Report> depthFirst;
};

} // namespace

// The two traversals differ even on the triangle. Breadth-first reports 2 and 3 as children of 1,
// while depth-first goes to 3 first and reaches 2 from there, so 2 gets parent 3 and distance 2. A
// depth-first distance is thus the depth on the path taken, not the shortest one.
TEST(GraphTraversalTest, ReportOrderParentsAndDistances) {
    const std::vector<TraversalCase> cases = {
        {"triangle", 3, {{1, 2}, {1, 3}, {2, 3}}, 1, {{1, 0, 0}, {2, 1, 1}, {3, 1, 1}}, {{1, 0, 0}, {3, 1, 1}, {2, 3, 2}}},
        {"path from middle", 3, {{1, 2}, {2, 3}}, 2, {{2, 0, 0}, {1, 2, 1}, {3, 2, 1}}, {{2, 0, 0}, {3, 2, 1}, {1, 2, 1}}},
        {"lonely start", 3, {{2, 3}}, 1, {{1, 0, 0}}, {{1, 0, 0}}},
        {"other component unseen", 5, {{1, 2}, {3, 4, 5}}, 4, {{4, 0, 0}, {3, 4, 1}, {5, 4, 1}},
         {{4, 0, 0}, {5, 4, 1}, {3, 5, 2}}},
        {"path of four from end", 4, {{1, 2}, {2, 3}, {3, 4}}, 1, {{1, 0, 0}, {2, 1, 1}, {3, 2, 2}, {4, 3, 3}},
         {{1, 0, 0}, {2, 1, 1}, {3, 2, 2}, {4, 3, 3}}},
    };
    for (const TraversalCase &c : cases) {
        SCOPED_TRACE(c.name);
        const quarn::Hypergraph graph = graphOf(c.vertexCount, c.edges);
        EXPECT_EQ(c.breadthFirst, reports(quarn::BreadthFirstGraphTraversal(), graph, c.start));
        EXPECT_EQ(c.depthFirst, reports(quarn::DepthFirstGraphTraversal(), graph, c.start));
    }
}

TEST(GraphTraversalTest, BreadthFirstDistanceIsShortestPath) {
    // A cycle 1-2-3-4-5-6-1 with a chord 1-4.
    const quarn::Hypergraph graph = graphOf(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 6}, {1, 4}});
    const std::vector<Report> seen = reports(quarn::BreadthFirstGraphTraversal(), graph, 1);
    // The chord puts 4 at distance 1. Vertex 5 borders both 4 and 6, but 4 is reported earlier and
    // so becomes its parent.
    const std::vector<Report> expected = {{1, 0, 0}, {2, 1, 1}, {4, 1, 1}, {6, 1, 1}, {3, 2, 2}, {5, 4, 2}};
    EXPECT_EQ(expected, seen);
}

TEST(GraphTraversalTest, RefusesANonVertexStartBeforeReporting) {
    const quarn::Hypergraph graph = graphOf(2, {{1, 2}});
    const std::string suffix = "::traverse(const quarn::IHypergraph &, quarn::vertex_t, const "
                               "std::function<void(quarn::vertex_t, quarn::vertex_t, std::size_t)> & "
                               "targetFunction) const";
    // The values just below and just above the valid range 1 to 2.
    for (vertex_t start : {0U, 3U}) {
        SCOPED_TRACE(start);
        int calls = 0;
        auto count = [&calls](vertex_t, vertex_t, std::size_t) { ++calls; };
        expectThrowsWith<std::logic_error>(
            [&] { quarn::BreadthFirstGraphTraversal().traverse(graph, start, count); },
            "void quarn::BreadthFirstGraphTraversal" + suffix);
        expectThrowsWith<std::logic_error>(
            [&] { quarn::DepthFirstGraphTraversal().traverse(graph, start, count); },
            "void quarn::DepthFirstGraphTraversal" + suffix);
        EXPECT_EQ(0, calls);
    }
}

TEST(GraphTraversalTest, EmptyCallbackAndThrowingCallback) {
    const quarn::Hypergraph graph = graphOf(3, {{1, 2}, {2, 3}});
    // Calling an empty std::function throws std::bad_function_call, and the traversal must let it
    // through.
    const std::function<void(vertex_t, vertex_t, std::size_t)> empty;
    EXPECT_THROW(quarn::BreadthFirstGraphTraversal().traverse(graph, 1, empty), std::bad_function_call);
    EXPECT_THROW(quarn::DepthFirstGraphTraversal().traverse(graph, 1, empty), std::bad_function_call);
    int calls = 0;
    auto failing = [&calls](vertex_t v, vertex_t, std::size_t) {
        ++calls;
        if (v == 2)
            throw std::runtime_error("stop");
    };
    EXPECT_THROW(quarn::BreadthFirstGraphTraversal().traverse(graph, 1, failing), std::runtime_error);
    // On the path 1-2-3 the calls are for 1 and then 2, where the callback throws; 3 is not
    // reported.
    EXPECT_EQ(2, calls);
}
