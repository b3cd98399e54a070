// Builds multi-hypergraphs shaped like large QBF instances: 10^6 hyperedges over 10^5 vertices,
// five vertices in about 10^5 hyperedges each, the rest drawn uniformly. Reports the peak
// resident memory of the process next to the time.
#include "Graph.hpp"
#include "MultiHypergraph.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <random>
#include <vector>

namespace {

constexpr quarn::vertex_t VERTICES = 100000;
constexpr std::size_t EDGES = 1000000;
constexpr quarn::vertex_t HOT = 5;

// The fixed seed yields the same edges for the same sizes, so the runs with and without reading
// neighbours build identical graphs. A vertex may occur more than once in an edge.
std::vector<std::vector<quarn::vertex_t>> makeEdges(std::size_t minSize, std::size_t maxSize) {
    std::mt19937 random(1);
    std::uniform_int_distribution<quarn::vertex_t> anyVertex(1, VERTICES);
    std::uniform_int_distribution<std::size_t> size(minSize, maxSize);
    std::vector<std::vector<quarn::vertex_t>> edges(EDGES);
    for (std::size_t i = 0; i < EDGES; ++i) {
        std::size_t k = size(random);
        // Every second edge starts with a hot vertex: i = 0, 2, 4, 6, 8 give vertices 1 to 5, and
        // i = 10 gives 1 again. That makes 500000 / 5 = 100000 edges for each, plus a few from the
        // random draws.
        if (i % 2 == 0)
            edges[i].push_back(static_cast<quarn::vertex_t>(1 + (i / 2) % HOT));
        while (edges[i].size() < k)
            edges[i].push_back(anyVertex(random));
    }
    return edges;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. It is the peak of the whole process so far, so it
    // includes the generated edges and never falls between benchmarks.
    return usage.ru_maxrss / 1024.0;
}

void build(benchmark::State &state, std::size_t minSize, std::size_t maxSize, bool read) {
    // Generated before the timed loop, so only building, reading and destroying the graph are
    // measured.
    const std::vector<std::vector<quarn::vertex_t>> edges = makeEdges(minSize, maxSize);
    for (auto _ : state) {
        quarn::MultiHypergraph graph(VERTICES);
        for (const auto &edge : edges)
            graph.addEdge(std::vector<quarn::vertex_t>(edge));
        if (read) {
            std::size_t total = 0;
            for (quarn::vertex_t v = 1; v <= VERTICES; ++v)
                total += graph.neighborCount(v);
            // Marks the sum as used, otherwise the compiler could drop the loop that reads the
            // counts.
            benchmark::DoNotOptimize(total);
            state.counters["hot neighbours"] = static_cast<double>(graph.neighborCount(1));
        }
        benchmark::DoNotOptimize(graph.edgeCount());
    }
    state.counters["peak MB"] = peakMegabytes();
}

void BM_BuildThreeLiterals(benchmark::State &state) { build(state, 3, 3, false); }
void BM_BuildThreeLiteralsAndReadNeighbours(benchmark::State &state) { build(state, 3, 3, true); }
void BM_BuildSixToNineLiterals(benchmark::State &state) { build(state, 6, 9, false); }
void BM_BuildSixToNineLiteralsAndReadNeighbours(benchmark::State &state) { build(state, 6, 9, true); }

// A forest of 10^5 nodes grown edge by edge through Graph::addEdge, as bucket elimination
// grows a decomposition; every edge is then offered again in both orders, which the lookups
// must answer without scanning all edges.
void BM_GraphForestWithRepeats(benchmark::State &state) {
    std::mt19937 random(2);
    std::vector<std::pair<quarn::vertex_t, quarn::vertex_t>> edges;
    // Joins each vertex to a random smaller one, which gives 99999 edges and no cycle. For v = 2
    // the remainder is 0, so its partner is 1.
    for (quarn::vertex_t v = 2; v <= VERTICES; ++v)
        edges.emplace_back(static_cast<quarn::vertex_t>(1 + random() % (v - 1)), v);
    for (auto _ : state) {
        quarn::Graph graph(VERTICES);
        for (const auto &edge : edges)
            graph.addEdge(edge.first, edge.second);
        for (const auto &edge : edges) {
            graph.addEdge(edge.first, edge.second);
            graph.addEdge(edge.second, edge.first);
        }
        benchmark::DoNotOptimize(graph.edgeCount());
    }
    state.counters["peak MB"] = peakMegabytes();
}

} // namespace

// Benchmarks run in the order they are registered. The forest comes first because its peak would
// otherwise be hidden by that of the larger hypergraphs. The fixed iteration count avoids the
// library's trial runs, each of which would generate the input again.
BENCHMARK(BM_GraphForestWithRepeats)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildThreeLiterals)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildThreeLiteralsAndReadNeighbours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildSixToNineLiterals)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildSixToNineLiteralsAndReadNeighbours)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
