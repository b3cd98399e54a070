/*
 * Collects pair counts by appending them to one row per vertex, and sorts and merges a row when
 * its unsorted tail has grown or when it is read. Reads go through row(), so they see merged
 * entries although add() leaves duplicates behind. positions() turns an order into a lookup table,
 * which costsVertex() combines with one row and costs() uses for the whole order.
 */
#include "ordering/CooccurrenceWeights.hpp"

#include <algorithm>

namespace ordering {

CooccurrenceWeights::CooccurrenceWeights(std::size_t vertexCount)
    : rows_(vertexCount + 1), compacted_(vertexCount + 1, 0) {}

void CooccurrenceWeights::add(quarn::vertex_t u, quarn::vertex_t x, std::int64_t w) {
    if (u == x)
        return;
    Row& r = rows_.at(u);
    // A new row is first merged at its 17th entry (17 > 2 * 0 + 16); with 100 merged entries the
    // next merge waits for the 217th.
    r.emplace_back(x, w);
    // Merge duplicates once the unsorted tail outgrows the merged part: amortised linear.
    if (r.size() > 2 * compacted_[u] + 16)
        compact(u);
}

void CooccurrenceWeights::compact(quarn::vertex_t u) const {
    Row& r = rows_[u];
    if (compacted_[u] == r.size())
        return;
    // Sorting puts equal vertices side by side, so one pass can fold them: (3,1), (2,1), (3,1)
    // becomes (2,1), (3,2).
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t out = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (out > 0 && r[out - 1].first == r[i].first)
            r[out - 1].second += r[i].second;
        else
            r[out++] = r[i];
    }
    r.resize(out);
    r.shrink_to_fit();
    compacted_[u] = out;
}

const CooccurrenceWeights::Row& CooccurrenceWeights::row(quarn::vertex_t u) const {
    compact(u);
    return rows_.at(u);
}

std::int64_t CooccurrenceWeights::weight(quarn::vertex_t u, quarn::vertex_t x) const {
    const Row& r = row(u);
    auto it = std::lower_bound(r.begin(), r.end(), x, [](const auto& e, quarn::vertex_t v) { return e.first < v; });
    return it != r.end() && it->first == x ? it->second : 0;
}

std::vector<std::size_t> CooccurrenceWeights::positions(const std::vector<quarn::vertex_t>& order,
                                                        std::size_t vertexCount) {
    std::vector<std::size_t> pos(vertexCount + 1, NO_POSITION);
    for (std::size_t i = 0; i < order.size(); ++i)
        pos.at(order[i]) = i;
    return pos;
}

std::int64_t CooccurrenceWeights::costsVertex(quarn::vertex_t u, std::size_t p,
                                              const std::vector<std::size_t>& pos) const {
    std::int64_t sum = 0;
    for (const auto& [x, w] : row(u)) {
        std::size_t k = pos[x];
        if (k == NO_POSITION || k == p)
            continue;
        // Positions are unsigned, so the smaller is taken from the larger. For positions 2 and 5
        // and w = 3 the pair costs 3 * (3 - 1) = 6.
        std::int64_t distance = k > p ? static_cast<std::int64_t>(k - p) : static_cast<std::int64_t>(p - k);
        sum += w * (distance - 1);
    }
    return sum;
}

std::int64_t CooccurrenceWeights::costs(const std::vector<quarn::vertex_t>& order) const {
    std::vector<std::size_t> pos = positions(order, rows_.empty() ? 0 : rows_.size() - 1);
    std::int64_t sum = 0;
    for (std::size_t p = 0; p < order.size(); ++p)
        sum += costsVertex(order[p], p, pos);
    return sum;
}

} // namespace ordering
