/*
 * Checks that labels stay attached to the right vertices and hyperedges while a labelled
 * hypergraph is changed, copied or assigned. The fixture combines three labelings of different
 * coverage, so operations that touch every labeling meet ones that have nothing to offer for a
 * given id. Labels belong to the graph once set and report their destruction to a counter, which
 * lets the tests follow ownership as well as values. Two rules recur: a failed operation changes
 * nothing, and a removed element takes its labels along in every labeling.
 */
#include "LabeledMultiHypergraph.hpp"
#include "CountingLabel.hpp"
#include "Label.hpp"
#include "MultiHypergraph.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quarn::ILabel;
using quarn::ILabeledMultiHypergraph;
using quarn::IMultiHypergraph;
using quarn::IMutableLabeledMultiHypergraph;
using quarn::LabeledMultiHypergraph;
using quarn::vertex_t;

namespace {

// A label whose copies fail, to check that a failed copy leaves the target intact.
class UncopyableLabel : public virtual ILabel {
public:
    // The label holds no value, so a constant hash fits with an equality that accepts nothing but
    // the object itself.
    std::size_t hash() const override { return 0; }
    ILabel *clone() const override { throw std::runtime_error("no copy"); }
    bool operator==(const ILabel &other) const override { return &other == this; }
    void print(std::ostream &) const override {}
};

std::vector<std::string> names(const ILabeledMultiHypergraph &graph) {
    quarn::ConstCollection<std::string> all = graph.labelNames();
    return std::vector<std::string>(all.begin(), all.end());
}

// The ids come out in iteration order, so comparisons with {1, 2, 3} also fix the order of the
// hyperedges.
std::vector<quarn::id_t> edgeIds(const IMultiHypergraph &graph) {
    std::vector<quarn::id_t> ids;
    quarn::ConstCollection<quarn::Hyperedge> all = graph.hyperedges();
    for (auto it = all.begin(), end = all.end(); it != end; ++it) {
        ids.push_back(it->id());
    }
    return ids;
}

// Vertices 1-4; hyperedges 1 = [1, 2, 3], 2 = [2, 4], 3 = [4]. "level" labels
// every vertex (value = id), "signs" every hyperedge (value = 10 * id), "Bag"
// only vertex 2 (value 200).
class LabeledMultiHypergraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The graph starts out empty, so the vertices are created before the hyperedges that refer
        // to them. Hyperedge ids then follow the order of the addEdge calls.
        graph.addVertices(4);
        graph.addEdge(std::vector<vertex_t>{1, 2, 3});
        graph.addEdge(2, 4);
        graph.addEdge(std::vector<vertex_t>{4});
        for (vertex_t v = 1; v <= 4; ++v) {
            graph.setVertexLabel("level", v, new CountingLabel(static_cast<int>(v), destroyed));
        }
        for (quarn::id_t e = 1; e <= 3; ++e) {
            graph.setEdgeLabel("signs", e, new CountingLabel(static_cast<int>(10 * e), destroyed));
        }
        // Set last although it comes first by name, which lets a test see that names are listed in
        // sorted order. It also brings the fixture to 4 + 3 + 1 = 8 labels.
        graph.setVertexLabel("Bag", 2, new CountingLabel(200, destroyed));
    }

    int vertexValue(const ILabeledMultiHypergraph &g, const std::string &name, vertex_t v) {
        return countingValue(g.vertexLabel(name, v));
    }

    // Declared before the graph so that it is destroyed after it; the labels the graph deletes
    // still write to this counter.
    int destroyed = 0;
    LabeledMultiHypergraph graph;
};

} // namespace

TEST(LabeledMultiHypergraphEmptyTest, LabelingsComeWithTheFirstLabel) {
    LabeledMultiHypergraph graph;
    EXPECT_EQ(0u, graph.labelCount());
    // Asking whether a label exists is allowed without any labeling and answers false, whereas
    // fetching the label throws.
    EXPECT_FALSE(graph.isLabeledVertex("level", 1));
    EXPECT_FALSE(graph.isLabeledEdge("signs", 1));
    expectThrowsWith<std::logic_error>(
        [&] { graph.vertexLabel("level", 1); },
        "quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &)");
    graph.setVertexLabel("level", 7, new quarn::Label<int>(3)); // no vertex 7: stored all the same
    EXPECT_EQ(1u, graph.labelCount());
    EXPECT_EQ(std::vector<std::string>{"level"}, names(graph));
    EXPECT_TRUE(graph.isLabeledVertex("level", 7));
    expectThrowsWith<std::out_of_range>([&] { graph.vertexLabel("level", 1); }, "_Map_base::at");
    graph.removeVertexLabel("level", 7);
    graph.removeVertexLabel("signs", 7);
    graph.removeEdgeLabel("signs", 7);
    // Two things at once: "level" stays listed though its last label is gone, and removing under
    // the unknown name "signs" has not created a labeling.
    EXPECT_EQ(std::vector<std::string>{"level"}, names(graph));
    EXPECT_FALSE(graph.isLabeledVertex("level", 7));
}

