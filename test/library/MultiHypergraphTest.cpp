/*
 * Tests a hypergraph that keeps ordered vertex lists with repeats and parallel edges, never reuses
 * ids while being edited, and maintains neighbour lists on demand. The central test runs random
 * operations on the graph and on a slow model that recomputes neighbourhoods from the edge list,
 * then compares the two through the public queries. Table cases cover the ways to add an edge and
 * the message on refusal. The remaining tests settle single rules with small graphs: removal,
 * copying, assignment, queries, isolation, connectivity, shared views and edges stored out of id
 * order.
 */
#include "MultiHypergraph.hpp"

#include "IteratorWrapper.hpp"
#include "ThrowsWith.hpp"
#include "VectorAdapter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using quarn::ConstCollection;
using quarn::Hyperedge;
using quarn::MultiHypergraph;
using quarn::vertex_t;

namespace {

// Lists of exactly two vertices are refused under the pair signature whatever form they arrive in,
// so tests must look at the list size before the form when they choose the expected text.
const std::string ADD_PAIR = "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::vertex_t, quarn::vertex_t)";
const std::string ADD_VECTOR = "quarn::id_t quarn::MultiHypergraph::addEdge(std::vector<quarn::vertex_t> &&)";
const std::string ADD_MOVED_EDGE = "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::Hyperedge &&)";
const std::string ADD_EDGE = "quarn::id_t quarn::MultiHypergraph::addEdge(const quarn::Hyperedge &)";

template <typename T> std::vector<T> values(const ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// Copies ids and lists in storage order, so a comparison also detects edges that were reordered.
std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> stored(const quarn::IMultiHypergraph &graph) {
    std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> result;
    for (const Hyperedge &edge : values(graph.hyperedges()))
        result.emplace_back(edge.id(), edge.elements());
    return result;
}

// The rules written out plainly: the hyperedge list, the live ids and the self-neighbour flags,
// with every neighbourhood recomputed from the hyperedges.
struct Model {
    // Both counters start at 1 and only grow, which keeps ids of removed vertices and edges from
    // coming back.
    vertex_t nextVertex = 1;
    quarn::id_t nextEdge = 1;
    std::set<vertex_t> live;
    // Vertices that count as their own neighbour. This cannot be derived from the current edges
    // alone, so it is tracked as state.
    std::set<vertex_t> self;
    std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>> edges;

    static bool contains(const std::vector<vertex_t> &list, vertex_t vertex) {
        return std::find(list.begin(), list.end(), vertex) != list.end();
    }

    vertex_t addVertex() {
        live.insert(nextVertex);
        return nextVertex++;
    }

    quarn::id_t addEdge(const std::vector<vertex_t> &list) {
        // The list is kept as given, with its order and repeats.
        edges.emplace_back(nextEdge, list);
        // Only a list of exactly two equal entries makes a vertex its own neighbour: [1, 1] does
        // and [1, 1, 1] does not.
        if (list.size() == 2 && list[0] == list[1])
            self.insert(list[0]);
        return nextEdge++;
    }

    void removeVertex(vertex_t vertex) {
        if (!live.count(vertex))
            return;
        // All occurrences of the vertex are struck from the lists, and edges left empty disappear,
        // while the others keep their ids: [2, 3, 2] without 2 becomes [3]. A list that shrinks to
        // two equal entries, such as [1, 2, 1] without 2, does not set the self flag.
        for (auto &edge : edges)
            edge.second.erase(std::remove(edge.second.begin(), edge.second.end(), vertex), edge.second.end());
        edges.erase(
            std::remove_if(edges.begin(), edges.end(), [](const auto &edge) { return edge.second.empty(); }),
            edges.end());
        live.erase(vertex);
        self.erase(vertex);
    }

    void removeEdge(quarn::id_t id) {
        auto it =
            std::find_if(edges.begin(), edges.end(), [id](const auto &edge) { return edge.first == id; });
        if (it == edges.end())
            return;
        // The list is copied because erasing the edge destroys it, and the check below must run on
        // the edges that remain.
        std::vector<vertex_t> removed = it->second;
        edges.erase(it);
        for (vertex_t vertex : removed) {
            // The flag lasts while any remaining edge holds the vertex, even when the edge that
            // set it is gone. With [1, 1] and [1, 2, 2], removing the first keeps vertex 1 as its
            // own neighbour.
            bool stillIn = std::any_of(edges.begin(), edges.end(),
                                       [vertex](const auto &edge) { return contains(edge.second, vertex); });
            if (!stillIn)
                self.erase(vertex);
        }
    }

    std::vector<vertex_t> neighbors(vertex_t vertex) const {
        // The ordered set removes duplicates and gives the ascending order that the graph is
        // expected to report.
        std::set<vertex_t> result;
        for (const auto &edge : edges)
            if (contains(edge.second, vertex))
                for (vertex_t other : edge.second)
                    if (other != vertex)
                        result.insert(other);
        if (self.count(vertex))
            result.insert(vertex);
        return std::vector<vertex_t>(result.begin(), result.end());
    }

    // An edge counts once for a vertex, however often the vertex is repeated in it.
    std::size_t edgeCount(vertex_t vertex) const {
        return std::count_if(edges.begin(), edges.end(),
                             [vertex](const auto &edge) { return contains(edge.second, vertex); });
    }

    // The length of the list decides here, with repeats included: [1, 1, 1] makes vertex 1 not
    // isolated although it has no neighbour.
    bool isolated(vertex_t vertex) const {
        return std::none_of(edges.begin(), edges.end(), [vertex](const auto &edge) {
            return edge.second.size() > 1 && contains(edge.second, vertex);
        });
    }
};

// Compares the public queries of the graph with the model. A fatal assertion leaves just this
// function, so the caller has to ask whether one occurred before going on.
void expectMatches(const Model &model, const MultiHypergraph &graph) {
    std::vector<vertex_t> live(model.live.begin(), model.live.end());
    ASSERT_EQ(live, values(graph.vertices()));
    ASSERT_EQ(live.size(), graph.vertexCount());
    ASSERT_EQ(model.edges, stored(graph));
    std::vector<vertex_t> isolated;
    // Counted apart from the isolated vertices because the graph's list and its count follow
    // different rules: the list goes by edge length, the count by empty neighbourhoods.
    std::size_t withoutNeighbors = 0;
    // Both ends lie outside the live ids: 0 is never assigned and the next id is not assigned yet,
    // so the loop also probes the borders.
    for (vertex_t vertex = 0; vertex <= model.nextVertex; ++vertex) {
        SCOPED_TRACE("vertex " + std::to_string(vertex));
        bool isLive = model.live.count(vertex) > 0;
        ASSERT_EQ(isLive, graph.isVertex(vertex));
        if (!isLive) {
            // For an id that is not live these two queries answer 0 and false and do not throw.
            // The queries further down are left out for such ids.
            EXPECT_EQ(0u, graph.neighborCount(vertex));
            EXPECT_FALSE(graph.isIsolatedVertex(vertex));
            continue;
        }
        std::vector<vertex_t> expected = model.neighbors(vertex);
        ASSERT_EQ(expected, values(graph.neighbors(vertex)));
        EXPECT_EQ(expected.size(), graph.neighborCount(vertex));
        EXPECT_EQ(model.edgeCount(vertex), graph.edgeCount(vertex));
        // The edges of a vertex are expected in storage order, so the ids are gathered by walking
        // the list.
        std::vector<quarn::id_t> containing;
        for (const auto &edge : model.edges)
            if (Model::contains(edge.second, vertex))
                containing.push_back(edge.first);
        std::vector<quarn::id_t> reported;
        for (const Hyperedge &edge : values(graph.hyperedges(vertex)))
            reported.push_back(edge.id());
        EXPECT_EQ(containing, reported);
        EXPECT_EQ(model.isolated(vertex), graph.isIsolatedVertex(vertex));
        if (model.isolated(vertex))
            isolated.push_back(vertex);
        if (expected.empty())
            ++withoutNeighbors;
    }
    for (const auto &edge : model.edges) {
        // Lookup by list matches exact order and repeats, so parallel edges come back together
        // while permutations do not.
        std::vector<quarn::id_t> equal;
        for (const auto &other : model.edges)
            if (other.second == edge.second)
                equal.push_back(other.first);
        ASSERT_EQ(equal, values(graph.associatedEdgeIds(edge.second)));
    }
    EXPECT_EQ(isolated, values(graph.isolatedVertices()));
    EXPECT_EQ(withoutNeighbors, graph.isolatedVertexCount());
    EXPECT_TRUE(graph.checkInvariants());
}

// Random lists over the live vertices, with repeats, sometimes with a dead id; vertex 1 is
// picked often so that its neighbourhood is large and its queues get folded in repeatedly.
std::vector<vertex_t> randomList(std::mt19937 &random, const Model &model, bool allowDead) {
    std::vector<vertex_t> pool(model.live.begin(), model.live.end());
    std::size_t size = std::uniform_int_distribution<std::size_t>(0, 6)(random);
    // A size of 0 is drawn once in seven times and kept in a third of those, so about one list in
    // 21 starts out empty and the rest are turned into size 3.
    if (size == 0 && random() % 3 != 0)
        size = 3;
    std::vector<vertex_t> list;
    for (std::size_t i = 0; i < size; ++i) {
        // This picks any id from 0 to the next unassigned one, so it can be dead, unassigned or,
        // by chance, live. The caller decides afterwards whether the list is valid.
        if (allowDead && random() % 25 == 0)
            list.push_back(static_cast<vertex_t>(random() % (model.nextVertex + 1)));
        else if (!pool.empty() && random() % 3 == 0 && model.live.count(1))
            list.push_back(1);
        else if (!pool.empty())
            list.push_back(pool[random() % pool.size()]);
    }
    return list;
}

// True for an empty list, so callers have to test for emptiness themselves.
bool allLive(const Model &model, const std::vector<vertex_t> &list) {
    return std::all_of(list.begin(), list.end(), [&model](vertex_t v) { return model.live.count(v) > 0; });
}

} // namespace

// The parameter is the seed, which also selects how often the graph is read and whether removals
// start late.
class MultiHypergraphRandomTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(MultiHypergraphRandomTest, AgreesWithRecomputationFromHyperedges) {
    // The generator depends on the seed alone, so a failure can be replayed from the seed and step
    // in the trace.
    std::mt19937 random(GetParam());
    Model model;
    MultiHypergraph graph;
    // Starting with six vertices gives the first edges something to connect.
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(model.addVertex(), graph.addVertex());
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + " step " + std::to_string(step));
        // Seeds above 4 remove nothing for a while, so that the lists live on without counts.
        unsigned operation = random() % 20;
        // Values 3 to 7 are the removals; they are mapped to 8, the first value that adds an edge.
        if (GetParam() > 4 && step < 300 && operation >= 3 && operation < 8)
            operation = 8;
        if (operation < 2) {
            ASSERT_EQ(model.addVertex(), graph.addVertex());
        } else if (operation < 3) {
            std::size_t count = random() % 3;
            std::vector<vertex_t> expected;
            for (std::size_t i = 0; i < count; ++i)
                expected.push_back(model.addVertex());
            ASSERT_EQ(expected, values(graph.addVertices(count)));
        } else if (operation < 4) {
            // The range includes 0 and the next unassigned id, and vertices already removed stay
            // in it, so removals that must do nothing are covered as well.
            vertex_t vertex = static_cast<vertex_t>(random() % (model.nextVertex + 1));
            model.removeVertex(vertex);
            graph.removeVertex(vertex);
        } else if (operation < 8) {
            // Reaches one past the next edge id, again to include ids that belong to no edge.
            quarn::id_t id = static_cast<quarn::id_t>(random() % (model.nextEdge + 2));
            model.removeEdge(id);
            graph.removeEdge(id);
        } else {
            std::vector<vertex_t> list = randomList(random, model, true);
            // Validity is settled from the model before the graph is called, so the graph's own
            // answer cannot influence what is expected.
            bool valid = !list.empty() && allLive(model, list);
            unsigned form = random() % 5;
            // The size is tested first because a pair is reported under the pair signature in all
            // five forms.
            std::string message = list.size() == 2 ? ADD_PAIR
                                  : form == 3      ? ADD_EDGE
                                  : form == 4      ? ADD_MOVED_EDGE
                                                   : ADD_VECTOR;
            auto add = [&]() -> quarn::id_t {
                switch (form) {
                case 0:
                    return graph.addEdge(list);
                case 1:
                    return graph.addEdge(std::vector<vertex_t>(list));
                case 2:
                    return graph.addEdge(ConstCollection<vertex_t>::getInstance(list));
                case 3: {
                    // The id 99 carried by the edge is ignored: the graph assigns its own next id,
                    // as the comparison with the model shows.
                    const Hyperedge edge(99, list);
                    return graph.addEdge(edge);
                }
                default:
                    return graph.addEdge(Hyperedge(99, list));
                }
            };
            // The model records the edge in the valid case only. A refused add must not use up an
            // id in the graph either, or the two sequences would drift apart here.
            if (valid)
                ASSERT_EQ(model.addEdge(list), add());
            else
                expectThrowsWith<std::logic_error>(add, message);
        }
        // Odd seeds read rarely, so that queued neighbourhood changes pile up between reads.
        if (GetParam() % 2 == 0 || step % 50 == 49)
            expectMatches(model, graph);
        // Fatal failures inside the comparison end that function alone. Without this check the
        // loop would go on with graph and model out of step.
        if (HasFatalFailure())
            return;
    }
    // Covers the state after the last step for all seeds, whatever their reading rhythm.
    expectMatches(model, graph);
}

