// The elimination heuristics on the graphs of 10^5 variables that the
// decomposer must handle quickly: a chain, isolated vertices, a random tree
// and a banded 3-CNF (4 * 10^5 clauses, each within a window of 10); and a
// star, one variable shared by every binary clause.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "MultiHypergraph.hpp"

namespace {

using quarn::vertex_t;

std::unique_ptr<quarn::MultiHypergraph> makeGraph(int shape, std::size_t n) {
    auto graph = std::make_unique<quarn::MultiHypergraph>(n);
    std::mt19937 random(42);
    if (shape == 0) {
        for (vertex_t v = 2; v <= n; ++v)
            graph->addEdge(v - 1, v);
    } else if (shape == 2) {
        for (vertex_t v = 2; v <= n; ++v)
            graph->addEdge(static_cast<vertex_t>(1 + random() % (v - 1)), v);
    } else if (shape == 4) {
        for (vertex_t v = 2; v <= n; ++v)
            graph->addEdge(1, v);
    } else if (shape == 3) {
        for (std::size_t e = 0; e < 4 * n; ++e) {
            const vertex_t base = static_cast<vertex_t>(1 + random() % (n - 9));
            std::vector<vertex_t> edge;
            for (int k = 0; k < 3; ++k)
                edge.push_back(static_cast<vertex_t>(base + random() % 10));
            graph->addEdge(edge);
        }
    }
    return graph;
}

const char *NAMES[] = {"chain", "isolated", "tree", "band", "star"};

template <typename Algorithm> void BM_Ordering(benchmark::State &state) {
    const auto graph = makeGraph(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    state.SetLabel(NAMES[state.range(0)]);
    const Algorithm algorithm;
    for (auto _ : state) {
        std::srand(1);
        std::vector<vertex_t> ordering;
        algorithm.writeOrderingTo(*graph, ordering);
        benchmark::DoNotOptimize(ordering.data());
    }
}

BENCHMARK_TEMPLATE(BM_Ordering, quarn::MinDegreeOrderingAlgorithm)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ordering, quarn::MinFillOrderingAlgorithm)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
