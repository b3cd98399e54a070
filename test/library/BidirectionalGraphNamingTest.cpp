/*
 * Checks the two-way name tables for vertices and edges. A vertex name is bound to the number
 * returned by a creation callback, which runs when the name is new; edge names are set directly.
 * The tests look up both directions after successes and failures, since the two directions have to
 * agree.
 */
#include "BidirectionalGraphNaming.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using quarn::BidirectionalGraphNaming;
using quarn::vertex_t;

TEST(BidirectionalGraphNamingTest, InsertCreatesOncePerName) {
    BidirectionalGraphNaming<std::string, std::string> naming;
    vertex_t next = 1;
    int calls = 0;
    auto create = [&] {
        ++calls;
        return next++;
    };
    EXPECT_EQ(std::make_pair(vertex_t(1), true), naming.insertVertex("x", create));
    EXPECT_EQ(std::make_pair(vertex_t(2), true), naming.insertVertex("y", create));
    EXPECT_EQ(std::make_pair(vertex_t(1), false), naming.insertVertex("x", create));
    // An empty std::function throws when called, so this passes only if a known name skips the
    // callback.
    EXPECT_EQ(std::make_pair(vertex_t(1), false), naming.insertVertex("x", std::function<vertex_t()>()));
    EXPECT_EQ(2, calls);
    EXPECT_EQ("y", naming.vertexName(2));
    EXPECT_EQ(2u, naming.vertex("y"));
    EXPECT_EQ(2u, naming.vertexNameCount());
}

TEST(BidirectionalGraphNamingTest, FailedCreationRecordsNoName) {
    BidirectionalGraphNaming<vertex_t, vertex_t> naming;
    EXPECT_THROW(naming.insertVertex(7, std::function<vertex_t()>()), std::bad_function_call);
    EXPECT_FALSE(naming.isVertexName(7));
    EXPECT_THROW(naming.insertVertex(7, []() -> vertex_t { throw std::runtime_error("full"); }),
                 std::runtime_error);
    EXPECT_FALSE(naming.isVertexName(7));
    // An entry made before the callback ran would hold the default value 0, so neither name 7 nor
    // vertex 0 may show up after the two failures.
    EXPECT_FALSE(naming.isNamedVertex(0));
    EXPECT_EQ(std::make_pair(vertex_t(4), true), naming.insertVertex(7, [] { return vertex_t(4); }));
    EXPECT_EQ(7u, naming.vertexName(4));
    // The text comes from at() of libstdc++'s unordered_map, so the check is tied to that library.
    expectThrowsWith<std::out_of_range>([&] { naming.vertexName(5); }, "_Map_base::at");
    expectThrowsWith<std::out_of_range>([&] { naming.vertex(8); }, "_Map_base::at");
    EXPECT_EQ(1u, naming.vertexNameCount());
}

TEST(BidirectionalGraphNamingTest, EdgeNamesStayOneToOne) {
    BidirectionalGraphNaming<std::string, std::string> naming;
    naming.setEdgeName(1, "a");
    expectThrowsWith<std::logic_error>(
        [&] { naming.setEdgeName(2, "a"); },
        "void quarn::BidirectionalGraphNaming::setEdgeName(quarn::id_t, const EdgeNameType &)");
    EXPECT_FALSE(naming.isNamedEdge(2));
    // Renaming edge 1 must also drop its old name from the reverse direction; otherwise edge 2
    // could not take "a" below.
    naming.setEdgeName(1, "b");
    EXPECT_FALSE(naming.isEdgeName("a"));
    EXPECT_EQ("b", naming.edgeName(1));
    naming.setEdgeName(2, "a");
    EXPECT_EQ(2u, naming.edge("a"));
    EXPECT_EQ(1u, naming.edge("b"));
    EXPECT_EQ(2u, naming.edgeNameCount());
    expectThrowsWith<std::out_of_range>([&] { naming.edge("c"); }, "_Map_base::at");
    expectThrowsWith<std::out_of_range>([&] { naming.edgeName(3); }, "_Map_base::at");
    EXPECT_FALSE(naming.isEdgeName("c"));
}
