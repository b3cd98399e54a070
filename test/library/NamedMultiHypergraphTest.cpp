/*
 * Exercises a hypergraph whose vertices and edges carry string names while structure and labels
 * live in an inner graph that it owns. Vertices come into being through insertVertex, edges are
 * then built from the returned ids, and an edge can be named only once addEdge has created it. Ids
 * start at 1 in every new graph, so each test builds its own and can expect exact numbers. Failure
 * tests also compare a signature text, which shows which layer refused the call.
 */
#include "NamedMultiHypergraph.hpp"
#include "Label.hpp"
#include "LabeledMultiHypergraph.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using quarn::vertex_t;
using Named = quarn::NamedMultiHypergraph<std::string, std::string>;

static_assert(!std::is_copy_constructible<Named>::value, "owns its inner graph");
static_assert(!std::is_copy_assignable<Named>::value, "owns its inner graph");
static_assert(!std::is_move_constructible<Named>::value, "the vertex creation is bound to the inner graph");

namespace {

// The first three signatures belong to the named graph itself; the last belongs to the naming
// object it uses, so a taken name can be told apart from an unknown edge id.
const char *LOOKUP = "quarn::vertex_t quarn::NamedMultiHypergraph<VertexNameType, "
                     "EdgeNameType>::lookupVertex(const VertexNameType &) const";
const char *VERTEX_NAME = "const VertexNameType & quarn::NamedMultiHypergraph<VertexNameType, "
                          "EdgeNameType>::vertexName(quarn::vertex_t) const";
const char *SET_EDGE_NAME = "void quarn::NamedMultiHypergraph<VertexNameType, "
                            "EdgeNameType>::setEdgeName(quarn::id_t, const EdgeNameType &)";
const char *NAMING_SET_EDGE_NAME =
    "void quarn::BidirectionalGraphNaming::setEdgeName(quarn::id_t, const EdgeNameType &)";

} // namespace

TEST(NamedMultiHypergraphTest, VerticesAreNumberedByFirstInsertion) {
    Named graph;
    // The pair holds the id and whether the name was new. Repeating "3" returns its old id 1 with
    // false and uses up no number, so "2" still becomes 3.
    EXPECT_EQ(std::make_pair(vertex_t(1), true), graph.insertVertex("3"));
    EXPECT_EQ(std::make_pair(vertex_t(2), true), graph.insertVertex("1"));
    EXPECT_EQ(std::make_pair(vertex_t(1), false), graph.insertVertex("3"));
    EXPECT_EQ(std::make_pair(vertex_t(3), true), graph.insertVertex("2"));
    EXPECT_EQ(3u, graph.vertexCount());
    EXPECT_EQ(3u, graph.isolatedVertexCount());
    // The digit names differ from their ids on purpose: id 2 is named "1", and name "2" has id 3.
    // Mixing up the two directions would fail here.
    EXPECT_EQ("1", graph.vertexName(2));
    EXPECT_EQ(3u, graph.lookupVertex("2"));
    EXPECT_TRUE(graph.isVertexName("3"));
    EXPECT_FALSE(graph.isVertexName("4"));
    EXPECT_FALSE(graph.isLabeledVertex("level", 1)); // new vertices carry no label
}

TEST(NamedMultiHypergraphTest, LookupsNeverCreateEntries) {
    Named graph;
    graph.insertVertex("x");
    expectThrowsWith<std::logic_error>([&] { graph.lookupVertex("y"); }, LOOKUP);
    expectThrowsWith<std::logic_error>([&] { graph.vertexName(2); }, VERTEX_NAME);
    expectThrowsWith<std::logic_error>([&] { graph.vertexName(0); }, VERTEX_NAME);
    // Asking a second time matters: a lookup that inserted a default entry while failing would
    // succeed now.
    expectThrowsWith<std::logic_error>([&] { graph.lookupVertex("y"); }, LOOKUP);
    expectThrowsWith<std::logic_error>([&] { graph.vertexName(2); }, VERTEX_NAME);
    EXPECT_FALSE(graph.isVertexName("y"));
    EXPECT_EQ(1u, graph.vertexCount());
    // The failed lookups used up no id either, so "y" is new and gets 2.
    EXPECT_EQ(std::make_pair(vertex_t(2), true), graph.insertVertex("y"));
}