// Even seeds compare after each step and odd ones every 50 steps, while 5 to 8 also hold back
// removals for the first 300 steps, so both settings occur in combination.
INSTANTIATE_TEST_SUITE_P(Seeds, MultiHypergraphRandomTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

TEST(MultiHypergraphTest, VertexIdsAreNeverReused) {
    MultiHypergraph graph;
    EXPECT_FALSE(graph.isVertex(0));
    EXPECT_FALSE(graph.isVertex(1));
    EXPECT_EQ(1u, graph.addVertex());
    EXPECT_EQ(2u, graph.addVertex());
    EXPECT_EQ(3u, graph.addVertex());
    graph.removeVertex(2);
    // Removing the same vertex again must change nothing.
    graph.removeVertex(2);
    EXPECT_EQ(4u, graph.addVertex());
    EXPECT_EQ((std::vector<vertex_t>{1, 3, 4}), values(graph.vertices()));
    EXPECT_EQ(3u, graph.vertexCount());

    // The sized constructor creates vertices 1 to 3. The gap left by 2 is not filled, so two more
    // vertices get 4 and 5.
    MultiHypergraph sized(3);
    sized.removeVertex(2);
    EXPECT_EQ((std::vector<vertex_t>{4, 5}), values(sized.addVertices(2)));
    EXPECT_EQ((std::vector<vertex_t>{1, 3, 4, 5}), values(sized.vertices()));
    EXPECT_EQ(0u, sized.addVertices(0).size());
    EXPECT_EQ(4u, sized.vertexCount());
}

// Each add form on a graph with vertices 1..3 (vertex 4 removed): the stored list, the
// neighbourhoods it leaves, or the exact message when it is refused.
struct AddCase {
    const char *name;
    int form; // 0 const vector, 1 moved vector, 2 collection, 3 const hyperedge, 4 moved hyperedge
    // The list to add, which must also be stored in exactly this order.
    std::vector<vertex_t> list;
    std::string error;                            // empty: accepted
    std::vector<std::vector<vertex_t>> neighbors; // of vertices 1, 2, 3 when accepted
};

// Lets the test library print the case name in failure messages in place of the raw bytes of the
// struct.
void PrintTo(const AddCase &c, std::ostream *os) { *os << c.name; }

class MultiHypergraphAddTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(MultiHypergraphAddTest, StoresListAndNeighbours) {
    const AddCase &c = GetParam();
    MultiHypergraph graph(4);
    graph.removeVertex(4);
    graph.addEdge(std::vector<vertex_t>{1}); // id 1, so the new edge gets 2
    // A copy is passed so that the list of the case stays available for comparison after the
    // moving form has emptied its argument.
    std::vector<vertex_t> argument = c.list;
    auto add = [&]() -> quarn::id_t {
        switch (c.form) {
        case 0:
            // The cast selects the overload that copies, which must leave the argument as it was.
            return graph.addEdge(static_cast<const std::vector<vertex_t> &>(argument));
        case 1:
            return graph.addEdge(std::move(argument));
        case 2:
            return graph.addEdge(ConstCollection<vertex_t>::getInstance(argument));
        case 3: {
            const Hyperedge edge(77, argument);
            return graph.addEdge(edge);
        }
        default:
            return graph.addEdge(Hyperedge(77, argument));
        }
    };
    if (!c.error.empty()) {
        // A refusal has to leave everything as before: the edge count, the next id and even the
        // argument that was offered for moving.
        expectThrowsWith<std::logic_error>(add, c.error);
        EXPECT_EQ(1u, graph.edgeCount());
        EXPECT_EQ(c.list, argument);
        EXPECT_EQ(2u, graph.addEdge(std::vector<vertex_t>{2})) << "a refused add consumed an id";
        EXPECT_TRUE(graph.checkInvariants());
        return;
    }
    EXPECT_EQ(2u, add());
    EXPECT_EQ(c.list, graph.hyperedge(2).elements());
    EXPECT_EQ(2u, graph.hyperedgeAtPosition(1).id());
    // A moved list is taken over and left empty, except for two entries, where the pair form is
    // used and nothing is checked about the argument. The other forms must not alter what they
    // were given.
    if (c.form == 1 && c.list.size() != 2) {
        EXPECT_TRUE(argument.empty());
    } else if (c.form != 1) {
        EXPECT_EQ(c.list, argument);
    }
    // The expected lists are indexed from 0 while vertices start at 1.
    for (vertex_t vertex = 1; vertex <= 3; ++vertex)
        EXPECT_EQ(c.neighbors[vertex - 1], values(graph.neighbors(vertex))) << "vertex " << vertex;
    EXPECT_TRUE(graph.checkInvariants());
}

// Repeats in a list add no neighbours of their own: {3, 1, 2, 1} joins three distinct vertices,
// and {1, 1, 1} joins none. The test library needs case names that are unique and free of spaces,
// since they become part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Forms, MultiHypergraphAddTest,
    ::testing::Values(
        AddCase{"single", 0, {1}, "", {{}, {}, {}}}, AddCase{"pairVector", 0, {2, 1}, "", {{2}, {1}, {}}},
        AddCase{"selfPairVector", 1, {1, 1}, "", {{1}, {}, {}}},
        AddCase{"selfPairEdge", 4, {1, 1}, "", {{1}, {}, {}}},
        AddCase{"tripleSelf", 0, {1, 1, 1}, "", {{}, {}, {}}},
        AddCase{"repeats", 1, {3, 1, 2, 1}, "", {{2, 3}, {1, 3}, {1, 2}}},
        AddCase{"collection", 2, {3, 1, 2, 1}, "", {{2, 3}, {1, 3}, {1, 2}}},
        AddCase{"constEdge", 3, {1, 3, 3}, "", {{3}, {}, {1}}},
        AddCase{"movedEdge", 4, {2, 3, 2}, "", {{}, {3}, {2}}},
        AddCase{"emptyConstVector", 0, {}, ADD_VECTOR, {}},
        AddCase{"emptyMovedVector", 1, {}, ADD_VECTOR, {}}, AddCase{"emptyCollection", 2, {}, ADD_VECTOR, {}},
        AddCase{"emptyConstEdge", 3, {}, ADD_EDGE, {}}, AddCase{"emptyMovedEdge", 4, {}, ADD_MOVED_EDGE, {}},
        AddCase{"removedInList", 1, {1, 4, 2}, ADD_VECTOR, {}}, AddCase{"zeroInList", 0, {0}, ADD_VECTOR, {}},
        AddCase{"removedInEdge", 3, {4, 1, 2}, ADD_EDGE, {}},
        AddCase{"removedInMovedEdge", 4, {2, 2, 4}, ADD_MOVED_EDGE, {}},
        AddCase{"removedPairVector", 1, {1, 4}, ADD_PAIR, {}},
        AddCase{"zeroPairEdge", 3, {0, 1}, ADD_PAIR, {}},
        AddCase{"removedPairMovedEdge", 4, {4, 4}, ADD_PAIR, {}}),
    [](const ::testing::TestParamInfo<AddCase> &info) { return std::string(info.param.name); });