TEST_F(LabeledMultiHypergraphTest, SetReplacesAndDestroys) {
    // Names compare by character code, so the capital B puts "Bag" ahead of the lower-case names.
    // Valid positions are therefore 0 to 2, and 3 is the first one out of range.
    EXPECT_EQ((std::vector<std::string>{"Bag", "level", "signs"}), names(graph));
    EXPECT_EQ("Bag", graph.labelNameAtPosition(0));
    expectThrowsWith<std::out_of_range>(
        [&] { graph.labelNameAtPosition(3); },
        "const std::string & quarn::LabelingCollection::labelNameAtPosition(quarn::index_t) const");
    CountingLabel *replacement = new CountingLabel(-1, destroyed);
    graph.setVertexLabel("level", 1, replacement);
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(replacement, &graph.vertexLabel("level", 1));
    // Setting the label that is already stored must not destroy it, or the graph would be left
    // with a dangling pointer. The counter stays at 1.
    graph.setVertexLabel("level", 1, replacement);
    EXPECT_EQ(1, destroyed);
    graph.setEdgeLabel("signs", 2, new CountingLabel(-2, destroyed));
    EXPECT_EQ(2, destroyed);
    EXPECT_EQ(-2, countingValue(graph.edgeLabel("signs", 2)));
}

