/*
 * Prepares the data that elimination heuristics look up repeatedly: the constructor fixes a vertex
 * order and builds sorted closed neighbourhoods, and the set helpers rely on that sorting.
 * PositionSet keeps positions so that inserting, erasing and finding the k-th member take
 * logarithmic time.
 */
#include "EliminationGraph.hpp"

#include <algorithm>

#include "Helpers.hpp"

namespace quarn {

EliminationGraph::EliminationGraph(const IMultiHypergraph &graph) {
    const ConstCollection<vertex_t> vertices = graph.vertices();
    const std::size_t n = vertices.size();
    const std::unordered_set<vertex_t> remaining(vertices.begin(), vertices.end());
    byRank_.assign(remaining.begin(), remaining.end());
    for (vertex_t v : byRank_) {
        largestId_ = std::max(largestId_, v);
    }
    // Indexed by vertex id, so memory grows with the largest id, not with the vertex count.
    rank_.assign(static_cast<std::size_t>(largestId_) + 1, 0);
    neighborhoods_.resize(static_cast<std::size_t>(largestId_) + 1);
    for (std::size_t r = 0; r < byRank_.size(); ++r) {
        const vertex_t v = byRank_[r];
        rank_[v] = static_cast<std::uint32_t>(r);
        std::vector<vertex_t> &neighbors = neighborhoods_[v];
        graph.copyNeighborsTo(neighbors, v);
        // Bisecting needs the copied neighbours in ascending order, and inserting at the found
        // place keeps them so.
        const auto at = std::lower_bound(neighbors.begin(), neighbors.end(), v);
        if (at == neighbors.end() || *at != v) {
            neighbors.insert(at, v);
        }
    }
    // Stays empty; it exists only to learn the bucket count the library chooses for a hint of n.
    const std::unordered_set<vertex_t> pool(n);
    distinctBuckets_ = largestId_ <= pool.bucket_count();
}

void appendDifference(const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
                      std::vector<vertex_t> &result) {
    if (first.size() * 16 < second.size()) {
        auto from = second.begin();
        for (vertex_t v : first) {
            // Both lists ascend, so each search can resume where the last one stopped.
            from = std::lower_bound(from, second.end(), v);
            if (from == second.end() || *from != v) {
                result.push_back(v);
            }
        }
        return;
    }
    std::set_difference(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(result));
}

std::size_t countCommon(std::vector<vertex_t>::const_iterator first, std::vector<vertex_t>::const_iterator last,
                        const std::vector<vertex_t> &set) {
    return set_intersection_size(first, last, set.begin(), set.end());
}

PositionSet::PositionSet(std::size_t size) : tree_(size + 1, 0) {
    // Ends at the largest power of two not above size, such as 8 for 10.
    while (step_ * 2 <= size) {
        step_ *= 2;
    }
}

void PositionSet::insert(std::size_t position) {
    // Adding the lowest set bit leads to the next covering node: position 4 updates entries 5, 6,
    // 8 and so on. Nothing checks whether the position is already held.
    for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) {
        ++tree_[i];
    }
    ++count_;
}

void PositionSet::erase(std::size_t position) {
    for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) {
        --tree_[i];
    }
    --count_;
}

// Descends by halving steps, skipping blocks that hold too few members. With size 8 and positions
// 2 and 5 held, select(1) skips entries 1 to 4, then entry 5, and returns 5. k must be below
// size().
std::size_t PositionSet::select(std::size_t k) const {
    std::size_t at = 0;
    std::size_t rest = k + 1;
    for (std::size_t step = step_; step > 0; step /= 2) {
        if (at + step < tree_.size() && tree_[at + step] < rest) {
            at += step;
            rest -= tree_[at];
        }
    }
    return at;
}

} // namespace quarn
