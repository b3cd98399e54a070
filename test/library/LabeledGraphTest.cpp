/*
 * Checks that named labels follow the vertices and edges of a graph through removal, swapping,
 * handing over, copying and assignment. Labels are passed in as raw pointers that the graph then
 * owns. The fixture gives each one a number derived from its id and a counter that goes up when
 * the label is destroyed. A test can therefore tell by value which label sits where, by address
 * whether it is still the same object, and by the counter whether it was destroyed.
 */
#include "LabeledGraph.hpp"
#include "CountingLabel.hpp"
#include "Graph.hpp"
#include "Label.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quarn::IGraph;
using quarn::ILabel;
using quarn::ILabeledGraph;
using quarn::IMutableLabeledGraph;
using quarn::LabeledGraph;
using quarn::vertex_t;

namespace {

// Holding the collection in a local makes begin() and end() belong to one object, which two calls
// to labelNames() would not ensure.
std::vector<std::string> names(const ILabeledGraph &graph) {
    quarn::ConstCollection<std::string> all = graph.labelNames();
    return std::vector<std::string>(all.begin(), all.end());
}

// Keeps the order of iteration, so comparing two results checks the sequence of the edges as well
// as which ids exist.
std::vector<quarn::id_t> edgeIds(const IGraph &graph) {
    std::vector<quarn::id_t> ids;
    quarn::ConstCollection<quarn::Hyperedge> all = graph.hyperedges();
    for (auto it = all.begin(), end = all.end(); it != end; ++it) {
        ids.push_back(it->id());
    }
    return ids;
}

// Vertices 1-4; edges 1 = (1, 2), 2 = (2, 3), 3 = (3, 3). "Bag" labels every
// vertex (value = id) and "Induced Edges" every edge (value = 10 * id).
class LabeledGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ids 1 to 3 used by the tests come from the order of these calls, so a new edge
        // belongs after them.
        graph.addEdge(1, 2);
        graph.addEdge(2, 3);
        graph.addEdge(3, 3);
        for (vertex_t v = 1; v <= 4; ++v) {
            graph.setVertexLabel("Bag", v, new CountingLabel(static_cast<int>(v), destroyed));
        }
        for (quarn::id_t e = 1; e <= 3; ++e) {
            graph.setEdgeLabel("Induced Edges", e, new CountingLabel(static_cast<int>(10 * e), destroyed));
        }
    }

    // Has to stay declared before the graph: members are destroyed in reverse order, and the
    // labels still count into this variable while the graph is being destroyed.
    int destroyed = 0;
    LabeledGraph graph{4};
};

} // namespace

TEST(LabeledGraphEmptyTest, LabelingsComeWithTheFirstLabel) {
    LabeledGraph graph(2);
    EXPECT_EQ(2u, graph.vertexCount());
    EXPECT_EQ(0u, graph.labelCount());
    EXPECT_FALSE(graph.isLabeledVertex("Bag", 1));
    // Removing under a name that has no labeling yet is a silent no-op, unlike reading a label,
    // which throws further down.
    graph.removeVertexLabel("Bag", 1);
    graph.removeEdgeLabel("Bag", 1);
    int destroyed = 0;
    graph.setVertexLabel("Bag", 1, new CountingLabel(1, destroyed));
    EXPECT_EQ(std::vector<std::string>{"Bag"}, names(graph));
    EXPECT_TRUE(graph.isLabeledVertex("Bag", 1));
    // The graph destroys the label it replaces, so the counter reaches 1 while the new label with
    // value 2 stays alive.
    graph.setVertexLabel("Bag", 1, new CountingLabel(2, destroyed));
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(2, countingValue(graph.vertexLabel("Bag", 1)));
    expectThrowsWith<std::logic_error>(
        [&] { graph.edgeLabel("x", 1); },
        "quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &)");
    // Here the labeling exists but holds nothing for edge 1, so the error comes from the map
    // lookup inside it. The text is the one libstdc++ uses, which ties this expectation to that
    // library.
    expectThrowsWith<std::out_of_range>([&] { graph.edgeLabel("Bag", 1); }, "_Map_base::at");
}

