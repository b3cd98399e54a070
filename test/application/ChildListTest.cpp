/*
 * Checks ChildList by applying the same operations to it and to a std::vector and comparing the
 * contents after each change. A second test follows the children through reserve().
 */
#include "ChildList.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Distinct pointer values; the list never dereferences them.
Computation* child(std::size_t i) { return reinterpret_cast<Computation*>(0x1000 + 16 * i); }

std::vector<Computation*> contents(const ChildList& list) { return {list.begin(), list.end()}; }

TEST(ChildListTest, BehavesLikeAVectorAcrossTheSingleChildForm) {
    // Sizes 0, 1 and 2 lie around the switch away from the single-child form, and the larger ones
    // go well beyond it.
    for (std::size_t n : {0u, 1u, 2u, 3u, 17u, 1000u}) {
        SCOPED_TRACE(n);
        ChildList list;
        std::vector<Computation*> expected;
        for (std::size_t i = 0; i < n; ++i) {
            list.push_back(child(i));
            expected.push_back(child(i));
        }
        ASSERT_EQ(list.size(), n);
        EXPECT_EQ(list.empty(), n == 0);
        EXPECT_EQ(contents(list), expected);
        EXPECT_EQ(std::vector<Computation*>(list.rbegin(), list.rend()),
                  std::vector<Computation*>(expected.rbegin(), expected.rend()));
        // An empty list has no front or back, and n - 1 below would wrap around for n = 0.
        if (n == 0)
            continue;
        EXPECT_EQ(list.front(), expected.front());
        EXPECT_EQ(list.back(), expected.back());

        // Erase at the front, in the middle and at the back.
        for (std::size_t at : {std::size_t(0), n / 2, n - 1}) {
            // Positions come from the initial n while the erasures shorten both sequences, so one
            // that is gone is passed over. With n = 1 the first erase leaves nothing for the other
            // two.
            if (at >= expected.size())
                continue;
            list.erase(list.begin() + at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            EXPECT_EQ(contents(list), expected);
        }
        if (!expected.empty()) {
            list.pop_back();
            expected.pop_back();
            EXPECT_EQ(contents(list), expected);
        }
        list.clear();
        EXPECT_TRUE(list.empty());
        // A cleared list must accept children again, whichever form it had before.
        list.push_back(child(7));
        EXPECT_EQ(contents(list), std::vector<Computation*>{child(7)});
    }
}

TEST(ChildListTest, ReserveKeepsTheChildren) {
    ChildList list;
    list.push_back(child(1));
    list.reserve(8); // leaves the single-child form
    list.push_back(child(2));
    list.reserve(2); // no shrinking
    list[0] = child(3);
    EXPECT_EQ(contents(list), (std::vector<Computation*>{child(3), child(2)}));
}

} // namespace
