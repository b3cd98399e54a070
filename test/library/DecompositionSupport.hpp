/*
 * Supplies hypergraphs and vertex orderings for decomposition algorithms and judges the trees they
 * return. A test can fix the ordering by installing a template through OrderingScope, build a
 * graph by hand or at random, and pass the graph and the result to expectValidTreeDecomposition.
 * That function reports through gtest checks and returns nothing. The ordering factory is shared
 * by the whole process, which is why the scope resets it on destruction.
 */
#ifndef TEST_LIBRARY_DECOMPOSITIONSUPPORT_HPP
#define TEST_LIBRARY_DECOMPOSITIONSUPPORT_HPP

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Hyperedge.hpp"
#include "IMultiHypergraph.hpp"
#include "IOrderingAlgorithm.hpp"
#include "ITreeDecomposition.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "MultiHypergraph.hpp"
#include "OrderingAlgorithmFactory.hpp"
#include "VectorAdapter.hpp"

// Helpers for the decomposition algorithm tests.
namespace decomposition_support {

using quarn::vertex_t;

// Hands out the given ordering and counts how often one is written.
class FixedOrderingAlgorithm : public virtual quarn::IOrderingAlgorithm {
public:
    // The counter is optional and not owned; if given, it must outlive this object and its clones.
    explicit FixedOrderingAlgorithm(std::vector<vertex_t> ordering, int *writes = nullptr)
        : ordering_(std::move(ordering)), writes_(writes) {}

    quarn::ConstCollection<vertex_t> computeOrdering(const quarn::IMultiHypergraph &graph) const override {
        quarn::VectorAdapter<vertex_t> result;
        // Goes through writeOrderingTo, so an ordering obtained this way is counted as well.
        writeOrderingTo(graph, *result.sharedValues());
        return quarn::ConstCollection<vertex_t>::getInstance(result);
    }
    // Ignores the graph, so the given ordering has to fit it. Values are appended; what the target
    // already holds stays in front.
    void writeOrderingTo(const quarn::IMultiHypergraph &, std::vector<vertex_t> &target) const override {
        if (writes_ != nullptr) {
            ++*writes_;
        }
        target.insert(target.end(), ordering_.begin(), ordering_.end());
    }
    // Passes the counter on, so writes made by a clone reach the same int in the test.
    FixedOrderingAlgorithm *clone() const override { return new FixedOrderingAlgorithm(ordering_, writes_); }

private:
    std::vector<vertex_t> ordering_;
    int *writes_;
};

// Installs an ordering template for one test and puts the factory's default back afterwards.
class OrderingScope {
public:
    // The scope keeps no pointer to the ordering and does not delete it.
    explicit OrderingScope(quarn::IOrderingAlgorithm *ordering) {
        quarn::OrderingAlgorithmFactory::instance().setConstructionTemplate(ordering);
    }
    // Installs a new min-fill template, not the one that was active before. After a nested scope
    // ends, the outer scope's ordering is therefore gone.
    ~OrderingScope() {
        quarn::OrderingAlgorithmFactory::instance().setConstructionTemplate(new quarn::MinFillOrderingAlgorithm());
    }
    // A copy would reset the factory when it died, while the first scope was still in use.
    OrderingScope(const OrderingScope &) = delete;
    OrderingScope &operator=(const OrderingScope &) = delete;
};

// Vertices come first because hyperedges refer to them by the ids 1 to vertexCount.
inline std::unique_ptr<quarn::MultiHypergraph> makeHypergraph(std::size_t vertexCount,
                                                              const std::vector<std::vector<vertex_t>> &edges) {
    auto graph = std::make_unique<quarn::MultiHypergraph>();
    for (std::size_t i = 0; i < vertexCount; ++i) {
        graph->addVertex();
    }
    for (const std::vector<vertex_t> &edge : edges) {
        graph->addEdge(edge);
    }
    return graph;
}

// A random hypergraph: scattered hyperedges of one to five vertices, and,
// when hub is set, one vertex in many small hyperedges plus repeated
// hyperedges among a few vertices around it.
inline std::unique_ptr<quarn::MultiHypergraph> randomHypergraph(std::mt19937 &random, bool hub) {
    std::size_t n = std::uniform_int_distribution<std::size_t>(1, hub ? 60 : 25)(random);
    std::vector<std::vector<vertex_t>> edges;
    std::uniform_int_distribution<vertex_t> vertex(1, static_cast<vertex_t>(n));
    // Zero is possible, which gives a graph of isolated vertices when there is no hub.
    std::size_t count = std::uniform_int_distribution<std::size_t>(0, 2 * n)(random);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t size = std::uniform_int_distribution<std::size_t>(1, 5)(random);
        std::vector<vertex_t> edge;
        // Vertices are drawn with repetition, so a hyperedge may name one twice and hold fewer
        // distinct vertices than its size.
        for (std::size_t j = 0; j < size; ++j) {
            edge.push_back(vertex(random));
        }
        edges.push_back(edge);
    }
    if (hub && n > 3) {
        vertex_t centre = vertex(random);
        for (vertex_t v = 1; v <= n; ++v) {
            if (v == centre) {
                continue;
            }
            // The third vertex is free and may equal the centre or v.
            if (random() % 3 == 0) {
                edges.push_back({centre, v, vertex(random)});
            } else {
                edges.push_back({v, centre});
            }
        }
        for (int i = 0; i < 10; ++i) {
            // The neighbour is the next id, wrapping at the end: with n = 5, centre 2 gives 3 and
            // centre 5 gives 1. The same hyperedge is added ten times.
            edges.push_back({centre, static_cast<vertex_t>(centre % n + 1)});
        }
    }
    // Mixes the groups so that hub hyperedges are not bunched at the end.
    std::shuffle(edges.begin(), edges.end(), random);
    return makeHypergraph(n, edges);
}