TEST_F(LabeledGraphTest, RemovalDropsTheLabelsOfWhatGoes) {
    struct Case {
        const char *name;
        std::function<void(LabeledGraph &)> change;
        std::vector<vertex_t> labeledVertices;
        std::vector<quarn::id_t> labeledEdges;
    };
    // The lists name the vertices and edges still labelled afterwards; the loops expect the rest
    // to be unlabelled. An edge keeps its label as long as one endpoint is left: removing vertex 3
    // shrinks edge 2 = (2, 3) to (2), which stays labelled, while edge 3 loses both ends and its
    // label goes with it.
    const Case cases[] = {
        // Edge 1 stays as the hyperedge (2), edge 3 = (3, 3) vanishes.
        {"remove vertex 1", [](LabeledGraph &g) { g.removeVertex(1); }, {2, 3, 4}, {1, 2, 3}},
        {"remove vertex 3", [](LabeledGraph &g) { g.removeVertex(3); }, {1, 2, 4}, {1, 2}},
        {"remove edge 2 by id", [](LabeledGraph &g) { g.removeEdge(2); }, {1, 2, 3, 4}, {1, 3}},
        {"remove edge 2 by pair", [](LabeledGraph &g) { g.removeEdge(2, 3); }, {1, 2, 3, 4}, {1, 3}},
        {"remove edge 1 by edge_t",
         [](LabeledGraph &g) { g.removeEdge(quarn::edge_t(1, 2)); },
         {1, 2, 3, 4},
         {2, 3}},
        {"reversed pair is no edge", [](LabeledGraph &g) { g.removeEdge(3, 2); }, {1, 2, 3, 4}, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps the ids in the table valid, since they refer to the
        // untouched fixture.
        LabeledGraph g(graph);
        c.change(g);
        for (vertex_t v = 1; v <= 4; ++v) {
            bool expected =
                std::find(c.labeledVertices.begin(), c.labeledVertices.end(), v) != c.labeledVertices.end();
            EXPECT_EQ(expected, g.isLabeledVertex("Bag", v)) << "vertex " << v;
        }
        for (quarn::id_t e = 1; e <= 3; ++e) {
            bool expected =
                std::find(c.labeledEdges.begin(), c.labeledEdges.end(), e) != c.labeledEdges.end();
            EXPECT_EQ(expected, g.isLabeledEdge("Induced Edges", e)) << "edge " << e;
        }
        EXPECT_EQ((std::vector<std::string>{"Bag", "Induced Edges"}), names(g));
    }
}

TEST_F(LabeledGraphTest, ARemovedEdgesLabelsDoNotPassToAReusedId) {
    graph.removeEdge(3, 3); // the last edge
    LabeledGraph copy;
    // The copy receives edges 1 and 2, so its next id is 3 again. A label left behind under id 3
    // would have come across and attached itself to the new edge.
    copy = static_cast<const ILabeledGraph &>(graph);
    copy.addVertex();
    quarn::id_t added = copy.addEdge(1, 4);
    ASSERT_EQ(3u, added); // the copy continues after the last edge it received
    EXPECT_FALSE(copy.isLabeledEdge("Induced Edges", added));
}

TEST_F(LabeledGraphTest, LabelOperationsAndTheirErrors) {
    expectThrowsWith<std::logic_error>(
        [&] { graph.swapVertexLabel("x", 1, 2); },
        "void quarn::LabeledGraph::swapVertexLabel(const std::string &, quarn::vertex_t, quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.swapEdgeLabel("x", 1, 2); },
        "void quarn::LabeledGraph::swapEdgeLabel(const std::string &, quarn::id_t, quarn::id_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferVertexLabel("x", 1); },
        "quarn::ILabel * quarn::LabeledGraph::transferVertexLabel(const std::string &, quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferEdgeLabel("x", 1); },
        "quarn::ILabel * quarn::LabeledGraph::transferEdgeLabel(const std::string &, quarn::id_t)");

    // From here "Bag" holds 2 on vertex 1 and 1 on vertex 2, and "Induced Edges" holds 30 on edge
    // 1 and 10 on edge 3.
    graph.swapVertexLabel("Bag", 1, 2);
    graph.swapEdgeLabel("Induced Edges", 1, 3);
    EXPECT_EQ(2, countingValue(graph.vertexLabel("Bag", 1)));
    EXPECT_EQ(30, countingValue(graph.edgeLabel("Induced Edges", 1)));
    // "Induced Edges" labels no vertex: nothing moves in "Bag" either.
    expectThrowsWith<std::out_of_range>(
        [&] { graph.swapVertexLabels(1, 2); },
        "quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)");
    // Had "Bag" been swapped before the failure was noticed, vertex 1 would hold 1 again.
    EXPECT_EQ(2, countingValue(graph.vertexLabel("Bag", 1)));
    expectThrowsWith<std::out_of_range>([&] { graph.swapEdgeLabels(1, 2); },
                                        "quarn::GraphLabeling::swapEdgeLabels(quarn::id_t, quarn::id_t)");
    // The mirror case: "Bag" labels no edge, so edge 1 keeps 30 instead of taking the 20 of edge
    // 2.
    EXPECT_EQ(30, countingValue(graph.edgeLabel("Induced Edges", 1)));

    // A transfer empties the slot and leaves the caller to delete the label, hence the unique_ptr.
    std::unique_ptr<ILabel> bag(graph.transferVertexLabel("Bag", 1));
    std::unique_ptr<ILabel> induced(graph.transferEdgeLabel("Induced Edges", 1));
    EXPECT_EQ(2, countingValue(*bag));
    EXPECT_EQ(30, countingValue(*induced));
    EXPECT_FALSE(graph.isLabeledVertex("Bag", 1));
    EXPECT_FALSE(graph.isLabeledEdge("Induced Edges", 1));
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferVertexLabel("Bag", 1); },
        "quarn::ILabel * quarn::GraphLabeling::transferVertexLabel(quarn::vertex_t)");
    graph.removeVertexLabel("Bag", 2);
    graph.removeEdgeLabel("Induced Edges", 2);
    // Counts the two labels removed just above. The two transferred ones are still held by the
    // local pointers and add nothing yet.
    EXPECT_EQ(2, destroyed);

    LabeledGraph small(2);
    small.setVertexLabel("a", 1, new CountingLabel(1, destroyed));
    small.setVertexLabel("a", 2, new CountingLabel(2, destroyed));
    // This graph has no edges at all; labels are stored by id without asking whether the edge
    // exists. With both ids labelled on both sides of "a", the swaps of whole labelings can
    // succeed.
    small.setEdgeLabel("a", 1, new CountingLabel(-1, destroyed));
    small.setEdgeLabel("a", 2, new CountingLabel(-2, destroyed));
    small.swapVertexLabels(1, 2);
    small.swapEdgeLabels(1, 2);
    EXPECT_EQ(2, countingValue(small.vertexLabel("a", 1)));
    EXPECT_EQ(-1, countingValue(small.edgeLabel("a", 2)));
}