TEST_F(LabeledMultiHypergraphTest, RemovalDropsLabelsInEveryLabeling) {
    struct Case {
        const char *name;
        std::function<void(LabeledMultiHypergraph &)> change;
        std::vector<vertex_t> labeledVertices; // under "level"
        std::vector<quarn::id_t> labeledEdges; // under "signs"
        bool bagOnTwo;
    };
    // A hyperedge lives on while it has a vertex left. Removing vertex 4 shrinks 2 = [2, 4] to
    // [2], which keeps its label, but empties 3 = [4], which vanishes with its label. Removing
    // vertex 2 leaves [1, 3], [4] and [4], so all three hyperedge labels remain.
    const Case cases[] = {
        {"remove vertex 4 and with it hyperedge 3",
         [](LabeledMultiHypergraph &g) { g.removeVertex(4); },
         {1, 2, 3},
         {1, 2},
         true},
        {"remove vertex 2",
         [](LabeledMultiHypergraph &g) { g.removeVertex(2); },
         {1, 3, 4},
         {1, 2, 3},
         false},
        {"remove hyperedge 1",
         [](LabeledMultiHypergraph &g) { g.removeEdge(1); },
         {1, 2, 3, 4},
         {2, 3},
         true},
        {"remove missing vertex 9 and hyperedge 9",
         [](LabeledMultiHypergraph &g) {
             // Puts labels on ids that have no vertex or hyperedge. Removing those ids has to drop
             // the labels all the same, even though the structure itself has nothing to remove.
             g.setVertexLabel("Bag", 9, new quarn::Label<int>(9));
             g.setEdgeLabel("signs", 9, new quarn::Label<int>(9));
             g.removeVertex(9);
             g.removeEdge(9);
         },
         {1, 2, 3, 4},
         {1, 2, 3},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LabeledMultiHypergraph g(graph);
        c.change(g);
        // Runs up to 9 rather than 4 so that labels stored for the missing ids are covered too.
        for (vertex_t v = 1; v <= 9; ++v) {
            bool expected =
                std::find(c.labeledVertices.begin(), c.labeledVertices.end(), v) != c.labeledVertices.end();
            EXPECT_EQ(expected, g.isLabeledVertex("level", v)) << "vertex " << v;
            EXPECT_EQ(v == 2 && c.bagOnTwo, g.isLabeledVertex("Bag", v)) << "vertex " << v;
        }
        for (quarn::id_t e = 1; e <= 9; ++e) {
            bool expected =
                std::find(c.labeledEdges.begin(), c.labeledEdges.end(), e) != c.labeledEdges.end();
            EXPECT_EQ(expected, g.isLabeledEdge("signs", e)) << "edge " << e;
        }
        EXPECT_EQ((std::vector<std::string>{"Bag", "level", "signs"}), names(g));
    }
}

TEST_F(LabeledMultiHypergraphTest, ARemovedHyperedgesLabelsDoNotPassToAReusedId) {
    // The hyperedge goes as a side effect of removing its one vertex, so its label has to be
    // dropped without a removeEdge call. Otherwise it would be copied under id 3 and turn up on
    // the hyperedge added below.
    graph.removeVertex(4); // hyperedge 3, the last one, vanishes
    LabeledMultiHypergraph copy;
    copy = static_cast<const ILabeledMultiHypergraph &>(graph);
    quarn::id_t added = copy.addEdge(std::vector<vertex_t>{1});
    ASSERT_EQ(3u, added); // the copy continues after the last hyperedge it received
    EXPECT_FALSE(copy.isLabeledEdge("signs", added));
}

TEST_F(LabeledMultiHypergraphTest, SwapAllChecksEveryLabelingFirst) {
    // Gives "Bag" labels on both vertices of the coming swap, so that the failure can be put down
    // to "signs" alone.
    graph.setVertexLabel("Bag", 1, new CountingLabel(100, destroyed));
    graph.setVertexLabel("Bag", 3, new CountingLabel(300, destroyed));
    // "Bag" and "level" could swap, "signs" (last by name) labels no vertex.
    expectThrowsWith<std::out_of_range>(
        [&] { graph.swapVertexLabels(1, 3); },
        "quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)");
    // A swap that went labeling by labeling until it failed would leave 300 here and 3 under
    // "level".
    EXPECT_EQ(100, vertexValue(graph, "Bag", 1));
    EXPECT_EQ(1, vertexValue(graph, "level", 1));
    // For hyperedges the roles are reversed: "signs" could swap 10 and 20, but "Bag" and "level"
    // label no hyperedge.
    expectThrowsWith<std::out_of_range>([&] { graph.swapEdgeLabels(1, 2); },
                                        "quarn::GraphLabeling::swapEdgeLabels(quarn::id_t, quarn::id_t)");
    EXPECT_EQ(10, countingValue(graph.edgeLabel("signs", 1)));

    // Needs no vertices or hyperedges, since labels are kept by id alone. Both labelings cover ids
    // 1 and 2 on both sides, which is what swapping across all labelings requires.
    LabeledMultiHypergraph small;
    small.setVertexLabel("a", 1, new CountingLabel(1, destroyed));
    small.setVertexLabel("a", 2, new CountingLabel(2, destroyed));
    small.setVertexLabel("b", 1, new CountingLabel(10, destroyed));
    small.setVertexLabel("b", 2, new CountingLabel(20, destroyed));
    small.setEdgeLabel("a", 1, new CountingLabel(-1, destroyed));
    small.setEdgeLabel("a", 2, new CountingLabel(-2, destroyed));
    small.setEdgeLabel("b", 1, new CountingLabel(-10, destroyed));
    small.setEdgeLabel("b", 2, new CountingLabel(-20, destroyed));
    small.swapVertexLabels(1, 2);
    // The reversed arguments show that the order of the two ids makes no difference.
    small.swapEdgeLabels(2, 1);
    EXPECT_EQ(2, vertexValue(small, "a", 1));
    EXPECT_EQ(10, vertexValue(small, "b", 2));
    EXPECT_EQ(-2, countingValue(small.edgeLabel("a", 1)));
    EXPECT_EQ(-10, countingValue(small.edgeLabel("b", 2)));
    // Swapping moves the existing labels instead of cloning them, so none has been destroyed.
    EXPECT_EQ(0, destroyed);
}

TEST_F(LabeledMultiHypergraphTest, SwapOneAndTransferNeedTheLabeling) {
    expectThrowsWith<std::logic_error>([&] { graph.swapVertexLabel("nope", 1, 2); },
                                       "void quarn::LabeledMultiHypergraph::swapVertexLabel(const "
                                       "std::string &, quarn::vertex_t, quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.swapEdgeLabel("nope", 1, 2); },
        "void quarn::LabeledMultiHypergraph::swapEdgeLabel(const std::string &, quarn::id_t, quarn::id_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferVertexLabel("nope", 1); },
        "quarn::ILabel * quarn::LabeledMultiHypergraph::transferVertexLabel(const std::string &, "
        "quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferEdgeLabel("nope", 1); },
        "quarn::ILabel * quarn::LabeledMultiHypergraph::transferEdgeLabel(const std::string &, quarn::id_t)");
    // The failed calls must not have created a labeling called "nope" on the way.
    EXPECT_EQ(3u, graph.labelCount());

    graph.swapVertexLabel("level", 1, 3);
    graph.swapEdgeLabel("signs", 1, 3);
    EXPECT_EQ(3, vertexValue(graph, "level", 1));
    EXPECT_EQ(30, countingValue(graph.edgeLabel("signs", 1)));
    // The name is known this time, but "Bag" has no label on vertex 1. A swap needs both labels
    // and does not treat a missing one as empty, so vertex 2 keeps its 200.
    expectThrowsWith<std::out_of_range>(
        [&] { graph.swapVertexLabel("Bag", 1, 2); },
        "quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)");
    EXPECT_EQ(200, vertexValue(graph, "Bag", 2));

    // Ownership passes to the caller here. The values reflect the swaps above: vertex 1 now
    // carries the 3 that came from vertex 3, while hyperedge 2 took no part and still has 20.
    std::unique_ptr<ILabel> vertexLabel(graph.transferVertexLabel("level", 1));
    std::unique_ptr<ILabel> edgeLabel(graph.transferEdgeLabel("signs", 2));
    EXPECT_EQ(3, countingValue(*vertexLabel));
    EXPECT_EQ(20, countingValue(*edgeLabel));
    EXPECT_FALSE(graph.isLabeledVertex("level", 1));
    EXPECT_FALSE(graph.isLabeledEdge("signs", 2));
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferVertexLabel("level", 1); },
        "quarn::ILabel * quarn::GraphLabeling::transferVertexLabel(quarn::vertex_t)");
    expectThrowsWith<std::logic_error>(
        [&] { graph.transferEdgeLabel("signs", 2); },
        "quarn::ILabel * quarn::GraphLabeling::transferEdgeLabel(quarn::id_t)");
    // Both transferred labels are alive in the local pointers, and the failed second transfers
    // destroyed nothing.
    EXPECT_EQ(0, destroyed);
}

