/*
 * Tests two heuristics that order vertices so that those occurring together stand close to each
 * other, and the weight table both work from. Helpers build the table from lists of bags or
 * clauses; the orderings are then compared with fixed examples and, for the insertion heuristic,
 * with a plain search over all positions. The cost of a pair is its weight times the number of
 * vertices standing between the two, so neighbours cost nothing.
 */
#include "ordering/CooccurrenceWeights.hpp"
#include "ordering/MaxBagOrdering.hpp"
#include "ordering/MaxClauseOrdering.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

namespace {

using ordering::CooccurrenceWeights;
using quarn::vertex_t;

// Weights as "max-bag" counts them: one per bag holding both vertices.
CooccurrenceWeights bagWeights(std::size_t n, const std::vector<std::vector<vertex_t>>& bags) {
    // Each pair is added in both directions, so costs count it twice. Pairs of a vertex with
    // itself are added too but dropped by the table.
    CooccurrenceWeights w(n);
    for (const auto& bag : bags)
        for (vertex_t u : bag)
            for (vertex_t x : bag)
                w.add(u, x);
    return w;
}

struct SwapCase {
    std::string name;
    std::size_t n;
    std::vector<std::vector<vertex_t>> bags;
    std::vector<int> level;  // by vertex id, entry 0 unused
    std::string lines;
    std::vector<vertex_t> order;
};

TEST(MaxBagOrdering, SwapSearchExamples) {
    // The lines give the cost at the start and after each swap. In the last case the pairs 1-5 and
    // 2-5 have 3 and 2 vertices between them, so the cost is 2 * 5 = 10. Swapping 3 and 5 gives 1
    // 2 5 4 3 with cost 2, and swapping 2 and 5 then gives 1 5 2 4 3 with cost 0.
    const std::vector<SwapCase> cases = {
        {"one bag of three", 3, {{1, 2, 3}}, {0, 1, 1, 1}, "c: 2\n", {1, 2, 3}},
        {"one bag of four", 4, {{1, 2, 3, 4}}, {0, 1, 1, 1, 1}, "c: 8\n", {1, 2, 3, 4}},
        {"one vertex", 1, {{1}}, {0, 1}, "c: 0\n", {1}},
        {"first of equal swaps", 4, {{1, 3}, {2, 4}}, {0, 1, 1, 1, 1}, "c: 4\nc: 0\n", {4, 2, 3, 1}},
        {"deeper level to the front", 4, {{1, 3}, {2, 4}}, {0, 1, 1, 2, 2}, "c: 4\nc: 0\n", {1, 3, 2, 4}},
        {"two swaps", 5, {{1, 5}, {2, 5}, {3, 4}}, {0, 1, 1, 1, 1, 1}, "c: 10\nc: 2\nc: 0\n", {1, 5, 2, 4, 3}},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<vertex_t> start;
        for (vertex_t v = 1; v <= c.n; ++v)
            start.push_back(v);
        std::ostringstream out;
        EXPECT_EQ(c.order, ordering::MaxBagOrdering::swapOrder(bagWeights(c.n, c.bags), start, c.level, out));
        EXPECT_EQ(c.lines, out.str());
    }
}

// Clause weights: one per pair of occurrences, repeats included.
CooccurrenceWeights clauseWeights(std::size_t n, const std::vector<std::vector<vertex_t>>& clauses) {
    // A repeated vertex counts each time: the clause {3, 3, 4} gives the pair 3-4 a weight of 2.
    return bagWeights(n, clauses);
}

TEST(MaxClauseOrdering, InsertionExamples) {
    // After 1 and 2 are placed, vertex 3 would cost 1 at either end but 0 between them, so it goes
    // into the middle.
    EXPECT_EQ((std::vector<vertex_t>{1, 3, 2}),
              ordering::MaxClauseOrdering::insertionOrder(clauseWeights(3, {{1, 2, 3}}), {1, 2, 3}, 3));
    EXPECT_EQ((std::vector<vertex_t>{1, 4, 2, 3}),
              ordering::MaxClauseOrdering::insertionOrder(clauseWeights(4, {{1, 4}, {2, 3}}), {1, 2, 3, 4}, 4));
    EXPECT_EQ((std::vector<vertex_t>{1}), ordering::MaxClauseOrdering::insertionOrder(CooccurrenceWeights(1), {1}, 1));
}

// The insertion scores only the ends and the positions next to placed neighbours; it must pick
// what scoring every position picks (smallest share, last position on ties).
TEST(MaxClauseOrdering, InsertionMatchesScoringEveryPosition) {
    // The fixed seed gives the same 300 rounds on each run. Clauses hold 1 to 4 entries and may
    // repeat a vertex.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::size_t n = 1 + rng() % 14;
        std::vector<std::vector<vertex_t>> clauses(rng() % 12);
        for (auto& c : clauses)
            for (std::size_t k = 1 + rng() % 4; k > 0; --k)
                c.push_back(static_cast<vertex_t>(1 + rng() % n));
        const CooccurrenceWeights w = clauseWeights(n, clauses);
        std::vector<vertex_t> vertices;
        for (vertex_t v = 1; v <= n; ++v)
            vertices.push_back(v);

        std::vector<vertex_t> literal;
        for (vertex_t u : vertices) {
            std::int64_t best = std::numeric_limits<std::int64_t>::max();
            std::size_t bestP = 0;
            for (std::size_t p = 0; p <= literal.size(); ++p) {
                std::int64_t score = 0;
                for (std::size_t k = 0; k < literal.size(); ++k) {
                    std::int64_t weight = w.weight(u, literal[k]);
                    // Position p puts u directly before the vertex now at p, so k == p adds
                    // nothing. On the left p - 1 - k vertices lie between, on the right k - p.
                    if (k < p)
                        score += weight * static_cast<std::int64_t>(p - 1 - k);
                    else if (k > p)
                        score += weight * static_cast<std::int64_t>(k - p);
                }
                // Using <= rather than < lets a later position replace an earlier one with the
                // same score.
                if (score <= best) {
                    best = score;
                    bestP = p;
                }
            }
            literal.insert(literal.begin() + static_cast<std::ptrdiff_t>(bestP), u);
        }
        EXPECT_EQ(literal, ordering::MaxClauseOrdering::insertionOrder(w, vertices, n));
    }
}

TEST(CooccurrenceWeights, SparseRowsSumIn64Bits) {
    CooccurrenceWeights w(4000);
    for (int i = 0; i < 1000000; ++i) {
        w.add(1, 4000);
        w.add(4000, 1);
    }
    w.add(2, 2);  // the diagonal is not kept
    EXPECT_EQ(1000000, w.weight(1, 4000));
    EXPECT_EQ(0, w.weight(2, 2));
    EXPECT_EQ(1u, w.row(1).size());
    // In id order 3998 vertices stand between 1 and 4000, so the pair costs 3,998,000,000 in each
    // direction and 7,996,000,000 in total.
    std::vector<vertex_t> order;
    for (vertex_t v = 1; v <= 4000; ++v)
        order.push_back(v);
    // Two entries of 10^6 at distance 3999: beyond the 32-bit range.
    EXPECT_EQ(2LL * 1000000 * 3998, w.costs(order));
}

} // namespace
