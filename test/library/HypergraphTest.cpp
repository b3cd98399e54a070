/*
 * Checks a hypergraph that looks for an existing hyperedge before it adds one, on top of a
 * multi-hypergraph that accepts repeats. The tests go through the forms of adding and removing,
 * the reads for a single vertex, and copying and assignment through the class and its interfaces.
 * State is compared as pairs of id and vertex list, so a changed id shows up as well as a changed
 * list. Failing calls must give the expected message and leave the graph and the caller's vectors
 * as they were.
 */
#include "Hypergraph.hpp"
#include "HypergraphFactory.hpp"
#include "MultiHypergraph.hpp"

#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using quarn::ConstCollection;
using quarn::Hyperedge;
using quarn::Hypergraph;
using quarn::vertex_t;

namespace {

// Copies a collection into a vector, so that it can be compared with a literal list.
template <typename T> std::vector<T> values(const ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// Takes the hyperedges in the order the graph gives them, so the comparison covers order, ids and
// lists. It accepts the multi-hypergraph interface and thus works for both kinds of graph.
std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> stored(const quarn::IMultiHypergraph &graph) {
    std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> result;
    for (const Hyperedge &edge : values(graph.hyperedges()))
        result.emplace_back(edge.id(), edge.elements());
    return result;
}

} // namespace

// Every add form finds an existing hyperedge with the same list in the same order and returns
// its id; a different order or multiplicity is a new hyperedge.
TEST(HypergraphTest, AddFormsReturnTheExistingId) {
    Hypergraph graph(4);
    EXPECT_EQ(1u, graph.addEdge(1, 2));
    EXPECT_EQ(2u, graph.addEdge(std::vector<vertex_t>{3, 1, 2}));
    std::vector<vertex_t> moved{3, 1, 2};
    const std::vector<vertex_t> pair{1, 2};
    const std::vector<vertex_t> triple{3, 1, 2};
    // The id 77 plays no part in the search; the list alone decides, and the call returns 2.
    const Hyperedge argument(77, triple);
    struct Case {
        const char *name;
        std::function<quarn::id_t()> add;
        quarn::id_t expected;
    };
    // The cases share one graph and must run in this order. "reversed" adds {2, 1} as hyperedge 3,
    // which "reversedAgain" then finds, and "repeat" in between adds {1, 2, 2} as 4.
    std::vector<Case> cases{
        {"pair", [&] { return graph.addEdge(1, 2); }, 1},
        {"constVector", [&] { return graph.addEdge(pair); }, 1},
        {"movedVector", [&] { return graph.addEdge(std::move(moved)); }, 2},
        {"collection", [&] { return graph.addEdge(ConstCollection<vertex_t>::getInstance(triple)); }, 2},
        {"constEdge", [&] { return graph.addEdge(argument); }, 2},
        {"movedEdge", [&] { return graph.addEdge(Hyperedge(5, pair)); }, 1},
        {"reversed", [&] { return graph.addEdge(2, 1); }, 3},
        {"repeat",
         [&] {
             return graph.addEdge(std::vector<vertex_t>{1, 2, 2});
         },
         4},
        {"reversedAgain",
         [&] {
             return graph.addEdge(Hyperedge(1, {2, 1}));
         },
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.add());
    }
    EXPECT_EQ(4u, graph.edgeCount());
    // Std::move alone moves nothing. The list was already present as hyperedge 2, so the call had
    // no need to take over the vector's contents.
    EXPECT_EQ((std::vector<vertex_t>{3, 1, 2}), moved) << "a found list is only read";
}

TEST(HypergraphTest, RemoveByListTakesTheFirstMatchOnly) {
    // The multi-hypergraph stores {1, 2} twice, as hyperedges 1 and 3. Adding to a Hypergraph
    // could not produce this, so the state has to come in by assignment.
    quarn::MultiHypergraph multi(4);
    multi.addEdge(1, 2);
    multi.addEdge(std::vector<vertex_t>{3, 4, 4});
    multi.addEdge(1, 2);
    Hypergraph graph;
    graph = static_cast<const quarn::IMultiHypergraph &>(multi);
    EXPECT_EQ(3u, graph.edgeCount()) << "assignment copies repeated hyperedges";
    // With two equal hyperedges present, the add returns the id of the first.
    EXPECT_EQ(1u, graph.addEdge(1, 2));
    // Takes out hyperedge 1 only; the equal hyperedge 3 stays, as the next check shows.
    graph.removeEdge(1, 2);
    EXPECT_EQ((std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{{2, {3, 4, 4}}, {3, {1, 2}}}),
              stored(graph));
    // Neither call matches {3, 4, 4}: the first list lacks the second 4, and the other has a
    // different order.
    graph.removeEdge(3, 4);
    graph.removeEdge(std::vector<vertex_t>{4, 3, 4});
    EXPECT_EQ(2u, graph.edgeCount()) << "no match, no error";
    // Found by its list, although the id 9 differs from the stored id 2.
    graph.removeEdge(Hyperedge(9, {3, 4, 4}));
    graph.removeEdge(ConstCollection<vertex_t>::getInstance(std::vector<vertex_t>{1, 2}));
    EXPECT_EQ(0u, graph.edgeCount());
    graph.removeEdge(std::vector<vertex_t>{1, 2});
    // Three hyperedges existed before, so the next id is 4 even though the graph is now empty.
    EXPECT_EQ(4u, graph.addEdge(1, 2)) << "ids are never reused";
}

// The graph has vertices 1 and 2, so 0 and 3 lie just outside. A refused read must not touch the
// output vector, which is why it starts with a 7. A later valid read appends behind that 7 and
// gives {7, 2}.
TEST(HypergraphTest, PerVertexReadsTestTheVertexFirst) {
    Hypergraph graph(2);
    graph.addEdge(1, 2);
    using L = std::logic_error;
    std::vector<vertex_t> neighbours{7};
    std::vector<Hyperedge> edges;
    expectThrowsWith<L>(
        [&] { graph.neighbors(0); },
        "quarn::ConstCollection<quarn::vertex_t> quarn::Hypergraph::neighbors(quarn::vertex_t) const");
    expectThrowsWith<L>(
        [&] { graph.copyNeighborsTo(neighbours, 3); },
        "void quarn::Hypergraph::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const");
    expectThrowsWith<L>(
        [&] { graph.copyHyperedgesTo(edges, 3); },
        "void quarn::Hypergraph::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const");
    EXPECT_EQ((std::vector<vertex_t>{7}), neighbours);
    EXPECT_TRUE(edges.empty());
    graph.copyNeighborsTo(neighbours, 1);
    EXPECT_EQ((std::vector<vertex_t>{7, 2}), neighbours);
    // Failures of the base pass through unchanged.
    expectThrowsWith<L>(
        [&] {
            // The unknown vertex 5 stands between two valid ones, so the whole list has to be
            // checked before anything is stored.
            graph.addEdge(std::vector<vertex_t>{1, 5, 2});
        },
        "quarn::id_t quarn::MultiHypergraph::addEdge(std::vector<quarn::vertex_t> &&)");
    expectThrowsWith<L>([&] { graph.addEdge(1, 3); },
                        "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::vertex_t, quarn::vertex_t)");
    // This read reports another exception type than the ones above. As std::out_of_range derives
    // from std::logic_error, the more exact type must be named here to tell them apart.
    expectThrowsWith<std::out_of_range>(
        [&] { graph.edgeCount(3); }, "std::size_t quarn::MultiHypergraph::edgeCount(quarn::vertex_t) const");
    // Neither refused add has left a hyperedge behind.
    EXPECT_EQ(1u, graph.edgeCount());
}

// Makes four copies in different ways and changes each one differently. The original must keep its
// one hyperedge and its three vertices. The second half assigns the graph to itself through
// several operators, where clearing the target before reading the source would lose everything.
TEST(HypergraphTest, CopiesAreIndependentAndSelfAssignmentKeepsAll) {
    Hypergraph graph(3);
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 3}), values(graph.vertices()));
    EXPECT_EQ(0u, graph.edgeCount());
    graph.addEdge(std::vector<vertex_t>{1, 2, 3});
    std::unique_ptr<Hypergraph> clone(graph.clone());
    Hypergraph copy(graph);
    Hypergraph fromInterface(static_cast<const quarn::IHypergraph &>(graph));
    Hypergraph assigned;
    assigned = graph;
    clone->addEdge(1, 3);
    copy.removeVertex(1);
    fromInterface.addVertex();
    assigned.removeEdge(quarn::id_t(1));
    EXPECT_EQ((std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{{1, {1, 2, 3}}}), stored(graph));
    EXPECT_EQ(3u, graph.vertexCount());
    EXPECT_EQ(2u, clone->edgeCount());

    // Saved before the self-assignments, so that ids and lists can be compared afterwards.
    auto before = stored(graph);
    graph = graph;
    graph = static_cast<const quarn::IHypergraph &>(graph);
    graph = static_cast<const quarn::IMultiHypergraph &>(graph);
    // Goes through the operator of the mutable interface, with the same object on both sides.
    static_cast<quarn::IMutableHypergraph &>(graph) = static_cast<const quarn::IHypergraph &>(graph);
    EXPECT_EQ(before, stored(graph));
    // The neighbour lists must survive as well, and vertex 2 is not its own neighbour.
    EXPECT_EQ((std::vector<vertex_t>{1, 3}), values(graph.neighbors(2)));
}