TEST(MultiHypergraphTest, PairFormAndRepeatedLists) {
    MultiHypergraph graph(3);
    // Zero is never a vertex and 4 lies past the last one; the bad id is tried in both argument
    // positions.
    expectThrowsWith<std::logic_error>([&] { graph.addEdge(1, 0); }, ADD_PAIR);
    expectThrowsWith<std::logic_error>([&] { graph.addEdge(4, 1); }, ADD_PAIR);
    EXPECT_EQ(1u, graph.addEdge(3, 1));
    EXPECT_EQ(2u, graph.addEdge(3, 1));
    // The pair keeps its argument order, so this is [3, 1] and not sorted.
    EXPECT_EQ((std::vector<vertex_t>{3, 1}), graph.hyperedge(2).elements());
    EXPECT_EQ(3u, graph.addEdge(2, 2));
    EXPECT_EQ((std::vector<vertex_t>{2}), values(graph.neighbors(2)));
    EXPECT_EQ((std::vector<vertex_t>{3}), values(graph.neighbors(1)));
    graph.removeEdge(1);
    EXPECT_EQ((std::vector<vertex_t>{3}), values(graph.neighbors(1))) << "the parallel edge still joins them";
    // With the second parallel edge gone, nothing joins 1 and 3 any longer.
    graph.removeEdge(2);
    EXPECT_EQ(0u, graph.neighborCount(1));
    EXPECT_EQ(4u, graph.addEdge(1, 3)) << "edge ids are never reused";
}

