#ifndef QUARN_ELIMINATION_GRAPH_HPP
#define QUARN_ELIMINATION_GRAPH_HPP

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Globals.hpp"
#include "IMultiHypergraph.hpp"

namespace quarn {

// What the elimination heuristics share: closed neighbourhoods indexed by
// vertex id, and the iteration order of the hash sets whose order decides
// their ties.
//
// The remaining vertices are the standard unordered set built from the
// ascending vertex range; it only loses elements afterwards, so its order is
// fixed once and kept here as a rank per vertex. The candidate pool is an
// unordered set created with a bucket hint of the vertex count. It never
// rehashes, and while no two vertex ids share a bucket (usesDistinctBuckets)
// every insertion goes to the front of its list: pool order is then the
// reverse order of insertion, which lets the heuristics keep the pool in
// ordered trees instead of stepping through the hash set.
class EliminationGraph {
public:
    explicit EliminationGraph(const IMultiHypergraph &graph);

    bool usesDistinctBuckets() const { return distinctBuckets_; }

    std::size_t vertexCount() const { return byRank_.size(); }

    // Vertices in the iteration order of the remaining-vertex set.
    const std::vector<vertex_t> &byRank() const { return byRank_; }

    std::uint32_t rank(vertex_t vertex) const { return rank_[vertex]; }

    // The vertex itself and its neighbours, ascending.
    std::vector<vertex_t> &neighborhood(vertex_t vertex) { return neighborhoods_[vertex]; }

    std::size_t degree(vertex_t vertex) const { return neighborhoods_[vertex].size() - 1; }

    vertex_t largestId() const { return largestId_; }

private:
    std::vector<vertex_t> byRank_;
    std::vector<std::uint32_t> rank_;
    std::vector<std::vector<vertex_t>> neighborhoods_;
    vertex_t largestId_ = 0;
    bool distinctBuckets_ = true;
};

// Appends first \ second (both ascending) to result; bisects the longer list
// when the first is short.
void appendDifference(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                      std::vector<vertex_t> &result);

// The number of entries of [first, last) that occur in the ascending set.
std::size_t countCommon(std::vector<vertex_t>::const_iterator first, std::vector<vertex_t>::const_iterator last,
                        const std::vector<vertex_t> &set);

// Fenwick tree over positions 0 .. n-1 holding 0 or 1 each.
class PositionSet {
public:
    explicit PositionSet(std::size_t size);

    void insert(std::size_t position);
    void erase(std::size_t position);
    std::size_t size() const { return count_; }
    // The position holding the k-th one (from 0) in ascending order.
    std::size_t select(std::size_t k) const;

private:
    std::vector<std::uint32_t> tree_;
    std::size_t step_ = 1;
    std::size_t count_ = 0;
};

} // namespace quarn

#endif
