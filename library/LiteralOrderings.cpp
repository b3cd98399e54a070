// Step-by-step forms of the two heuristics on hash containers, used for
// graphs whose vertex ids collide in the candidate pool's hash table, and by
// the tests as the reference the fast forms must match choice for choice.
#include "LiteralOrderings.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "Helpers.hpp"
#include "MinFillOrderingAlgorithm.hpp"

namespace quarn {
namespace literal {

namespace {

using Neighborhoods = std::unordered_map<vertex_t, std::vector<vertex_t>>;

// The binary search relies on the copied neighbours being in ascending order. Putting v in at the
// found place keeps that order, and the test keeps v from appearing twice.
std::vector<vertex_t> closedNeighborhood(const IMultiHypergraph &graph, vertex_t v) {
    std::vector<vertex_t> n;
    graph.copyNeighborsTo(n, v);
    auto at = std::lower_bound(n.begin(), n.end(), v);
    if (at == n.end() || *at != v)
        n.insert(at, v);
    return n;
}

std::size_t countIn(std::vector<vertex_t>::const_iterator first, std::vector<vertex_t>::const_iterator last,
                           const std::vector<vertex_t> &set) {
    std::size_t count = 0;
    for (; first != last; ++first)
        if (std::binary_search(set.begin(), set.end(), *first))
            ++count;
    return count;
}

} // namespace

// Keeps a closed neighbourhood and a stored fill value per vertex, and after each choice corrects
// the stored values from the pairs that changed instead of counting again. A stored value may be
// too high after a round with f == 0, but it does not drop below the true count, which the
// subtractions further down depend on.
void minFill(const IMultiHypergraph &graph, std::vector<vertex_t> &target) {
    const std::size_t unset = std::numeric_limits<std::size_t>::max();
    const MinFillOrderingAlgorithm helpers;
    const std::size_t n = graph.vertexCount();
    std::size_t remainingCount = n;
    const ConstCollection<vertex_t> vertices = graph.vertices();
    std::unordered_set<vertex_t> remaining(vertices.begin(), vertices.end());
    Neighborhoods N(n);
    std::unordered_map<vertex_t, std::size_t> fill(n);
    std::unordered_map<vertex_t, unsigned char> marks(n);
    Neighborhoods gained(n), outer(n), shared(n);
    std::unordered_set<vertex_t> pool(n);
    std::size_t poolFill = unset;
    std::vector<vertex_t> lowest;
    std::vector<vertex_t> affected;
    affected.reserve(n);
    auto offer = [&](vertex_t v, std::size_t f) {
        // A lower value empties the pool and sets a new bar, an equal one joins, a higher one is
        // ignored. With the bar at 3, offering 2 leaves only that vertex. A member whose own value
        // rises later is not taken out.
        if (f < poolFill) {
            pool.clear();
            poolFill = f;
        }
        if (f <= poolFill)
            pool.insert(v);
    };
    for (vertex_t v : vertices) {
        N[v] = closedNeighborhood(graph, v);
        marks[v] = 0;
    }
    // Runs as a second loop because counting the edges inside N[v] reads the lists of v's
    // neighbours, which must exist by then.
    for (vertex_t v : remaining) {
        const std::size_t k = N[v].size();
        // Pairs in the closed neighbourhood less the edges among them. For the middle of a path of
        // three vertices k is 3, so 3 pairs less 2 edges give 1.
        const std::size_t f = k * (k - 1) / 2 - helpers.computeEdgeCount(N, N[v]);
        offer(v, f);
        fill[v] = f;
    }
    while (remainingCount > 0) {
        if (pool.empty()) {
            poolFill = unset;
            for (vertex_t v : remaining)
                offer(v, fill.at(v));
        }
        lowest.clear();
        std::size_t least = unset;
        for (vertex_t v : pool) {
            const std::size_t d = N.at(v).size() - 1;
            if (d < least) {
                lowest.clear();
                least = d;
            }
            if (d <= least)
                lowest.push_back(v);
        }
        const int r = std::rand();
        const vertex_t s = lowest[static_cast<std::size_t>(r) % lowest.size()];
        pool.erase(s);
        // Marks are bits: 1 for a neighbour of s still to be settled, 2 for a vertex listed in
        // affected, 4 for an eliminated one. The 4 fails the test for marks up to 1 below, so s is
        // neither split nor listed.
        marks[s] = 4;
        affected.clear();
        const std::size_t f = fill.at(s);
        // A fill of 0 means the neighbours already form a clique, so s only has to leave their
        // lists.
        if (f == 0) {
            for (vertex_t o : N[s]) {
                if (o == s)
                    continue;
                std::vector<vertex_t> &no = N[o];
                no.erase(std::lower_bound(no.begin(), no.end(), s));
            }
        } else {
            for (vertex_t o : N[s]) {
                if (o == s)
                    continue;
                // Splits must be finished for all vertices in reach before the next loop changes a
                // list, since they describe the state before the elimination. A mark of 0 means
                // not split yet.
                if (marks[o] == 0)
                    helpers.decompose_sets(N[s], N[o], s, gained[o], outer[o], shared[o]);
                marks[o] |= 1;
                for (vertex_t w : N[o]) {
                    if (marks[w] <= 1) {
                        if (marks[w] == 0)
                            helpers.decompose_sets(N[s], N[w], s, gained[w], outer[w], shared[w]);
                        affected.push_back(w);
                        marks[w] |= 2;
                    }
                }
            }
            for (vertex_t o : N[s]) {
                if (o == s)
                    continue;
                const std::vector<vertex_t> &X = gained.at(o);
                const std::vector<vertex_t> &Y = outer.at(o);
                std::size_t g = fill.at(o);
                std::vector<vertex_t> merged;
                set_union(N[o], X, s, merged);
                N[o].swap(merged);
                if (g == 0 && X.empty()) {
                    marks[o] = 0;
                } else if (Y.empty()) {
                    marks[o] = 0;
                    offer(o, 0);
                    fill[o] = 0;
                } else if (X.empty()) {
                    const std::vector<vertex_t> &C = shared.at(o);
                    // o gains nothing here, so it loses the pairs of C that become adjacent, each
                    // counted from its earlier member, and the pairs of s with Y. Once g is down
                    // to Y.size() no such pair of C can be left, and the subtraction after the
                    // loop gives 0.
                    for (std::size_t i = 0; i < C.size() && g > Y.size(); ++i)
                        g -= countIn(C.begin() + i + 1, C.end(), gained.at(C[i]));
                    g -= Y.size();
                    marks[o] = 0;
                    offer(o, g);
                    fill[o] = g;
                } else {
                    // Each y lacks the gained vertices it is not already adjacent to, and its
                    // missing pair with s goes away. If X has one vertex and y is adjacent to it,
                    // the term is 1 - 1 - 1, which wraps, yet the unsigned sum still lowers g by
                    // 1.
                    for (vertex_t y : Y)
                        g += X.size() - 1 - countIn(X.begin(), X.end(), shared.at(y));
                    // Leaves mark 2, so the loop over affected also takes off the pairs among the
                    // shared vertices.
                    marks[o] &= static_cast<unsigned char>(~1);
                    fill[o] = g;
                }
            }
            for (vertex_t w : affected) {
                if (marks[w] != 2)
                    continue;
                std::size_t g = fill.at(w);
                const std::vector<vertex_t> &Y = outer.at(w);
                if (Y.empty() || g == 0) {
                    offer(w, 0);
                    fill[w] = 0;
                } else {
                    const std::vector<vertex_t> &C = shared.at(w);
                    for (std::size_t i = 0; i < C.size(); ++i) {
                        g -= countIn(C.begin() + i + 1, C.end(), gained.at(C[i]));
                        if (g == 0)
                            break;
                    }
                    offer(w, g);
                    fill[w] = g;
                }
            }
            // The splits hold for this elimination only; a leftover mark would make a later round
            // take the old lists as current.
            for (vertex_t x : N[s]) {
                gained[x].clear();
                outer[x].clear();
                shared[x].clear();
            }
            for (vertex_t w : affected) {
                if (marks[w] == 2) {
                    gained[w].clear();
                    outer[w].clear();
                    shared[w].clear();
                    marks[w] = 0;
                }
            }
        }
        N[s].clear();
        remaining.erase(s);
        --remainingCount;
        target.push_back(s);
    }
}

void minDegree(const IMultiHypergraph &graph, std::vector<vertex_t> &target) {
    const std::size_t unset = std::numeric_limits<std::size_t>::max();
    const std::size_t n = graph.vertexCount();
    std::size_t remainingCount = n;
    const ConstCollection<vertex_t> vertices = graph.vertices();
    std::unordered_set<vertex_t> remaining(vertices.begin(), vertices.end());
    Neighborhoods N(n);
    std::unordered_set<vertex_t> pool(n);
    std::size_t poolDegree = unset;
    std::vector<vertex_t> newNeighbors;
    std::vector<vertex_t> merged;
    auto offer = [&](vertex_t v, std::size_t d) {
        if (d < poolDegree) {
            pool.clear();
            poolDegree = d;
        }
        if (d <= poolDegree)
            pool.insert(v);
    };
    // Offers in the iteration order of remaining, the same order a refill uses, because the order
    // of insertion can shape the order in which the pool is later walked.
    for (vertex_t v : remaining) {
        N[v] = closedNeighborhood(graph, v);
        offer(v, N[v].size() - 1);
    }
    while (remainingCount > 0) {
        if (pool.empty()) {
            poolDegree = unset;
            for (vertex_t v : remaining)
                offer(v, N.at(v).size() - 1);
        }
        const int r = std::rand();
        const std::size_t k = static_cast<std::size_t>(r) % pool.size();
        const vertex_t s = *std::next(pool.begin(), static_cast<std::ptrdiff_t>(k));
        pool.erase(s);
        const std::vector<vertex_t> &ns = N[s];
        if (ns.size() >= 2) {
            for (vertex_t x : ns) {
                if (x == s)
                    continue;
                std::vector<vertex_t> &nx = N[x];
                set_difference(ns, nx, newNeighbors);
                if (newNeighbors.empty()) {
                    nx.erase(std::lower_bound(nx.begin(), nx.end(), s));
                } else if (newNeighbors.size() == 1) {
                    // One vertex replaces s, so the degree of x stays the same and its place in
                    // the pool needs no check.
                    nx.erase(std::lower_bound(nx.begin(), nx.end(), s));
                    nx.insert(std::lower_bound(nx.begin(), nx.end(), newNeighbors[0]), newNeighbors[0]);
                } else {
                    merged.clear();
                    set_union(nx, newNeighbors, s, merged);
                    nx.swap(merged);
                    // Two or more new neighbours outweigh the loss of s, so only in this branch
                    // can the degree grow past the pool's.
                    if (nx.size() - 1 > poolDegree)
                        pool.erase(x);
                }
                newNeighbors.clear();
            }
        }
        N[s].clear();
        remaining.erase(s);
        --remainingCount;
        target.push_back(s);
    }
}

} // namespace literal
} // namespace quarn
