// Conjunction and quantification on BDDs of a few million nodes, with the
// manager sized as the program sizes it.
//
// The family: n equalities x_i == y_i with all x before all y, so the
// conjunction has 3 * 2^n - 3 internal nodes and every intermediate result
// doubles in size.

#include "bdd/Cudd.hpp"

#include <benchmark/benchmark.h>

namespace {

BDD equalities(Cudd const &m, int n) {
    BDD f = m.bddOne();
    for (int i = 0; i < n; ++i) {
        BDD x = m.bddVar(i), y = m.bddVar(n + i);
        f &= (x & y) | ((!x) & (!y));
    }
    return f;
}

void report(benchmark::State &state, Cudd const &m, int nodes) {
    state.counters["nodes"] = nodes;
    state.counters["gcs"] = m.ReadGarbageCollections();
    state.counters["table"] = m.ReadSlots();
}

void BM_Conjoin(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Cudd m(2 * n);
        m.AutodynDisable();
        int nodes;
        {
            BDD f = equalities(m, n);
            nodes = f.nodeCount();
        }
        report(state, m, nodes);
    }
}
BENCHMARK(BM_Conjoin)->DenseRange(18, 21)->Unit(benchmark::kMillisecond);

// Quantifies every second y away one at a time (each step halves the x
// part's sharing), then all x at once.
void BM_ConjoinAndQuantify(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Cudd m(2 * n);
        m.AutodynDisable();
        int nodes = 0;
        {
            BDD f = equalities(m, n);
            for (int i = 0; i < n; i += 2)
                f = f.ExistAbstract(m.bddVar(n + i));
            BDD xs = m.bddOne();
            for (int i = 0; i < n; ++i)
                xs &= m.bddVar(i);
            BDD all = f.UnivAbstract(xs);
            BDD some = f.ExistAbstract(xs);
            benchmark::DoNotOptimize(all.IsZero() && some.IsOne());
            nodes = f.nodeCount();
        }
        report(state, m, nodes);
    }
}
BENCHMARK(BM_ConjoinAndQuantify)->DenseRange(18, 21)->Unit(benchmark::kMillisecond);

// Shannon expansion as the solvers do it: both cofactors of a large BDD on
// every x, recombined.
void BM_Cofactors(benchmark::State &state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Cudd m(2 * n);
        m.AutodynDisable();
        int nodes = 0;
        {
            BDD f = equalities(m, n);
            for (int i = n - 1; i >= 0; i -= 3) {
                BDD x = m.bddVar(i);
                f = (x & f.Restrict(x)) | ((!x) & f.Restrict(!x));
            }
            nodes = f.nodeCount();
        }
        report(state, m, nodes);
    }
}
BENCHMARK(BM_Cofactors)->DenseRange(18, 19)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
