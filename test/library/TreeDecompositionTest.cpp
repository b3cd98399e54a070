/*
 * Builds small tree decompositions and checks the vertex sets, node kinds, bags, error reports and
 * copies that the library derives from them. The fixture rebuilds one six-node tree for each of
 * its tests, so a test may change the tree without affecting the next. For the forgotten,
 * introduced and remembered sets, a table of node and child pairs goes through one helper that
 * compares the collection, count, copy, position and membership forms with each other before the
 * result meets the expected list. The factory test works on a process-wide singleton instead, and
 * leaves a template of its own installed there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Label.hpp"
#include "ThrowsWith.hpp"
#include "TreeDecomposition.hpp"
#include "TreeDecompositionFactory.hpp"

using quarn::TreeDecomposition;
using quarn::vertex_t;
using Vertices = std::vector<vertex_t>;

namespace {

// Copies the collection through its iterators, so that a comparison with a literal vector checks
// the order and duplicates as well as the members.
template <typename T> std::vector<T> toVector(const quarn::ConstCollection<T> &collection) {
    return std::vector<T>(collection.begin(), collection.end());
}

// Node (bag): 1 [2,4] with children 2, 3, 6; 2 [1,2] with child 4;
// 3 [2,3] with child 5; leaves 4 [1,5], 5 [2,3] and 6 [].
class TreeDecompositionTest : public ::testing::Test {
protected:
    // Node ids are handed out in call order from 1, so the order of these calls fixes the shape:
    // the third addChild puts node 4 under 2, the fourth puts 5 under 3, and the last puts 6 under
    // the root. Swapping two calls would give the bags below to other nodes.
    void SetUp() override {
        td.insertRoot();
        td.addChild(1);
        td.addChild(1);
        td.addChild(2);
        td.addChild(3);
        td.addChild(1);
        // Entry n - 1 belongs to node n, for example bags[3] = {1, 5} to node 4. Nodes 3 and 5
        // share a bag on purpose, and node 6 has an empty one, to give the set tests a step
        // without change and a leaf without content.
        const std::vector<Vertices> bags = {{2, 4}, {1, 2}, {2, 3}, {1, 5}, {2, 3}, {}};
        for (vertex_t n = 1; n <= 6; ++n)
            td.setBagContent(n, bags[n - 1]);
    }

    // GoogleTest constructs a new fixture object for each test, so this tree starts empty every
    // time SetUp runs.
    TreeDecomposition td;
};

// Selects the family of methods that vertexSet calls. The numeric value appears in the failure
// trace of the table test, where 0 is FORGOTTEN, 1 is INTRODUCED and 2 is REMEMBERED.
enum class Set { FORGOTTEN, INTRODUCED, REMEMBERED };

// Every form of one vertex set must agree; returns the collection form.
Vertices vertexSet(const quarn::ITreeDecomposition &td, Set set, vertex_t node, vertex_t child) {
    using CD = const quarn::ITreeDecomposition &;
    // The switch binds these five callables to one family of methods, so that the checks after it
    // are written once for the three sets. A child of 0 selects the overload without a child
    // argument, which works as a marker because node ids start at 1.
    std::function<quarn::ConstCollection<vertex_t>()> all;
    std::function<std::size_t()> count;
    std::function<void(Vertices &)> copy;
    std::function<vertex_t(std::size_t)> at;
    std::function<bool(vertex_t)> contains;
    // CD is a reference type, so d is another name for td and not a copy. The lambdas capture d,
    // node and child by reference and are used only inside this function, while these are still
    // alive.
    CD d = td;
    switch (set) {
    case Set::FORGOTTEN:
        all = [&] { return child ? d.forgottenVertices(node, child) : d.forgottenVertices(node); };
        count = [&] { return child ? d.forgottenVertexCount(node, child) : d.forgottenVertexCount(node); };
        copy = [&](Vertices &out) {
            child ? d.copyForgottenVerticesTo(out, node, child) : d.copyForgottenVerticesTo(out, node);
        };
        // The position goes between node and child in the argument list. Since node ids and
        // positions are both plain integers here, a swapped pair might compile and ask about
        // another node.
        at = [&](std::size_t i) {
            return child ? d.forgottenVertex(node, i, child) : d.forgottenVertex(node, i);
        };
        contains = [&](vertex_t v) {
            return child ? d.isForgottenVertex(node, v, child) : d.isForgottenVertex(node, v);
        };
        break;
    case Set::INTRODUCED:
        all = [&] { return child ? d.introducedVertices(node, child) : d.introducedVertices(node); };
        count = [&] { return child ? d.introducedVertexCount(node, child) : d.introducedVertexCount(node); };
        copy = [&](Vertices &out) {
            child ? d.copyIntroducedVerticesTo(out, node, child) : d.copyIntroducedVerticesTo(out, node);
        };
        at = [&](std::size_t i) {
            return child ? d.introducedVertex(node, i, child) : d.introducedVertex(node, i);
        };
        contains = [&](vertex_t v) {
            return child ? d.isIntroducedVertex(node, v, child) : d.isIntroducedVertex(node, v);
        };
        break;
    case Set::REMEMBERED:
        all = [&] { return child ? d.rememberedVertices(node, child) : d.rememberedVertices(node); };
        count = [&] { return child ? d.rememberedVertexCount(node, child) : d.rememberedVertexCount(node); };
        copy = [&](Vertices &out) {
            child ? d.copyRememberedVerticesTo(out, node, child) : d.copyRememberedVerticesTo(out, node);
        };
        at = [&](std::size_t i) {
            return child ? d.rememberedVertex(node, i, child) : d.rememberedVertex(node, i);
        };
        contains = [&](vertex_t v) {
            return child ? d.isRememberedVertex(node, v, child) : d.isRememberedVertex(node, v);
        };
        break;
    }
    // The collection form becomes the reference for the other four. It is checked against the
    // expected list only by the caller, so a failure in here means that two forms disagree, not
    // that the set itself is wrong.
    Vertices result = toVector(all());
    EXPECT_EQ(count(), result.size());
    // The 99 placed in the target beforehand must survive, which shows that the copy form appends
    // and does not clear. For a result of {1, 3} the target has to end as {99, 1, 3}.
    Vertices copied{99};
    copy(copied);
    Vertices expectedCopy{99};
    expectedCopy.insert(expectedCopy.end(), result.begin(), result.end());
    EXPECT_EQ(copied, expectedCopy);
    for (std::size_t i = 0; i < result.size(); ++i)
        EXPECT_EQ(at(i), result[i]);
    // The first position past the end must throw. For an empty set this is position 0, so the loop
    // above does not run and this line is the only check of the position form.
    EXPECT_THROW(at(result.size()), std::out_of_range);
    // The range covers the bag vertices 1 to 5 and also 0 and 6, which are in no bag. Membership
    // has to answer false for those two and not throw.
    for (vertex_t v = 0; v <= 6; ++v)
        EXPECT_EQ(contains(v), std::find(result.begin(), result.end(), v) != result.end()) << "vertex " << v;
    return result;
}

} // namespace

// With B the bag of the node and C the union of the child bags, or the bag of the one child named,
// forgotten is C without B, introduced is B without C, and remembered is what both hold. For node
// 1 against all children, B is {2, 4} and C is {1, 2, 3}, which gives {1, 3}, {4} and {2}.
TEST_F(TreeDecompositionTest, VertexSetsTable) {
    struct Case {
        Set set;
        vertex_t node;
        vertex_t child; // 0: against all children
        Vertices expected;
    };
    // The rows include the border cases. Child 6 has an empty bag, so node 1 introduces its whole
    // bag against it. Node 3 has the same bag as its child 5, so it only remembers. Leaf 4 has
    // nothing below it and introduces everything, while leaf 6 has three empty sets.
    const std::vector<Case> cases = {
        {Set::FORGOTTEN, 1, 0, {1, 3}}, {Set::INTRODUCED, 1, 0, {4}},    {Set::REMEMBERED, 1, 0, {2}},
        {Set::FORGOTTEN, 1, 2, {1}},    {Set::INTRODUCED, 1, 2, {4}},    {Set::REMEMBERED, 1, 2, {2}},
        {Set::FORGOTTEN, 1, 3, {3}},    {Set::INTRODUCED, 1, 3, {4}},    {Set::REMEMBERED, 1, 3, {2}},
        {Set::FORGOTTEN, 1, 6, {}},     {Set::INTRODUCED, 1, 6, {2, 4}}, {Set::REMEMBERED, 1, 6, {}},
        {Set::FORGOTTEN, 2, 0, {5}},    {Set::INTRODUCED, 2, 0, {2}},    {Set::REMEMBERED, 2, 0, {1}},
        {Set::FORGOTTEN, 2, 4, {5}},    {Set::INTRODUCED, 2, 4, {2}},    {Set::REMEMBERED, 2, 4, {1}},
        {Set::FORGOTTEN, 3, 0, {}},     {Set::INTRODUCED, 3, 0, {}},     {Set::REMEMBERED, 3, 0, {2, 3}},
        {Set::FORGOTTEN, 4, 0, {}},     {Set::INTRODUCED, 4, 0, {1, 5}}, {Set::REMEMBERED, 4, 0, {}},
        {Set::FORGOTTEN, 6, 0, {}},     {Set::INTRODUCED, 6, 0, {}},     {Set::REMEMBERED, 6, 0, {}},
    };
    for (const Case &c : cases) {
        // Many rows share the same helper, so the trace is what tells which row a failure inside
        // vertexSet came from.
        SCOPED_TRACE("set " + std::to_string(static_cast<int>(c.set)) + " node " + std::to_string(c.node) +
                     " child " + std::to_string(c.child));
        EXPECT_EQ(vertexSet(td, c.set, c.node, c.child), c.expected);
    }
}

// Checks the sets by counting, without a table: forgotten and remembered together make up what
// lies below, introduced and remembered together make up the bag. At node 1 this is 2 + 1 = 3 for
// the union {1, 2, 3} and 1 + 1 = 2 for the bag {2, 4}.
TEST_F(TreeDecompositionTest, SetSizesAddUpAtEveryNode) {
    for (vertex_t n : toVector(td.vertices())) {
        SCOPED_TRACE("node " + std::to_string(n));
        // Must be a new, empty container for each node, because the union is appended to it and
        // vertices of an earlier node would be counted again. Vertex 2 is in the bags of both node
        // 2 and node 3 but may enter the union of node 1 only once, or the sum would miss by one.
        quarn::vertex_container below;
        td.getChildrenVertexLabelSetUnion(n, below);
        EXPECT_EQ(td.forgottenVertexCount(n) + td.rememberedVertexCount(n), below.size());
        EXPECT_EQ(td.introducedVertexCount(n) + td.rememberedVertexCount(n), td.bagSize(n));
        // Against a single child the bag of that child takes the place of the union. For node 1
        // and child 2, one forgotten and one remembered vertex add up to the bag size 2.
        for (vertex_t c : toVector(td.children(n))) {
            EXPECT_EQ(td.forgottenVertexCount(n, c) + td.rememberedVertexCount(n, c), td.bagSize(c));
            EXPECT_EQ(td.introducedVertexCount(n, c) + td.rememberedVertexCount(n, c), td.bagSize(n));
        }
    }
}

// The kinds overlap: node 1 is a join, a forget and an introduce node at once. It is the only node
// with more than one child. The forget nodes are those with a forgotten vertex, {1, 3} at node 1
// and {5} at node 2, and the introduce nodes those with an introduced one. Nodes 3 and 6 are of no
// kind, since their sets of both sorts are empty.
TEST_F(TreeDecompositionTest, NodeKinds) {
    EXPECT_EQ(toVector(td.joinNodes()), (Vertices{1}));
    EXPECT_EQ(toVector(td.forgetNodes()), (Vertices{1, 2}));
    EXPECT_EQ(toVector(td.introduceNodes()), (Vertices{1, 2, 4, 5}));
    EXPECT_EQ(td.joinNodeCount(), 1u);
    EXPECT_EQ(td.forgetNodeCount(), 2u);
    EXPECT_EQ(td.introduceNodeCount(), 4u);
    // Positions count from 0 in the ascending lists above, so position 3 of {1, 2, 4, 5} is node
    // 5.
    EXPECT_EQ(td.joinNodeAtPosition(0), 1u);
    EXPECT_EQ(td.forgetNodeAtPosition(1), 2u);
    EXPECT_EQ(td.introduceNodeAtPosition(3), 5u);
    for (vertex_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE("node " + std::to_string(n));
        EXPECT_EQ(td.isJoinNode(n), n == 1);
        EXPECT_EQ(td.isForgetNode(n), n == 1 || n == 2);
        EXPECT_EQ(td.isIntroduceNode(n), n == 1 || n == 2 || n == 4 || n == 5);
    }
    // The 7 is there to show that existing content stays in front of the appended bag.
    quarn::vertex_container below{7};
    td.getChildrenVertexLabelSetUnion(3, below); // one child: appended as stored
    EXPECT_EQ(below, (Vertices{7, 2, 3}));

    // A single node is an introduce node (and a leaf and the root).
    TreeDecomposition single;
    single.insertRoot();
    single.setBagContent(1, Vertices{1, 2});
    EXPECT_TRUE(single.isIntroduceNode(1));
    EXPECT_FALSE(single.isForgetNode(1));
    EXPECT_FALSE(single.isJoinNode(1));
    EXPECT_EQ(toVector(single.introducedVertices(1)), (Vertices{1, 2}));
}

// Runs calls with a missing node, a wrong child or a position past the end, and hands the expected
// exception type and the signature of the reporting method to expectThrowsWith. The calls share td
// and out, so a call that changed either before failing would show in the checks at the end.
TEST_F(TreeDecompositionTest, RejectsBadArguments) {
    // Serves both as the target of the copy methods and as the source of new bags, and keeps its
    // one element through the test.
    Vertices out{9};
    // std::out_of_range derives from std::logic_error, so the flag is needed to name the narrower
    // type where it is expected.
    struct Case {
        std::function<void()> call;
        bool outOfRange; // else std::logic_error
        std::string text;
    };
    // Shared by the four cases where two nodes are given but the second is not a child of the
    // first. The same signature is reported whether the nodes are unrelated in that direction or
    // the first does not exist.
    const std::string forgotten =
        "quarn::ConstCollection<quarn::vertex_t> "
        "quarn::TreeDecomposition::forgottenVertices(quarn::vertex_t, quarn::vertex_t) const";
    // Node kind queries and positions past the end expect std::out_of_range, while a missing node
    // given to a set or bag method expects std::logic_error. The positions are the first invalid
    // ones: the tree has one join node, two forget nodes and four introduce nodes, hence 1, 2 and
    // 4.
    const std::vector<Case> cases = {
        {[&] { td.isJoinNode(0); }, true, "bool quarn::TreeDecomposition::isJoinNode(quarn::vertex_t) const"},
        {[&] { td.isForgetNode(9); }, true,
         "bool quarn::TreeDecomposition::isForgetNode(quarn::vertex_t) const"},
        {[&] { td.isIntroduceNode(9); }, true,
         "bool quarn::TreeDecomposition::isIntroduceNode(quarn::vertex_t) const"},
        {[&] { td.joinNodeAtPosition(1); }, true,
         "quarn::vertex_t quarn::TreeDecomposition::joinNodeAtPosition(quarn::index_t) const"},
        {[&] { td.forgetNodeAtPosition(2); }, true,
         "quarn::vertex_t quarn::TreeDecomposition::forgetNodeAtPosition(quarn::index_t) const"},
        {[&] { td.introduceNodeAtPosition(4); }, true,
         "quarn::vertex_t quarn::TreeDecomposition::introduceNodeAtPosition(quarn::index_t) const"},
        {[&] { td.forgottenVertices(1, 4); }, false, forgotten}, // grandchild
        {[&] { td.forgottenVertices(2, 1); }, false, forgotten}, // parent
        {[&] { td.forgottenVertices(1, 1); }, false, forgotten}, // itself
        {[&] { td.forgottenVertices(9, 1); }, false, forgotten}, // no node
        {[&] { td.forgottenVertices(9); }, false,
         "quarn::ConstCollection<quarn::vertex_t> "
         "quarn::TreeDecomposition::forgottenVertices(quarn::vertex_t) const"},
        {[&] { td.forgottenVertexCount(9); }, false,
         "std::size_t quarn::TreeDecomposition::forgottenVertexCount(quarn::vertex_t) const"},
        {[&] { td.introducedVertexCount(1, 4); }, false,
         "std::size_t quarn::TreeDecomposition::introducedVertexCount(quarn::vertex_t, quarn::vertex_t) "
         "const"},
        {[&] { td.rememberedVertices(0); }, false,
         "quarn::ConstCollection<quarn::vertex_t> "
         "quarn::TreeDecomposition::rememberedVertices(quarn::vertex_t) const"},
        {[&] { td.copyForgottenVerticesTo(out, 9); }, false,
         "std::vector<quarn::vertex_t> "
         "quarn::TreeDecomposition::copyForgottenVerticesTo(std::vector<quarn::vertex_t> "
         "&, quarn::vertex_t) const"},
        {[&] { td.copyIntroducedVerticesTo(out, 9); }, false,
         "std::vector<quarn::vertex_t> "
         "quarn::TreeDecomposition::copyIntroducedVerticesTo(std::vector<quarn::vertex_t> "
         "&, quarn::vertex_t) const"},
        {[&] { td.copyRememberedVerticesTo(out, 2, 5); }, false,
         "std::vector<quarn::vertex_t> "
         "quarn::TreeDecomposition::copyRememberedVerticesTo(std::vector<quarn::vertex_t> "
         "&, quarn::vertex_t, quarn::vertex_t) const"},
        // Position forms check the node through their collection first.
        {[&] { td.forgottenVertex(9, 0); }, false,
         "quarn::ConstCollection<quarn::vertex_t> "
         "quarn::TreeDecomposition::forgottenVertices(quarn::vertex_t) const"},
        {[&] { td.forgottenVertex(1, 2); }, true,
         "quarn::vertex_t quarn::TreeDecomposition::forgottenVertex(quarn::vertex_t, quarn::index_t) const"},
        {[&] { td.introducedVertex(1, 1, 2); }, true,
         "quarn::vertex_t quarn::TreeDecomposition::introducedVertex(quarn::vertex_t, quarn::index_t, "
         "quarn::vertex_t) "
         "const"},
        {[&] { td.rememberedVertex(3, 2); }, true,
         "quarn::vertex_t quarn::TreeDecomposition::rememberedVertex(quarn::vertex_t, quarn::index_t) const"},
        {[&] { td.isRememberedVertex(1, 2, 4); }, false,
         "quarn::ConstCollection<quarn::vertex_t> "
         "quarn::TreeDecomposition::rememberedVertices(quarn::vertex_t, "
         "quarn::vertex_t) const"},
        {[&] {
             quarn::vertex_container v;
             td.getChildrenVertexLabelSetUnion(9, v);
         },
         false,
         "void quarn::TreeDecomposition::getChildrenVertexLabelSetUnion(quarn::vertex_t, "
         "quarn::vertex_container &) "
         "const"},
        {[&] { td.bagSize(9); }, false,
         "std::size_t quarn::TreeDecomposition::bagSize(quarn::vertex_t) const"},
        {[&] { td.bagContentVector(0); }, false,
         "std::vector<quarn::vertex_t> quarn::TreeDecomposition::bagContentVector(quarn::vertex_t) const"},
        {[&] { td.bagContent(9); }, false,
         "quarn::ConstCollection<quarn::vertex_t> quarn::TreeDecomposition::bagContent(quarn::vertex_t) "
         "const"},
        {[&] { td.inducedHyperedges(9); }, false,
         "quarn::FilteredHyperedgeCollection quarn::TreeDecomposition::inducedHyperedges(quarn::vertex_t) "
         "const"},
        {[&] { td.setBagContent(9, Vertices{1}); }, false,
         "void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, std::vector<quarn::vertex_t> &&)"},
        {[&] { td.setBagContent(9, out); }, false,
         "void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, const std::vector<quarn::vertex_t> "
         "&)"},
        {[&] { td.setBagContent(9, quarn::ConstCollection<vertex_t>::getInstance(out)); }, false,
         "void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, "
         "quarn::IConstCollection<quarn::vertex_t> &&)"},
        {[&] {
             // A named constant can bind only to the overload taking a const reference. The case
             // before it passes a temporary and so reaches the rvalue overload, which reports a
             // different signature.
             const quarn::ConstCollection<vertex_t> bag = quarn::ConstCollection<vertex_t>::getInstance(out);
             td.setBagContent(9, bag);
         },
         false,
         "void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, const "
         "quarn::ConstCollection<quarn::vertex_t> "
         "&)"},
        {[&] {
             // Named and const for the same reason as the bag above: it selects the copying
             // overload, and the last case covers the moving one.
             const quarn::FilteredHyperedgeCollection edges;
             td.setInducedHyperedges(9, edges);
         },
         false,
         "void quarn::TreeDecomposition::setInducedHyperedges(quarn::vertex_t, const "
         "quarn::FilteredHyperedgeCollection "
         "&)"},
        {[&] { td.setInducedHyperedges(9, quarn::FilteredHyperedgeCollection()); }, false,
         "void quarn::TreeDecomposition::setInducedHyperedges(quarn::vertex_t, "
         "quarn::FilteredHyperedgeCollection &&)"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Several cases expect the same text, so the index is needed to tell them apart.
        SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].text);
        if (cases[i].outOfRange)
            expectThrowsWith<std::out_of_range>(cases[i].call, cases[i].text);
        else
            expectThrowsWith<std::logic_error>(cases[i].call, cases[i].text);
    }
    EXPECT_EQ(out, (Vertices{9})); // failed copies and the moving form leave it alone
    // Setting a bag or hyperedges on node 9 must not create that node.
    EXPECT_EQ(td.vertexCount(), 6u);
}

// The steps build on each other: the bag of one added node is replaced several times, and the
// later size checks depend on the last value it was given.
TEST_F(TreeDecompositionTest, BagsAndInducedHyperedges) {
    // The new node gets id 7 and no bag. Reading its bag gives an empty result and not an error,
    // and only the missing label shows that none was set.
    vertex_t n = td.addChild(6);
    EXPECT_EQ(td.bagSize(n), 0u);
    EXPECT_EQ(td.bagContent(n).size(), 0u);
    EXPECT_FALSE(td.isLabeledVertex("Bag", n));
    EXPECT_EQ(td.inducedHyperedges(n).size(), 0u);

    td.setBagContent(n, Vertices{3, 1, 3}); // stored as given
    EXPECT_EQ(td.bagSize(n), 3u);
    EXPECT_EQ(td.bagContentVector(n), (Vertices{3, 1, 3}));

    // The moving overload takes over the contents, which is why the source must be empty
    // afterwards.
    Vertices moved{4, 5};
    td.setBagContent(n, std::move(moved));
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(toVector(td.bagContent(n)), (Vertices{4, 5}));

    Vertices source{6, 7};
    quarn::ConstCollection<vertex_t> collection = quarn::ConstCollection<vertex_t>::getInstance(source);
    td.setBagContent(n, std::move(collection));
    // Unlike the vector form, the rvalue collection form leaves its source with both elements.
    EXPECT_EQ(collection.size(), 2u);
    EXPECT_EQ(td.bagContentVector(n), (Vertices{6, 7}));
    td.setBagContent(n, Vertices{});
    // A bag set to nothing still counts as set. Its size is 0 just as before the first call, but
    // the label now exists.
    EXPECT_TRUE(td.isLabeledVertex("Bag", n));
    EXPECT_EQ(td.bagSize(n), 0u);

    std::vector<quarn::Hyperedge> hyperedges{quarn::Hyperedge(1, 1, 2), quarn::Hyperedge(2, 2, 4)};
    // The index list counts from 0, so {1} selects the second hyperedge, the one whose id is read
    // back as 2 below.
    quarn::FilteredHyperedgeCollection induced(hyperedges, std::vector<std::size_t>{1});
    // Passed as an lvalue, so it is copied and can still be moved into node 2 further down.
    td.setInducedHyperedges(1, induced);
    quarn::FilteredHyperedgeCollection read = td.inducedHyperedges(1);
    // Has to stop the test on failure, because the next line dereferences the first element.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.begin()->id(), 2u);
    td.setInducedHyperedges(2, std::move(induced));
    EXPECT_EQ(td.inducedHyperedges(2).size(), 1u);

    // Bags and induced hyperedges are kept as vertex labels under these two names, which is why
    // the label queries in this test can look for them.
    EXPECT_EQ(toVector(td.labelNames()), (std::vector<std::string>{"Bag", "Induced Edges"}));
    // The minimum comes from node 6 and the added node, whose bags are empty. The other five bags
    // hold two vertices each.
    EXPECT_EQ(td.minimumBagSize(), 0u);
    EXPECT_EQ(td.maximumBagSize(), 2u);
    TreeDecomposition empty;
    // Without any node there is no bag to measure, and both bounds fall back to 0.
    EXPECT_EQ(empty.minimumBagSize(), 0u);
    EXPECT_EQ(empty.maximumBagSize(), 0u);
    // Removing node 6 moves its child n up to the root and does not delete it, so n has to be
    // removed separately before the minimum can rise to 2.
    td.removeVertex(6);
    td.removeVertex(n);
    EXPECT_EQ(td.minimumBagSize(), 2u);

    // Removing a node takes its bag and induced hyperedges with it.
    td.removeVertex(2);
    EXPECT_FALSE(td.isLabeledVertex("Bag", 2));
    EXPECT_FALSE(td.isLabeledVertex("Induced Edges", 2));
    // Node 4 was the child of the removed node. It moves up with its own bag unchanged.
    EXPECT_EQ(td.bagContentVector(4), (Vertices{1, 5}));
}

// A full copy carries the bags and is independent of its source, while assignment from the plain
// tree interface takes the nodes only.
TEST_F(TreeDecompositionTest, CopiesAndAssignments) {
    // clone returns a raw pointer that the caller owns, so it goes straight into a unique_ptr.
    std::unique_ptr<quarn::IMutableTreeDecomposition> copy(td.clone());
    copy->setBagContent(1, Vertices{8});
    EXPECT_EQ(td.bagContentVector(1), (Vertices{2, 4}));
    EXPECT_EQ(copy->bagContentVector(2), (Vertices{1, 2}));

    TreeDecomposition structure;
    // The cast decides which assignment operator is chosen. Through ITree the six nodes arrive
    // without bags, hence the maximum of 0.
    structure = static_cast<const quarn::ITree &>(td);
    EXPECT_EQ(structure.vertexCount(), 6u);
    EXPECT_EQ(structure.maximumBagSize(), 0u);

    TreeDecomposition full;
    // The same source through ITreeDecomposition brings the bags too, and the derived sets then
    // work on the result: node 1 again forgets 1 and 3.
    full = static_cast<const quarn::ITreeDecomposition &>(td);
    EXPECT_EQ(full.bagContentVector(4), (Vertices{1, 5}));
    EXPECT_EQ(toVector(full.forgottenVertices(1)), (Vertices{1, 3}));

    TreeDecomposition constructed(static_cast<const quarn::ITreeDecomposition &>(td));
    EXPECT_EQ(constructed.bagContentVector(3), (Vertices{2, 3}));

    // The emptied tree numbers its new root 1 again, without the old bag.
    td.removeRoot();
    EXPECT_EQ(td.insertRoot(), 1u);
    // Bags are looked up by node id and the id 1 is used again, so a bag left behind by the
    // removal would turn up here as {2, 4}.
    EXPECT_EQ(td.bagSize(1), 0u);
    EXPECT_EQ(td.inducedHyperedges(1).size(), 0u);
}

// The factory hands out clones of a template it holds. The order of the steps matters, because the
// checks after the refused calls rely on the earlier template still being in place.
TEST(TreeDecompositionFactoryTest, ClonesTheTemplate) {
    quarn::TreeDecompositionFactory &factory = quarn::TreeDecompositionFactory::instance();
    EXPECT_EQ(&factory, &quarn::TreeDecompositionFactory::instance());

    // Each call creates a separate object that the caller has to delete. Filling a must reach
    // neither b nor the template, which the empty b and d below confirm.
    std::unique_ptr<quarn::IMutableTreeDecomposition> a(factory.getTreeDecomposition());
    std::unique_ptr<quarn::IMutableTreeDecomposition> b(factory.getTreeDecomposition());
    EXPECT_NE(a.get(), b.get());
    a->insertRoot();
    a->setBagContent(1, Vertices{1, 2});
    EXPECT_EQ(b->vertexCount(), 0u);
    EXPECT_NE(dynamic_cast<TreeDecomposition *>(a.get()), nullptr);

    // Given a decomposition, the factory copies that one with its bags and does not use the
    // template.
    std::unique_ptr<quarn::IMutableTreeDecomposition> c(
        factory.getTreeDecomposition(static_cast<const quarn::ITreeDecomposition &>(*a)));
    EXPECT_NE(c.get(), a.get());
    EXPECT_EQ(c->bagContentVector(1), (Vertices{1, 2}));

    quarn::ITreeDecomposition &readOnly = *a;
    // The access functions return the very object passed in, not a clone. The result must not be
    // deleted, since a still owns it.
    EXPECT_EQ(factory.accessMutableTreeDecomposition(readOnly), a.get());
    const quarn::ITreeDecomposition &constant = *a;
    EXPECT_EQ(factory.accessMutableTreeDecomposition(constant), a.get());

    const std::string text =
        "void quarn::TreeDecompositionFactory::setConstructionTemplate(quarn::IMutableTreeDecomposition *)";
    // Null is refused, and so is a, which already holds a node. Both calls report the same
    // signature.
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(nullptr); }, text);
    expectThrowsWith<std::logic_error>([&] { factory.setConstructionTemplate(a.get()); }, text);
    EXPECT_EQ(a->vertexCount(), 1u); // refused template stays the caller's
    // A refused call leaves the earlier template in use, so a new clone is still empty.
    std::unique_ptr<quarn::IMutableTreeDecomposition> d(factory.getTreeDecomposition());
    EXPECT_EQ(d->vertexCount(), 0u);

    // The factory takes ownership of an accepted template, so the test keeps no smart pointer to
    // it and does not delete it.
    auto *installed = new TreeDecomposition();
    factory.setConstructionTemplate(installed);
    factory.setConstructionTemplate(installed); // the held template again: kept, not deleted
    // Cloning once more uses the template after it was set twice. Had the second call deleted it,
    // this would read freed memory.
    std::unique_ptr<quarn::IMutableTreeDecomposition> e(factory.getTreeDecomposition());
    EXPECT_EQ(e->vertexCount(), 0u);
}

// One object, reached through any of its interfaces, answers alike and
// clones to its own class.
TEST_F(TreeDecompositionTest, AnswersAlikeThroughEveryInterface) {
    // The four references name the same object under different static types, so differing answers
    // could only come from an override missing on one path.
    const quarn::IMultiHypergraph &asMulti = td;
    const quarn::ILabeledHypergraph &asLabeled = td;
    const quarn::ITree &asTree = td;
    const quarn::IGraphDecomposition &asGraphDecomposition = td;
    EXPECT_EQ(toVector(asMulti.vertices()), toVector(asTree.vertices()));
    EXPECT_EQ(toVector(asLabeled.vertices()), toVector(asGraphDecomposition.vertices()));
    // The addresses are equal only if both interfaces lead to one shared IHypergraph base. With a
    // separate base on each path the conversions would give different addresses.
    EXPECT_EQ(static_cast<const quarn::IHypergraph *>(&asLabeled),
              static_cast<const quarn::IHypergraph *>(&asTree));
    EXPECT_EQ(asGraphDecomposition.bagContentVector(2), (Vertices{1, 2}));
    // With an argument, vertexCount counts the subtree: node 2 and its child 4.
    EXPECT_EQ(asTree.vertexCount(2), 2u);

    std::unique_ptr<quarn::IMultiHypergraph> a(asMulti.clone());
    std::unique_ptr<quarn::ITree> b(asTree.clone());
    std::unique_ptr<quarn::ILabeledHypergraph> c(asLabeled.clone());
    // typeid on a dereferenced polymorphic pointer gives the class of the object itself, so a
    // clone cut down to a base class would be noticed.
    EXPECT_EQ(typeid(*a), typeid(TreeDecomposition));
    EXPECT_EQ(typeid(*b), typeid(TreeDecomposition));
    EXPECT_EQ(typeid(*c), typeid(TreeDecomposition));
    // The reference form of dynamic_cast throws if the clone is only a tree. The bag of node 4
    // shows that cloning through ITree keeps the labels as well, unlike assignment through it.
    EXPECT_EQ(dynamic_cast<const quarn::ITreeDecomposition &>(*b).bagContentVector(4), (Vertices{1, 5}));
}
