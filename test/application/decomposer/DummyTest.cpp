/*
 * Checks a decomposer whose result is one node holding the whole input hypergraph, once with
 * hyperedges and once without. Each test builds its own Application and decomposer, so no option
 * value carries over from one to the next. The first two call decompose directly with no command
 * line parsed, while the last sets the decomposer choice by hand and calls notify itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.hpp"
#include "ITreeDecomposition.hpp"
#include "NamedMultiHypergraph.hpp"
#include "decomposer/Dummy.hpp"

namespace {

using InputHypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

std::vector<quarn::vertex_t> toVector(const quarn::ConstCollection<quarn::vertex_t> &collection) {
    std::vector<quarn::vertex_t> result;
    for (quarn::vertex_t v : collection)
        result.push_back(v);
    return result;
}

TEST(DummyDecomposer, OneBagWithEveryVertexAndEveryHyperedge) {
    Application app("tdqsat");
    decomposer::Dummy dummy(app, false);
    auto hypergraph = std::make_shared<InputHypergraph>();
    // Ids follow insertion order from 1, so the vertex named 5 has id 1 and the one named 7 has id
    // 4. Bags and hyperedges hold ids, not names.
    for (const char *name : {"5", "2", "9", "7"})
        hypergraph->insertVertex(name);
    hypergraph->addEdge(std::vector<quarn::vertex_t>{1, 2});
    // Vertex 3 occurs twice here, yet the bag expected below lists it once.
    hypergraph->addEdge(std::vector<quarn::vertex_t>{3, 3, 4});
    hypergraph->addEdge(std::vector<quarn::vertex_t>{2});

    const std::shared_ptr<quarn::ITreeDecomposition> td = dummy.decompose(hypergraph);
    ASSERT_EQ(1u, td->vertexCount());
    EXPECT_EQ(1u, td->root());
    EXPECT_TRUE(td->isLeafNode(1));
    EXPECT_EQ(0u, td->childCount(1));
    EXPECT_EQ((std::vector<quarn::vertex_t>{1, 2, 3, 4}), toVector(td->bagContent(1)));
    // Without them the solvers would see no clause at all.
    std::vector<quarn::id_t> induced;
    // Hyperedge ids count from 1 in the order of the addEdge calls, and the comparison below also
    // fixes the order in which the node returns them.
    for (const quarn::Hyperedge &edge : td->inducedHyperedges(1))
        induced.push_back(edge.id());
    EXPECT_EQ((std::vector<quarn::id_t>{1, 2, 3}), induced);
}

TEST(DummyDecomposer, HypergraphWithoutHyperedges) {
    Application app("tdqsat");
    decomposer::Dummy dummy(app, false);
    auto hypergraph = std::make_shared<InputHypergraph>();
    hypergraph->insertVertex("1");
    const auto td = dummy.decompose(hypergraph);
    EXPECT_EQ((std::vector<quarn::vertex_t>{1}), toVector(td->bagContent(td->root())));
    EXPECT_EQ(0u, td->inducedHyperedges(td->root()).size());
}

TEST(DummyDecomposer, SelectedOnlyByItsName) {
    Application app("tdqsat");
    decomposer::Dummy dummy(app, false);
    app.getDecomposerChoice().value = "td";
    dummy.notify();
    EXPECT_FALSE(dummy.isSelected());
    EXPECT_EQ(nullptr, app.getDecomposer());
    app.getDecomposerChoice().value = "dummy";
    dummy.notify();
    EXPECT_TRUE(dummy.isSelected());
    EXPECT_EQ(&dummy, app.getDecomposer());
}

} // namespace
