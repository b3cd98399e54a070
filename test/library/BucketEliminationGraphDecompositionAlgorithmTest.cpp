/*
 * Tests the tree decomposition built by bucket elimination against hand-written results and
 * against a plain reference implementation kept here. Both sides get the same vertex ordering: an
 * OrderingScope installs a fixed one for the algorithm, while the reference takes it as an
 * argument. Both results are reduced to a Shape and compared. Node numbering and the order of
 * recorded hyperedges are part of the comparison, so a change in the order of steps can fail a
 * test even when the tree is equally valid. The last tests cover labeling functions and
 * manipulation operations: order of calls, ownership and cloning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stack>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BucketEliminationGraphDecompositionAlgorithm.hpp"
#include "DecompositionSupport.hpp"
#include "Helpers.hpp"
#include "IGraphDecompositionManipulationOperation.hpp"
#include "ILabelingFunction.hpp"
#include "Label.hpp"
#include "MinDegreeOrderingAlgorithm.hpp"
#include "MinFillOrderingAlgorithm.hpp"
#include "NaturalOrderingAlgorithm.hpp"
#include "ThrowsWith.hpp"

using namespace decomposition_support;
using quarn::BucketEliminationGraphDecompositionAlgorithm;
using quarn::index_t;
using Operation = quarn::IDecompositionManipulationOperation;

namespace {

// A graph decomposition reduced to what the algorithm decides: node ids,
// bags, induced hyperedge positions and edges.
struct Shape {
    std::vector<std::vector<vertex_t>> bags;    // by node id - 1
    std::vector<std::vector<index_t>> induced;  // by node id - 1
    // Pairs hold the smaller node id first, so that a tree edge has one representation and the
    // order of discovery does not matter.
    std::set<std::pair<vertex_t, vertex_t>> edges;

    bool operator==(const Shape &other) const {
        return bags == other.bags && induced == other.induced && edges == other.edges;
    }
};

std::ostream &operator<<(std::ostream &stream, const Shape &shape) {
    for (std::size_t i = 0; i < shape.bags.size(); ++i) {
        stream << "node " << i + 1 << " bag";
        for (vertex_t v : shape.bags[i]) {
            stream << ' ' << v;
        }
        stream << " edges at";
        for (index_t p : shape.induced[i]) {
            stream << ' ' << p;
        }
        stream << "; ";
    }
    for (const auto &edge : shape.edges) {
        stream << edge.first << '-' << edge.second << ' ';
    }
    return stream;
}

// Hyperedge ids are replaced by their positions in graph.hyperedges(), which is how the reference
// numbers them. at() throws if the decomposition names a hyperedge that the graph does not have.
Shape shapeOf(const quarn::IMultiHypergraph &graph, const quarn::IGraphDecomposition &decomposition) {
    std::map<quarn::id_t, index_t> positions;
    index_t position = 0;
    for (const quarn::Hyperedge &edge : graph.hyperedges()) {
        positions[edge.id()] = position++;
    }
    Shape shape;
    vertex_t expected = 1;
    for (vertex_t node : decomposition.vertices()) {
        // Bags are indexed by node id - 1, so the ids must come as 1, 2, 3 without gaps or the
        // Shape would describe other nodes.
        EXPECT_EQ(expected++, node);
        shape.bags.push_back(decomposition.bagContentVector(node));
        std::vector<index_t> induced;
        for (const quarn::Hyperedge &edge : decomposition.inducedHyperedges(node)) {
            induced.push_back(positions.at(edge.id()));
        }
        shape.induced.push_back(induced);
    }
    for (const quarn::Hyperedge &edge : decomposition.hyperedges()) {
        const std::vector<vertex_t> &ends = edge.sortedElements();
        EXPECT_EQ(2u, ends.size());
        EXPECT_TRUE(shape.edges.emplace(ends.front(), ends.back()).second) << "edge twice";
    }
    return shape;
}

// Bucket elimination step by step as first written down: hash maps, sorted
// insertions, a union per child and list scans. The algorithm under test
// must decide exactly the same.
Shape literalBucketElimination(const quarn::IMultiHypergraph &graph, const std::vector<vertex_t> &ordering) {
    // Working state, keyed by vertex. position is the place in the ordering; bucket[v] is a sorted
    // set that starts as {v}; neighbors holds the tree links, in an order that later affects node
    // numbers; superset[v] names the vertex whose bag stands for v, and equals v when v keeps a
    // node of its own. target[i] is the vertex whose bucket hyperedge i was put into.
    std::unordered_map<vertex_t, index_t> position;
    std::unordered_map<vertex_t, std::vector<vertex_t>> bucket;
    std::unordered_map<vertex_t, vertex_t> superset;
    std::unordered_map<vertex_t, std::vector<vertex_t>> neighbors;
    // Borrowed from the class under test just for getMinimumVertex, which has its own test further
    // down.
    BucketEliminationGraphDecompositionAlgorithm minimum;
    std::vector<vertex_t> target(graph.edgeCount(), 0);
    for (index_t t = 0; t < ordering.size(); ++t) {
        position[ordering[t]] = t;
        superset[ordering[t]] = ordering[t];
        bucket[ordering[t]].push_back(ordering[t]);
    }
    auto insertSorted = [](std::vector<vertex_t> &set, vertex_t v) {
        auto at = std::lower_bound(set.begin(), set.end(), v);
        if (at == set.end() || *at != v) {
            set.insert(at, v);
        }
    };
    index_t i = 0;
    for (const quarn::Hyperedge &edge : graph.hyperedges()) {
        // A hyperedge goes into the bucket of its earliest vertex in the ordering. So apart from v
        // itself, bucket[v] holds vertices that come later than v. With ordering 1, 2, 3 the
        // hyperedge {2, 3} makes bucket[2] = {2, 3} and leaves bucket[3] = {3}.
        const std::vector<vertex_t> &e = edge.sortedElements();
        if (e.size() == 1) {
            target[i] = e[0];
        } else if (e.size() == 2) {
            if (position.at(e[0]) < position.at(e[1])) {
                insertSorted(bucket[e[0]], e[1]);
                target[i] = e[0];
            } else {
                insertSorted(bucket[e[1]], e[0]);
                target[i] = e[1];
            }
        } else {
            vertex_t m = minimum.getMinimumVertex(e, position);
            std::vector<vertex_t> merged;
            std::set_union(bucket[m].begin(), bucket[m].end(), e.begin(), e.end(), std::back_inserter(merged));
            bucket[m] = merged;
            target[i] = m;
        }
        ++i;
    }
    for (vertex_t v : ordering) {
        if (bucket[v].size() < 2) {
            continue;
        }
        // The earliest of the other vertices becomes the parent and receives the bucket without v.
        // It lies after v, so its bucket is complete by the time the loop reaches it. A vertex
        // makes at most one such link, so the links form a forest.
        vertex_t w = minimum.getMinimumVertex(bucket[v], position, v);
        std::vector<vertex_t> merged;
        quarn::set_union(bucket[w], bucket[v], v, merged);
        bucket[w] = merged;
        neighbors[v].push_back(w);
        neighbors[w].push_back(v);
        // bucket[w] now contains bucket[v] without v. If it is exactly one element smaller, it is
        // a subset of bucket[v] and w is represented by superset[v], which is final here and names
        // a kept vertex directly. On the path 1-2-3, v = 1 gives 2 + 1 > 2, so 2 stays; v = 2
        // leaves bucket[3] = {3}, 1 + 1 > 2 fails and superset[3] becomes 2. With several children
        // the last one decides.
        superset[w] = bucket[w].size() + 1 > bucket[v].size() ? w : superset[v];
    }

    std::unordered_map<vertex_t, vertex_t> nodeOf;
    std::vector<vertex_t> vertexOf;
    std::set<std::pair<vertex_t, vertex_t>> edges;
    // Gives out node ids 1, 2, 3 in the order in which vertices are first mentioned, so the order
    // of the node() calls below fixes the numbering.
    auto node = [&](vertex_t v) {
        auto found = nodeOf.find(v);
        if (found != nodeOf.end()) {
            return found->second;
        }
        vertexOf.push_back(v);
        return nodeOf[v] = static_cast<vertex_t>(vertexOf.size());
    };
    // A link between two kept vertices is met from both ends, so the pair is normalised and the
    // set absorbs the repeat.
    auto addEdge = [&](vertex_t a, vertex_t b) { edges.emplace(std::min(a, b), std::max(a, b)); };
    auto kept = [&](vertex_t v) { return superset.at(v) == v; };
    auto replace = [](std::vector<vertex_t> &list, vertex_t from, vertex_t to) {
        *std::find(list.begin(), list.end(), from) = to;
    };
    for (vertex_t v : ordering) {
        // operator[] also creates an empty list for a vertex without links; the at() lookups in
        // the hyperedge pass depend on that entry.
        std::vector<vertex_t> list = neighbors[v];
        if (kept(v)) {
            bool any = false;
            for (vertex_t w : list) {
                if (kept(w)) {
                    // The neighbour is numbered before v; swapping the two calls would change the
                    // node ids.
                    vertex_t second = node(w);
                    vertex_t first = node(v);
                    addEdge(first, second);
                    any = true;
                }
            }
            // Without a kept neighbour at this moment the vertex still needs its node, whether it
            // is isolated or gains edges later when a subsumed neighbour is contracted.
            if (!any) {
                node(v);
            }
            continue;
        }
        // From here on v is subsumed and is taken out of the tree. A leaf just disappears from its
        // neighbour's list; two neighbours are joined to each other.
        if (list.size() == 1) {
            std::vector<vertex_t> &other = neighbors[list[0]];
            other.erase(std::find(other.begin(), other.end(), v));
        } else if (list.size() == 2) {
            vertex_t a = list[0];
            vertex_t b = list[1];
            // Writing the new neighbour into v's old place keeps the list order, on which later
            // numbering and the choice of t depend.
            replace(neighbors[a], v, b);
            replace(neighbors[b], v, a);
            if (kept(a) && kept(b)) {
                vertex_t second = node(b);
                vertex_t first = node(a);
                addEdge(first, second);
            }
        } else if (list.size() > 2) {
            vertex_t t = 0;
            // Takes the first neighbour whose bucket covers bucket[v]. Joining the others to it
            // keeps the bags that share a vertex connected, because v's bag is contained in the
            // taker's. 0 means that none was found, which the check below reports.
            for (vertex_t x : list) {
                if (std::includes(bucket[x].begin(), bucket[x].end(), bucket[v].begin(), bucket[v].end())) {
                    t = x;
                    break;
                }
            }
            EXPECT_NE(0u, t);
            std::vector<vertex_t> &taker = neighbors[t];
            taker.erase(std::find(taker.begin(), taker.end(), v));
            for (vertex_t x : list) {
                if (x != t) {
                    taker.push_back(x);
                }
            }
            for (vertex_t x : list) {
                if (x == t) {
                    continue;
                }
                replace(neighbors[x], v, t);
                // A link to a neighbour that is itself subsumed gives no edge yet; that vertex is
                // contracted at its own turn.
                if (kept(t) && kept(x)) {
                    vertex_t second = node(x);
                    vertex_t first = node(t);
                    addEdge(first, second);
                }
            }
        }
        // No list mentions v any more, so the hyperedge pass below walks over kept vertices only.
        neighbors.erase(v);
    }

    std::unordered_map<vertex_t, std::vector<index_t>> induced;
    std::unordered_map<vertex_t, index_t> lastMark;
    std::stack<vertex_t> stack;
    i = 0;
    for (const quarn::Hyperedge &edge : graph.hyperedges()) {
        const std::vector<vertex_t> &e = edge.sortedElements();
        // The hyperedge starts at the kept vertex standing for its target, whose bucket contains
        // it, and spreads along links to neighbours whose buckets contain it too.
        vertex_t s = superset.at(target[i]);
        auto covers = [&](vertex_t w) {
            auto mark = lastMark.find(w);
            // lastMark holds the position of the last hyperedge recorded at a vertex, so comparing
            // it with i avoids clearing marks between hyperedges. Position 0 is a real value, so
            // an absent entry is tested separately.
            bool recorded = mark != lastMark.end() && mark->second == i;
            return !recorded && std::includes(bucket[w].begin(), bucket[w].end(), e.begin(), e.end());
        };
        lastMark[s] = i;
        induced[s].push_back(i);
        for (vertex_t w : neighbors.at(s)) {
            if (covers(w)) {
                stack.push(w);
            }
        }
        while (!stack.empty()) {
            vertex_t u = stack.top();
            stack.pop();
            // Marking on removal from the stack is enough: in a forest a vertex is reached over
            // one path, so it is not pushed twice.
            lastMark[u] = i;
            induced[u].push_back(i);
            for (vertex_t w : neighbors.at(u)) {
                if (covers(w)) {
                    stack.push(w);
                }
            }
        }
        ++i;
    }

    Shape shape;
    shape.edges = edges;
    for (vertex_t v : vertexOf) {
        shape.bags.push_back(bucket[v]);
        shape.induced.push_back(induced[v]);
    }
    return shape;
}

// Relies on the ordering installed by the caller's OrderingScope, so that scope must still be
// alive here.
Shape decompose(const quarn::IMultiHypergraph &graph) {
    std::unique_ptr<quarn::IGraphDecomposition> decomposition(
        BucketEliminationGraphDecompositionAlgorithm().computeDecomposition(graph));
    return shapeOf(graph, *decomposition);
}

} // namespace

// bucket[3] = {3} is a subset of {2, 3} and gets no node. Vertex 1 is visited first but numbers
// its neighbour 2 before itself, so {2, 3} is node 1 and carries hyperedge position 1.
TEST(BucketEliminationGraphDecompositionTest, PathWithNaturalOrderingGivesTheTwoBagsInOrderOfMention) {
    OrderingScope scope(new FixedOrderingAlgorithm({1, 2, 3}));
    auto graph = makeHypergraph(3, {{1, 2}, {2, 3}});
    Shape shape = decompose(*graph);
    EXPECT_EQ((std::vector<std::vector<vertex_t>>{{2, 3}, {1, 2}}), shape.bags);
    EXPECT_EQ((std::vector<std::vector<index_t>>{{1}, {0}}), shape.induced);
    EXPECT_EQ((std::set<std::pair<vertex_t, vertex_t>>{{1, 2}}), shape.edges);
}

TEST(BucketEliminationGraphDecompositionTest, SmallCases) {
    struct Case {
        const char *name;
        std::size_t vertices;
        std::vector<std::vector<vertex_t>> edges;
        std::vector<vertex_t> ordering;
        std::vector<std::vector<vertex_t>> bags;
        std::vector<std::vector<index_t>> induced;
        std::set<std::pair<vertex_t, vertex_t>> treeEdges;
    };
    // In the last case the buckets are {1, 2}, {2, 3}, {2, 4} and {2}. Vertices 1, 3 and 4 become
    // nodes 1, 2 and 3; then centre 2 is contracted into vertex 1, the first neighbour covering
    // {2}, which gives the edges 1-2 and 1-3. Hyperedge {2} starts at vertex 4 and spreads through
    // 1 to 3, so position 3 appears at each node.
    const std::vector<Case> cases = {
        {"one vertex, no hyperedge", 1, {}, {1}, {{1}}, {{}}, {}},
        {"one hyperedge of three contracts to one node", 3, {{1, 2, 3}}, {1, 2, 3}, {{1, 2, 3}}, {{0}}, {}},
        {"isolated vertices stay apart", 3, {}, {2, 3, 1}, {{2}, {3}, {1}}, {{}, {}, {}}, {}},
        {"hyperedge covered by adjacent bags is recorded at each", 3, {{1, 2, 3}, {2, 3}, {3}}, {1, 3, 2},
         {{1, 2, 3}}, {{0, 1, 2}}, {}},
        {"subsumed centre hands its leaves to the first; its unit hyperedge reaches every leaf", 4, {{1, 2}, {2, 3}, {2, 4}, {2}},
         {1, 3, 4, 2}, {{1, 2}, {2, 3}, {2, 4}}, {{0, 3}, {1, 3}, {2, 3}}, {{1, 2}, {1, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderingScope scope(new FixedOrderingAlgorithm(c.ordering));
        auto graph = makeHypergraph(c.vertices, c.edges);
        Shape shape = decompose(*graph);
        EXPECT_EQ(c.bags, shape.bags) << shape;
        EXPECT_EQ(c.induced, shape.induced) << shape;
        EXPECT_EQ(c.treeEdges, shape.edges) << shape;
        // Checks the reference against the hand-written results too, because the random tests
        // below rely on it.
        EXPECT_EQ(literalBucketElimination(*graph, c.ordering), shape);
    }
}

TEST(BucketEliminationGraphDecompositionTest, EmptyGraphRequestsNoOrdering) {
    int writes = 0;
    OrderingScope scope(new FixedOrderingAlgorithm({}, &writes));
    quarn::MultiHypergraph graph;
    std::unique_ptr<quarn::IGraphDecomposition> decomposition(
        BucketEliminationGraphDecompositionAlgorithm().computeDecomposition(graph));
    ASSERT_TRUE(decomposition);
    EXPECT_EQ(0u, decomposition->vertexCount());
    EXPECT_EQ(0, writes);
}

TEST(BucketEliminationGraphDecompositionTest, MatchesTheStepByStepEliminationOnRandomGraphs) {
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        auto graph = randomHypergraph(random, round % 2 == 1);
        std::vector<std::vector<vertex_t>> orderings;
        std::vector<vertex_t> natural;
        for (vertex_t v : graph->vertices()) {
            natural.push_back(v);
        }
        orderings.push_back(natural);
        std::vector<vertex_t> shuffled = natural;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        orderings.push_back(shuffled);
        // Ties any std::rand() use in the two ordering algorithms to the round number, which
        // SCOPED_TRACE prints, so a failure can be repeated.
        std::srand(static_cast<unsigned>(round));
        std::vector<vertex_t> minDegree;
        quarn::MinDegreeOrderingAlgorithm().writeOrderingTo(*graph, minDegree);
        orderings.push_back(minDegree);
        std::vector<vertex_t> minFill;
        quarn::MinFillOrderingAlgorithm().writeOrderingTo(*graph, minFill);
        orderings.push_back(minFill);
        for (const std::vector<vertex_t> &ordering : orderings) {
            // The computed ordering is replayed as a fixed one, so random choices made while
            // computing it cannot make the two sides differ.
            OrderingScope scope(new FixedOrderingAlgorithm(ordering));
            Shape expected = literalBucketElimination(*graph, ordering);
            Shape actual = decompose(*graph);
            ASSERT_EQ(expected, actual);
        }
    }
}

// Nodes with many neighbours: a star whose centre is eliminated last (the
// first leaf takes over all other leaves), and a core of four vertices with
// many hyperedges among them and spokes to further vertices.
TEST(BucketEliminationGraphDecompositionTest, MatchesTheStepByStepEliminationAroundHubs) {
    std::vector<std::vector<vertex_t>> star;
    for (vertex_t leaf = 1; leaf <= 40; ++leaf) {
        star.push_back({leaf, 41});
    }
    star.push_back({41});
    star.push_back({1, 41});
    star.push_back({41});
    star.push_back({2, 41, 3});
    std::vector<std::vector<vertex_t>> core;
    std::mt19937 random(3);
    // Sixty draws from four vertices give at most 4 + 6 + 4 = 14 different vertex sets of size one
    // to three, so many hyperedges repeat.
    for (int i = 0; i < 60; ++i) {
        core.push_back({static_cast<vertex_t>(1 + random() % 4), static_cast<vertex_t>(1 + random() % 4),
                        static_cast<vertex_t>(1 + random() % 4)});
    }
    for (vertex_t spoke = 5; spoke <= 50; ++spoke) {
        core.push_back({static_cast<vertex_t>(1 + random() % 4), spoke});
        if (spoke % 3 == 0) {
            core.push_back({static_cast<vertex_t>(1 + random() % 4), static_cast<vertex_t>(1 + random() % 4), spoke});
        }
    }
    for (const auto &edges : {star, core}) {
        auto graph = makeHypergraph(edges == star ? 41 : 50, edges);
        std::vector<vertex_t> natural;
        for (vertex_t v : graph->vertices()) {
            natural.push_back(v);
        }
        std::vector<vertex_t> reversed(natural.rbegin(), natural.rend());
        std::vector<std::vector<vertex_t>> orderings = {natural, reversed};
        // Adds five min-degree orderings and five shuffles to the two above, twelve in all. The
        // vectors in orderings are copies, so shuffling natural in place leaves them alone.
        for (unsigned seed = 1; seed <= 5; ++seed) {
            std::srand(seed);
            orderings.emplace_back();
            quarn::MinDegreeOrderingAlgorithm().writeOrderingTo(*graph, orderings.back());
            std::shuffle(natural.begin(), natural.end(), random);
            orderings.push_back(natural);
        }
        for (const std::vector<vertex_t> &ordering : orderings) {
            OrderingScope scope(new FixedOrderingAlgorithm(ordering));
            ASSERT_EQ(literalBucketElimination(*graph, ordering), decompose(*graph));
        }
    }
}

// Removed vertices leave gaps: the largest id exceeds the vertex count.
TEST(BucketEliminationGraphDecompositionTest, VertexIdsWithGaps) {
    // Nine vertices less three leave 2, 3, 5, 6, 7 and 9, so a table sized by vertexCount() = 6
    // and indexed by id would be too short.
    auto graph = makeHypergraph(9, {});
    for (vertex_t removed : {1u, 4u, 8u}) {
        graph->removeVertex(removed);
    }
    for (const std::vector<vertex_t> &edge :
         std::vector<std::vector<vertex_t>>{{2, 3}, {3, 9}, {5, 6}, {6, 9, 2}, {7}, {9, 5, 3}}) {
        graph->addEdge(edge);
    }
    ASSERT_EQ(6u, graph->vertexCount());
    std::vector<vertex_t> ordering = {2, 3, 5, 6, 7, 9};
    std::vector<std::vector<vertex_t>> orderings = {ordering, {9, 7, 6, 5, 3, 2}};
    std::mt19937 random(5);
    for (int i = 0; i < 6; ++i) {
        std::shuffle(ordering.begin(), ordering.end(), random);
        orderings.push_back(ordering);
    }
    for (const std::vector<vertex_t> &order : orderings) {
        OrderingScope scope(new FixedOrderingAlgorithm(order));
        ASSERT_EQ(literalBucketElimination(*graph, order), decompose(*graph));
    }
}

TEST(BucketEliminationGraphDecompositionTest, MinimumVertex) {
    BucketEliminationGraphDecompositionAlgorithm algorithm;
    std::unordered_map<vertex_t, index_t> positions = {{1, 2}, {2, 0}, {3, 1}, {4, 1}};
    EXPECT_EQ(5u, algorithm.getMinimumVertex({5}, positions)); // one element: no lookup
    EXPECT_EQ(2u, algorithm.getMinimumVertex({1, 2}, positions));
    EXPECT_EQ(3u, algorithm.getMinimumVertex({3, 4}, positions)); // equal: the earlier
    EXPECT_EQ(2u, algorithm.getMinimumVertex({1, 3, 2, 4}, positions));
    EXPECT_EQ(4u, algorithm.getMinimumVertex({1, 4, 3}, positions));
    EXPECT_EQ(1u, algorithm.getMinimumVertex({1, 2}, positions, 2));
    EXPECT_EQ(1u, algorithm.getMinimumVertex({2, 1}, positions, 2));
    EXPECT_EQ(3u, algorithm.getMinimumVertex({1, 2, 3}, positions, 2));
    // When several elements are given and all are excluded the result is 0, whereas the single
    // excluded element {2} further down throws.
    EXPECT_EQ(0u, algorithm.getMinimumVertex({2, 2, 2}, positions, 2));
    EXPECT_EQ(3u, algorithm.getMinimumVertex({3}, positions, 2));

    // The overloads throw with their own signature as the text, so the message tells which one
    // refused the input.
    const std::string plain = "quarn::BucketEliminationGraphDecompositionAlgorithm::getMinimumVertex(const "
                              "quarn::Collection<quarn::vertex_t> &, const std::unordered_map<quarn::vertex_t, "
                              "quarn::index_t> &) const";
    const std::string excluding = "quarn::BucketEliminationGraphDecompositionAlgorithm::getMinimumVertex(const "
                                  "quarn::Collection<quarn::vertex_t> &, const std::unordered_map<quarn::vertex_t, "
                                  "quarn::index_t> &, quarn::vertex_t) const";
    expectThrowsWith<std::out_of_range>([&] { algorithm.getMinimumVertex({}, positions); }, plain);
    expectThrowsWith<std::out_of_range>([&] { algorithm.getMinimumVertex({}, positions, 1); }, excluding);
    expectThrowsWith<std::out_of_range>([&] { algorithm.getMinimumVertex({2}, positions, 2); }, excluding);
    expectThrowsWith<std::out_of_range>([&] { algorithm.getMinimumVertex({1, 9}, positions); }, "_Map_base::at");
    expectThrowsWith<std::out_of_range>([&] { algorithm.getMinimumVertex({1, 2, 9}, positions, 1); },
                                        "_Map_base::at");
}

TEST(BucketEliminationGraphDecompositionTest, HyperedgeVertexMissingFromTheOrdering) {
    OrderingScope scope(new FixedOrderingAlgorithm({1, 2}));
    // Vertex 3 is in a hyperedge but not in the ordering, so looking up its position throws.
    auto graph = makeHypergraph(3, {{1, 2}, {2, 3}});
    expectThrowsWith<std::out_of_range>([&] { decompose(*graph); }, "_Map_base::at");
}

namespace {

// Records its calls in a shared log; its labels hold the bag size.
class BagSizeFunction : public virtual quarn::ILabelingFunction {
public:
    BagSizeFunction(std::string name, std::vector<std::string> &log, int &destroyed)
        : name_(std::move(name)), log_(log), destroyed_(destroyed) {}
    ~BagSizeFunction() override { ++destroyed_; }
    std::string name() const override { return name_; }
    // Logs how many labels the node already has, which makes the order of the functions visible: a
    // later one sees the labels of earlier ones.
    quarn::ILabel *computeLabel(const std::vector<vertex_t> &bag, const quarn::ILabelCollection &labels) const override {
        log_.push_back(name_ + " sees " + std::to_string(labels.labelCount()));
        return new quarn::Label<int>(static_cast<int>(bag.size()));
    }
    // Clones share the log and the counter, so both must outlive them; the tests declare them
    // before the algorithm.
    BagSizeFunction *clone() const override { return new BagSizeFunction(name_, log_, destroyed_); }

private:
    std::string name_;
    std::vector<std::string> &log_;
    int &destroyed_;
};

class LoggingGraphOperation : public virtual quarn::IGraphDecompositionManipulationOperation {
public:
    LoggingGraphOperation(std::string name, std::vector<std::string> &log, int &destroyed)
        : name_(std::move(name)), log_(log), destroyed_(destroyed) {}
    ~LoggingGraphOperation() override { ++destroyed_; }
    void apply(quarn::IMutableGraphDecomposition &decomposition) const override {
        log_.push_back(name_ + " on " + std::to_string(decomposition.vertexCount()));
    }
    LoggingGraphOperation *clone() const override { return new LoggingGraphOperation(name_, log_, destroyed_); }

private:
    std::string name_;
    std::vector<std::string> &log_;
    int &destroyed_;
};

// Both kinds in one object.
class LoggingGraphLabelingOperation : public BagSizeFunction, public LoggingGraphOperation {
public:
    // Both bases get the same counter, so destroying one such object adds 2.
    LoggingGraphLabelingOperation(std::string name, std::vector<std::string> &log, int &destroyed)
        : BagSizeFunction(name, log, destroyed), LoggingGraphOperation(name, log, destroyed) {}
    // Each base's own clone() would build only its half; this override returns an object that is
    // still of both kinds.
    LoggingGraphLabelingOperation *clone() const override {
        return new LoggingGraphLabelingOperation(*this);
    }
};

} // namespace

TEST(BucketEliminationGraphDecompositionTest, OperationsRunBeforeLabelingFunctionsHeldObjectsFirst) {
    OrderingScope scope(new FixedOrderingAlgorithm({1, 2, 3}));
    auto graph = makeHypergraph(3, {{1, 2}, {2, 3}});
    std::vector<std::string> log;
    int destroyed = 0;
    {
        BucketEliminationGraphDecompositionAlgorithm algorithm(
            {new BagSizeFunction("held", log, destroyed), nullptr, new LoggingGraphOperation("op", log, destroyed)});
        EXPECT_EQ(1u, algorithm.labelingFunctions().size());
        EXPECT_EQ(1u, algorithm.manipulationOperations().size());
        BagSizeFunction local("local", log, destroyed);
        LoggingGraphOperation localOperation("local op", log, destroyed);
        // The 3 is the number of pointers that follow. Variadic arguments are not converted to a
        // base class, so each is cast to Operation * first.
        std::unique_ptr<quarn::IGraphDecomposition> decomposition(
            algorithm.computeDecomposition(*graph, 3, static_cast<Operation *>(&local), static_cast<Operation *>(nullptr),
                                           static_cast<Operation *>(&localOperation)));
        // There are two nodes, so each function logs twice. "held" finds two labels on a node and
        // adds one, hence "local" sees three. Operations given with the call run after the held
        // ones, and the functions wait for both.
        EXPECT_EQ((std::vector<std::string>{"op on 2", "local op on 2", "held sees 2", "held sees 2", "local sees 3",
                                            "local sees 3"}),
                  log);
        EXPECT_EQ(2, dynamic_cast<const quarn::Label<int> &>(decomposition->vertexLabel("local", 2)).value());
    }
    EXPECT_EQ(4, destroyed); // the two held and the two local objects, once each
}

TEST(BucketEliminationGraphDecompositionTest, VariadicFormWithoutOperationsEqualsTheOneArgumentForm) {
    OrderingScope scope(new FixedOrderingAlgorithm({3, 1, 2, 4}));
    auto graph = makeHypergraph(4, {{1, 2}, {2, 3, 4}, {1, 4}});
    BucketEliminationGraphDecompositionAlgorithm algorithm;
    std::unique_ptr<quarn::IGraphDecomposition> plain(algorithm.computeDecomposition(*graph));
    std::unique_ptr<quarn::IGraphDecomposition> variadic(algorithm.computeDecomposition(*graph, 0));
    // A negative count has to give the same result as 0.
    std::unique_ptr<quarn::IGraphDecomposition> negative(algorithm.computeDecomposition(*graph, -3));
    EXPECT_EQ(shapeOf(*graph, *plain), shapeOf(*graph, *variadic));
    EXPECT_EQ(shapeOf(*graph, *plain), shapeOf(*graph, *negative));
}

TEST(BucketEliminationGraphDecompositionTest, ObjectOfBothKindsIsOwnedClonedAndDeletedOnce) {
    std::vector<std::string> log;
    int destroyed = 0;
    {
        BucketEliminationGraphDecompositionAlgorithm algorithm;
        algorithm.addManipulationOperation(nullptr);
        EXPECT_TRUE(algorithm.labelingFunctions().empty());
        EXPECT_TRUE(algorithm.manipulationOperations().empty());
        algorithm.addManipulationOperations({new LoggingGraphOperation("first", log, destroyed),
                                             new LoggingGraphLabelingOperation("both", log, destroyed)});
        ASSERT_EQ(1u, algorithm.labelingFunctions().size());
        ASSERT_EQ(2u, algorithm.manipulationOperations().size());
        std::unique_ptr<BucketEliminationGraphDecompositionAlgorithm> copy(algorithm.clone());
        ASSERT_EQ(1u, copy->labelingFunctions().size());
        ASSERT_EQ(2u, copy->manipulationOperations().size());
        // dynamic_cast to const void * gives the address of the whole object, so pointers to
        // different bases can be compared. Both lists of the copy must name one clone, not two.
        EXPECT_EQ(dynamic_cast<const void *>(copy->labelingFunctions()[0]),
                  dynamic_cast<const void *>(copy->manipulationOperations()[1]));
        EXPECT_NE(dynamic_cast<const void *>(algorithm.labelingFunctions()[0]),
                  dynamic_cast<const void *>(copy->labelingFunctions()[0]));
        // Deletes the copy's two clones, which add 1 for "first" and 2 for "both".
        copy.reset();
        EXPECT_EQ(3, destroyed); // a dual object counts once per base
    }
    // Three from the copy plus three from the algorithm's own objects, which deleting the copy
    // must not have touched.
    EXPECT_EQ(6, destroyed);
}
