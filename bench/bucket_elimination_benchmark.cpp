// Bucket elimination into a forest and into a rooted tree on graphs of 10^5
// variables: a chain, isolated vertices, a random tree, a banded 3-CNF
// (4 * 10^5 clauses, each within a window of 10), and three hub shapes, each
// with one variable in 10^5 clauses: a fan of clauses {v, v + 1, hub} (many
// subsumed buckets hang off the hub), a star of clauses {hub, v} and {hub}
// (one node takes 10^5 neighbours and the unit clause lies in every bag), and
// a core of 10 variables with 4 * 10^5 clauses among them plus 10^5 spokes
// {core, x} (every core clause is tested at a node with 10^5 neighbours). The ordering is computed once outside the timed loop, so the
// figures are those of the elimination alone; the "pipeline" runs also time
// the min-degree ordering.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "BucketEliminationGraphDecompositionAlgorithm.hpp"
#include "BucketEliminationTreeDecompositionAlgorithm.hpp"
#include "IOrderingAlgorithm.hpp"
#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "MultiHypergraph.hpp"
#include "NaturalOrderingAlgorithm.hpp"
#include "OrderingAlgorithmFactory.hpp"
#include "VectorAdapter.hpp"

namespace {

using quarn::vertex_t;

constexpr std::size_t N = 100000;

std::unique_ptr<quarn::MultiHypergraph> makeGraph(int shape) {
    auto graph = std::make_unique<quarn::MultiHypergraph>(N);
    std::mt19937 random(42);
    const vertex_t n = static_cast<vertex_t>(N);
    if (shape == 0) {
        for (vertex_t v = 2; v <= n; ++v)
            graph->addEdge(v - 1, v);
    } else if (shape == 2) {
        for (vertex_t v = 2; v <= n; ++v)
            graph->addEdge(static_cast<vertex_t>(1 + random() % (v - 1)), v);
    } else if (shape == 3) {
        for (std::size_t e = 0; e < 4 * N; ++e) {
            const vertex_t base = static_cast<vertex_t>(1 + random() % (n - 9));
            std::vector<vertex_t> edge;
            for (int k = 0; k < 3; ++k)
                edge.push_back(static_cast<vertex_t>(base + random() % 10));
            graph->addEdge(edge);
        }
    } else if (shape == 4) {
        for (vertex_t v = 2; v + 1 <= n; ++v)
            graph->addEdge(std::vector<vertex_t>{v, v + 1, 1});
        graph->addEdge(std::vector<vertex_t>{1});
        graph->addEdge(std::vector<vertex_t>{1, 2});
    } else if (shape == 5) {
        // Distinct core vertices: a core hyperedge of one vertex would be
        // recorded at each of its 10^4 spokes, which measures the output.
        for (std::size_t e = 0; e < 4 * N; ++e) {
            const vertex_t first = static_cast<vertex_t>(1 + random() % 8);
            graph->addEdge(std::vector<vertex_t>{first, first + 1, static_cast<vertex_t>(first + 2)});
        }
        for (vertex_t v = 11; v <= n; ++v)
            graph->addEdge(static_cast<vertex_t>(1 + random() % 10), v);
    } else if (shape == 6) {
        for (vertex_t v = 2; v <= n; ++v)
            graph->addEdge(1, v);
        graph->addEdge(std::vector<vertex_t>{1});
    }
    return graph;
}

const char *NAMES[] = {"chain", "isolated", "tree", "band", "fan", "core", "star"};

// Hands out an ordering computed beforehand.
class FixedOrdering : public virtual quarn::IOrderingAlgorithm {
public:
    explicit FixedOrdering(std::shared_ptr<const std::vector<vertex_t>> ordering) : ordering_(std::move(ordering)) {}
    quarn::ConstCollection<vertex_t> computeOrdering(const quarn::IMultiHypergraph &graph) const override {
        quarn::VectorAdapter<vertex_t> result;
        writeOrderingTo(graph, *result.sharedValues());
        return quarn::ConstCollection<vertex_t>::getInstance(result);
    }
    void writeOrderingTo(const quarn::IMultiHypergraph &, std::vector<vertex_t> &target) const override {
        target.insert(target.end(), ordering_->begin(), ordering_->end());
    }
    FixedOrdering *clone() const override { return new FixedOrdering(ordering_); }

private:
    std::shared_ptr<const std::vector<vertex_t>> ordering_;
};

void installFixedMinDegreeOrdering(const quarn::IMultiHypergraph &graph) {
    std::srand(1);
    auto ordering = std::make_shared<std::vector<vertex_t>>();
    quarn::MinDegreeOrderingAlgorithm().writeOrderingTo(graph, *ordering);
    quarn::OrderingAlgorithmFactory::instance().setConstructionTemplate(new FixedOrdering(ordering));
}

void BM_GraphDecomposition(benchmark::State &state) {
    const auto graph = makeGraph(static_cast<int>(state.range(0)));
    state.SetLabel(NAMES[state.range(0)]);
    installFixedMinDegreeOrdering(*graph);
    const quarn::BucketEliminationGraphDecompositionAlgorithm algorithm;
    for (auto _ : state) {
        std::unique_ptr<quarn::IGraphDecomposition> forest(algorithm.computeDecomposition(*graph));
        benchmark::DoNotOptimize(forest.get());
    }
}

void BM_TreeDecomposition(benchmark::State &state) {
    const auto graph = makeGraph(static_cast<int>(state.range(0)));
    state.SetLabel(NAMES[state.range(0)]);
    installFixedMinDegreeOrdering(*graph);
    const quarn::BucketEliminationTreeDecompositionAlgorithm algorithm;
    for (auto _ : state) {
        std::srand(1);
        std::unique_ptr<quarn::ITreeDecomposition> tree(algorithm.computeDecomposition(*graph));
        benchmark::DoNotOptimize(tree.get());
    }
}

template <typename Ordering> void BM_Pipeline(benchmark::State &state) {
    const auto graph = makeGraph(static_cast<int>(state.range(0)));
    state.SetLabel(NAMES[state.range(0)]);
    quarn::OrderingAlgorithmFactory::instance().setConstructionTemplate(new Ordering());
    const quarn::BucketEliminationTreeDecompositionAlgorithm algorithm;
    for (auto _ : state) {
        std::srand(1);
        std::unique_ptr<quarn::ITreeDecomposition> tree(algorithm.computeDecomposition(*graph));
        benchmark::DoNotOptimize(tree.get());
    }
}

BENCHMARK(BM_GraphDecomposition)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeDecomposition)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Pipeline, quarn::MinDegreeOrderingAlgorithm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Pipeline, quarn::MinFillOrderingAlgorithm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