// Each case runs on lists that were never read (built on demand afterwards) and on lists read
// before the removal (kept up to date through it).
TEST(MultiHypergraphTest, RemovalKeepsExactlyTheSharedNeighbours) {
    for (bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read before removal" : "built after removal");
        // The call is made for its effect on the neighbour lists, and its result is dropped.
        auto touch = [readFirst](const MultiHypergraph &g) {
            if (readFirst)
                g.isolatedVertexCount();
        };
        MultiHypergraph graph(3);
        graph.addEdge(std::vector<vertex_t>{1, 2});
        graph.addEdge(std::vector<vertex_t>{2});
        touch(graph);
        // Edge 1 shrinks from [1, 2] to [1] and stays, while edge 2 loses its only entry and is
        // removed. Vertex 1 then has no neighbour and counts as isolated, like vertex 3.
        graph.removeVertex(2);
        ASSERT_EQ(1u, graph.edgeCount());
        EXPECT_EQ(1u, graph.hyperedgeAtPosition(0).id());
        EXPECT_EQ((std::vector<vertex_t>{1}), graph.hyperedgeAtPosition(0).elements());
        EXPECT_EQ(0u, graph.neighborCount(1));
        EXPECT_EQ((std::vector<vertex_t>{1, 3}), values(graph.isolatedVertices()));
        EXPECT_TRUE(graph.checkInvariants());

        MultiHypergraph other(3);
        other.addEdge(std::vector<vertex_t>{1, 2, 3});
        other.addEdge(std::vector<vertex_t>{2, 3});
        touch(other);
        // Vertices 2 and 3 were joined twice, so one shared edge remains for them, whereas vertex
        // 1 loses both neighbours.
        other.removeEdge(1);
        EXPECT_EQ((std::vector<vertex_t>{3}), values(other.neighbors(2)));
        EXPECT_EQ((std::vector<vertex_t>{2}), values(other.neighbors(3)));
        EXPECT_EQ(0u, other.neighborCount(1));
        // A repeated removal and an id that was never assigned are both ignored.
        other.removeEdge(1);
        other.removeEdge(42);
        EXPECT_EQ(1u, other.edgeCount());
        // Edge 2 shrinks to [2], and the lookup by list has to find it under its new content.
        other.removeVertex(3);
        EXPECT_EQ(0u, other.neighborCount(2));
        EXPECT_EQ((std::vector<quarn::id_t>{2}), values(other.associatedEdgeIds(std::vector<vertex_t>{2})));
        EXPECT_TRUE(other.checkInvariants());

        // A self-neighbour stays one while any hyperedge holds it.
        MultiHypergraph loops(2);
        loops.addEdge(1, 1);
        loops.addEdge(std::vector<vertex_t>{1, 2, 2});
        touch(loops);
        // The loop itself is gone, but [1, 2, 2] still holds vertex 1, so 1 stays among its own
        // neighbours until that edge is removed as well.
        loops.removeEdge(1);
        EXPECT_EQ((std::vector<vertex_t>{1, 2}), values(loops.neighbors(1)));
        loops.removeEdge(2);
        EXPECT_EQ(0u, loops.neighborCount(1));
        EXPECT_TRUE(loops.checkInvariants());
    }
}

