#ifndef QUARN_HEURISTIC_SET_COVER_ALGORITHM_HPP
#define QUARN_HEURISTIC_SET_COVER_ALGORITHM_HPP

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "ISetCoverAlgorithm.hpp"

namespace quarn {

// Local search for a small set cover. Sets that meet no vertex to cover, and
// sets inside a larger (or equal, earlier) relevant set, are dropped first.
// The search then keeps a population of partial selections: each step expands
// a shuffled half of it by adding one unchosen set or dropping one chosen set
// and cuts it back to the entries with fewest uncovered vertices. Every
// shuffle restarts a minimal-standard generator at state 1, so the result
// depends only on the input.
class HeuristicSetCoverAlgorithm : public virtual ISetCoverAlgorithm {
public:
    // One partial selection.
    struct HistoryEntry {
        std::vector<index_t> selectedSets;            // in order of choice; sorted once complete
        std::unordered_set<vertex_t> uncoveredVertices; // still to be covered by a chosen set
        std::vector<std::uint32_t> candidateSets;     // relevant sets not chosen

        HistoryEntry() = default;
        HistoryEntry(const std::vector<index_t> &selectedSets, const std::unordered_set<vertex_t> &uncoveredVertices,
                     std::vector<std::uint32_t> candidateSets);
    };

    // Entries by their number of uncovered vertices, selections by size.
    struct Compare {
        bool operator()(const HistoryEntry &a, const HistoryEntry &b) const;
        bool operator()(const std::vector<index_t> &a, const std::vector<index_t> &b) const;
    };

    HeuristicSetCoverAlgorithm();

    ConstCollection<index_t> computeSetCover(const std::vector<vertex_t> &vertices,
                                             const std::vector<std::vector<vertex_t>> &sets) const override;

    ConstCollection<index_t> computeSetCover(const ConstCollection<vertex_t> &vertices,
                                             const ConstCollection<ConstCollection<vertex_t>> &sets) const override;

    HeuristicSetCoverAlgorithm *clone() const override;

    // Appends the neighbours of a shuffled half of the population.
    void populateNeighborhood(const ConstCollection<ConstCollection<vertex_t>> &sets,
                              std::vector<HistoryEntry> &output, std::size_t bestSize,
                              const std::vector<HistoryEntry> &population) const;

    // Appends up to maximumNeighborCount add-neighbours, then as many remove-neighbours.
    void populateNeighborhood(const ConstCollection<ConstCollection<vertex_t>> &sets,
                              std::vector<HistoryEntry> &output, std::size_t bestSize,
                              const HistoryEntry &entry) const;

private:
    std::size_t maximumIterationCount_;
    std::size_t maximumNeighborCount_;
    std::size_t maximumPopulationSize_;
};

} // namespace quarn

#endif