// Checks that the tree is a rooted tree decomposition of the graph whose
// nodes' induced hyperedges are exactly the hyperedges inside their bags.
inline void expectValidTreeDecomposition(const quarn::IMultiHypergraph &graph,
                                         const quarn::ITreeDecomposition &tree, bool exactInducedEdges = true) {
    // A failing ASSERT leaves this function only; the calling test goes on.
    ASSERT_GT(tree.vertexCount(), 0u);
    quarn::ConstCollection<vertex_t> nodes = tree.vertices();
    std::size_t roots = 0;
    for (vertex_t node : nodes) {
        if (tree.parent(node) == 0) {
            ++roots;
            EXPECT_EQ(node, tree.root());
        }
    }
    EXPECT_EQ(1u, roots);

    // Each vertex's bags form one connected subtree: exactly one of them has
    // a parent without the vertex (or is the root).
    std::map<vertex_t, std::size_t> tops;
    std::map<vertex_t, std::size_t> occurrences;
    for (vertex_t node : nodes) {
        std::vector<vertex_t> bag = tree.bagContentVector(node);
        EXPECT_TRUE(std::is_sorted(bag.begin(), bag.end()));
        // Stays empty for the root, so its vertices count as tops without a special case.
        std::vector<vertex_t> parentBag;
        if (tree.parent(node) != 0) {
            parentBag = tree.bagContentVector(tree.parent(node));
        }
        for (vertex_t v : bag) {
            ASSERT_TRUE(graph.isVertex(v)) << "bag of node " << node << " holds " << v;
            ++occurrences[v];
            if (!std::binary_search(parentBag.begin(), parentBag.end(), v)) {
                ++tops[v];
            }
        }
    }
    for (vertex_t v : graph.vertices()) {
        // operator[] yields 0 for a vertex in no bag, so such a vertex fails this check and passes
        // the next.
        EXPECT_GE(occurrences[v], 1u) << "vertex " << v << " is in no bag";
        EXPECT_LE(tops[v], 1u) << "the bags of vertex " << v << " are not connected";
    }

    // Indexed by position in hyperedges(), so the ids need not be consecutive.
    std::vector<bool> covered(graph.edgeCount(), false);
    for (vertex_t node : nodes) {
        std::vector<vertex_t> bag = tree.bagContentVector(node);
        std::set<quarn::id_t> inside;
        for (const quarn::Hyperedge &edge : graph.hyperedges()) {
            const std::vector<vertex_t> &elements = edge.sortedElements();
            if (std::includes(bag.begin(), bag.end(), elements.begin(), elements.end())) {
                inside.insert(edge.id());
            }
        }
        std::set<quarn::id_t> induced;
        for (const quarn::Hyperedge &edge : tree.inducedHyperedges(node)) {
            EXPECT_TRUE(induced.insert(edge.id()).second) << "hyperedge " << edge.id() << " twice at " << node;
        }
        // With the flag off, a node's induced list is still checked for repeats, but not against
        // its bag.
        if (exactInducedEdges) {
            EXPECT_EQ(inside, induced) << "induced hyperedges of node " << node;
        }
        std::size_t position = 0;
        for (const quarn::Hyperedge &edge : graph.hyperedges()) {
            if (inside.count(edge.id()) != 0) {
                // Coverage is derived from the bags, not from what the tree lists as induced.
                covered[position] = true;
            }
            ++position;
        }
    }
    for (std::size_t i = 0; i < covered.size(); ++i) {
        EXPECT_TRUE(covered[i]) << "hyperedge at position " << i << " is inside no bag";
    }
}

} // namespace decomposition_support

#endif
