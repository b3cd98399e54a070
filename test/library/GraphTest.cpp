/*
 * Checks a graph that stores its edges as two-vertex hyperedges with ids and an ordered vertex
 * pair. Adding an existing ordered pair returns its id, while the reversed pair is an edge of its
 * own. Edges can be read as pairs, as hyperedges or by position, and the failing reads are matched
 * by their exact message. Two helper classes supply sources for copying: one with parallel and
 * longer hyperedges, one that makes the copy fail halfway.
 */
#include "Graph.hpp"
#include "MultiHypergraph.hpp"

#include "IteratorWrapper.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using quarn::ConstCollection;
using quarn::edge_t;
using quarn::Graph;
using quarn::Hyperedge;
using quarn::vertex_t;

namespace {

template <typename T> std::vector<T> values(const ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// Shows ids and the stored vertex order, which the pairs from edges() do not reveal: an edge added
// as (3, 1) compares equal to {1, 3} there.
std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> stored(const quarn::IMultiHypergraph &graph) {
    std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> result;
    for (const Hyperedge &edge : values(graph.hyperedges()))
        result.emplace_back(edge.id(), edge.elements());
    return result;
}

// The only kind of multigraph there is: a multi-hypergraph seen through that interface.
class MultiGraph : public quarn::MultiHypergraph, public virtual quarn::IMultiGraph {
public:
    using quarn::MultiHypergraph::MultiHypergraph;
    // Without this override a clone would be a plain MultiHypergraph and lose the IMultiGraph
    // interface.
    MultiGraph *clone() const override { return new MultiGraph(*this); }
};

// A graph that hides its vertices, so that copying it fails at its first edge.
class VertexHidingGraph : public Graph {
public:
    using Graph::Graph;
    // Just the public view is empty; the vertices themselves exist, so edges can still be added to
    // such a graph. The view refers to a member and stays valid as long as the graph does.
    ConstCollection<vertex_t> vertices() const override {
        return ConstCollection<vertex_t>::getInstance(none_);
    }

private:
    std::vector<vertex_t> none_;
};

// Two texts, because each overload of addEdge reports its own signature.
const std::string ADD_PAIR = "quarn::id_t quarn::Graph::addEdge(quarn::vertex_t, quarn::vertex_t)";
const std::string ADD_EDGE = "quarn::id_t quarn::Graph::addEdge(const quarn::edge_t &)";

} // namespace

TEST(GraphTest, AddingFindsTheOrderedPair) {
    Graph graph(3);
    EXPECT_EQ(1u, graph.addEdge(1, 2));
    EXPECT_EQ(1u, graph.addEdge(1, 2));
    EXPECT_EQ(1u, graph.addEdge(edge_t(1, 2)));
    EXPECT_EQ(1u, graph.edgeCount());
    expectThrowsWith<std::logic_error>([&] { graph.addEdge(1, 4); }, ADD_PAIR);
    expectThrowsWith<std::logic_error>([&] { graph.addEdge(0, 1); }, ADD_PAIR);
    expectThrowsWith<std::logic_error>([&] { graph.addEdge(edge_t(4, 1)); }, ADD_EDGE);
    EXPECT_EQ(1u, graph.edgeCount());
    // The refused calls above used up no id, so this edge gets 2.
    EXPECT_EQ(2u, graph.addEdge(edge_t(3, 1)));
    EXPECT_EQ(3u, graph.addEdge(2, 1)) << "(2, 1) is another ordered pair";
    EXPECT_EQ(4u, graph.addEdge(2, 2));
    EXPECT_EQ((std::vector<edge_t>{{1, 2}, {1, 3}, {1, 2}, {2, 2}}), values(graph.edges()));
    EXPECT_EQ((std::vector<edge_t>{{1, 3}}), values(graph.edges(3)));
    // Vertex 1 is listed once although two edges lead to it; vertex 2 is its own neighbor through
    // the edge (2, 2).
    EXPECT_EQ((std::vector<vertex_t>{1, 2}), values(graph.neighbors(2)));

    graph.removeEdge(edge_t(2, 2));
    // There is no edge stored as (1, 3), only (3, 1), so this call removes nothing.
    graph.removeEdge(1, 3);
    EXPECT_EQ(
        (std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{{1, {1, 2}}, {2, {3, 1}}, {3, {2, 1}}}),
        stored(graph));
    graph.removeEdge(3, 1);
    graph.removeEdge(edge_t(2, 1));
    EXPECT_EQ((std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{{1, {1, 2}}}), stored(graph));
    // Ids 2 to 4 were removed but are not given out again.
    EXPECT_EQ(5u, graph.addEdge(2, 3));
}

TEST(GraphTest, ListsOfOtherLengthsAreNoEdges) {
    Graph graph(3);
    graph.addEdge(1, 2);
    std::vector<vertex_t> pair{1, 2};
    std::vector<vertex_t> triple{1, 2, 3};
    std::vector<vertex_t> single{1};
    EXPECT_TRUE(graph.isEdge(pair));
    EXPECT_TRUE(graph.isEdge(1, 2));
    // The order counts for lookups as well: (1, 2) is stored, (2, 1) is not.
    EXPECT_FALSE(graph.isEdge(2, 1));
    EXPECT_FALSE(graph.isEdge(triple));
    EXPECT_FALSE(graph.isEdge(ConstCollection<vertex_t>::getInstance(single)));
    EXPECT_EQ((std::vector<quarn::id_t>{1}), values(graph.associatedEdgeIds(pair)));
    EXPECT_EQ(0u, graph.associatedEdgeIds(ConstCollection<vertex_t>::getInstance(single)).size());
    EXPECT_EQ(0u, graph.associatedEdgeIds(triple).size());
    using Wrapper = quarn::IteratorWrapper<std::vector<vertex_t>::iterator, vertex_t>;
    // Views over non-const iterators reach the overloads for mutable collections, which must treat
    // the length the same way.
    quarn::Collection<vertex_t> mutablePair{Wrapper(pair.begin()), Wrapper(pair.end())};
    quarn::Collection<vertex_t> mutableTriple{Wrapper(triple.begin()), Wrapper(triple.end())};
    EXPECT_EQ((std::vector<quarn::id_t>{1}), values(graph.associatedEdgeIds(mutablePair)));
    EXPECT_EQ(0u, graph.associatedEdgeIds(mutableTriple).size());
}

TEST(GraphTest, PositionalAccessAndMessages) {
    Graph graph(4);
    EXPECT_EQ(0u, graph.edges().size());
    graph.addEdge(2, 1);
    graph.addEdge(1, 3);
    EXPECT_EQ(0u, graph.edges(4).size());
    // Three returned references are held at once, so a later call must not overwrite the pair an
    // earlier one returned.
    const edge_t &first = graph.edgeAtPosition(0);
    const edge_t &second = graph.edgeAtPosition(1);
    const edge_t &ofThree = graph.edgeAtPosition(0, 3);
    EXPECT_EQ(edge_t(1, 2), first) << "the pair stays valid after the call";
    EXPECT_EQ(edge_t(1, 3), second);
    EXPECT_EQ(edge_t(1, 3), ofThree);
    // Positions start at 0 and ids at 1. The equal addresses show that the stored hyperedge itself
    // is returned.
    EXPECT_EQ(&graph.hyperedge(2), &graph.hyperedgeAtPosition(1));
    // Both edges contain vertex 1, so its position 1 is again the edge with id 2.
    EXPECT_EQ(&graph.hyperedge(2), &graph.hyperedgeAtPosition(1, 1));

    using R = std::out_of_range;
    using L = std::logic_error;
    // The edge count, 2 here, is the first position that is out of range.
    expectThrowsWith<R>([&] { graph.edgeAtPosition(graph.edgeCount()); },
                        "const quarn::edge_t & quarn::Graph::edgeAtPosition(quarn::index_t) const");
    expectThrowsWith<R>(
        [&] { graph.edgeAtPosition(1, 3); },
        "const quarn::edge_t & quarn::Graph::edgeAtPosition(quarn::index_t, quarn::vertex_t) const");
    expectThrowsWith<R>([&] { graph.hyperedgeAtPosition(2); },
                        "const quarn::Hyperedge & quarn::Graph::hyperedgeAtPosition(quarn::index_t) const");
    expectThrowsWith<R>(
        [&] { graph.hyperedgeAtPosition(1, 2); },
        "const quarn::Hyperedge & quarn::Graph::hyperedgeAtPosition(quarn::index_t, quarn::vertex_t) const");
    // These two calls fetch the edge list of the vertex from the base class first, so an unknown
    // vertex is reported with the base class signature.
    const std::string baseEdges =
        "quarn::ConstCollection<quarn::Hyperedge> quarn::MultiHypergraph::hyperedges(quarn::vertex_t) const";
    expectThrowsWith<L>([&] { graph.edges(5); }, baseEdges);
    expectThrowsWith<L>([&] { graph.hyperedgeAtPosition(0, 5); }, baseEdges);
    std::vector<vertex_t> neighbours;
    std::vector<Hyperedge> edges;
    expectThrowsWith<L>(
        [&] { graph.neighbors(5); },
        "quarn::ConstCollection<quarn::vertex_t> quarn::Graph::neighbors(quarn::vertex_t) const");
    expectThrowsWith<L>(
        [&] { graph.copyNeighborsTo(neighbours, 0); },
        "void quarn::Graph::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const");
    expectThrowsWith<L>(
        [&] { graph.copyHyperedgesTo(edges, 5); },
        "void quarn::Graph::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const");
    // The vertex is checked before anything is written to the output lists.
    EXPECT_TRUE(neighbours.empty());
    EXPECT_TRUE(edges.empty());

    // Removing a vertex leaves the other end of its edges behind as one-vertex hyperedges.
    graph.removeVertex(1);
    EXPECT_EQ(2u, graph.edgeCount());
    // A missing end is reported as 0 in the pair.
    EXPECT_EQ((std::vector<edge_t>{{0, 2}, {0, 3}}), values(graph.edges()));
    EXPECT_EQ(edge_t(0, 3), graph.edgeAtPosition(1)) << "positions are read afresh after a change";
    // That 0 belongs to the pair view alone and is not a stored vertex, so searching for it finds
    // nothing.
    EXPECT_EQ(0u, graph.associatedEdgeIds(0, 2).size());
}

TEST(GraphTest, CopiesAreIndependent) {
    Graph graph(3);
    graph.addEdge(1, 2);
    std::unique_ptr<Graph> clone(graph.clone());
    Graph copy(graph);
    Graph fromInterface(static_cast<const quarn::IGraph &>(graph));
    Graph assigned;
    assigned = graph;
    // Each copy is changed in a different way, so any state still shared with the original would
    // show in the checks below.
    clone->addEdge(2, 3);
    copy.removeEdge(1, 2);
    fromInterface.removeVertex(2);
    assigned.addVertex();
    EXPECT_EQ(1u, graph.edgeCount());
    EXPECT_EQ(3u, graph.vertexCount());
    EXPECT_EQ(2u, clone->edgeCount());
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 3}), values(graph.vertices()));

    auto before = stored(graph);
    // Three routes to self-assignment: the concrete type, the source as an interface, and both
    // sides as interfaces. Each must keep the edges together with their ids.
    graph = graph;
    graph = static_cast<const quarn::IGraph &>(graph);
    static_cast<quarn::IMutableGraph &>(graph) = static_cast<const quarn::IGraph &>(graph);
    EXPECT_EQ(before, stored(graph));
    EXPECT_EQ((std::vector<vertex_t>{2}), values(graph.neighbors(1)));
}

