/*
 * Counts for each vertex pair how often they meet in a hyperedge, then builds an order by
 * inserting one vertex at a time at its cheapest place. computeVertexOrder() refills weights_ and
 * vertexCount_, passes them to insertionOrder() and inverts the order it returns into a table from
 * vertex to position. insertionOrder() is static and works on whatever weights it is given.
 */
#include "ordering/MaxClauseOrdering.hpp"

#include "Hyperedge.hpp"
#include "NamedMultiHypergraph.hpp"
#include <algorithm>
#include <iostream>
#include <limits>

namespace ordering {

MaxClauseOrdering::MaxClauseOrdering(Application& app, bool isDefault)
    : Ordering(app, "max-clause", "Vertices together in many clauses are close in the ordering", isDefault) {}

std::int64_t MaxClauseOrdering::costs(const std::vector<unsigned int>& order) const {
    return weights_.costs(order);
}

std::int64_t MaxClauseOrdering::costsVertex(const std::vector<unsigned int>& order, unsigned int position) const {
    return weights_.costsVertex(order.at(position), position, CooccurrenceWeights::positions(order, vertexCount_));
}

// Elements from p on would move back by one place, so the one at p becomes adjacent to u and adds
// nothing. With weight 1 to the elements at 0 and 4, p = 2 gives 1 + 2 = 3.
std::int64_t MaxClauseOrdering::costsNewVertex(const std::vector<unsigned int>& order, unsigned int p,
                                               unsigned int u) const {
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        std::int64_t w = weights_.weight(u, order[k]);
        if (k < p)
            sum += w * (static_cast<std::int64_t>(p) - 1 - static_cast<std::int64_t>(k));
        else if (k > p)
            sum += w * static_cast<std::int64_t>(k - p);
    }
    return sum;
}

std::vector<quarn::vertex_t> MaxClauseOrdering::insertionOrder(const CooccurrenceWeights& weights,
                                                               const std::vector<quarn::vertex_t>& vertices,
                                                               std::size_t vertexCount) {
    std::vector<quarn::vertex_t> order;
    // Also read for the vertices found in the rows, so vertexCount has to cover those as well as
    // the ones being inserted.
    std::vector<std::size_t> pos(vertexCount + 1, CooccurrenceWeights::NO_POSITION);
    std::vector<std::pair<std::int64_t, std::int64_t>> placed;  // (position, weight) of placed neighbours
    std::vector<std::int64_t> prefixW, prefixWK;
    std::vector<std::int64_t> candidates;
    for (quarn::vertex_t u : vertices) {
        const std::int64_t m = static_cast<std::int64_t>(order.size());
        placed.clear();
        for (const auto& [x, w] : weights.row(u))
            if (pos[x] != CooccurrenceWeights::NO_POSITION)
                placed.emplace_back(static_cast<std::int64_t>(pos[x]), w);
        std::sort(placed.begin(), placed.end());
        // Running sums over the sorted neighbours let score() handle a position without walking
        // them again. The leading 0 is the sum when no neighbour lies below p.
        prefixW.assign(placed.size() + 1, 0);
        prefixWK.assign(placed.size() + 1, 0);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            prefixW[i + 1] = prefixW[i] + placed[i].second;
            prefixWK[i + 1] = prefixWK[i] + placed[i].second * placed[i].first;
        }
        // Neighbours at k < p cost w (p - 1 - k), at k >= p cost w (k - p).
        auto score = [&](std::int64_t p) {
            std::size_t below = std::lower_bound(placed.begin(), placed.end(), std::make_pair(p, std::int64_t{0}),
                                                 [](const auto& a, const auto& b) { return a.first < b.first; }) -
                                placed.begin();
            // For neighbours (0, 1) and (4, 1) and p = 2, one is below: wLow = 1, wkLow = 0, wHigh
            // = 1, wkHigh = 4, and the score is 1 * 1 - 0 + 4 - 2 * 1 = 3, as costsNewVertex()
            // would find.
            std::int64_t wLow = prefixW[below], wkLow = prefixWK[below];
            std::int64_t wHigh = prefixW.back() - wLow, wkHigh = prefixWK.back() - wkLow;
            return (p - 1) * wLow - wkLow + wkHigh - p * wHigh;
        };
        // A vertex without placed neighbours has only the candidates 0 and m. Both score 0, so the
        // tie rule appends it.
        candidates.clear();
        candidates.push_back(0);
        candidates.push_back(m);
        for (const auto& entry : placed) {
            candidates.push_back(entry.first);
            candidates.push_back(entry.first + 1);
        }
        // The candidates must ascend: only then does the <= below let the last of several equal
        // positions win.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        std::int64_t best = std::numeric_limits<std::int64_t>::max(), bestP = 0;
        for (std::int64_t p : candidates) {
            if (p > m)
                break;
            std::int64_t s = score(p);
            if (s <= best) {
                best = s;
                bestP = p;
            }
        }
        // Elements from bestP on have moved by one place, so their pos entries are rewritten; the
        // next vertex finds its neighbours through them.
        order.insert(order.begin() + bestP, u);
        for (std::size_t i = static_cast<std::size_t>(bestP); i < order.size(); ++i)
            pos[order[i]] = i;
    }
    return order;
}

std::vector<int> MaxClauseOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    vertexCount_ = hypergraph->vertexCount();
    weights_ = CooccurrenceWeights(vertexCount_);
    std::cout << "before map: " << std::endl;
    // Both (u, x) and (x, u) are added, as add() fills one direction only. A clause of three
    // distinct vertices makes six entries.
    for (const quarn::Hyperedge& e : hypergraph->hyperedges())
        for (quarn::vertex_t u : e)
            for (quarn::vertex_t x : e)
                weights_.add(u, x);
    std::cout << "before greedy: " << std::endl;

    std::vector<quarn::vertex_t> vertices;
    for (quarn::vertex_t u : hypergraph->vertices())
        vertices.push_back(u);
    std::vector<quarn::vertex_t> order = insertionOrder(weights_, vertices, vertexCount_);
    std::cout << "before costs: " << std::endl;

    std::vector<int> result(vertexCount_ + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        result.at(order[i]) = static_cast<int>(i);
    return result;
}

} // namespace ordering
