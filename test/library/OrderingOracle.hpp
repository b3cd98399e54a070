/*
 * Computes min-fill and min-degree elimination orderings directly on sorted neighbour lists. Both
 * functions keep a pool of the vertices with the lowest known score, draw one rand() value per
 * vertex to pick from it, update the neighbours of the chosen vertex and append it to the target.
 * The pool is refilled from the remaining vertices only when it runs empty, so a choice may rest
 * on older scores; that is part of the result. Container types, bucket counts and insertion order
 * affect the iteration order and so the ties, which makes them unsafe to tidy up.
 */
#ifndef TDQSAT_TEST_ORDERING_ORACLE_HPP
#define TDQSAT_TEST_ORDERING_ORACLE_HPP

// Plain, slow elimination heuristics, written step by step with the hash
// containers whose iteration order decides every tie. The fast library
// versions must choose exactly the same vertices for the same rand() stream.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Helpers.hpp"
#include "IMultiHypergraph.hpp"

namespace oracle {

using quarn::vertex_t;
using Neighborhoods = std::unordered_map<vertex_t, std::vector<vertex_t>>;

// Returns the sorted neighbours including v itself. The merges and binary searches below depend on
// that order, and the degree is the size minus one.
inline std::vector<vertex_t> closedNeighborhood(const quarn::IMultiHypergraph &graph, vertex_t v) {
    std::vector<vertex_t> n;
    graph.copyNeighborsTo(n, v);
    auto at = std::lower_bound(n.begin(), n.end(), v);
    if (at == n.end() || *at != v)
        n.insert(at, v);
    return n;
}

// Counts the edges with both ends in vs, which must be sorted. For the path 1-2-3 and vs =
// {1,2,3}, vertex 1 finds 2 and vertex 2 finds 3, so the result is 2. A vertex without an entry
// makes at() throw; an empty vs gives 0.
inline std::size_t edgeCount(const Neighborhoods &neighborhoods, const std::vector<vertex_t> &vs) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const std::vector<vertex_t> &n = neighborhoods.at(vs[i]);
        // Looks at larger neighbours only, which skips the vertex itself and counts an edge from
        // its smaller end alone.
        auto a = std::upper_bound(n.begin(), n.end(), vs[i]);
        auto b = vs.begin() + i + 1;
        while (a != n.end() && b != vs.end()) {
            if (*a < *b) {
                ++a;
            } else if (*b < *a) {
                ++b;
            } else {
                ++count;
                ++a;
                ++b;
            }
        }
    }
    return count;
}

// Splits two sorted sets in one merge pass: {1,2,3} and {2,3,4} without 2 give {1}, {4} and {3}.
// Results are appended, so a caller that reuses the vectors must clear them first.
inline void decompose(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second, vertex_t excluded,
                      std::vector<vertex_t> &onlyFirst, std::vector<vertex_t> &onlySecond,
                      std::vector<vertex_t> &common) {
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        if (*a < *b) {
            if (*a != excluded)
                onlyFirst.push_back(*a);
            ++a;
        } else if (*b < *a) {
            if (*b != excluded)
                onlySecond.push_back(*b);
            ++b;
        } else {
            if (*a != excluded)
                common.push_back(*a);
            ++a;
            ++b;
        }
    }
    // At most one of the two tails is left, and its entries have no partner in the other set.
    for (; a != first.end(); ++a)
        if (*a != excluded)
            onlyFirst.push_back(*a);
    for (; b != second.end(); ++b)
        if (*b != excluded)
            onlySecond.push_back(*b);
}

// Here set must be sorted, the range need not be; an empty range gives 0.
inline std::size_t countIn(std::vector<vertex_t>::const_iterator first, std::vector<vertex_t>::const_iterator last,
                           const std::vector<vertex_t> &set) {
    std::size_t count = 0;
    for (; first != last; ++first)
        if (std::binary_search(set.begin(), set.end(), *first))
            ++count;
    return count;
}