TEST(MultiHypergraphTest, CopiesAreIndependent) {
    MultiHypergraph graph(3);
    graph.addEdge(std::vector<vertex_t>{1, 2, 3});
    graph.addEdge(std::vector<vertex_t>{2, 3});
    MultiHypergraph copy(graph);
    std::unique_ptr<MultiHypergraph> clone(graph.clone());
    // Shortens both edges of the source, including edge 1 to [1, 3], so a copy that shared lists
    // with it would show the change.
    graph.removeVertex(2);
    graph.addEdge(1, 3);
    for (const MultiHypergraph *other : {&copy, clone.get()}) {
        EXPECT_EQ((std::vector<vertex_t>{1, 2, 3}), values(other->vertices()));
        ASSERT_EQ(2u, other->edgeCount());
        EXPECT_EQ((std::vector<vertex_t>{1, 2, 3}), other->hyperedge(1).elements());
        EXPECT_EQ((std::vector<vertex_t>{2, 3}), other->hyperedge(2).elements());
        EXPECT_EQ((std::vector<vertex_t>{1, 3}), values(other->neighbors(2)));
        EXPECT_TRUE(other->checkInvariants());
    }
    EXPECT_EQ((std::vector<vertex_t>{1, 3}), graph.hyperedge(1).elements());

    MultiHypergraph target;
    // Repeats the check in the other direction: here the target of an assignment is changed and
    // its source must stay as it was.
    target = copy;
    target.addEdge(1, 2);
    target.removeVertex(3);
    EXPECT_EQ(2u, copy.edgeCount());
    EXPECT_EQ((std::vector<vertex_t>{2, 3}), copy.hyperedge(2).elements());
    // Vertex 3 was removed from the target, yet the next id is 4, because the id counter is copied
    // along with the content.
    EXPECT_EQ(4u, target.addVertex());
    EXPECT_TRUE(copy.checkInvariants());
    EXPECT_TRUE(target.checkInvariants());
}

