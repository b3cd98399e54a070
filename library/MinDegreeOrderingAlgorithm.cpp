#include "MinDegreeOrderingAlgorithm.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "EliminationGraph.hpp"
#include "Helpers.hpp"
#include "LiteralOrderings.hpp"
#include "VectorAdapter.hpp"

namespace quarn {

namespace {

// The pool is filled only at a refill, with the vertices of least degree in
// remaining order, and afterwards only loses members; with distinct buckets
// its order is therefore descending rank. A position set over ranks answers
// the k-th member, and unordered buckets of the remaining vertices by degree
// answer a refill without scanning them: the position set orders the
// bucket's members. Cost O(n log n) plus O(log n) per pool change, besides
// the merges of the neighbourhood updates.
void eliminate(EliminationGraph &graph, std::vector<vertex_t> &target) {
    const std::size_t n = graph.vertexCount();
    std::vector<std::vector<vertex_t>> byDegree(n + 1);
    std::vector<std::size_t> slot(static_cast<std::size_t>(graph.largestId()) + 1, 0);
    std::size_t leastHint = n; // no non-empty bucket below it
    auto bucketIn = [&](vertex_t v, std::size_t degree) {
        slot[v] = byDegree[degree].size();
        byDegree[degree].push_back(v);
        leastHint = std::min(leastHint, degree);
    };
    auto bucketOut = [&](vertex_t v, std::size_t degree) {
        std::vector<vertex_t> &bucket = byDegree[degree];
        bucket[slot[v]] = bucket.back();
        slot[bucket.back()] = slot[v];
        bucket.pop_back();
    };
    for (vertex_t v : graph.byRank()) {
        bucketIn(v, graph.degree(v));
    }
    PositionSet pool(n);
    std::vector<char> inPool(static_cast<std::size_t>(graph.largestId()) + 1, 0);
    std::size_t poolDegree = 0;
    std::vector<vertex_t> newNeighbors;
    std::vector<vertex_t> merged;

    auto reposition = [&](vertex_t v, std::size_t oldDegree) {
        const std::size_t degree = graph.degree(v);
        if (degree != oldDegree) {
            bucketOut(v, oldDegree);
            bucketIn(v, degree);
        }
    };

    for (std::size_t remaining = n; remaining > 0; --remaining) {
        if (pool.size() == 0) {
            while (byDegree[leastHint].empty()) {
                ++leastHint;
            }
            poolDegree = leastHint;
            for (vertex_t v : byDegree[poolDegree]) {
                pool.insert(graph.rank(v));
                inPool[v] = 1;
            }
        }
        const int r = std::rand();
        const std::size_t k = static_cast<std::size_t>(r) % pool.size();
        const std::size_t chosenRank = pool.select(pool.size() - 1 - k);
        const vertex_t s = graph.byRank()[chosenRank];
        pool.erase(chosenRank);
        inPool[s] = 0;
        bucketOut(s, graph.degree(s));

        std::vector<vertex_t> &ns = graph.neighborhood(s);
        if (ns.size() >= 2) {
            for (vertex_t x : ns) {
                if (x == s) {
                    continue;
                }
                std::vector<vertex_t> &nx = graph.neighborhood(x);
                const std::size_t oldDegree = nx.size() - 1;
                appendDifference(ns, nx, newNeighbors);
                if (newNeighbors.empty()) {
                    nx.erase(std::lower_bound(nx.begin(), nx.end(), s));
                } else if (newNeighbors.size() == 1) {
                    // Replace s by the one new neighbour, keeping the list sorted.
                    const vertex_t w = newNeighbors[0];
                    auto from = std::lower_bound(nx.begin(), nx.end(), s);
                    auto to = std::lower_bound(nx.begin(), nx.end(), w);
                    if (from < to) {
                        std::rotate(from, from + 1, to);
                        *(to - 1) = w;
                    } else {
                        std::rotate(to, from, from + 1);
                        *to = w;
                    }
                } else {
                    merged.clear();
                    set_union(nx, newNeighbors, s, merged);
                    nx.swap(merged);
                    if (nx.size() - 1 > poolDegree && inPool[x] != 0) {
                        pool.erase(graph.rank(x));
                        inPool[x] = 0;
                    }
                }
                reposition(x, oldDegree);
                newNeighbors.clear();
            }
        }
        std::vector<vertex_t>().swap(ns);
        target.push_back(s);
    }
}

} // namespace

ConstCollection<vertex_t> MinDegreeOrderingAlgorithm::computeOrdering(const IMultiHypergraph &graph) const {
    VectorAdapter<vertex_t> ordering;
    writeOrderingTo(graph, ordering.values());
    return ConstCollection<vertex_t>::getInstance(ordering);
}

void MinDegreeOrderingAlgorithm::writeOrderingTo(const IMultiHypergraph &graph, std::vector<vertex_t> &target) const {
    EliminationGraph elimination(graph);
    if (!elimination.usesDistinctBuckets()) {
        literal::minDegree(graph, target);
        return;
    }
    eliminate(elimination, target);
}

MinDegreeOrderingAlgorithm *MinDegreeOrderingAlgorithm::clone() const { return new MinDegreeOrderingAlgorithm(); }

} // namespace quarn