TEST_F(LabeledGraphTest, CopiesCloneTheLabels) {
    std::unique_ptr<IMutableLabeledGraph> clone(static_cast<const IMutableLabeledGraph &>(graph).clone());
    ASSERT_NE(nullptr, dynamic_cast<LabeledGraph *>(clone.get()));
    LabeledGraph copy(graph);
    LabeledGraph fromInterface(static_cast<const ILabeledGraph &>(graph));
    // A braced list needs a single element type, so the addresses of the two locals are cast to
    // the type of clone.get().
    for (IMutableLabeledGraph *other : {clone.get(), static_cast<IMutableLabeledGraph *>(&copy),
                                        static_cast<IMutableLabeledGraph *>(&fromInterface)}) {
        EXPECT_EQ(names(graph), names(*other));
        EXPECT_EQ(edgeIds(graph), edgeIds(*other));
        EXPECT_NE(&graph.vertexLabel("Bag", 1), &other->vertexLabel("Bag", 1));
        EXPECT_TRUE(graph.vertexLabel("Bag", 1) == other->vertexLabel("Bag", 1));
        // Changing label and edges of each copy would show up in the source below if anything were
        // shared.
        other->setVertexLabel("Bag", 1, new CountingLabel(-1, destroyed));
        other->removeEdge(1);
        other->addEdge(1, 4);
    }
    EXPECT_EQ(1, countingValue(graph.vertexLabel("Bag", 1)));
    EXPECT_TRUE(graph.isLabeledEdge("Induced Edges", 1));
    EXPECT_EQ((std::vector<quarn::id_t>{1, 2, 3}), edgeIds(graph));
    // The static type of the argument picks the constructor: seen as an IGraph, the same object
    // passes on its edges but no labels.
    LabeledGraph unlabeled(static_cast<const IGraph &>(graph));
    EXPECT_EQ(0u, unlabeled.labelCount());
    EXPECT_EQ(edgeIds(graph), edgeIds(unlabeled));
}