// The fill of a vertex is the number of pairs in its closed neighbourhood that are not joined. It
// is computed once from the graph and then adjusted by differences after an elimination that adds
// edges.
inline void minFill(const quarn::IMultiHypergraph &graph, std::vector<vertex_t> &target) {
    const std::size_t unset = std::numeric_limits<std::size_t>::max();
    const std::size_t n = graph.vertexCount();
    std::size_t remainingCount = n;
    const quarn::ConstCollection<vertex_t> vertices = graph.vertices();
    std::unordered_set<vertex_t> remaining(vertices.begin(), vertices.end());
    Neighborhoods N(n);
    std::unordered_map<vertex_t, std::size_t> fill(n);
    // 0 means untouched, bit 1 a neighbour of s, bit 2 a vertex whose fill may change, and 4
    // eliminated. Between rounds the remaining vertices are back at 0.
    std::unordered_map<vertex_t, unsigned char> marks(n);
    Neighborhoods gained(n), outer(n), shared(n);
    // The iteration order of the pool decides the order of lowest, and so which vertex a given
    // rand() value selects.
    std::unordered_set<vertex_t> pool(n);
    std::size_t poolFill = unset;
    std::vector<vertex_t> lowest;
    std::vector<vertex_t> affected;
    affected.reserve(n);
    // A lower value empties the pool and starts anew, an equal one joins, a higher one is ignored:
    // at poolFill 3, offering 1 leaves one member. A member whose fill rises later is not taken
    // out.
    auto offer = [&](vertex_t v, std::size_t f) {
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
    for (vertex_t v : remaining) {
        const std::size_t k = N[v].size();
        // k counts v too. The middle of the path 1-2-3 has k = 3, so three pairs less two edges
        // give 1.
        const std::size_t f = k * (k - 1) / 2 - edgeCount(N, N[v]);
        offer(v, f);
        fill[v] = f;
    }
    while (remainingCount > 0) {
        // Uses the stored fills without computing them again, so values left over from fill-free
        // eliminations count here.
        if (pool.empty()) {
            poolFill = unset;
            for (vertex_t v : remaining)
                offer(v, fill.at(v));
        }
        lowest.clear();
        std::size_t least = unset;
        // Narrows the pool to its members of lowest degree, keeping the pool's iteration order.
        for (vertex_t v : pool) {
            const std::size_t d = N.at(v).size() - 1;
            if (d < least) {
                lowest.clear();
                least = d;
            }
            if (d <= least)
                lowest.push_back(v);
        }
        // Drawn even when there is a single candidate, so the stream moves by one value per
        // vertex. With r = 7 and three candidates, index 1 is taken.
        const int r = std::rand();
        const vertex_t s = lowest[static_cast<std::size_t>(r) % lowest.size()];
        pool.erase(s);
        // The value 4 fails the test marks[w] <= 1 below, which keeps s out of affected.
        marks[s] = 4;
        affected.clear();
        const std::size_t f = fill.at(s);
        // With fill 0 the neighbours count as joined already and merely lose s. Their stored fills
        // stay as they are and they are not offered to the pool.
        if (f == 0) {
            for (vertex_t o : N[s]) {
                if (o == s)
                    continue;
                std::vector<vertex_t> &no = N[o];
                // Neighbourhoods are symmetric, so s is present and the search lands on it;
                // otherwise another vertex would be erased.
                no.erase(std::lower_bound(no.begin(), no.end(), s));
            }
        } else {
            for (vertex_t o : N[s]) {
                if (o == s)
                    continue;
                // gained gets what o is about to be joined to, outer its neighbours beyond N[s],
                // shared the common ones. These splits must all be taken before the next loop
                // changes the neighbourhoods.
                if (marks[o] == 0)
                    decompose(N[s], N[o], s, gained[o], outer[o], shared[o]);
                marks[o] |= 1;
                for (vertex_t w : N[o]) {
                    if (marks[w] <= 1) {
                        if (marks[w] == 0)
                            decompose(N[s], N[w], s, gained[w], outer[w], shared[w]);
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
                quarn::set_union(N[o], X, s, merged);
                N[o].swap(merged);
                if (g == 0 && X.empty()) {
                    marks[o] = 0;
                } else if (Y.empty()) {
                    // The whole neighbourhood of o lies within N[s], which becomes a clique, so
                    // nothing is missing any more.
                    marks[o] = 0;
                    offer(o, 0);
                    fill[o] = 0;
                } else if (X.empty()) {
                    const std::vector<vertex_t> &C = shared.at(o);
                    // o gains nothing, so its fill can only fall: by the shared pairs that are now
                    // joined, each counted from its earlier member, and then by the pairs of s
                    // with the outer vertices.
                    for (std::size_t i = 0; i < C.size() && g > Y.size(); ++i)
                        g -= countIn(C.begin() + i + 1, C.end(), gained.at(C[i]));
                    g -= Y.size();
                    marks[o] = 0;
                    offer(o, g);
                    fill[o] = g;
                } else {
                    for (vertex_t y : Y)
                        g += X.size() - 1 - countIn(X.begin(), X.end(), shared.at(y));
                    // Leaves bit 2 set, so the loop over affected subtracts the newly joined
                    // shared pairs and offers o afterwards.
                    marks[o] &= static_cast<unsigned char>(~1);
                    fill[o] = g;
                }
            }
            for (vertex_t w : affected) {
                // Neighbours finished above are back at 0 and must not be adjusted twice.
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
            // decompose appends, so leftovers would corrupt the next round that touches these
            // vertices.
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

// Same scheme as minFill with the degree as score, but without a second tie-break: the draw picks
// straight from the pool.
inline void minDegree(const quarn::IMultiHypergraph &graph, std::vector<vertex_t> &target) {
    const std::size_t unset = std::numeric_limits<std::size_t>::max();
    const std::size_t n = graph.vertexCount();
    std::size_t remainingCount = n;
    const quarn::ConstCollection<vertex_t> vertices = graph.vertices();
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
        // Walks k steps in the pool's iteration order, so changing the container changes the
        // vertex chosen.
        const vertex_t s = *std::next(pool.begin(), static_cast<std::ptrdiff_t>(k));
        pool.erase(s);
        const std::vector<vertex_t> &ns = N[s];
        if (ns.size() >= 2) {
            for (vertex_t x : ns) {
                if (x == s)
                    continue;
                std::vector<vertex_t> &nx = N[x];
                quarn::set_difference(ns, nx, newNeighbors);
                // Losing s and gaining nobody lowers the degree by one, but x is not offered; it
                // waits for the next refill.
                if (newNeighbors.empty()) {
                    nx.erase(std::lower_bound(nx.begin(), nx.end(), s));
                } else if (newNeighbors.size() == 1) {
                    // One loss and one gain leave the degree unchanged, so the pool needs no
                    // update. The insert position is searched after the erase, which shifts the
                    // elements.
                    nx.erase(std::lower_bound(nx.begin(), nx.end(), s));
                    nx.insert(std::lower_bound(nx.begin(), nx.end(), newNeighbors[0]), newNeighbors[0]);
                } else {
                    merged.clear();
                    quarn::set_union(nx, newNeighbors, s, merged);
                    nx.swap(merged);
                    // With two or more gains the degree grows, by one for two gains, so a pool
                    // member may no longer have the lowest degree. Erasing an absent x does
                    // nothing.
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

} // namespace oracle

#endif
