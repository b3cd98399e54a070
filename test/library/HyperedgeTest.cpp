/*
 * Checks a hyperedge, which keeps an id, its vertices in the order given, and a second list of the
 * distinct vertices in ascending order. The tests construct, change, copy and move hyperedges and
 * then compare both lists through one common check. Copies share their storage at first, so
 * several tests change one copy and make sure that the others stay as they were. Bounds checks and
 * the comparison operators are covered at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ConstCollection.hpp"
#include "Hyperedge.hpp"

namespace {

using quarn::Hyperedge;
using quarn::vertex_t;
using Vertices = std::vector<vertex_t>;

// Compares both lists and the methods that read from them. Size counts repeats, so it follows the
// elements and not the sorted list. The lookup tries 0 to 11, so a test vertex of 12 or more would
// not be looked up successfully here.
void expectLists(const Hyperedge &hyperedge, const Vertices &elements, const Vertices &sorted) {
    EXPECT_EQ(hyperedge.elements(), elements);
    EXPECT_EQ(hyperedge.sortedElements(), sorted);
    EXPECT_EQ(hyperedge.size(), elements.size());
    EXPECT_EQ(hyperedge.empty(), elements.empty());
    EXPECT_EQ(Vertices(hyperedge.begin(), hyperedge.end()), elements);
    for (vertex_t v = 0; v < 12; ++v) {
        EXPECT_EQ(hyperedge.containsVertex(v), std::find(sorted.begin(), sorted.end(), v) != sorted.end())
            << v;
    }
}

// Passes the same list through each constructor. For {4, 2, 4, 1} the elements stay as given,
// while the sorted list drops the second 4 and becomes {1, 2, 4}.
TEST(Hyperedge, ConstructorsKeepOrderAndSortDistinctVertices) {
    struct Case {
        Vertices elements;
        Vertices sorted;
    };
    const std::vector<Case> cases = {
        {{}, {}}, {{6}, {6}}, {{3, 3}, {3}}, {{9, 2}, {2, 9}}, {{4, 2, 4, 1}, {1, 2, 4}}, {{5, 5, 5}, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.elements));
        expectLists(Hyperedge(1, c.elements), c.elements, c.sorted);
        Vertices moved = c.elements;
        const Hyperedge fromRvalue(2, std::move(moved));
        // An empty source shows that the constructor took over the vector instead of copying it.
        EXPECT_TRUE(moved.empty());
        expectLists(fromRvalue, c.elements, c.sorted);
        expectLists(Hyperedge(3, quarn::ConstCollection<vertex_t>::getInstance(c.elements)), c.elements,
                    c.sorted);
        // This constructor takes exactly two vertices, so only cases of that length can use it.
        if (c.elements.size() == 2) {
            expectLists(Hyperedge(4, c.elements[0], c.elements[1]), c.elements, c.sorted);
        }
    }
    // Two equal vertices stay two elements but give one sorted entry.
    const Hyperedge pair(5, 3, 3);
    EXPECT_EQ(pair.id(), 5u);
    expectLists(pair, {3, 3}, {3});
}

TEST(Hyperedge, EraseRemovesEveryOccurrence) {
    Hyperedge hyperedge(7, Vertices{4, 2, 4, 1});
    hyperedge.erase(4);
    expectLists(hyperedge, {2, 1}, {1, 2});
    // Vertex 3 is not in the hyperedge, so erasing it must change nothing and raise no error.
    hyperedge.erase(3);
    expectLists(hyperedge, {2, 1}, {1, 2});
    hyperedge.erase(1);
    hyperedge.erase(2);
    expectLists(hyperedge, {}, {});
    EXPECT_EQ(hyperedge.id(), 7u);
}

// Copies share their lists until one of them changes.
TEST(Hyperedge, CopyOnChangeKeepsCopiesIndependent) {
    for (const bool byAssignment : {false, true}) {
        SCOPED_TRACE(byAssignment ? "copy assignment" : "copy construction");
        Hyperedge a(1, Vertices{1, 2, 3, 4});
        // Starts with another id and list, so the checks below show that both were replaced.
        Hyperedge b(9, Vertices{8});
        if (byAssignment) {
            b = a;
        } else {
            // Copies into a temporary, which is then moved into b; the lists must still be shared
            // with a.
            b = Hyperedge(a);
        }
        EXPECT_EQ(b.id(), 1u);
        EXPECT_EQ(&a.elements(), &b.elements()); // shared, not copied
        // The first change must give b lists of its own. If it erased in the shared lists, a would
        // lose vertex 2 as well.
        b.erase(2);
        expectLists(a, {1, 2, 3, 4}, {1, 2, 3, 4});
        expectLists(b, {1, 3, 4}, {1, 3, 4});
        a.erase(3);
        expectLists(a, {1, 2, 4}, {1, 2, 4});
        expectLists(b, {1, 3, 4}, {1, 3, 4});
        // The source of a fresh copy must not change in place either.
        Hyperedge c(a);
        a.erase(1);
        expectLists(c, {1, 2, 4}, {1, 2, 4});
        expectLists(a, {2, 4}, {2, 4});
    }
}

// Copying the vector copies each hyperedge, so erasing 2 from the copies must not reach the stored
// ones.
TEST(Hyperedge, CopiesInAVectorStayIndependent) {
    std::vector<Hyperedge> stored = {Hyperedge(1, Vertices{1, 2}), Hyperedge(2, Vertices{2, 3})};
    std::vector<Hyperedge> copies = stored;
    for (Hyperedge &h : copies) {
        h.erase(2);
    }
    EXPECT_EQ(stored[0].elements(), (Vertices{1, 2}));
    EXPECT_EQ(stored[1].elements(), (Vertices{2, 3}));
    EXPECT_EQ(copies[0].elements(), (Vertices{1}));
}

TEST(Hyperedge, MoveTakesListsAndSetIdKeepsThem) {
    Hyperedge a(3, Vertices{5, 6});
    // The address of the data is followed through a move construction and a move assignment. An
    // unchanged address shows that the list was handed over and not copied.
    const vertex_t *storage = a.elements().data();
    Hyperedge b(std::move(a));
    EXPECT_EQ(b.elements().data(), storage);
    Hyperedge c(4, 1, 2);
    c = std::move(b);
    EXPECT_EQ(c.id(), 3u);
    EXPECT_EQ(c.elements().data(), storage);
    c.setId(8);
    EXPECT_EQ(c.id(), 8u);
    EXPECT_EQ(c.elements(), (Vertices{5, 6}));
    a = c; // a moved-from hyperedge may be assigned to
    EXPECT_EQ(a, c);
}

TEST(Hyperedge, IndexIsBoundsChecked) {
    const Hyperedge hyperedge(1, Vertices{4, 2});
    EXPECT_EQ(hyperedge[0], 4u);
    EXPECT_EQ(hyperedge[1], 2u);
    // Index 2 is the first one past the end of a list of two.
    for (const std::size_t index : {std::size_t(2), std::size_t(100)}) {
        try {
            // The value is dropped on purpose; only the exception matters. The try block is used
            // to compare its exact text as well as its type.
            hyperedge[index];
            ADD_FAILURE() << "no exception at " << index;
        } catch (const std::out_of_range &e) {
            EXPECT_STREQ(e.what(), "vector::_M_range_check");
        }
    }
}

// Vertex lists are compared first, element by element, and the id decides only between equal
// lists. So {1, 2} with id 7 comes before {1, 2, 3} with id 1, and {3, 0xFFFFFFFF} comes before
// the shorter {4} because 3 is less than 4.
TEST(Hyperedge, OrderAndEquality) {
    struct Case {
        Hyperedge a;
        Hyperedge b;
        bool less;
        bool equal;
    };
    const std::vector<Case> cases = {
        {Hyperedge(7, Vertices{1, 2}), Hyperedge(1, Vertices{1, 2, 3}), true, false},
        {Hyperedge(1, Vertices{1, 2}), Hyperedge(1, Vertices{2, 1}), true, false},
        {Hyperedge(1, Vertices{1, 2}), Hyperedge(2, Vertices{1, 2}), true, false},
        {Hyperedge(2, Vertices{1, 2}), Hyperedge(2, Vertices{1, 2}), false, true},
        {Hyperedge(1, Vertices{}), Hyperedge(9, Vertices{0}), true, false},
        {Hyperedge(1, Vertices{3, 0xFFFFFFFFu}), Hyperedge(1, Vertices{4}), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a.elements()) + " vs " +
                     ::testing::PrintToString(c.b.elements()));
        EXPECT_EQ(c.a < c.b, c.less);
        EXPECT_EQ(c.b > c.a, c.less);
        // Holds for the equal pair too, since an object must not be less than its equal.
        EXPECT_FALSE(c.b < c.a);
        EXPECT_FALSE(c.a > c.b);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

} // namespace