TEST_F(LabeledMultiHypergraphTest, CopiesCloneTheLabels) {
    // Called through the interface to check that the clone still has the full concrete type. The
    // caller owns it.
    std::unique_ptr<IMutableLabeledMultiHypergraph> clone(
        static_cast<const IMutableLabeledMultiHypergraph &>(graph).clone());
    ASSERT_NE(nullptr, dynamic_cast<LabeledMultiHypergraph *>(clone.get()));
    LabeledMultiHypergraph copy(graph);
    LabeledMultiHypergraph fromInterface(static_cast<const ILabeledMultiHypergraph &>(graph));
    for (IMutableLabeledMultiHypergraph *other :
         {clone.get(), static_cast<IMutableLabeledMultiHypergraph *>(&copy),
          static_cast<IMutableLabeledMultiHypergraph *>(&fromInterface)}) {
        EXPECT_EQ(names(graph), names(*other));
        EXPECT_EQ(edgeIds(graph), edgeIds(*other));
        EXPECT_EQ(4u, other->vertexCount());
        // Different addresses but equal values: the label was cloned, not shared. Sharing would
        // make two graphs delete the same object.
        EXPECT_NE(&graph.vertexLabel("level", 1), &other->vertexLabel("level", 1));
        EXPECT_TRUE(graph.vertexLabel("level", 1) == other->vertexLabel("level", 1));
        other->setVertexLabel("level", 1, new CountingLabel(-1, destroyed));
        other->removeEdge(1);
        // Removing vertex 2 drops its labels under "level" and "Bag" in the copy, while the source
        // must still show 200 below.
        other->removeVertex(2);
    }
    EXPECT_EQ(1, vertexValue(graph, "level", 1));
    EXPECT_EQ(200, vertexValue(graph, "Bag", 2));
    EXPECT_TRUE(graph.isLabeledEdge("signs", 1));
    EXPECT_EQ((std::vector<quarn::id_t>{1, 2, 3}), edgeIds(graph));

    // Viewed as an IMultiHypergraph, the source selects the constructor that takes the structure
    // and leaves the labels behind.
    LabeledMultiHypergraph unlabeled(static_cast<const IMultiHypergraph &>(graph));
    EXPECT_EQ(0u, unlabeled.labelCount());
    EXPECT_EQ(edgeIds(graph), edgeIds(unlabeled));
}