namespace {

// A multi-hypergraph that hides its vertices, so that copying it fails at its first hyperedge.
class VertexHidingHypergraph : public quarn::MultiHypergraph {
public:
    using quarn::MultiHypergraph::MultiHypergraph;
    // The hyperedges stay visible through the base class. A copy therefore learns of no vertices
    // but still meets {1, 2}, and its add refuses that pair.
    ConstCollection<vertex_t> vertices() const override {
        return ConstCollection<vertex_t>::getInstance(none_);
    }

private:
    // Nothing fills this vector, so the graph reports no vertices however many it was built with.
    std::vector<vertex_t> none_;
};

} // namespace

// The source fails partway through the copying, after its vertices were read and at its first
// hyperedge. The target must not be cleared or partly filled by then: it keeps hyperedge 1 and its
// neighbour lists, so vertex 3 still has neighbours 1 and 2.
TEST(HypergraphTest, FailedAssignmentLeavesTheHypergraphAsItWas) {
    VertexHidingHypergraph broken(2);
    broken.addEdge(1, 2);
    Hypergraph graph(3);
    graph.addEdge(std::vector<vertex_t>{1, 2, 3});
    // The failure comes from the two-vertex add, since the source's one hyperedge is a pair.
    const std::string message =
        "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::vertex_t, quarn::vertex_t)";
    expectThrowsWith<std::logic_error>([&] { graph = static_cast<const quarn::IMultiHypergraph &>(broken); },
                                       message);
    EXPECT_EQ((std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{{1, {1, 2, 3}}}), stored(graph));
    EXPECT_EQ((std::vector<vertex_t>{1, 2}), values(graph.neighbors(3)));
}