TEST(NamedMultiHypergraphTest, EdgeNames) {
    Named graph;
    vertex_t a = graph.insertVertex("a").first;
    vertex_t b = graph.insertVertex("b").first;
    EXPECT_EQ(1u, graph.addEdge(std::vector<vertex_t>{a, b}));
    std::vector<vertex_t> moved{b};
    EXPECT_EQ(2u, graph.addEdge(std::move(moved)));
    // std::move is only a cast, so the emptied vector shows that addEdge really took over its
    // contents.
    EXPECT_TRUE(moved.empty());
    expectThrowsWith<std::logic_error>([&] { graph.setEdgeName(5, "5"); }, SET_EDGE_NAME);
    expectThrowsWith<std::logic_error>([&] { graph.setEdgeName(0, "0"); }, SET_EDGE_NAME);
    // A refused call must not leave its name behind.
    EXPECT_FALSE(graph.isEdgeName("5"));
    graph.setEdgeName(1, "first");
    expectThrowsWith<std::logic_error>([&] { graph.setEdgeName(2, "first"); }, NAMING_SET_EDGE_NAME);
    // Names are unique among edges, so edge 2 can take "first" only after this renaming has
    // released it from edge 1.
    graph.setEdgeName(1, "renamed");
    graph.setEdgeName(2, "first");
    EXPECT_EQ("renamed", graph.edgeName(1));
    EXPECT_EQ(2u, graph.lookupEdge("first"));
}

TEST(NamedMultiHypergraphTest, LabelsAndQueriesReachTheInnerGraph) {
    Named graph;
    vertex_t x = graph.insertVertex("x").first;
    vertex_t y = graph.insertVertex("y").first;
    graph.insertVertex("z");
    graph.setVertexLabel("level", x, new quarn::Label<int>(2));
    graph.setVertexLabel("level", y, new quarn::Label<int>(1));
    // The repeated y is deliberate: the edge must keep both order and duplicates, and "signs"
    // holds one value for each of the three positions.
    quarn::id_t clause = graph.addEdge(std::vector<vertex_t>{y, x, y});
    graph.setEdgeLabel("signs", clause,
                       new quarn::Label<std::vector<bool>>(std::vector<bool>{true, false, true}));

    EXPECT_EQ(2, dynamic_cast<const quarn::Label<int> &>(graph.vertexLabel("level", x)).value());
    EXPECT_EQ(
        (std::vector<bool>{true, false, true}),
        dynamic_cast<const quarn::Label<std::vector<bool>> &>(graph.edgeLabel("signs", clause)).value());
    // Names are counted, not label objects: "level" was set on two vertices but counts once beside
    // "signs".
    EXPECT_EQ(2u, graph.labelCount());
    EXPECT_EQ("level", graph.labelNameAtPosition(0));
    EXPECT_TRUE(graph.isLabeledEdge("signs", clause));

    EXPECT_EQ(1u, graph.edgeCount());
    EXPECT_EQ((std::vector<vertex_t>{y, x, y}), graph.hyperedge(clause).elements());
    EXPECT_TRUE(graph.isNeighbor(x, y));
    // Only z lies in no edge.
    EXPECT_EQ(1u, graph.isolatedVertexCount());
    const quarn::IMultiHypergraph &inner = graph.hypergraph();
    EXPECT_EQ(3u, inner.vertexCount());
    EXPECT_NE(nullptr, dynamic_cast<const quarn::LabeledMultiHypergraph *>(&inner));
    // Comparing addresses proves that both paths reach one labeling object, not two equal ones.
    EXPECT_EQ(&graph.labelings(), &graph.hypergraph().labelings());
}