TEST(GraphTest, AssignmentFromMultigraphAndFailedCopies) {
    MultiGraph multi(3);
    multi.addEdge(1, 2);
    multi.addEdge(1, 2);
    multi.addEdge(std::vector<vertex_t>{1, 2, 3});
    Graph graph;
    // The usual rule of one edge per ordered pair is not applied here, so the second {1, 2} and
    // the triple arrive with their ids 2 and 3.
    graph = static_cast<const quarn::IMultiGraph &>(multi);
    EXPECT_EQ(stored(multi), stored(graph)) << "copied as they are";
    // With two equal pairs present, the first one is found. The next new edge continues after the
    // copied ids with 4.
    EXPECT_EQ(1u, graph.addEdge(1, 2));
    EXPECT_EQ(4u, graph.addEdge(2, 3));

    VertexHidingGraph broken(2);
    broken.addEdge(1, 2);
    const auto before = stored(graph);
    // The message names the base class method that adds the first edge to a copy without vertices.
    // The target keeps its old contents, so it must not be cleared before the copy has succeeded.
    expectThrowsWith<std::logic_error>(
        [&] { graph = static_cast<const quarn::IGraph &>(broken); },
        "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::vertex_t, quarn::vertex_t)");
    EXPECT_EQ(before, stored(graph));
    EXPECT_EQ(edge_t(1, 2), graph.edgeAtPosition(0));
}
