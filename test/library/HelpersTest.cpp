/*
 * Checks the helper functions for sorted vertex lists and for printing. The set functions run over
 * tables of cases: those that write into a vector start from a prefilled result, so a case fails
 * if they clear or reorder what was there. The same inputs also go through the counting functions
 * and the intersection test, whose answers must agree with the lists. The print tests compare the
 * exact text, written either to a given stream or to standard output.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Helpers.hpp"
#include "Hyperedge.hpp"

namespace {

using quarn::vertex_t;
using Vertices = std::vector<vertex_t>;

// Every set function appends to a prefilled result and keeps what was there.
const Vertices PREFIX = {99, 0};

// Builds the full expected result: the prefix untouched, followed by the values that the function
// under test should append.
Vertices withPrefix(const Vertices &tail) {
    Vertices result = PREFIX;
    result.insert(result.end(), tail.begin(), tail.end());
    return result;
}

// Runs each case through both forms, the one that appends to a vector and the one that writes
// through an output iterator. Inputs are ascending and may repeat a value: {2, 2} with {2} gives
// {2, 2}, because one 2 of the first list pairs with the 2 of the second. The case with 0xFFFFFFFF
// and 0x80000000 needs an unsigned comparison; read as signed numbers, both would sort before 1.
TEST(Helpers, SetUnionLeavesOutExcluded) {
    struct Case {
        Vertices first;
        Vertices second;
        // Left out of the result whichever list holds it. A value found in neither list, such as 7
        // in the second case, changes nothing.
        vertex_t excluded;
        Vertices expected;
    };
    const std::vector<Case> cases = {
        {{1, 3, 5}, {2, 3, 6}, 3, {1, 2, 5, 6}},
        {{1, 3, 5}, {2, 3, 6}, 7, {1, 2, 3, 5, 6}},
        {{2, 2}, {2}, 0, {2, 2}},
        {{}, {}, 0, {}},
        {{}, {1, 4, 8}, 4, {1, 8}},
        {{1, 4, 8}, {}, 1, {4, 8}},
        {{5}, {1, 2, 3, 9}, 2, {1, 3, 5, 9}},
        {{1, 2, 3, 9}, {5}, 9, {1, 2, 3, 5}},
        {{1, 0xFFFFFFFFu}, {0x80000000u}, 0, {1, 0x80000000u, 0xFFFFFFFFu}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.first) + " " + ::testing::PrintToString(c.second) +
                     " without " + std::to_string(c.excluded));
        Vertices result = PREFIX;
        quarn::set_union(c.first, c.second, c.excluded, result);
        EXPECT_EQ(result, withPrefix(c.expected));

        Vertices written = PREFIX;
        quarn::filtered_set_union(c.first.begin(), c.first.end(), c.second.begin(), c.second.end(),
                                  c.excluded, std::back_inserter(written));
        EXPECT_EQ(written, withPrefix(c.expected));
    }
    Vertices written;
    const Vertices first = {1, 4};
    const Vertices second = {2, 4};
    // The returned iterator must stand behind the last value written. Leaving out 1 gives {2, 4},
    // and writing 7 through the iterator then appends it.
    auto end = quarn::filtered_set_union(first.begin(), first.end(), second.begin(), second.end(),
                                         vertex_t(1), std::back_inserter(written));
    *end = 7;
    EXPECT_EQ(written, (Vertices{2, 4, 7}));
}

// Repeated values are matched one to one. For {1, 2, 2, 3} and {2}, one 2 is paired, so the
// intersection is {2}, the difference keeps the other 2 as {1, 2, 3}, and the counts are 3, 1 and
// 0.
TEST(Helpers, IntersectionDifferenceAndCounts) {
    struct Case {
        Vertices first;
        Vertices second;
        Vertices intersection;
        Vertices difference;
        // How many values are only in the first list, in both, and only in the second, in that
        // order.
        std::tuple<std::size_t, std::size_t, std::size_t> counts;
    };
    const std::vector<Case> cases = {
        {{1, 2, 4}, {2, 3, 4, 5}, {2, 4}, {1}, std::make_tuple(1, 2, 2)},
        {{1, 2, 2, 3}, {2}, {2}, {1, 2, 3}, std::make_tuple(3, 1, 0)},
        {{1, 2, 3}, {}, {}, {1, 2, 3}, std::make_tuple(3, 0, 0)},
        {{}, {1, 2}, {}, {}, std::make_tuple(0, 0, 2)},
        {{}, {}, {}, {}, std::make_tuple(0, 0, 0)},
        {{5, 6}, {1, 2}, {}, {5, 6}, std::make_tuple(2, 0, 2)},
        {{2, 2}, {2, 2, 2}, {2, 2}, {}, std::make_tuple(0, 2, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.first) + " " + ::testing::PrintToString(c.second));
        Vertices intersection = PREFIX;
        quarn::set_intersection(c.first, c.second, intersection);
        EXPECT_EQ(intersection, withPrefix(c.intersection));
        Vertices difference = PREFIX;
        quarn::set_difference(c.first, c.second, difference);
        EXPECT_EQ(difference, withPrefix(c.difference));
        EXPECT_EQ(quarn::analyze_sets(c.first, c.second), c.counts);
        // The symmetric difference sizes are the outer two counts; the middle one, for shared
        // values, is dropped.
        EXPECT_EQ(quarn::compute_symmetric_difference_sizes(c.first, c.second),
                  std::make_pair(std::get<0>(c.counts), std::get<2>(c.counts)));
        // The yes-or-no test has no column of its own in the table; its answer follows from the
        // expected intersection.
        const bool shared = !c.intersection.empty();
        EXPECT_EQ(quarn::has_non_empty_set_intersection(c.first.begin(), c.first.end(), c.second.begin(),
                                                        c.second.end()),
                  shared);
    }
}

// The same test through the iterators of collection handles. The values 2, 3 and 4 lie between 1
// and 5, so the ranges overlap without sharing a value. An empty collection is tried on either
// side.
TEST(Helpers, IntersectionTestOnCollectionHandles) {
    const Vertices a = {1, 5};
    const Vertices b = {5, 9};
    const Vertices c = {2, 3, 4};
    const Vertices none;
    const auto ca = quarn::ConstCollection<vertex_t>::getInstance(a);
    const auto cb = quarn::ConstCollection<vertex_t>::getInstance(b);
    const auto cc = quarn::ConstCollection<vertex_t>::getInstance(c);
    const auto cn = quarn::ConstCollection<vertex_t>::getInstance(none);
    EXPECT_TRUE(quarn::has_non_empty_set_intersection(ca.begin(), ca.end(), cb.begin(), cb.end()));
    EXPECT_FALSE(quarn::has_non_empty_set_intersection(ca.begin(), ca.end(), cc.begin(), cc.end()));
    EXPECT_FALSE(quarn::has_non_empty_set_intersection(ca.begin(), ca.end(), cn.begin(), cn.end()));
    EXPECT_FALSE(quarn::has_non_empty_set_intersection(cn.begin(), cn.end(), cb.begin(), cb.end()));
}

// Print adds no line break or separator of its own, hence the bars between the calls. Text is
// quoted, a hyperedge lists its vertices in stored order with repeats, and an empty one shows a
// marker in place of the size.
TEST(Helpers, PrintWritesValuesAndHyperedges) {
    std::ostringstream out;
    quarn::print(true, out);
    out << '|';
    quarn::print(false, out);
    out << '|';
    quarn::print(std::string("a b"), out);
    out << '|';
    quarn::print("lit", out);
    out << '|';
    quarn::print(quarn::Hyperedge(3, Vertices{4, 2, 4}), out);
    out << '|';
    quarn::print(quarn::Hyperedge(9, Vertices{}), out);
    EXPECT_EQ(out.str(), "true|false|\"a b\"|\"lit\"|Hyperedge 3: std::vector [ 4, 2, 4 ] (SIZE: 3)|"
                         "Hyperedge 9: std::vector <EMPTY>");
}

TEST(Helpers, PrintWritesOneLinePerViewMember) {
    auto list = std::make_shared<std::vector<quarn::Hyperedge>>(
        std::vector<quarn::Hyperedge>{quarn::Hyperedge(1, 1, 2), quarn::Hyperedge(2, Vertices{7})});
    // The second argument holds positions in the list, not hyperedge ids. Positions 1 and 0
    // therefore print hyperedge 2 before hyperedge 1.
    const quarn::FilteredHyperedgeCollection view(list, std::vector<std::size_t>{1, 0});
    std::ostringstream printed;
    quarn::print(view, printed);
    const std::string expected = "Hyperedge 2: std::vector [ 7 ] (SIZE: 1)\n"
                                 "Hyperedge 1: std::vector [ 1, 2 ] (SIZE: 2)\n";
    EXPECT_EQ(printed.str(), expected);
    std::ostringstream streamed;
    // The stream operator must return the stream, or "end" could not follow the view.
    streamed << view << "end";
    EXPECT_EQ(streamed.str(), expected + "end");
    std::ostringstream empty;
    empty << quarn::FilteredHyperedgeCollection();
    EXPECT_EQ(empty.str(), "");
}

TEST(Helpers, PrintWithoutStreamWritesStandardOutput) {
    ::testing::internal::CaptureStdout();
    quarn::print(quarn::Hyperedge(4, 5, 6));
    quarn::print(false);
    // Fetching the text also ends the capture. The two outputs join directly because print writes
    // no line break after a single value.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hyperedge 4: std::vector [ 5, 6 ] (SIZE: 2)false");
}

} // namespace
