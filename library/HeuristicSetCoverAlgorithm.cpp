/*
 * Looks for a small set cover by randomised local search and returns the positions of the chosen
 * sets; the result need not be a minimum cover. computeSetCover narrows the family to useful sets
 * and rules out inputs without a cover. It then replaces one population of partial selections by
 * the next: populateNeighborhood adds or drops one set per new entry, and entries with nothing
 * uncovered are collected as covers. vertices and the sets must be ascending, as the intersection,
 * inclusion and difference steps rely on it.
 */
#include "HeuristicSetCoverAlgorithm.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "Helpers.hpp"
#include "IntroSort.hpp"
#include "MinimalStandardShuffle.hpp"
#include "VectorAdapter.hpp"

namespace quarn {

namespace {

// A random permutation of 0 to count - 1; cutting it to a prefix gives a random sample without
// repeats.
std::vector<std::size_t> shuffledPositions(std::size_t count) {
    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    minimalStandardShuffle(positions.begin(), positions.end());
    return positions;
}

// Positions into the family are resolved once; the family is walked only here.
std::vector<ConstCollection<vertex_t>> indexed(const ConstCollection<ConstCollection<vertex_t>> &sets) {
    return std::vector<ConstCollection<vertex_t>>(sets.begin(), sets.end());
}

std::vector<vertex_t> asVector(const ConstCollection<vertex_t> &set) {
    return std::vector<vertex_t>(set.begin(), set.end());
}

} // namespace

HeuristicSetCoverAlgorithm::HistoryEntry::HistoryEntry(const std::vector<index_t> &selectedSets,
                                                       const std::unordered_set<vertex_t> &uncoveredVertices,
                                                       std::vector<std::uint32_t> candidateSets)
    : selectedSets(selectedSets), uncoveredVertices(uncoveredVertices), candidateSets(std::move(candidateSets)) {}

// Puts entries with the fewest uncovered vertices first, so trimming a population keeps those
// closest to a cover.
bool HeuristicSetCoverAlgorithm::Compare::operator()(const HistoryEntry &a, const HistoryEntry &b) const {
    return a.uncoveredVertices.size() < b.uncoveredVertices.size();
}

bool HeuristicSetCoverAlgorithm::Compare::operator()(const std::vector<index_t> &a,
                                                     const std::vector<index_t> &b) const {
    return a.size() < b.size();
}

// The iteration limit applies to each pass, and only once a cover is known. The neighbor limit
// holds separately for additions and removals, so one entry yields up to 50 neighbors.
HeuristicSetCoverAlgorithm::HeuristicSetCoverAlgorithm()
    : maximumIterationCount_(25), maximumNeighborCount_(25), maximumPopulationSize_(100) {}

HeuristicSetCoverAlgorithm *HeuristicSetCoverAlgorithm::clone() const { return new HeuristicSetCoverAlgorithm(*this); }

ConstCollection<index_t> HeuristicSetCoverAlgorithm::computeSetCover(const std::vector<vertex_t> &vertices,
                                                                     const std::vector<std::vector<vertex_t>> &sets) const {
    std::vector<ConstCollection<vertex_t>> views;
    views.reserve(sets.size());
    for (const std::vector<vertex_t> &set : sets) {
        views.push_back(ConstCollection<vertex_t>::getInstance(set));
    }
    return computeSetCover(ConstCollection<vertex_t>::getInstance(vertices),
                           ConstCollection<ConstCollection<vertex_t>>::getInstance(views));
}

ConstCollection<index_t>
HeuristicSetCoverAlgorithm::computeSetCover(const ConstCollection<vertex_t> &vertices,
                                            const ConstCollection<ConstCollection<vertex_t>> &sets) const {
    VectorAdapter<index_t> result;
    const std::vector<ConstCollection<vertex_t>> family = indexed(sets);
    std::unordered_set<vertex_t> uncovered(vertices.begin(), vertices.end());

    std::vector<std::uint32_t> relevant;
    for (std::size_t p = 0; p < family.size(); ++p) {
        if (has_non_empty_set_intersection(family[p].begin(), family[p].end(), vertices.begin(), vertices.end())) {
            relevant.push_back(static_cast<std::uint32_t>(p));
        }
    }
    // Largest first, so a set can only be contained in an earlier one or equal a later one, and
    // each pair needs a test in one direction only. With {2, 3}, {1, 2, 3} and {4} at positions 0,
    // 1 and 2, the order becomes 1, 0, 2 and position 0 is marked, leaving 1 and 2.
    introSort(relevant.begin(), relevant.end(),
              [&family](std::uint32_t a, std::uint32_t b) { return family[a].size() > family[b].size(); });

    std::vector<std::vector<vertex_t>> members(family.size());
    for (std::uint32_t p : relevant) {
        members[p] = asVector(family[p]);
    }
    std::unordered_set<std::uint32_t> marked;
    for (std::size_t i = 0; i < relevant.size(); ++i) {
        for (std::size_t j = i + 1; j < relevant.size(); ++j) {
            const std::vector<vertex_t> &outer = members[relevant[i]];
            const std::vector<vertex_t> &inner = members[relevant[j]];
            if (std::includes(outer.begin(), outer.end(), inner.begin(), inner.end())) {
                marked.insert(relevant[j]);
            }
        }
    }
    std::sort(relevant.begin(), relevant.end());
    relevant.erase(std::remove_if(relevant.begin(), relevant.end(),
                                  [&marked](std::uint32_t p) { return marked.count(p) != 0; }),
                   relevant.end());

    // Without this test the first pass, which has no iteration limit, would
    // search forever for a cover that cannot exist.
    if (uncovered.empty()) {
        return ConstCollection<index_t>::getInstance(result);
    }
    std::unordered_set<vertex_t> coverable;
    for (std::uint32_t p : relevant) {
        coverable.insert(members[p].begin(), members[p].end());
    }
    for (vertex_t v : uncovered) {
        // A vertex in no relevant set makes a cover impossible. The empty result is then the same
        // as for empty vertices, so callers must tell the two apart themselves.
        if (coverable.count(v) == 0) {
            return ConstCollection<index_t>::getInstance(result);
        }
    }

    std::vector<HistoryEntry> current;
    current.emplace_back(std::vector<index_t>(), uncovered, relevant);
    std::vector<HistoryEntry> previous;
    // Larger than any real cover, so the first one found is accepted. From then on covers only
    // holds selections of exactly bestSize sets.
    std::size_t bestSize = std::numeric_limits<std::size_t>::max();
    std::vector<std::vector<index_t>> covers;
    // Each pass continues from the population the last one left. The first runs until a cover
    // turns up; the next two end at a cover no larger than the best, or after
    // maximumIterationCount_ iterations.
    for (int pass = 0; pass < 3; ++pass) {
        std::size_t iteration = 0;
        while (true) {
            if (iteration >= maximumIterationCount_ && !covers.empty()) {
                break;
            }
            previous = std::move(current);
            current.clear();
            populateNeighborhood(sets, current, bestSize, previous);
            bool found = false;
            for (HistoryEntry &entry : current) {
                if (!entry.uncoveredVertices.empty()) {
                    continue;
                }
                // Selection order does not matter to the search, so sorting in place only puts the
                // result's positions in ascending order.
                std::sort(entry.selectedSets.begin(), entry.selectedSets.end());
                const std::size_t size = entry.selectedSets.size();
                if (size < bestSize) {
                    covers.clear();
                    bestSize = size;
                    covers.push_back(entry.selectedSets);
                    found = true;
                } else if (size == bestSize) {
                    covers.push_back(entry.selectedSets);
                    found = true;
                }
            }
            ++iteration;
            if (found) {
                break;
            }
        }
    }
    introSort(covers.begin(), covers.end(), Compare());
    if (!covers.empty()) {
        result.values() = covers.front();
    }
    return ConstCollection<index_t>::getInstance(result);
}

void HeuristicSetCoverAlgorithm::populateNeighborhood(const ConstCollection<ConstCollection<vertex_t>> &sets,
                                                      std::vector<HistoryEntry> &output, std::size_t bestSize,
                                                      const std::vector<HistoryEntry> &population) const {
    // For an empty population expanded would be 1 and order[0] out of range. Otherwise about half
    // the entries are expanded: 1 of 1, 2 of 3, 51 of 100.
    if (!population.empty()) {
        const std::vector<std::size_t> order = shuffledPositions(population.size());
        const std::size_t expanded = population.size() / 2 + 1;
        for (std::size_t i = 0; i < expanded; ++i) {
            populateNeighborhood(sets, output, bestSize, population[order[i]]);
        }
    }
    if (output.size() > maximumPopulationSize_) {
        introSort(output.begin(), output.end(), Compare());
        // With the default limit of 100, the 95 entries with the fewest uncovered vertices stay,
        // and the last 5 places go to random ones from the rest, which keeps some variety. The
        // test also keeps the offset from falling below zero for limits under 5.
        if (maximumPopulationSize_ >= 10) {
            minimalStandardShuffle(output.begin() + static_cast<std::ptrdiff_t>(maximumPopulationSize_ - 5), output.end());
        }
        output.erase(output.begin() + static_cast<std::ptrdiff_t>(maximumPopulationSize_), output.end());
    }
}

void HeuristicSetCoverAlgorithm::populateNeighborhood(const ConstCollection<ConstCollection<vertex_t>> &sets,
                                                      std::vector<HistoryEntry> &output, std::size_t,
                                                      const HistoryEntry &entry) const {
    std::vector<std::size_t> adds = shuffledPositions(entry.candidateSets.size());
    std::vector<std::size_t> removes = shuffledPositions(entry.selectedSets.size());
    if (adds.size() > maximumNeighborCount_) {
        adds.resize(maximumNeighborCount_);
    }
    if (removes.size() > maximumNeighborCount_) {
        removes.resize(maximumNeighborCount_);
    }
    for (std::size_t i : adds) {
        const std::uint32_t chosen = entry.candidateSets[i];
        // entry must not be part of output, because push_back can reallocate and leave it
        // dangling; the caller reads from a separate population. neighbor is valid until the next
        // push_back for the same reason.
        output.push_back(entry);
        HistoryEntry &neighbor = output.back();
        const ConstCollection<vertex_t> set = sets[chosen];
        for (vertex_t v : set) {
            neighbor.uncoveredVertices.erase(v);
        }
        neighbor.selectedSets.push_back(chosen);
        // i fits the copy as well as the original, since each neighbor is made afresh from entry.
        // Taking the set out of the candidates keeps it from being selected twice.
        neighbor.candidateSets.erase(neighbor.candidateSets.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t j : removes) {
        const std::uint32_t dropped = static_cast<std::uint32_t>(entry.selectedSets[j]);
        output.push_back(entry);
        HistoryEntry &neighbor = output.back();
        // alone shrinks to the part of the dropped set that no other selected set holds: {1, 2, 3}
        // with {2} and {3, 4} still selected goes to {1, 3}, then {1}.
        std::vector<vertex_t> alone = asVector(sets[dropped]);
        std::vector<vertex_t> rest;
        for (std::size_t k = 0; k < entry.selectedSets.size() && !alone.empty(); ++k) {
            if (k == j) {
                continue;
            }
            // set_difference appends, so the result of the last round has to go first.
            rest.clear();
            set_difference(alone, asVector(sets[entry.selectedSets[k]]), rest);
            alone.swap(rest);
        }
        neighbor.uncoveredVertices.insert(alone.begin(), alone.end());
        // The dropped set becomes a candidate again, so a later iteration can pick it once more.
        neighbor.candidateSets.push_back(dropped);
        neighbor.selectedSets.erase(neighbor.selectedSets.begin() + static_cast<std::ptrdiff_t>(j));
    }
}

} // namespace quarn
