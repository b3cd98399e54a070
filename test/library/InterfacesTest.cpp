/*
 * Checks the library's interfaces mostly at compile time: each static_assert is evaluated while
 * this translation unit compiles, so a broken contract stops the build instead of failing a test.
 * The checks cover the widths of the basic types, the return type of clone, conversions through
 * multiple inheritance, virtual destructors and the iterator types of the labeling collection. No
 * interface is ever instantiated, because the expressions sit inside decltype or type traits. The
 * one run-time test repeats the pattern for abstractness.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "Collection.hpp"
#include "ConstCollection.hpp"
#include "ConstIterator.hpp"
#include "ConstIteratorBase.hpp"
#include "ConstIteratorWrapper.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "Helpers.hpp"
#include "Hyperedge.hpp"
#include "IGraph.hpp"
#include "IGraphDecomposition.hpp"
#include "IGraphLabeling.hpp"
#include "IHypergraph.hpp"
#include "ILabel.hpp"
#include "ILabelCollection.hpp"
#include "ILabeledGraph.hpp"
#include "ILabeledHypergraph.hpp"
#include "ILabeledMultiGraph.hpp"
#include "ILabeledMultiHypergraph.hpp"
#include "ILabeledTree.hpp"
#include "ILabelingCollection.hpp"
#include "IMultiGraph.hpp"
#include "IMultiHypergraph.hpp"
#include "IMutableGraph.hpp"
#include "IMutableGraphDecomposition.hpp"
#include "IMutableHypergraph.hpp"
#include "IMutableLabeledGraph.hpp"
#include "IMutableLabeledMultiHypergraph.hpp"
#include "IMutableLabeledTree.hpp"
#include "IMutableMultiHypergraph.hpp"
#include "IMutableTree.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "ITree.hpp"
#include "ITreeDecomposition.hpp"
#include "Iterator.hpp"
#include "IteratorBase.hpp"
#include "IteratorWrapper.hpp"
#include "VectorAdapter.hpp"
#include "VectorAdapterConstIteratorWrapper.hpp"

namespace {

using namespace quarn;

// The type that clone returns when called on a const reference, so an interface whose clone is not
// const fails to compile here. declval yields a reference without constructing anything, which is
// why this works for abstract classes.
template <typename I> using CloneResult = decltype(std::declval<const I &>().clone());

// Asks for exactly I * and not for something convertible to it. An interface that merely inherits
// clone from a base would yield the base's pointer type and fail, although callers could still use
// that pointer as a base pointer.
template <typename I> constexpr bool clonesToItself() { return std::is_same<CloneResult<I>, I *>::value; }

// The qualified name quarn::id_t matters because system headers on POSIX platforms may declare an
// id_t of their own in the global namespace, and the using directive would then bring both into
// the same lookup.
static_assert(std::is_same<vertex_t, std::uint32_t>::value && std::is_same<quarn::id_t, std::uint32_t>::value,
              "");
// The size check ties the library to 64-bit indexes, so a target with a 4-byte std::size_t fails
// here even though the first half of the condition would hold.
static_assert(std::is_same<index_t, std::size_t>::value && sizeof(index_t) == 8, "");
// A std::pair is ordered, so as values of edge_t the pairs (1, 2) and (2, 1) compare unequal.
static_assert(std::is_same<edge_t, std::pair<vertex_t, vertex_t>>::value, "");

// Every interface clones to its own type.
static_assert(clonesToItself<IMultiHypergraph>() && clonesToItself<IMutableMultiHypergraph>() &&
                  clonesToItself<IHypergraph>() && clonesToItself<IMutableHypergraph>() &&
                  clonesToItself<IGraph>() && clonesToItself<IMutableGraph>() && clonesToItself<ITree>() &&
                  clonesToItself<IMutableTree>() && clonesToItself<ILabeledMultiHypergraph>() &&
                  clonesToItself<IMutableLabeledMultiHypergraph>() && clonesToItself<ILabeledHypergraph>() &&
                  clonesToItself<ILabeledGraph>() && clonesToItself<IMutableLabeledGraph>() &&
                  clonesToItself<ILabeledTree>() && clonesToItself<IMutableLabeledTree>() &&
                  clonesToItself<IGraphDecomposition>() && clonesToItself<IMutableGraphDecomposition>() &&
                  clonesToItself<ITreeDecomposition>() && clonesToItself<IMutableTreeDecomposition>() &&
                  clonesToItself<IMultiGraph>() && clonesToItself<ILabeledMultiGraph>() &&
                  clonesToItself<ILabel>() && clonesToItself<IGraphLabeling>() &&
                  clonesToItself<ILabelCollection>() && clonesToItself<ILabelingCollection>(),
              "covariant clone");

// The diamonds hold one shared base: every conversion is unambiguous.
static_assert(std::is_convertible<IMutableTreeDecomposition *, IMultiHypergraph *>::value &&
                  std::is_convertible<IMutableTreeDecomposition *, ILabeledHypergraph *>::value &&
                  std::is_convertible<IMutableTreeDecomposition *, IGraphDecomposition *>::value &&
                  std::is_convertible<IMutableTreeDecomposition *, IMutableTree *>::value &&
                  std::is_convertible<IMutableGraphDecomposition *, IMutableGraph *>::value &&
                  std::is_convertible<IMutableGraphDecomposition *, IHypergraph *>::value &&
                  std::is_convertible<IMutableLabeledMultiHypergraph *, IMultiHypergraph *>::value &&
                  std::is_convertible<ILabeledMultiGraph *, IMultiHypergraph *>::value,
              "virtual bases");
// Objects are deleted through pointers to these interfaces, for example when a clone is held in a
// std::unique_ptr of the interface type. Without a virtual destructor such a delete would be
// undefined behaviour.
static_assert(std::has_virtual_destructor<IMultiHypergraph>::value &&
                  std::has_virtual_destructor<ILabel>::value &&
                  std::has_virtual_destructor<IGraphLabeling>::value &&
                  std::has_virtual_destructor<ILabelCollection>::value &&
                  std::has_virtual_destructor<ILabelingCollection>::value,
              "");

// The tree's subtree count does not hide the graph's vertex count.
static_assert(
    std::is_same<decltype(std::declval<const ITreeDecomposition &>().vertexCount()), std::size_t>::value &&
        std::is_same<decltype(std::declval<const ITreeDecomposition &>().vertexCount(1)), std::size_t>::value,
    "");

// The labeling collection iterates over its map entries.
using Entry = std::pair<const std::string, IGraphLabeling *>;
// Constness of the collection selects the iterator: begin on a mutable collection gives Iterator,
// end on a const one gives ConstIterator. The key in Entry is const, as in the value type of a
// std::map, so going through the mutable iterator cannot change a name and disturb the order of
// the map.
static_assert(std::is_same<decltype(std::declval<ILabelingCollection &>().begin()), Iterator<Entry>>::value &&
                  std::is_same<decltype(std::declval<const ILabelingCollection &>().end()),
                               ConstIterator<Entry>>::value,
              "");

// A class stays abstract while at least one pure virtual function has no final overrider. Giving
// the last of them a body would therefore turn these expectations false, and the failure would
// appear at run time, unlike the assertions above.
TEST(Interfaces, AreAbstract) {
    EXPECT_TRUE(std::is_abstract<IMutableTreeDecomposition>::value);
    EXPECT_TRUE(std::is_abstract<IMutableGraphDecomposition>::value);
    EXPECT_TRUE(std::is_abstract<ILabel>::value);
}

} // namespace