TEST_F(LabeledMultiHypergraphTest, AssignmentKeepsDropsOrClonesLabels) {
    struct Case {
        const char *name;
        std::function<void(LabeledMultiHypergraph &target, const LabeledMultiHypergraph &source)> assign;
        bool labelsCome;
    };
    // The type the source is cast to decides whether labels come along. The forms that assign
    // through a base reference must give the same result as the direct ones.
    const Case cases[] = {
        {"from IMultiHypergraph",
         [](LabeledMultiHypergraph &t, const LabeledMultiHypergraph &s) {
             t = static_cast<const IMultiHypergraph &>(s);
         },
         false},
        {"from IMultiHypergraph through the interface",
         [](LabeledMultiHypergraph &t, const LabeledMultiHypergraph &s) {
             static_cast<quarn::IMutableMultiHypergraph &>(t) = static_cast<const IMultiHypergraph &>(s);
         },
         false},
        {"from ILabeledMultiHypergraph",
         [](LabeledMultiHypergraph &t, const LabeledMultiHypergraph &s) {
             t = static_cast<const ILabeledMultiHypergraph &>(s);
         },
         true},
        {"from ILabeledMultiHypergraph through the interface",
         [](LabeledMultiHypergraph &t, const LabeledMultiHypergraph &s) {
             static_cast<IMutableLabeledMultiHypergraph &>(t) =
                 static_cast<const ILabeledMultiHypergraph &>(s);
         },
         true},
        {"copy assignment", [](LabeledMultiHypergraph &t, const LabeledMultiHypergraph &s) { t = s; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A counter of its own for the target's old label keeps it apart from the clones, which
        // count into the fixture's counter. It precedes the target so that it outlives it.
        int targetDestroyed = 0;
        LabeledMultiHypergraph target;
        target.addVertices(2);
        target.setVertexLabel("old", 1, new CountingLabel(1, targetDestroyed));
        c.assign(target, graph);
        // The old label has to go in every form, including those that bring no labels in its
        // place.
        EXPECT_EQ(1, targetDestroyed);
        EXPECT_EQ(4u, target.vertexCount());
        EXPECT_EQ(edgeIds(graph), edgeIds(target));
        if (c.labelsCome) {
            EXPECT_EQ(names(graph), names(target));
            EXPECT_TRUE(graph.vertexLabel("Bag", 2) == target.vertexLabel("Bag", 2));
            EXPECT_NE(&graph.vertexLabel("Bag", 2), &target.vertexLabel("Bag", 2));
        } else {
            EXPECT_EQ(0u, target.labelCount());
        }

        // Self-assignment keeps everything, the very label objects included.
        const ILabel *bag = &graph.vertexLabel("Bag", 2);
        c.assign(graph, graph);
        EXPECT_EQ(bag, &graph.vertexLabel("Bag", 2));
        EXPECT_EQ((std::vector<std::string>{"Bag", "level", "signs"}), names(graph));
        EXPECT_EQ((std::vector<quarn::id_t>{1, 2, 3}), edgeIds(graph));
    }
    // Three forms bring labels, and each target holds 4 + 3 + 1 = 8 clones that are destroyed at
    // the end of its round, giving 24.
    EXPECT_EQ(3 * 8, destroyed); // the clones in the three labelled targets, none of the source's
}

TEST_F(LabeledMultiHypergraphTest, AFailedLabelCopyLeavesTheTargetIntact) {
    LabeledMultiHypergraph source;
    source.addVertices(1);
    source.setVertexLabel("broken", 1, new UncopyableLabel());
    // Both rounds use the same target, so the second one also depends on the first having left it
    // unchanged.
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form);
        if (form == 0) {
            EXPECT_THROW(graph = static_cast<const ILabeledMultiHypergraph &>(source), std::runtime_error);
        } else {
            EXPECT_THROW(graph = source, std::runtime_error);
        }
        // The source has one vertex and no hyperedges. A count of 1 or an empty id list would mean
        // the structure was replaced before the labels were cloned.
        EXPECT_EQ(4u, graph.vertexCount());
        EXPECT_EQ((std::vector<quarn::id_t>{1, 2, 3}), edgeIds(graph));
        EXPECT_EQ((std::vector<std::string>{"Bag", "level", "signs"}), names(graph));
        EXPECT_EQ(200, vertexValue(graph, "Bag", 2));
    }
    // Construction has no target to protect, so the exception simply leaves no object behind.
    EXPECT_THROW(LabeledMultiHypergraph copy(source), std::runtime_error);
    // None of the three failed copies destroyed a label of the fixture, so the old labels may be
    // released only once cloning has succeeded.
    EXPECT_EQ(0, destroyed);
}
