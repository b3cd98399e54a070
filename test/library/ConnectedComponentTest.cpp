/*
 * Checks how a hypergraph is split into connected components by depth-first search: the order of
 * the components, the ascending order inside each, and that together they cover every vertex
 * exactly once. The helpers copy the returned collections into plain vectors, which the tests
 * compare with expected lists or with the neighbours in the graph. The remaining tests cover
 * isolated vertices, a start vertex that is not in the graph, and results read after the algorithm
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "ConnectedComponentAlgorithmFactory.hpp"
#include "DepthFirstConnectedComponentAlgorithm.hpp"
#include "Hypergraph.hpp"
#include "ThrowsWith.hpp"

using quarn::vertex_t;

namespace {

std::vector<vertex_t> values(const quarn::ConstCollection<vertex_t> &c) { return {c.begin(), c.end()}; }

// Copies the nested result into vectors. The temporary algorithm is already gone when the loop
// runs, so the result has to stand on its own.
std::vector<std::vector<vertex_t>> components(const quarn::IHypergraph &graph) {
    std::vector<std::vector<vertex_t>> result;
    const auto all = quarn::DepthFirstConnectedComponentAlgorithm().determineComponents(graph);
    for (const auto &component : all) {
        result.push_back(values(component));
    }
    return result;
}

} // namespace

TEST(ConnectedComponentTest, EmptyGraphHasNoComponents) {
    const quarn::Hypergraph graph;
    EXPECT_EQ(0U, quarn::DepthFirstConnectedComponentAlgorithm().determineComponents(graph).size());
}

TEST(ConnectedComponentTest, ComponentsComeInHashSetOrderOfTheirSeeds) {
    quarn::Hypergraph graph(7);
    // This edge and the next share vertex 5, which merges them into {1, 3, 5, 7}; vertex 4 lies on
    // no edge and stays alone.
    graph.addEdge(std::vector<vertex_t>{1, 5});
    graph.addEdge(std::vector<vertex_t>{5, 3, 7});
    graph.addEdge(std::vector<vertex_t>{2, 6});
    // The seeds are the first remaining vertices in the iteration order of
    // the same hash set, built in one step from the ascending vertices.
    const std::vector<vertex_t> ids = {1, 2, 3, 4, 5, 6, 7};
    // The iteration order depends on the standard library and on how the set was built, so the
    // expected order is derived here instead of being written down.
    std::unordered_set<vertex_t> remaining(ids.begin(), ids.end());
    std::vector<std::vector<vertex_t>> expected;
    // Indexed by vertex id; entry 0 is a filler because ids start at 1.
    const std::vector<std::vector<vertex_t>> byVertex = {{}, {1, 3, 5, 7}, {2, 6}, {1, 3, 5, 7}, {4}, {1, 3, 5, 7}, {2, 6}, {1, 3, 5, 7}};
    while (!remaining.empty()) {
        const std::vector<vertex_t> &component = byVertex[*remaining.begin()];
        for (vertex_t v : component)
            remaining.erase(v);
        expected.push_back(component);
    }
    EXPECT_EQ(expected, components(graph));
}

TEST(ConnectedComponentTest, RandomGraphsArePartitionedIntoAscendingComponents) {
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const std::size_t n = 1 + random() % 30;
        quarn::Hypergraph graph(n);
        // There are 0 to n - 1 edges, so a graph with one vertex has none.
        const std::size_t m = random() % n;
        for (std::size_t e = 0; e < m; ++e) {
            std::vector<vertex_t> edge;
            // An edge gets one to three picks and may name the same vertex twice.
            for (std::size_t k = 1 + random() % 3; k > 0; --k)
                edge.push_back(static_cast<vertex_t>(1 + random() % n));
            graph.addEdge(edge);
        }
        std::vector<int> seen(n + 1, 0);
        const quarn::DepthFirstConnectedComponentAlgorithm algorithm;
        for (const auto &component : components(graph)) {
            EXPECT_TRUE(std::is_sorted(component.begin(), component.end()));
            for (vertex_t v : component) {
                ++seen[v];
                // Starting from any member must lead to the same component.
                EXPECT_EQ(component, values(algorithm.determineComponent(graph, v)));
                for (vertex_t w : values(graph.neighbors(v)))
                    EXPECT_TRUE(std::binary_search(component.begin(), component.end(), w));
            }
        }
        // A count of 1 for each vertex means that none is missing and none lies in two components.
        // Slot 0 is skipped, as it belongs to no vertex.
        EXPECT_EQ(std::vector<int>(n, 1), std::vector<int>(seen.begin() + 1, seen.end()));
    }
}

TEST(ConnectedComponentTest, IsolatedVerticesAreSingletons) {
    const quarn::Hypergraph graph(5);
    const auto all = components(graph);
    ASSERT_EQ(5U, all.size());
    for (const auto &component : all)
        EXPECT_EQ(1U, component.size());
}

TEST(ConnectedComponentTest, ComponentOfANonVertexIsRefused) {
    const quarn::Hypergraph graph(2);
    // With two vertices, 0 lies just below the valid ids and 3 just above them.
    for (vertex_t v : {0U, 3U}) {
        // The expected text spells out the full method signature, so changing that signature means
        // changing this string too.
        expectThrowsWith<std::logic_error>(
            [&] { quarn::DepthFirstConnectedComponentAlgorithm().determineComponent(graph, v); },
            "quarn::ConstCollection<quarn::vertex_t> "
            "quarn::DepthFirstConnectedComponentAlgorithm::determineComponent(const quarn::IHypergraph &, "
            "quarn::vertex_t) const");
    }
}

TEST(ConnectedComponentTest, ResultOutlivesTheAlgorithm) {
    quarn::Hypergraph graph(3);
    graph.addEdge(std::vector<vertex_t>{1, 3});
    // Declared outside the block so that it is read after the algorithm has been destroyed.
    quarn::ConstCollection<quarn::ConstCollection<vertex_t>> all;
    {
        std::unique_ptr<quarn::IConnectedComponentAlgorithm> algorithm(
            quarn::ConnectedComponentAlgorithmFactory::instance().getConnectedComponentAlgorithm());
        all = algorithm->determineComponents(graph);
    }
    std::size_t total = 0;
    for (const auto &component : all)
        total += component.size();
    // The components {1, 3} and {2} add up to all three vertices.
    EXPECT_EQ(3U, total);
}
