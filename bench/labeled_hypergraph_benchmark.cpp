// Building the input hypergraph of a large instance: 10^6 clauses over 10^5
// variables, four variables in 10^5 clauses each, with "level" labels on the
// vertices and "signs" labels on the hyperedges. Reports the peak resident
// set of the process ("peak_rss_MB", the generated input included) and the
// growth of the resident set while one graph is built ("graph_MB"). The time
// to destroy the graph is not part of the measured time; it is reported as
// "teardown_s".

#include "Label.hpp"
#include "LabeledMultiHypergraph.hpp"
#include "NamedMultiHypergraph.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t VARIABLES = 100000;
constexpr std::size_t CLAUSES = 1000000;
constexpr std::size_t HUBS = 4; // each in CLAUSES / 10 clauses

struct Instance {
    std::vector<std::vector<quarn::vertex_t>> clauses; // variables 1..VARIABLES
    std::vector<std::vector<bool>> signs;
};

const Instance &instance() {
    static const Instance generated = [] {
        Instance result;
        std::mt19937 random(12345);
        std::uniform_int_distribution<quarn::vertex_t> variable(HUBS + 1, VARIABLES);
        std::uniform_int_distribution<int> width(2, 4);
        result.clauses.reserve(CLAUSES);
        result.signs.reserve(CLAUSES);
        for (std::size_t i = 0; i < CLAUSES; ++i) {
            std::vector<quarn::vertex_t> clause;
            if (i % 10 < HUBS) {
                clause.push_back(static_cast<quarn::vertex_t>(i % 10 + 1));
            }
            for (int k = width(random); k > 0; --k) {
                clause.push_back(variable(random));
            }
            std::vector<bool> polarity;
            for (std::size_t k = 0; k < clause.size(); ++k) {
                polarity.push_back((random() & 1U) != 0);
            }
            result.clauses.push_back(std::move(clause));
            result.signs.push_back(std::move(polarity));
        }
        return result;
    }();
    return generated;
}

double peakResidentMegabytes() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double currentResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_LabeledMultiHypergraph(benchmark::State &state) {
    const Instance &input = instance();
    double graphMegabytes = 0; // freed memory is reused: run one benchmark per process for this figure
    double teardownSeconds = 0;
    for (auto _ : state) {
        double before = currentResidentMegabytes();
        std::unique_ptr<quarn::LabeledMultiHypergraph> graph(new quarn::LabeledMultiHypergraph());
        graph->addVertices(VARIABLES);
        for (quarn::vertex_t v = 1; v <= VARIABLES; ++v) {
            graph->setVertexLabel("level", v, new quarn::Label<int>(static_cast<int>(v % 3) + 1));
        }
        for (std::size_t i = 0; i < CLAUSES; ++i) {
            std::vector<quarn::vertex_t> clause = input.clauses[i];
            quarn::id_t edge = graph->addEdge(std::move(clause));
            graph->setEdgeLabel("signs", edge, new quarn::Label<std::vector<bool>>(input.signs[i]));
        }
        benchmark::DoNotOptimize(graph->neighborCount(1));
        state.PauseTiming();
        graphMegabytes = std::max(graphMegabytes, currentResidentMegabytes() - before);
        auto teardownStart = std::chrono::steady_clock::now();
        graph.reset();
        teardownSeconds =
            std::max(teardownSeconds,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - teardownStart).count());
        state.ResumeTiming();
    }
    state.counters["graph_MB"] = graphMegabytes;
    state.counters["teardown_s"] = teardownSeconds;
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

// The reader's way: vertices by name on first appearance, named hyperedges.
void BM_NamedMultiHypergraph(benchmark::State &state) {
    const Instance &input = instance();
    double graphMegabytes = 0; // freed memory is reused: run one benchmark per process for this figure
    double teardownSeconds = 0;
    for (auto _ : state) {
        double before = currentResidentMegabytes();
        auto graph = std::make_shared<quarn::NamedMultiHypergraph<std::string, std::string>>();
        for (quarn::vertex_t v = 1; v <= VARIABLES; ++v) {
            quarn::vertex_t vertex = graph->insertVertex(std::to_string(v)).first;
            graph->setVertexLabel("level", vertex, new quarn::Label<int>(static_cast<int>(v % 3) + 1));
        }
        std::size_t countdown = CLAUSES;
        for (std::size_t i = 0; i < CLAUSES; ++i) {
            std::vector<quarn::vertex_t> clause;
            clause.reserve(input.clauses[i].size());
            for (quarn::vertex_t variable : input.clauses[i]) {
                clause.push_back(graph->insertVertex(std::to_string(variable)).first);
            }
            quarn::id_t edge = graph->addEdge(std::move(clause));
            graph->setEdgeName(edge, std::to_string(countdown--));
            graph->setEdgeLabel("signs", edge, new quarn::Label<std::vector<bool>>(input.signs[i]));
        }
        benchmark::DoNotOptimize(graph->neighborCount(1));
        state.PauseTiming();
        graphMegabytes = std::max(graphMegabytes, currentResidentMegabytes() - before);
        auto teardownStart = std::chrono::steady_clock::now();
        graph.reset();
        teardownSeconds =
            std::max(teardownSeconds,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - teardownStart).count());
        state.ResumeTiming();
    }
    state.counters["graph_MB"] = graphMegabytes;
    state.counters["teardown_s"] = teardownSeconds;
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

} // namespace

BENCHMARK(BM_LabeledMultiHypergraph)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NamedMultiHypergraph)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
