/*
 * Exercises the type-erased collection and iterator handles in their two forms: a view that refers
 * to the caller's vector, and a shared form made from a VectorAdapter that keeps its values alive.
 * The collection tests read values after the adapter, and sometimes the collection, is gone. The
 * iterator tests check that each handle moves on its own, works with standard algorithms and
 * follows fixed rules for comparing different kinds of wrapped iterator. The last test writes
 * through a mutable handle into a map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Collection.hpp"
#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "Hyperedge.hpp"
#include "IteratorWrapper.hpp"
#include "VectorAdapter.hpp"

namespace {

using quarn::ConstCollection;
using quarn::ConstIterator;
using quarn::ConstIteratorWrapper;
using quarn::vertex_t;

// An answer made on demand: the adapter and its maker are gone on return.
ConstCollection<vertex_t> madeOnDemand(const std::vector<vertex_t> &values) {
    quarn::VectorAdapter<vertex_t> adapter;
    adapter.values() = values;
    // Passing an adapter gives the shared form; passing the vector itself would give a view that
    // refers to the caller's storage.
    return ConstCollection<vertex_t>::getInstance(adapter);
}

std::vector<vertex_t> toVector(const ConstCollection<vertex_t> &collection) {
    return std::vector<vertex_t>(collection.begin(), collection.end());
}

TEST(ConstCollection, ViewAndSharedFormsIterateTheirValues) {
    // The cases cover no values, one value, ascending values, and unsorted values with a
    // duplicate.
    const std::vector<std::vector<vertex_t>> cases = {{}, {7}, {1, 2, 3}, {5, 4, 4, 9}};
    for (const auto &values : cases) {
        SCOPED_TRACE(::testing::PrintToString(values));
        const ConstCollection<vertex_t> view = ConstCollection<vertex_t>::getInstance(values);
        const ConstCollection<vertex_t> shared = madeOnDemand(values);
        for (const ConstCollection<vertex_t> *collection : {&view, &shared}) {
            EXPECT_EQ(collection->size(), values.size());
            EXPECT_EQ(toVector(*collection), values);
            EXPECT_EQ(toVector(*collection), values); // a second walk gives the same
            // The two ends meet exactly when there is nothing to iterate.
            EXPECT_EQ(collection->begin() == collection->end(), values.empty());
            EXPECT_EQ(std::distance(collection->begin(), collection->end()),
                      static_cast<std::ptrdiff_t>(values.size()));
            for (quarn::index_t i = 0; i < values.size(); ++i) {
                EXPECT_EQ((*collection)[i], values[i]);
            }
        }
        // An empty vector has no element 0 whose address could be compared.
        if (!values.empty()) {
            EXPECT_EQ(&view[0], &values[0]); // a view copies nothing
        }
    }
}

TEST(ConstCollection, SharedFormOutlivesItsMakerAndItsCollection) {
    // Both handles are filled inside the block and used after the collection is destroyed, so they
    // must keep the values alive themselves.
    ConstIterator<vertex_t> it;
    ConstIterator<vertex_t> end;
    {
        const ConstCollection<vertex_t> collection = madeOnDemand({3, 1, 2});
        it = collection.begin();
        end = collection.end();
    }
    std::vector<vertex_t> seen;
    for (; it != end; ++it) {
        seen.push_back(*it);
    }
    EXPECT_EQ(seen, (std::vector<vertex_t>{3, 1, 2}));
}

// Connected components: a shared collection of shared collections, read
// after every maker is gone.
TEST(ConstCollection, NestedSharedCollectionsOutliveTheirMakers) {
    ConstCollection<ConstCollection<vertex_t>> components;
    {
        quarn::VectorAdapter<ConstCollection<vertex_t>> adapter;
        adapter.values().push_back(madeOnDemand({1, 2}));
        // An empty inner collection must keep its place, so that the outer size is 3 and not 2.
        adapter.values().push_back(madeOnDemand({}));
        adapter.values().push_back(madeOnDemand({7}));
        components = ConstCollection<ConstCollection<vertex_t>>::getInstance(adapter);
    }
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(toVector(components[0]), (std::vector<vertex_t>{1, 2}));
    EXPECT_EQ(components[1].size(), 0u);
    EXPECT_EQ(toVector(components[2]), (std::vector<vertex_t>{7}));
    // This copy is taken before the outer collection is replaced by an empty one, so its values
    // must survive through the copy's own share.
    const ConstCollection<vertex_t> last = components[2];
    components = ConstCollection<ConstCollection<vertex_t>>();
    EXPECT_EQ(*last.begin(), 7u);

    quarn::VectorAdapter<quarn::index_t> positions;
    // The 0 is an ordinary element here and must not end the sequence.
    positions.values() = {4, 0};
    const auto chosen = ConstCollection<quarn::index_t>::getInstance(positions);
    EXPECT_EQ(chosen[0], 4u);
    EXPECT_EQ(chosen[1], 0u);
}

TEST(ConstCollection, CollectionOfHyperedgesAndStrings) {
    quarn::VectorAdapter<quarn::Hyperedge> hyperedges;
    hyperedges.values().emplace_back(4, 1, 2);
    const ConstCollection<quarn::Hyperedge> edges =
        ConstCollection<quarn::Hyperedge>::getInstance(hyperedges);
    // The arrow works on a temporary handle and reaches the stored element; the id is the first
    // constructor argument.
    EXPECT_EQ(edges.begin()->id(), 4u);
    quarn::VectorAdapter<std::string> names;
    names.values() = {"Bag", "level"};
    const ConstCollection<std::string> collection = ConstCollection<std::string>::getInstance(names);
    EXPECT_EQ(collection[1], "level");
    EXPECT_EQ(collection.begin()->size(), 3u);
}

TEST(ConstIterator, CopiesAdvanceIndependently) {
    const std::vector<vertex_t> values = {1, 2, 3};
    const ConstCollection<vertex_t> collection = madeOnDemand(values);
    ConstIterator<vertex_t> first = collection.begin();
    // Each handle needs its own wrapped iterator. If the copy shared it, advancing the copy would
    // move the first handle too.
    ConstIterator<vertex_t> copy(first);
    ++copy;
    EXPECT_EQ(*first, 1u);
    EXPECT_EQ(*copy, 2u);
    ConstIterator<vertex_t> assigned;
    // Assigning to a handle that wraps nothing yet must also produce a separate iterator, which
    // the increment below proves by leaving the source at 2.
    assigned = copy;
    ++assigned;
    EXPECT_EQ(*copy, 2u);
    EXPECT_EQ(*assigned, 3u);
    assigned = assigned; // self-assignment keeps the position
    EXPECT_EQ(*assigned, 3u);
    EXPECT_EQ(*collection.begin(), 1u); // the collection's own handle is untouched
}

TEST(ConstIterator, StandardAlgorithmsCopyAndAssignHandles) {
    const std::vector<vertex_t> values = {1, 3, 5, 7, 9};
    const ConstCollection<vertex_t> collection = madeOnDemand(values);
    // Sorting handles swaps and assigns them: each must keep its own iterator.
    std::vector<ConstIterator<vertex_t>> handles;
    for (ConstIterator<vertex_t> it = collection.begin(); it != collection.end(); ++it) {
        handles.push_back(it);
    }
    // The handles start in ascending order of their values, so sorting them in descending order
    // forces them to move.
    std::sort(handles.begin(), handles.end(),
              [](const ConstIterator<vertex_t> &a, const ConstIterator<vertex_t> &b) { return *a > *b; });
    ASSERT_EQ(handles.size(), 5u);
    EXPECT_EQ(*handles.front(), 9u);
    EXPECT_EQ(*handles.back(), 1u);
    EXPECT_TRUE(std::binary_search(collection.begin(), collection.end(), 7u));
    // 4 is not among the values, so the search stops at the first one that is not less, which is
    // 5.
    EXPECT_EQ(*std::lower_bound(collection.begin(), collection.end(), 4u), 5u);
    // Both ranges must be sorted for this; the second is 3, 5, 7, 9, a subset of the collection.
    EXPECT_TRUE(std::includes(collection.begin(), collection.end(), values.begin() + 1, values.end()));
    const std::unordered_set<vertex_t> set(collection.begin(), collection.end());
    EXPECT_EQ(set.size(), 5u);
    EXPECT_TRUE(std::equal(collection.begin(), collection.end(), values.begin()));
}

TEST(ConstIterator, ComparisonRules) {
    const std::vector<vertex_t> values = {1, 2};
    const ConstCollection<vertex_t> view = ConstCollection<vertex_t>::getInstance(values);
    const ConstCollection<vertex_t> shared = madeOnDemand(values);
    // Default-constructed handles wrap nothing. They equal each other and differ from any handle
    // that does wrap an iterator, whichever side they stand on.
    const ConstIterator<vertex_t> empty1;
    const ConstIterator<vertex_t> empty2;
    EXPECT_TRUE(empty1 == empty2);
    EXPECT_FALSE(empty1 != empty2);
    EXPECT_FALSE(empty1 == view.begin());
    EXPECT_FALSE(view.begin() == empty1);
    EXPECT_TRUE(view.begin() != empty1);
    // Handles over different kinds of wrapped iterator never compare equal.
    EXPECT_FALSE(view.begin() == shared.begin());
    EXPECT_TRUE(view.begin() != shared.begin());
    // A handle against a bare wrapper is a foreign kind.
    const ConstIteratorWrapper<std::vector<vertex_t>::const_iterator, vertex_t> bare(values.cbegin());
    EXPECT_FALSE(view.begin() == bare);
    EXPECT_TRUE(view.begin() != bare);
    // Two bare wrappers of different kinds: both answers are false.
    const std::list<vertex_t> list = {1, 2};
    const ConstIteratorWrapper<std::list<vertex_t>::const_iterator, vertex_t> other(list.cbegin());
    // For bare wrappers of different kinds, inequality is therefore not the negation of equality,
    // while the handles above do give opposite answers.
    EXPECT_FALSE(bare == other);
    EXPECT_FALSE(bare != other);
    // The clone is a new heap object owned by the caller, and it equals its source because kind
    // and position are the same.
    const std::unique_ptr<quarn::ConstIteratorBase<vertex_t>> clone(bare.clone());
    EXPECT_TRUE(bare == *clone);
    ConstIteratorWrapper<std::vector<vertex_t>::const_iterator, vertex_t> second(values.cbegin());
    ++second;
    EXPECT_FALSE(bare == second);
    EXPECT_TRUE(bare != second);
    // Comparing addresses shows that dereferencing reaches the vector's own element and not a
    // copy.
    EXPECT_EQ(&*second, &values[1]);
    EXPECT_EQ(second.operator->(), &values[1]);
}

TEST(Iterator, MutableHandleOverMapEntries) {
    using Entry = std::pair<const std::string, int>;
    using Map = std::unordered_map<std::string, int>;
    Map map = {{"a", 1}, {"b", 2}};
    // The wrapper hides the map's iterator type, so the handle depends only on the type of the
    // entries.
    const quarn::Iterator<Entry> begin(quarn::IteratorWrapper<Map::iterator, Entry>(map.begin()));
    const quarn::Iterator<Entry> end(quarn::IteratorWrapper<Map::iterator, Entry>(map.end()));
    quarn::Iterator<Entry> it;
    it = begin;
    for (; it != end; ++it) {
        // The write goes through the handle into the map itself, turning 1 into 10 and 2 into 20.
        // The map's order does not matter, since each entry is visited once.
        it->second *= 10;
    }
    EXPECT_EQ(map["a"], 10);
    EXPECT_EQ(map["b"], 20);
    // The collection is built from a pair of handles and spans the range between them.
    const quarn::Collection<Entry> collection(begin, end);
    EXPECT_EQ(std::distance(collection.begin(), collection.end()), 2);
    // A read-only handle over a mutable one.
    const ConstIterator<Entry> readOnly{ConstIteratorWrapper<quarn::Iterator<Entry>, Entry>(begin)};
    // Although one handle is wrapped inside another, both lead to the same entry in the map.
    EXPECT_EQ(&*readOnly, &*begin);
}

} // namespace
