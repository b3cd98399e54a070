/*
 * Checks the heuristic set cover algorithm and the number generator and shuffle that come with it.
 * Fixed tables give the exact cover for small families of sets, and random families check the
 * properties that a cover must have. A cover is a list of positions in the family, in ascending
 * order, not a list of the sets themselves. One test looks at a single neighbourhood step of the
 * search, and another at the objects that the factory hands out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "HeuristicSetCoverAlgorithm.hpp"
#include "MinimalStandardShuffle.hpp"
#include "SetCoverAlgorithmFactory.hpp"

using quarn::index_t;
using quarn::vertex_t;
using Sets = std::vector<std::vector<vertex_t>>;

namespace {

// Uses a new algorithm object for each call, so no state can pass from one case to the next.
std::vector<index_t> cover(const std::vector<vertex_t> &vertices, const Sets &sets) {
    const auto result = quarn::HeuristicSetCoverAlgorithm().computeSetCover(vertices, sets);
    return {result.begin(), result.end()};
}

// Shuffles the numbers 0 to n - 1. No seed is passed in, yet the order must come out the same on
// each run, since the tests compare exact permutations.
std::vector<int> shuffled(int n) {
    std::vector<int> a(static_cast<std::size_t>(n));
    std::iota(a.begin(), a.end(), 0);
    quarn::minimalStandardShuffle(a.begin(), a.end());
    return a;
}

struct CoverCase {
    std::string name;
    std::vector<vertex_t> vertices;
    Sets sets;
    std::vector<index_t> expected;
};

} // namespace

// With seed 1 the first output is the multiplier itself, 1 * 16807. The draw gets its own
// generator so that it too starts from the seed and not from the state after that first output.
TEST(HeuristicSetCoverTest, GeneratorDrawAndShuffle) {
    quarn::MinimalStandardGenerator generator(1);
    EXPECT_EQ(16807UL, generator());
    quarn::MinimalStandardGenerator fresh(1);
    EXPECT_EQ(0UL, quarn::minimalStandardDraw(fresh, 1));
    EXPECT_EQ((std::vector<int>{}), shuffled(0));
    EXPECT_EQ((std::vector<int>{0}), shuffled(1));
    EXPECT_EQ((std::vector<int>{1, 0}), shuffled(2));
    EXPECT_EQ((std::vector<int>{2, 0, 1}), shuffled(3));
    EXPECT_EQ((std::vector<int>{2, 0, 4, 3, 1}), shuffled(5));
}

// An empty result can mean two things: there was nothing to cover, or no cover exists. With
// vertices {1, 2, 3} and sets {1} and {2}, vertex 3 is in no set, so the result is empty rather
// than the partial cover {0, 1}. When equal sets occur, as at positions 0 and 3, the lower
// position is kept.
TEST(HeuristicSetCoverTest, FindsSmallCoversAfterPruning) {
    const std::vector<CoverCase> cases = {
        {"one set holds all", {1, 2, 3}, {{1, 2}, {2, 3}, {3}, {1, 2, 3}, {4}}, {3}},
        {"two disjoint triples", {1, 2, 3, 4, 5, 6}, {{1, 2, 3}, {4, 5, 6}, {1, 4}, {2, 5}, {3, 6}, {1, 2}, {5, 6}}, {0, 1}},
        {"equal sets keep the first", {1, 2}, {{1}, {2}, {2}, {1}}, {0, 1}},
        {"result ascending", {1, 2, 3, 4}, {{3, 4}, {9}, {1, 2}}, {0, 2}},
        {"set outside never chosen", {1, 2}, {{5, 6, 7}, {1, 2}, {1}}, {1}},
        {"nothing to cover", {}, {{1}, {2}}, {}},
        {"vertex in no set", {1, 2, 3}, {{1}, {2}}, {}},
        {"empty family", {1}, {}, {}},
    };
    for (const CoverCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, cover(c.vertices, c.sets));
    }
}

TEST(HeuristicSetCoverTest, RandomFamiliesGiveValidRepeatableCoversInBothForms) {
    // A fixed seed gives the same families on each run, so a failing round can be repeated.
    std::mt19937 random(3);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const vertex_t n = 1 + random() % 12;
        std::vector<vertex_t> vertices(n);
        std::iota(vertices.begin(), vertices.end(), 1);
        Sets sets(1 + random() % 15);
        for (auto &set : sets) {
            // Goes two past n, so that sets may also hold vertices that need no cover.
            for (vertex_t v = 1; v <= n + 2; ++v)
                if (random() % 3 == 0)
                    set.push_back(v);
        }
        sets.push_back(vertices); // a cover always exists
        const std::vector<index_t> result = cover(vertices, sets);
        // The same input must give the same cover twice, although the algorithm object is new each
        // time.
        EXPECT_EQ(result, cover(vertices, sets));
        std::vector<quarn::ConstCollection<vertex_t>> views;
        // The views keep the order of the sets, so the positions returned by the two forms can be
        // compared directly.
        for (const auto &set : sets)
            views.push_back(quarn::ConstCollection<vertex_t>::getInstance(set));
        const auto collected = quarn::HeuristicSetCoverAlgorithm().computeSetCover(
            quarn::ConstCollection<vertex_t>::getInstance(vertices),
            quarn::ConstCollection<quarn::ConstCollection<vertex_t>>::getInstance(views));
        EXPECT_EQ(result, std::vector<index_t>(collected.begin(), collected.end()));
        ASSERT_FALSE(result.empty());
        EXPECT_TRUE(std::is_sorted(result.begin(), result.end()));
        std::unordered_set<vertex_t> covered;
        for (index_t p : result)
            covered.insert(sets[p].begin(), sets[p].end());
        for (vertex_t v : vertices)
            EXPECT_EQ(1U, covered.count(v));
    }
}

TEST(HeuristicSetCoverTest, RemoveNeighbourUncoversWhatNoOtherChosenSetHolds) {
    const Sets sets = {{1, 2, 5}, {1}};
    std::vector<quarn::ConstCollection<vertex_t>> views;
    for (const auto &set : sets)
        views.push_back(quarn::ConstCollection<vertex_t>::getInstance(set));
    const auto family = quarn::ConstCollection<quarn::ConstCollection<vertex_t>>::getInstance(views);
    // The state before the step: set 0 is selected, no vertex is uncovered, and set 1 is still a
    // candidate.
    const quarn::HeuristicSetCoverAlgorithm::HistoryEntry entry({0}, {}, {1});
    std::vector<quarn::HeuristicSetCoverAlgorithm::HistoryEntry> output;
    quarn::HeuristicSetCoverAlgorithm().populateNeighborhood(family, output, 1, entry);
    ASSERT_EQ(2U, output.size());
    EXPECT_EQ((std::vector<index_t>{0, 1}), output[0].selectedSets); // add-neighbour first
    EXPECT_TRUE(output[0].candidateSets.empty());
    EXPECT_TRUE(output[1].selectedSets.empty());
    // Set 1 also holds vertex 1 but is not selected, so taking out set 0 uncovers all three of its
    // vertices.
    EXPECT_EQ((std::unordered_set<vertex_t>{1, 2, 5}), output[1].uncoveredVertices);
    // The removed set goes back to the end of the candidates, behind set 1.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 0}), output[1].candidateSets);
}

// The caller owns what the factory returns, hence the unique_ptr. Two requests must give different
// objects, or both pointers would delete the same one.
TEST(HeuristicSetCoverTest, FactoryHandsOutClones) {
    quarn::SetCoverAlgorithmFactory &factory = quarn::SetCoverAlgorithmFactory::instance();
    std::unique_ptr<quarn::ISetCoverAlgorithm> first(factory.getSetCoverAlgorithm());
    std::unique_ptr<quarn::ISetCoverAlgorithm> second(factory.getSetCoverAlgorithm());
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(nullptr, dynamic_cast<quarn::HeuristicSetCoverAlgorithm *>(first.get()));
    const auto result = first->computeSetCover(std::vector<vertex_t>{1}, Sets{{1}});
    EXPECT_EQ(1U, result.size());
}
