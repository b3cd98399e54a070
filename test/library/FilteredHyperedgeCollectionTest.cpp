/*
 * Checks a collection that shows selected hyperedges of a list through a second list of positions.
 * Reading goes from an iterator to a position and from there to the hyperedge, and both lookups
 * are range checked. Copies share the hyperedge list but have their own positions, so restricting
 * one copy leaves the other alone. Iterators hold shares of both lists, which decides what they
 * see after the collection is assigned to or replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FilteredHyperedgeCollection.hpp"

namespace {

using quarn::FilteredHyperedgeCollection;
using quarn::Hyperedge;
using quarn::vertex_t;
using Positions = std::vector<std::size_t>;
using Vertices = std::vector<vertex_t>;

// The order and the repeats of the position list show up in the result, so one comparison covers
// both.
std::vector<quarn::id_t> ids(const FilteredHyperedgeCollection &collection) {
    std::vector<quarn::id_t> result;
    for (auto it = collection.begin(); it != collection.end(); ++it) {
        result.push_back(it->id());
    }
    return result;
}

// Compares the whole message, so a longer text with the same start fails too. ADD_FAILURE does not
// throw, so the calling test carries on after a missing exception; an exception of another type
// leaves this function.
void expectThrowsRange(const std::function<void()> &call) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range &e) {
        EXPECT_STREQ(e.what(), "vector::_M_range_check");
    }
}

// Text of the exception thrown when iterators of two different collections are subtracted.
const char *const DISTANCE_TEXT =
    "std::size_t quarn::FilteredHyperedgeCollection::FilteredHyperedgeCollectionConstIterator::"
    "operator-(const quarn::FilteredHyperedgeCollection::"
    "FilteredHyperedgeCollectionConstIterator &)";

// Ids are one higher than positions, so mixing up the two shows in the results. Hyperedge 3 has no
// vertices and is therefore a subset of any vertex list; hyperedge 4 lists its vertices unsorted.
class FilteredHyperedgeCollectionTest : public ::testing::Test {
protected:
    // Ids 1..4 at positions 0..3.
    std::shared_ptr<std::vector<Hyperedge>> hyperedges_ = std::make_shared<std::vector<Hyperedge>>(
        std::vector<Hyperedge>{Hyperedge(1, Vertices{1, 2}), Hyperedge(2, Vertices{3}),
                               Hyperedge(3, Vertices{}), Hyperedge(4, Vertices{2, 4, 1})});
};

TEST_F(FilteredHyperedgeCollectionTest, ConstructorsViewTheGivenPositions) {
    const FilteredHyperedgeCollection empty;
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(empty.begin() == empty.end());

    // A position may occur twice: 3, 0, 3 reads as ids 4, 1, 4.
    const FilteredHyperedgeCollection shared(hyperedges_, Positions{3, 0, 3});
    EXPECT_EQ(ids(shared), (std::vector<quarn::id_t>{4, 1, 4}));
    EXPECT_EQ(&*shared.begin(), &(*hyperedges_)[3]); // no hyperedge is copied

    Positions positions = {1, 2};
    const FilteredHyperedgeCollection moved(hyperedges_, std::move(positions));
    EXPECT_EQ(ids(moved), (std::vector<quarn::id_t>{2, 3}));

    // Passing the vector itself instead of a shared pointer copies the hyperedges, hence the
    // different address below.
    const FilteredHyperedgeCollection copied(*hyperedges_, Positions{2});
    EXPECT_EQ(ids(copied), (std::vector<quarn::id_t>{3}));
    EXPECT_NE(&*copied.begin(), &(*hyperedges_)[2]);

    std::vector<Hyperedge> own = {Hyperedge(8, 1, 2)};
    const FilteredHyperedgeCollection owned(std::move(own), Positions{0});
    EXPECT_EQ(ids(owned), (std::vector<quarn::id_t>{8}));
}

TEST_F(FilteredHyperedgeCollectionTest, RestrictToKeepsSubsetsInOrder) {
    struct Case {
        Vertices allowed;
        Positions positions;
        std::vector<quarn::id_t> kept;
    };
    // A hyperedge stays if all its vertices are allowed. In the third case {2,4,1}, {1,2} and the
    // empty hyperedge fit into {1,2,4} but {3} does not, so positions 3, 1, 0, 2 become ids 4, 1,
    // 3. In the fourth, position 0 is listed twice and survives twice. The allowed lists in these
    // tests are ascending, so they say nothing about unsorted ones.
    const std::vector<Case> cases = {
        {{}, {0, 1, 2, 3}, {3}},
        {{1, 2, 3, 4}, {0, 1, 2, 3}, {1, 2, 3, 4}},
        {{1, 2, 4}, {3, 1, 0, 2}, {4, 1, 3}},
        {{1, 2}, {0, 3, 0, 1}, {1, 1}},
        {{2, 3}, {0, 3}, {}},
        {{0, 4}, {1, 2}, {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.allowed) + " " + ::testing::PrintToString(c.positions));
        FilteredHyperedgeCollection collection(hyperedges_, c.positions);
        collection.restrictTo(c.allowed);
        EXPECT_EQ(ids(collection), c.kept);
        EXPECT_EQ(collection.size(), c.kept.size());
        EXPECT_EQ(hyperedges_->size(), 4u); // the list itself is untouched
    }
}

TEST_F(FilteredHyperedgeCollectionTest, CopiesOwnTheirPositions) {
    const FilteredHyperedgeCollection source(hyperedges_, Positions{0, 1, 2, 3});
    EXPECT_TRUE(source == source);
    FilteredHyperedgeCollection copy(source);
    // Equality is about the identity of the position list, not its contents: a copy with the same
    // positions already differs from its source.
    EXPECT_TRUE(copy != source);
    EXPECT_FALSE(copy == source);
    EXPECT_EQ(&*copy.begin(), &*source.begin()); // the hyperedge list is shared
    copy.restrictTo({3});
    EXPECT_EQ(ids(copy), (std::vector<quarn::id_t>{2, 3}));
    EXPECT_EQ(ids(source), (std::vector<quarn::id_t>{1, 2, 3, 4}));
    // Even two collections built alike, over the same shared hyperedges, are unequal.
    EXPECT_FALSE(FilteredHyperedgeCollection(hyperedges_, Positions{0}) ==
                 FilteredHyperedgeCollection(hyperedges_, Positions{0}));
}

TEST_F(FilteredHyperedgeCollectionTest, AssignmentCopiesIntoOwnPositionList) {
    const FilteredHyperedgeCollection source(hyperedges_, Positions{3, 2});
    FilteredHyperedgeCollection target(hyperedges_, Positions{0});
    // Taken while the position list is {0}. Copy assignment writes into that same list instead of
    // replacing it, so this iterator reads position 3, id 4, afterwards.
    const auto earlier = target.begin();
    target = source;
    EXPECT_EQ(ids(target), (std::vector<quarn::id_t>{4, 3}));
    EXPECT_TRUE(target != source);
    EXPECT_EQ(earlier->id(), 4u); // earlier iterators see the new positions
    FilteredHyperedgeCollection &self = target;
    // Self-assignment must not empty the position list before copying from it, or both positions
    // would be lost.
    target = self;
    EXPECT_EQ(ids(target), (std::vector<quarn::id_t>{4, 3}));
}

TEST_F(FilteredHyperedgeCollectionTest, MovedFromCollectionCanBeAssignedTo) {
    FilteredHyperedgeCollection source(hyperedges_, Positions{1, 0});
    const auto it = source.begin();
    FilteredHyperedgeCollection taken(std::move(source));
    EXPECT_TRUE(taken.begin() == it); // the move keeps both lists
    EXPECT_EQ(ids(taken), (std::vector<quarn::id_t>{2, 1}));

    // The move took the position list away, so the assignment has to supply a new one; writing
    // into the old list is not possible here. The restriction below shows that the new list is not
    // shared with taken.
    source = taken; // copy assignment to a moved-from collection
    EXPECT_EQ(ids(source), (std::vector<quarn::id_t>{2, 1}));
    EXPECT_TRUE(source != taken);
    source.restrictTo({3});
    EXPECT_EQ(ids(taken), (std::vector<quarn::id_t>{2, 1}));

    FilteredHyperedgeCollection other;
    other = std::move(taken);
    EXPECT_EQ(ids(other), (std::vector<quarn::id_t>{2, 1}));
    taken = FilteredHyperedgeCollection(hyperedges_, Positions{3}); // move assignment to a moved-from one
    EXPECT_EQ(ids(taken), (std::vector<quarn::id_t>{4}));
}

TEST_F(FilteredHyperedgeCollectionTest, IteratorStepsAndDistances) {
    const FilteredHyperedgeCollection collection(hyperedges_, Positions{0, 1, 2, 3});
    auto it = collection.begin();
    const auto old = it++;
    EXPECT_EQ(old->id(), 1u);
    EXPECT_EQ(it->id(), 2u);
    // Postfix decrement returns the old place, id 2, and leaves the iterator on id 1. From there
    // += 3 reaches id 4, -= 2 returns to id 2 and the prefix decrement ends on id 1.
    EXPECT_EQ((it--)->id(), 2u);
    EXPECT_EQ(it->id(), 1u);
    it += 3;
    EXPECT_EQ(it->id(), 4u);
    it -= 2;
    EXPECT_EQ((*it).id(), 2u);
    EXPECT_EQ((--it)->id(), 1u);
    // The distance is an unsigned std::size_t, so a negative distance cannot be represented;
    // subtract the earlier iterator from the later one.
    EXPECT_EQ(collection.end() - collection.begin(), collection.size());
    EXPECT_EQ(collection.begin() - collection.begin(), 0u);

    auto copied = it;
    auto moved = std::move(copied);
    EXPECT_TRUE(moved == it);
    auto assigned = collection.end();
    assigned = std::move(moved); // the source stays usable
    EXPECT_TRUE(moved == assigned);

    const FilteredHyperedgeCollection copy(collection);
    // The copy has its own position list, so its iterators neither equal those of the original nor
    // have a distance to them.
    EXPECT_FALSE(copy.begin() == collection.begin());
    try {
        (void)(copy.end() - collection.begin());
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), DISTANCE_TEXT);
    }
}

TEST_F(FilteredHyperedgeCollectionTest, ReadsOutsideTheListsThrow) {
    // Position 7 lies beyond the four hyperedges, yet construction accepts it. The error appears
    // when the entry is read.
    FilteredHyperedgeCollection collection(hyperedges_, Positions{0, 7, 1});
    auto it = collection.begin();
    EXPECT_EQ(it->id(), 1u);
    ++it;
    expectThrowsRange([&] { (void)*it; });
    expectThrowsRange([&] { (void)it->id(); });
    // Here the position lookup itself fails, as index 3 is outside the three entries; for position
    // 7 it is the lookup in the hyperedge list.
    expectThrowsRange([&] { (void)*collection.end(); });
    auto before = collection.begin();
    // Stepping before the first entry does not throw, reading there does.
    --before;
    expectThrowsRange([&] { (void)*before; });
    expectThrowsRange([&] { collection.restrictTo({1, 2, 3}); });
    // Members tested before the bad position may already be compacted; the rest stays.
    EXPECT_EQ(collection.size(), 3u);
    EXPECT_EQ(collection.begin()->id(), 1u);
}

TEST_F(FilteredHyperedgeCollectionTest, OutlivesTheProducerOfItsList) {
    FilteredHyperedgeCollection collection;
    {
        auto list = std::make_shared<std::vector<Hyperedge>>(std::vector<Hyperedge>{Hyperedge(5, 1, 2)});
        collection = FilteredHyperedgeCollection(list, Positions{0});
    }
    auto it = collection.begin();
    // Move assignment swaps in other lists, unlike copy assignment, which overwrites the positions
    // that earlier iterators read. The iterator thus still reaches id 5, although both the local
    // list pointer and the old collection contents are gone.
    collection = FilteredHyperedgeCollection(); // the iterator keeps its own shares
    EXPECT_EQ(it->id(), 5u);
}

} // namespace
