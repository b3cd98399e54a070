#ifndef TDQSAT_ORDERING_COOCCURRENCEWEIGHTS_HPP
#define TDQSAT_ORDERING_COOCCURRENCEWEIGHTS_HPP

#include "Globals.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace ordering {

// Symmetric co-occurrence counts of the vertices 1..n, kept sparse: one sorted row of
// (vertex, count) per vertex, so memory follows the number of co-occurring pairs instead of
// (n + 1)^2. The diagonal is not stored; no cost reads it.
//
// The co-occurrence cost of an order is the sum over ordered pairs of positions (i, j), i != j,
// of weight(o[i], o[j]) * (|i - j| - 1): adjacent vertices cost nothing. Costs are summed in
// 64 bits.
class CooccurrenceWeights {
public:
    using Row = std::vector<std::pair<quarn::vertex_t, std::int64_t>>;
    static constexpr std::size_t NO_POSITION = std::numeric_limits<std::size_t>::max();

    explicit CooccurrenceWeights(std::size_t vertexCount = 0);

    // Adds w to the entry (u, x) only; callers add both orders themselves.
    void add(quarn::vertex_t u, quarn::vertex_t x, std::int64_t w = 1);
    std::int64_t weight(quarn::vertex_t u, quarn::vertex_t x) const;
    // The entries of u's row, ascending by vertex.
    const Row& row(quarn::vertex_t u) const;

    // pos[v] is the position of v in order, NO_POSITION for vertices not in it.
    static std::vector<std::size_t> positions(const std::vector<quarn::vertex_t>& order, std::size_t vertexCount);

    std::int64_t costs(const std::vector<quarn::vertex_t>& order) const;
    // The cost share of the vertex at position p: its pairs with every other placed vertex.
    std::int64_t costsVertex(quarn::vertex_t u, std::size_t p, const std::vector<std::size_t>& pos) const;

private:
    void compact(quarn::vertex_t u) const;

    mutable std::vector<Row> rows_;
    mutable std::vector<std::size_t> compacted_;  // length of the sorted, merged prefix of each row
};

} // namespace ordering

#endif
