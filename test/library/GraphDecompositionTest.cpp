/*
 * Checks a graph whose nodes carry bags of vertices and induced hyperedges, both kept as node
 * labels named "Bag" and "Induced Edges". The fixture builds a path of three nodes, and the tests
 * read, replace and remove the data or copy the graph through its various interfaces. Nodes that
 * do not exist are refused with the signature of the called method as message. The last test
 * covers the shared factory that hands out clones of a template it owns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GraphDecomposition.hpp"
#include "GraphDecompositionFactory.hpp"
#include "Label.hpp"
#include "ThrowsWith.hpp"

using quarn::GraphDecomposition;
using quarn::vertex_t;
using Vertices = std::vector<vertex_t>;

namespace {

template <typename T> std::vector<T> toVector(const quarn::ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// Nodes 1 - 2 - 3 with bags [1, 2], [2, 3, 4, 5, 6] and none.
class GraphDecompositionTest : public ::testing::Test {
protected:
    // Nodes are numbered from 1 in the order they are added. Node 3 is left without a bag on
    // purpose of the size checks, since a missing bag has to read as an empty one.
    void SetUp() override {
        gd.addVertex();
        gd.addVertex();
        gd.addVertex();
        gd.addEdge(1, 2);
        gd.addEdge(2, 3);
        gd.setBagContent(1, Vertices{1, 2});
        gd.setBagContent(2, Vertices{2, 3, 4, 5, 6});
    }

    GraphDecomposition gd;
};

} // namespace

TEST_F(GraphDecompositionTest, BagsAndSizes) {
    EXPECT_EQ(gd.bagSize(3), 0u);
    EXPECT_EQ(gd.bagContent(3).size(), 0u);
    EXPECT_EQ(gd.bagContentVector(3), Vertices{});
    // The node without a bag counts as size 0 here. Once it is removed, the smallest bag is {1,2}
    // with size 2.
    EXPECT_EQ(gd.minimumBagSize(), 0u);
    EXPECT_EQ(gd.maximumBagSize(), 5u);
    gd.removeVertex(3);
    EXPECT_EQ(gd.minimumBagSize(), 2u);

    gd.setBagContent(1, Vertices{3, 1, 3}); // stored as given, the old label destroyed
    EXPECT_EQ(gd.bagSize(1), 3u);
    EXPECT_EQ(gd.bagContentVector(1), (Vertices{3, 1, 3}));
    EXPECT_EQ(toVector(gd.bagContent(1)), (Vertices{3, 1, 3}));

    Vertices moved{7, 8};
    gd.setBagContent(1, std::move(moved));
    // The rvalue vector form takes the contents over and leaves the caller's vector empty.
    EXPECT_TRUE(moved.empty());
    Vertices source{4};
    quarn::ConstCollection<vertex_t> collection = quarn::ConstCollection<vertex_t>::getInstance(source);
    gd.setBagContent(2, std::move(collection));
    // A collection is merely a view of source, so even the moving form copies the elements out and
    // the view still has its one element.
    EXPECT_EQ(collection.size(), 1u);
    EXPECT_EQ(gd.bagContentVector(2), (Vertices{4}));

    EXPECT_EQ(gd.inducedHyperedges(1).size(), 0u);
    std::vector<quarn::Hyperedge> hyperedges{quarn::Hyperedge(1, 1, 2), quarn::Hyperedge(2, 2, 4)};
    gd.setInducedHyperedges(1,
                            quarn::FilteredHyperedgeCollection(hyperedges, std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(gd.inducedHyperedges(1).size(), 2u);
    // The comparison includes the order of the names.
    EXPECT_EQ(toVector(gd.labelNames()), (std::vector<std::string>{"Bag", "Induced Edges"}));

    // Removing a node has to clear its entry in both labelings, or the labels would outlive the
    // node.
    gd.removeVertex(1);
    EXPECT_FALSE(gd.isLabeledVertex("Bag", 1));
    EXPECT_FALSE(gd.isLabeledVertex("Induced Edges", 1));

    // Without nodes there is no smallest or largest bag; both calls return 0.
    GraphDecomposition empty;
    EXPECT_EQ(empty.minimumBagSize(), 0u);
    EXPECT_EQ(empty.maximumBagSize(), 0u);
}

TEST_F(GraphDecompositionTest, RejectsNodesThatDoNotExist) {
    Vertices bag{1};
    // The text is the full signature of the expected overload, so a case also fails if the call
    // resolves to another overload with the same error.
    struct Case {
        std::function<void()> call;
        std::string text;
    };
    // The lambdas capture by reference and run in the loop below, in this order. Node 4 is one
    // past the last node, and 0 is below the first, as numbering starts at 1.
    const std::vector<Case> cases = {
        {[&] { gd.bagSize(4); }, "std::size_t quarn::GraphDecomposition::bagSize(quarn::vertex_t) const"},
        {[&] { gd.bagContentVector(0); },
         "std::vector<quarn::vertex_t> quarn::GraphDecomposition::bagContentVector(quarn::vertex_t) const"},
        {[&] { gd.bagContent(4); }, "quarn::ConstCollection<quarn::vertex_t> "
                                    "quarn::GraphDecomposition::bagContent(quarn::vertex_t) const"},
        {[&] { gd.inducedHyperedges(4); },
         "quarn::FilteredHyperedgeCollection quarn::GraphDecomposition::inducedHyperedges(quarn::vertex_t) "
         "const"},
        {[&] { gd.setBagContent(4, std::move(bag)); },
         "void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, std::vector<quarn::vertex_t> &&)"},
        {[&] { gd.setBagContent(4, static_cast<const Vertices &>(bag)); },
         "void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, const std::vector<quarn::vertex_t> "
         "&)"},
        {[&] { gd.setBagContent(4, quarn::ConstCollection<vertex_t>::getInstance(bag)); },
         "void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, "
         "quarn::IConstCollection<quarn::vertex_t> &&)"},
        {[&] {
             // A named const view selects the const reference overload; the temporary in the case
             // before selects the rvalue one.
             const quarn::ConstCollection<vertex_t> view = quarn::ConstCollection<vertex_t>::getInstance(bag);
             gd.setBagContent(4, view);
         },
         "void quarn::GraphDecomposition::setBagContent(quarn::vertex_t, const "
         "quarn::ConstCollection<quarn::vertex_t> "
         "&)"},
        {[&] {
             // Named and const for the same reason, whereas the next case passes a temporary.
             const quarn::FilteredHyperedgeCollection edges;
             gd.setInducedHyperedges(4, edges);
         },
         "void quarn::GraphDecomposition::setInducedHyperedges(quarn::vertex_t, const "
         "quarn::FilteredHyperedgeCollection &)"},
        {[&] { gd.setInducedHyperedges(4, quarn::FilteredHyperedgeCollection()); },
         "void quarn::GraphDecomposition::setInducedHyperedges(quarn::vertex_t, "
         "quarn::FilteredHyperedgeCollection &&)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        expectThrowsWith<std::logic_error>(c.call, c.text);
    }
    EXPECT_EQ(bag, Vertices{1}); // the moving form leaves its argument alone on failure
    // The node check comes before any label is stored, so the failed calls leave nothing behind
    // for node 4.
    EXPECT_FALSE(gd.isLabeledVertex("Bag", 4));
}

TEST_F(GraphDecompositionTest, CopiesAndAssignments) {
    std::unique_ptr<quarn::IMutableGraphDecomposition> copy(gd.clone());
    // Bags are cloned along with the graph, so replacing one in the copy does not reach the
    // original.
    copy->setBagContent(1, Vertices{9});
    EXPECT_EQ(gd.bagContentVector(1), (Vertices{1, 2}));
    EXPECT_EQ(copy->bagContentVector(2), (Vertices{2, 3, 4, 5, 6}));

    GraphDecomposition structure;
    // The static type of the source picks the overload. Seen as a plain graph, only the three
    // nodes and two edges are taken and no labels come along.
    structure = static_cast<const quarn::IGraph &>(gd);
    EXPECT_EQ(structure.vertexCount(), 3u);
    EXPECT_EQ(structure.edgeCount(), 2u);
    EXPECT_EQ(structure.labelCount(), 0u);
    EXPECT_EQ(structure.maximumBagSize(), 0u);

    GraphDecomposition full;
    // The same object seen as a decomposition brings its bags too.
    full = static_cast<const quarn::IGraphDecomposition &>(gd);
    EXPECT_EQ(full.edgeCount(), 2u);
    EXPECT_EQ(full.bagContentVector(2), (Vertices{2, 3, 4, 5, 6}));

    GraphDecomposition constructed(static_cast<const quarn::IGraphDecomposition &>(gd));
    EXPECT_EQ(constructed.bagContentVector(1), (Vertices{1, 2}));

    // Assigning through the interface to itself must not clear the graph before reading from it.
    gd = static_cast<const quarn::IGraphDecomposition &>(gd);
    EXPECT_EQ(gd.bagContentVector(1), (Vertices{1, 2}));
}

TEST(GraphDecompositionFactoryTest, ClonesTheTemplate) {
    // The factory is one object for the whole process, so a template installed here stays in place
    // for code that runs later.
    quarn::GraphDecompositionFactory &factory = quarn::GraphDecompositionFactory::instance();
    EXPECT_EQ(&factory, &quarn::GraphDecompositionFactory::instance());

    std::unique_ptr<quarn::IMutableGraphDecomposition> a(factory.getGraphDecomposition());
    std::unique_ptr<quarn::IMutableGraphDecomposition> b(factory.getGraphDecomposition());
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<GraphDecomposition *>(a.get()), nullptr);
    vertex_t node = a->addVertex();
    a->setBagContent(node, Vertices{5});
    // Each call returns a separate clone, so the node added to a does not appear in b.
    EXPECT_EQ(b->vertexCount(), 0u);

    std::unique_ptr<quarn::IMutableGraphDecomposition> c(
        factory.getGraphDecomposition(static_cast<const quarn::IGraphDecomposition &>(*a)));
    // Node numbers survive the copy, so node is valid in c as well.
    EXPECT_EQ(c->bagContentVector(node), (Vertices{5}));

    quarn::IGraphDecomposition &readOnly = *a;
    // The very same object comes back with a mutable type; nothing is copied and ownership stays
    // with a.
    EXPECT_EQ(factory.accessMutableGraphDecomposition(readOnly), a.get());

    const std::string text =
        "void quarn::GraphDecompositionFactory::setConstructionTemplate(quarn::IMutableGraphDecomposition *)";
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(nullptr); }, text);
    // A refused template is not taken over: a still belongs to its unique_ptr and keeps its node.
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(a.get()); }, text);
    EXPECT_EQ(a->vertexCount(), 1u);
    // A raw pointer, because the factory becomes the owner. Holding it in a unique_ptr as well
    // would delete it twice.
    auto *installed = new GraphDecomposition();
    factory.setConstructionTemplate(installed);
    factory.setConstructionTemplate(installed); // the held template again: kept, not deleted
    // Cloning would read a destroyed object if installing the same pointer again had deleted it.
    std::unique_ptr<quarn::IMutableGraphDecomposition> d(factory.getGraphDecomposition());
    EXPECT_EQ(d->vertexCount(), 0u);
}
