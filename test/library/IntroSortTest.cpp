/*
 * Runs introSort on iterator ranges with different comparators and compares the result with fixed
 * sequences or with the standard library's sorts. Two tests use elements that compare equal but
 * are distinguishable, which pins down the exact permutation the algorithm produces. The others
 * use random, repetitive and organ-pipe inputs to reach different paths through the sort.
 */
#include "IntroSort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Both ends are included: iota(1, 17) holds 17 values.
std::vector<unsigned> iota(unsigned from, unsigned to) {
    std::vector<unsigned> v(to - from + 1);
    std::iota(v.begin(), v.end(), from);
    return v;
}

// The comparator calls every pair equal, so any order would count as sorted. The expected list
// fixes one particular permutation, and a change in pivot choice or partitioning can break this
// test while sorting still works.
TEST(IntroSortTest, TiesOfSeventeenEqualElements) {
    auto v = iota(1, 17);
    quarn::introSort(v.begin(), v.end(), [](unsigned, unsigned) { return false; });
    EXPECT_EQ(v, (std::vector<unsigned>{9, 17, 16, 15, 14, 13, 12, 11, 10, 1, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(IntroSortTest, TiesWithinTwoKeys) {
    auto v = iota(1, 20);
    // Values 1 to 10 share key 1 and 11 to 20 share key 2, so the groups must stay apart while the
    // order inside each shows how ties are moved.
    auto key = [](unsigned x) { return x <= 10 ? 1 : 2; };
    quarn::introSort(v.begin(), v.end(), [&](unsigned a, unsigned b) { return key(a) < key(b); });
    EXPECT_EQ(v, (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
}

TEST(IntroSortTest, UpToSixteenKeepsTheOrderOfTies) {
    for (unsigned n = 0; n <= 16; ++n) {
        SCOPED_TRACE(n);
        auto v = n == 0 ? std::vector<unsigned>{} : iota(1, n);
        quarn::introSort(v.begin(), v.end(), [](unsigned a, unsigned b) { return a % 3 < b % 3; });
        auto expected = v;
        std::stable_sort(expected.begin(), expected.end(), [](unsigned a, unsigned b) { return a % 3 < b % 3; });
        EXPECT_EQ(v, expected);
    }
}

// Random inputs of many sizes, including ones that exhaust the depth budget (sawtooth and
// few distinct keys), must come out sorted and be a permutation of the input.
TEST(IntroSortTest, SortsRandomAndAdversarialInputs) {
    // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 300; ++round) {
        const std::size_t n = gen() % 2000;
        const unsigned range = round % 3 == 0 ? 3 : 1000000;
        std::vector<unsigned> v(n);
        // Rounds divisible by 5 get the sawtooth 0 to 36 repeated, and this wins over the narrow
        // range when a round is also divisible by 3. Of the other rounds, those divisible by 3
        // draw from just the keys 0, 1 and 2.
        for (std::size_t i = 0; i < n; ++i)
            v[i] = round % 5 == 0 ? static_cast<unsigned>(i % 37) : gen() % range;
        SCOPED_TRACE(testing::Message() << "round " << round << " n " << n);
        auto expected = v;
        std::sort(expected.begin(), expected.end());
        quarn::introSort(v.begin(), v.end(), [](unsigned a, unsigned b) { return a < b; });
        EXPECT_EQ(v, expected);
    }
}

TEST(IntroSortTest, HeapSortPathOnOrganPipe) {
    // An organ-pipe sequence drives median-of-three quicksort to its depth limit.
    std::vector<int> v;
    // The values climb from 0 to 2499, peak at 2500 when i is 2500, and fall back to 1 at i 4999,
    // so 1 to 2499 each occur twice.
    for (int i = 0; i < 5000; ++i)
        v.push_back(i < 2500 ? i : 5000 - i);
    auto expected = v;
    std::sort(expected.begin(), expected.end());
    quarn::introSort(v.begin(), v.end(), [](int a, int b) { return a < b; });
    EXPECT_EQ(v, expected);
}

} // namespace