TEST_F(LabeledGraphTest, AssignmentKeepsDropsOrClonesLabels) {
    struct Case {
        const char *name;
        std::function<void(LabeledGraph &target, const LabeledGraph &source)> assign;
        bool labelsCome;
    };
    const Case cases[] = {
        {"from IGraph", [](LabeledGraph &t, const LabeledGraph &s) { t = static_cast<const IGraph &>(s); },
         false},
        {"from IGraph through the interface",
         [](LabeledGraph &t, const LabeledGraph &s) {
             // Assigning through the base interface has to end like the direct form: new edges in,
             // the old label destroyed.
             static_cast<quarn::IMutableGraph &>(t) = static_cast<const IGraph &>(s);
         },
         false},
        {"from ILabeledGraph",
         [](LabeledGraph &t, const LabeledGraph &s) { t = static_cast<const ILabeledGraph &>(s); }, true},
        {"from ILabeledGraph through the interface",
         [](LabeledGraph &t, const LabeledGraph &s) {
             static_cast<IMutableLabeledGraph &>(t) = static_cast<const ILabeledGraph &>(s);
         },
         true},
        {"copy assignment", [](LabeledGraph &t, const LabeledGraph &s) { t = s; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int targetDestroyed = 0;
        LabeledGraph target(1);
        target.setVertexLabel("old", 1, new CountingLabel(1, targetDestroyed));
        c.assign(target, graph);
        EXPECT_EQ(1, targetDestroyed);
        EXPECT_EQ(4u, target.vertexCount());
        EXPECT_EQ(edgeIds(graph), edgeIds(target));
        if (c.labelsCome) {
            EXPECT_EQ(names(graph), names(target));
            EXPECT_TRUE(graph.edgeLabel("Induced Edges", 2) == target.edgeLabel("Induced Edges", 2));
            EXPECT_NE(&graph.edgeLabel("Induced Edges", 2), &target.edgeLabel("Induced Edges", 2));
        } else {
            EXPECT_EQ(0u, target.labelCount());
        }
        const ILabel *bag = &graph.vertexLabel("Bag", 2);
        // Self-assignment must leave the label objects in place even in the IGraph forms, which
        // strip the labels when source and target differ.
        c.assign(graph, graph);
        EXPECT_EQ(bag, &graph.vertexLabel("Bag", 2));
        EXPECT_EQ((std::vector<std::string>{"Bag", "Induced Edges"}), names(graph));
        EXPECT_EQ((std::vector<quarn::id_t>{1, 2, 3}), edgeIds(graph));
    }
    // Each labelled target holds 4 + 3 = 7 clones, which count here when the target goes out of
    // scope at the end of its round.
    EXPECT_EQ(3 * 7, destroyed); // the clones in the three labelled targets, none of the source's
}