TEST(MultiHypergraphTest, AssignmentKeepsIdsAndGaps) {
    MultiHypergraph source(3);
    source.addEdge(std::vector<vertex_t>{1, 2, 3}); // 1
    source.addEdge(3, 1);                           // 2
    source.addEdge(std::vector<vertex_t>{2});       // 3
    source.addEdge(2, 2);                           // 4
    source.removeVertex(2);                         // drops 3 and 4, edge 1 becomes [1, 3]

    MultiHypergraph target(5);
    target.addEdge(std::vector<vertex_t>{4, 5, 4});
    // Going through the interface selects the assignment that rebuilds the graph from public
    // queries, and not the plain copy.
    const quarn::IMultiHypergraph &view = source;
    // The target's five vertices and its edge must vanish completely before the content of the
    // source is taken over.
    target = view;
    EXPECT_EQ((std::vector<vertex_t>{1, 3}), values(target.vertices()));
    EXPECT_FALSE(target.isVertex(2));
    EXPECT_EQ(2u, target.vertexCount());
    EXPECT_EQ(stored(source), stored(target));
    EXPECT_EQ((std::vector<vertex_t>{3}), values(target.neighbors(1)));
    EXPECT_EQ(4u, target.addVertex());
    // The source had used edge ids up to 4 itself, but the highest one still present is 2, so the
    // target goes on with 3.
    EXPECT_EQ(3u, target.addEdge(std::vector<vertex_t>{4})) << "continues after the last copied id";
    EXPECT_TRUE(target.checkInvariants());

    // The constructor from the interface must give the same result as the assignment,
    // neighbourhoods included.
    MultiHypergraph built(view);
    EXPECT_EQ(stored(source), stored(built));
    EXPECT_EQ(values(source.vertices()), values(built.vertices()));
    for (vertex_t vertex : {1u, 3u})
        EXPECT_EQ(values(source.neighbors(vertex)), values(built.neighbors(vertex)));
    EXPECT_TRUE(built.checkInvariants());
}

TEST(MultiHypergraphTest, SelfAssignmentChangesNothing) {
    MultiHypergraph graph(3);
    graph.addEdge(std::vector<vertex_t>{3, 1, 2});
    graph.addEdge(2, 2);
    graph.removeVertex(1);
    auto before = stored(graph);
    // The view is taken before the assignments because it looks at the graph's own edge list and
    // would reveal a list that was swapped for a new one.
    ConstCollection<Hyperedge> view = graph.hyperedges();
    graph = static_cast<const quarn::IMultiHypergraph &>(graph);
    // Assignment through the mutable interface is a separate entry point, so it needs its own
    // check for self-assignment, as does the copy assignment below.
    static_cast<quarn::IMutableMultiHypergraph &>(graph) =
        static_cast<const quarn::IMultiHypergraph &>(graph);
    const MultiHypergraph &same = graph;
    graph = same;
    EXPECT_EQ(before, stored(graph));
    EXPECT_EQ(2u, values(view).size()) << "the list was not replaced";
    // Vertex 2 is still its own neighbour through [2, 2], so the self flag survived along with the
    // shortened edge [3, 2].
    EXPECT_EQ((std::vector<vertex_t>{2, 3}), values(graph.neighbors(2)));
    EXPECT_EQ(4u, graph.addVertex());
}

TEST(MultiHypergraphTest, QueriesByListIdAndPosition) {
    MultiHypergraph graph(5);
    graph.addEdge(2, 1);                           // 1
    graph.addEdge(std::vector<vertex_t>{3, 1, 2}); // 2
    graph.addEdge(std::vector<vertex_t>{3, 1, 2}); // 3
    graph.addEdge(std::vector<vertex_t>{4});       // 4
    graph.addEdge(std::vector<vertex_t>{4, 5});    // 5
    // Edge lookup respects the order of the list, so (2, 1) is found and (1, 2) is not. Being
    // neighbours is symmetric and holds both ways.
    EXPECT_TRUE(graph.isEdge(2, 1));
    EXPECT_FALSE(graph.isEdge(1, 2));
    EXPECT_EQ(0u, graph.associatedEdgeIds(1, 2).size());
    EXPECT_TRUE(graph.isNeighbor(1, 2));
    EXPECT_TRUE(graph.isNeighbor(2, 1));
    EXPECT_EQ((std::vector<quarn::id_t>{2, 3}),
              values(graph.associatedEdgeIds(std::vector<vertex_t>{3, 1, 2})));
    EXPECT_EQ(0u, graph.associatedEdgeIds(std::vector<vertex_t>{1, 2, 3}).size());
    std::vector<vertex_t> list{3, 1, 2};
    // A mutable collection has to be put together from wrapped iterators; it must find the same
    // edges as the vector does.
    quarn::Collection<vertex_t> mutableList(
        quarn::IteratorWrapper<std::vector<vertex_t>::iterator, vertex_t>(list.begin()),
        quarn::IteratorWrapper<std::vector<vertex_t>::iterator, vertex_t>(list.end()));
    EXPECT_EQ((std::vector<quarn::id_t>{2, 3}), values(graph.associatedEdgeIds(mutableList)));
    // An empty list belongs to no edge, and asking for it gives false and no exception, unlike
    // adding one.
    EXPECT_FALSE(graph.isEdge(std::vector<vertex_t>{}));
    EXPECT_TRUE(graph.isEdge(std::vector<vertex_t>{4}));

    // Counts among the edges that contain vertex 4, which are 4 and 5, so position 1 is edge 5.
    // The reference leads to the stored edge itself, as the address comparison shows.
    const Hyperedge &fourFive = graph.hyperedgeAtPosition(1, 4);
    EXPECT_EQ(5u, fourFive.id());
    EXPECT_EQ(&graph.hyperedge(5), &fourFive);
    EXPECT_EQ(2u, graph.edgeCount(4));
    // Vertex 0 yields 0 at position 0, whereas a live vertex asked for a position past its
    // neighbours throws, as checked below.
    EXPECT_EQ(0u, graph.neighborAtPosition(0, 0));
    // Neighbours are in ascending order, so the first one of vertex 1 is 2, although edge 2 lists
    // 3 first.
    EXPECT_EQ(2u, graph.neighborAtPosition(1, 0));
    EXPECT_EQ(1u, graph.neighborAtPosition(2, 0));

    using E = std::out_of_range;
    using L = std::logic_error;
    // Five vertices fill positions 0 to 4.
    expectThrowsWith<E>([&] { graph.vertexAtPosition(5); },
                        "quarn::vertex_t quarn::MultiHypergraph::vertexAtPosition(quarn::index_t) const");
    // All five vertices lie in an edge of two or more entries, so there is no isolated vertex even
    // at position 0.
    expectThrowsWith<E>(
        [&] { graph.isolatedVertexAtPosition(0); },
        "quarn::vertex_t quarn::MultiHypergraph::isolatedVertexAtPosition(quarn::index_t) const");
    expectThrowsWith<E>(
        [&] { graph.neighborAtPosition(1, 2); },
        "quarn::vertex_t quarn::MultiHypergraph::neighborAtPosition(quarn::vertex_t, quarn::index_t) const");
    expectThrowsWith<E>([&] { graph.edgeCount(6); },
                        "std::size_t quarn::MultiHypergraph::edgeCount(quarn::vertex_t) const");
    expectThrowsWith<E>(
        [&] { graph.hyperedgeAtPosition(5); },
        "const quarn::Hyperedge & quarn::MultiHypergraph::hyperedgeAtPosition(quarn::index_t) const");
    expectThrowsWith<E>(
        [&] { graph.hyperedgeAtPosition(2, 4); },
        "const quarn::Hyperedge & quarn::MultiHypergraph::hyperedgeAtPosition(quarn::index_t, "
        "quarn::vertex_t) const");
    // An unknown vertex is reported by the function that lists its edges, even when it was asked
    // for by position. Only a bad position at a live vertex is reported by the positional query
    // itself.
    const std::string vertexEdges =
        "quarn::ConstCollection<quarn::Hyperedge> quarn::MultiHypergraph::hyperedges(quarn::vertex_t) const";
    expectThrowsWith<L>([&] { graph.hyperedgeAtPosition(0, 6); }, vertexEdges);
    expectThrowsWith<L>([&] { graph.hyperedges(0); }, vertexEdges);
    // This vector must still be empty at the end of the test: the refused copy may not write to
    // it.
    std::vector<Hyperedge> target;
    expectThrowsWith<L>([&] { graph.copyHyperedgesTo(target, 6); },
                        "void quarn::MultiHypergraph::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, "
                        "quarn::vertex_t) const");
    std::vector<vertex_t> neighbours{9};
    expectThrowsWith<L>([&] { graph.copyNeighborsTo(neighbours, 0); },
                        "void quarn::MultiHypergraph::copyNeighborsTo(std::vector<quarn::vertex_t> &, "
                        "quarn::vertex_t) const");
    expectThrowsWith<L>(
        [&] { graph.neighbors(6); },
        "quarn::ConstCollection<quarn::vertex_t> quarn::MultiHypergraph::neighbors(quarn::vertex_t) const");
    // The copy appends, so the 9 stays in front. That also shows that the refused call before it
    // added nothing.
    graph.copyNeighborsTo(neighbours, 1);
    EXPECT_EQ((std::vector<vertex_t>{9, 2, 3}), neighbours);
    graph.removeEdge(3);
    expectThrowsWith<L>([&] { graph.hyperedge(3); },
                        "const quarn::Hyperedge & quarn::MultiHypergraph::hyperedge(quarn::id_t) const");
    // The cast selects the lookup by edge id, which answers false for a removed edge where
    // fetching that edge throws.
    EXPECT_FALSE(graph.isEdge(quarn::id_t(3)));
    EXPECT_TRUE(target.empty());
}

TEST(MultiHypergraphTest, IsolationNotionsAndConnectivity) {
    MultiHypergraph graph;
    // A graph without vertices counts as not connected.
    EXPECT_FALSE(graph.isConnected());
    graph.addVertices(4);
    // Vertices 1 to 4 cover the combinations: 1 has a longer edge but no neighbour, 2 has a
    // single-entry edge, 3 is its own neighbour, and 4 has no edge at all.
    graph.addEdge(std::vector<vertex_t>{1, 1, 1});
    graph.addEdge(std::vector<vertex_t>{2});
    graph.addEdge(3, 3);
    EXPECT_EQ(3u, graph.isolatedVertexCount()) << "1, 2 and 4 have no neighbour";
    EXPECT_EQ((std::vector<vertex_t>{2, 4}), values(graph.isolatedVertices()));
    EXPECT_EQ(4u, graph.isolatedVertexAtPosition(1));
    EXPECT_TRUE(graph.isNeighbor(1, 1)) << "a hyperedge contains it";
    EXPECT_FALSE(graph.isNeighbor(4, 4));
    EXPECT_FALSE(graph.isNeighbor(1, 9));
    // A vertex reaches itself as long as it exists, so the same question about 9 is false.
    EXPECT_TRUE(graph.isConnected(1, 1));
    EXPECT_FALSE(graph.isConnected(9, 9));

    MultiHypergraph path(3);
    EXPECT_FALSE(path.isConnected());
    path.addEdge(1, 2);
    // Vertex 3 has no edge yet, and a single unreachable vertex is enough to make the whole graph
    // disconnected.
    EXPECT_FALSE(path.isConnected());
    EXPECT_FALSE(path.isConnected(1, 3));
    path.addEdge(std::vector<vertex_t>{3, 2});
    EXPECT_TRUE(path.isConnected(1, 3));
    EXPECT_TRUE(path.isConnected());
    // Once vertex 3 is removed too, it no longer counts, and the remaining edge between 1 and 2
    // connects everything that is left.
    path.removeEdge(2);
    path.removeVertex(3);
    EXPECT_TRUE(path.isConnected());
    path.removeVertex(1);
    path.removeVertex(2);
    EXPECT_FALSE(path.isConnected());
}

TEST(MultiHypergraphTest, ViewsShareTheHyperedgeList) {
    MultiHypergraph graph(3);
    graph.addEdge(std::vector<vertex_t>{1, 2});
    graph.addEdge(std::vector<vertex_t>{2, 3});
    // The view stores positions and reads the graph's list when it is used. Position 0 was edge 1
    // when the view was made and is edge 2 after the removal.
    quarn::FilteredHyperedgeCollection view = graph.hyperedgesAtPositions({0});
    graph.removeEdge(1);
    EXPECT_EQ(2u, (*view.begin()).id());
    EXPECT_EQ(0u, graph.hyperedgesAtPositions({}).size());
}

// A vertex in many hyperedges: its neighbourhood is folded in several times while hyperedges
// come and go; the counts must survive every fold.
TEST(MultiHypergraphTest, HighDegreeVertexKeepsExactCounts) {
    // The edges are {1, 2, 3}, {1, 3, 4} up to {1, 399, 400}, so neighbouring triangles overlap
    // and most neighbours of vertex 1 are counted twice.
    const vertex_t n = 400;
    MultiHypergraph graph(n);
    for (vertex_t i = 2; i + 1 <= n; ++i)
        graph.addEdge(std::vector<vertex_t>{1, i, i + 1});
    EXPECT_EQ(n - 1, graph.neighborCount(1));
    // The edge starting at i has id i - 1, so the odd ids remove the triangles with even i. What
    // remains is {1, 3, 4}, {1, 5, 6} up to {1, 399, 400}, and vertex 2 drops out.
    for (quarn::id_t id = 1; id <= n - 2; id += 2)
        graph.removeEdge(id);
    EXPECT_EQ(n - 2, graph.neighborCount(1)) << "the remaining triangles cover 3..n";
    // Taking out the odd vertices shortens these triangles to {1, 4}, {1, 6} and so on up to {1,
    // 400}.
    for (vertex_t i = 3; i <= n; i += 2)
        graph.removeVertex(i);
    EXPECT_TRUE(graph.checkInvariants());
    std::vector<vertex_t> expected;
    // Vertex 2 is even but lies in no edge any more, so the edge count filters it out and the
    // expected list begins with 4.
    for (vertex_t i = 2; i <= n; i += 2)
        if (graph.edgeCount(i) > 0)
            expected.push_back(i);
    EXPECT_EQ(expected, values(graph.neighbors(1)));
}

namespace {

// Lists its hyperedges in reverse, so that a copy of it holds ids in descending order.
class ReversedHypergraph : public MultiHypergraph {
public:
    using MultiHypergraph::MultiHypergraph;
    // Reverses a copy of the list, so the graph itself still stores its edges in ascending order
    // and only readers of this query see them turned round.
    ConstCollection<Hyperedge> hyperedges() const override {
        quarn::VectorAdapter<Hyperedge> adapter;
        ConstCollection<Hyperedge> forward = MultiHypergraph::hyperedges();
        adapter.values().assign(forward.begin(), forward.end());
        std::reverse(adapter.values().begin(), adapter.values().end());
        return ConstCollection<Hyperedge>::getInstance(adapter);
    }
};

} // namespace

TEST(MultiHypergraphTest, LookupsWithIdsOutOfOrder) {
    ReversedHypergraph source(4);
    source.addEdge(std::vector<vertex_t>{1, 2, 3}); // 1
    source.addEdge(std::vector<vertex_t>{3, 4});    // 2
    source.addEdge(std::vector<vertex_t>{1, 2, 3}); // 3
    MultiHypergraph graph;
    // The assignment reads the edges through the overridden query and so receives them as 3, 2, 1.
    // Lookups must not rely on ascending ids after this.
    graph = static_cast<const quarn::IMultiHypergraph &>(source);
    EXPECT_EQ((std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{
                  {3, {1, 2, 3}}, {2, {3, 4}}, {1, {1, 2, 3}}}),
              stored(graph));
    EXPECT_EQ((std::vector<vertex_t>{1, 2, 4}), values(graph.neighbors(3)));
    // Matching ids come back in storage order and not sorted.
    EXPECT_EQ((std::vector<quarn::id_t>{3, 1}),
              values(graph.associatedEdgeIds(std::vector<vertex_t>{1, 2, 3})));
    EXPECT_EQ(2u, graph.hyperedge(2).id());
    // Vertex 1 lies in edges 3 and 1, stored in that order, so position 1 gives edge 1.
    EXPECT_EQ(1u, graph.hyperedgeAtPosition(1, 1).id());
    EXPECT_EQ(4u, graph.addEdge(std::vector<vertex_t>{4})) << "continues after the highest id, not the last";
    // The edge removed sits in the middle of the unsorted list. The others must keep their order,
    // with the new edge 4 at the end.
    graph.removeEdge(2);
    EXPECT_EQ((std::vector<std::pair<quarn::id_t, std::vector<vertex_t>>>{
                  {3, {1, 2, 3}}, {1, {1, 2, 3}}, {4, {4}}}),
              stored(graph));
    // Edge 2 alone joined 3 with 4, so 4 is no longer a neighbour.
    EXPECT_EQ((std::vector<vertex_t>{1, 2}), values(graph.neighbors(3)));
    EXPECT_TRUE(graph.checkInvariants());
}
