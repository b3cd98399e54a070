/*
 * Checks a container that owns one label per vertex id and one per edge id. The tests run twice,
 * with a table of member pointers choosing the vertex or the edge methods, so both sides must
 * behave the same. Labels that count their own destruction show when ownership is kept, passed on
 * or ended.
 */
#include "GraphLabeling.hpp"
#include "CountingLabel.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using quarn::GraphLabeling;
using quarn::ILabel;

namespace {

// The vertex and the edge forms behave alike; each test runs on both.
struct Side {
    const char *name;
    // One pointer type serves both sides, which compiles only because vertex_t and id_t name the
    // same type.
    bool (GraphLabeling::*isLabeled)(quarn::vertex_t) const;
    const ILabel &(GraphLabeling::*label)(quarn::vertex_t) const;
    void (GraphLabeling::*set)(quarn::vertex_t, ILabel *);
    void (GraphLabeling::*swap)(quarn::vertex_t, quarn::vertex_t);
    ILabel *(GraphLabeling::*transfer)(quarn::vertex_t);
    void (GraphLabeling::*remove)(quarn::vertex_t);
    std::size_t (GraphLabeling::*count)() const;
    const char *swapMessage;
    const char *transferMessage;
};

const Side SIDES[] = {
    {"vertex", &GraphLabeling::isLabeledVertex, &GraphLabeling::vertexLabel, &GraphLabeling::setVertexLabel,
     &GraphLabeling::swapVertexLabels, &GraphLabeling::transferVertexLabel, &GraphLabeling::removeVertexLabel,
     &GraphLabeling::vertexLabelCount,
     "quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)",
     "quarn::ILabel * quarn::GraphLabeling::transferVertexLabel(quarn::vertex_t)"},
    {"edge", &GraphLabeling::isLabeledEdge, &GraphLabeling::edgeLabel, &GraphLabeling::setEdgeLabel,
     &GraphLabeling::swapEdgeLabels, &GraphLabeling::transferEdgeLabel, &GraphLabeling::removeEdgeLabel,
     &GraphLabeling::edgeLabelCount, "quarn::GraphLabeling::swapEdgeLabels(quarn::id_t, quarn::id_t)",
     "quarn::ILabel * quarn::GraphLabeling::transferEdgeLabel(quarn::id_t)"},
};

// GoogleTest finds this through the namespace of Side and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const Side &side, std::ostream *out) { *out << side.name; }

class GraphLabelingTest : public ::testing::TestWithParam<Side> {
protected:
    bool isLabeled(quarn::vertex_t id) { return (labeling.*GetParam().isLabeled)(id); }
    int value(quarn::vertex_t id) { return countingValue((labeling.*GetParam().label)(id)); }
    void set(quarn::vertex_t id, ILabel *label) { (labeling.*GetParam().set)(id, label); }
    void swap(quarn::vertex_t a, quarn::vertex_t b) { (labeling.*GetParam().swap)(a, b); }
    ILabel *transfer(quarn::vertex_t id) { return (labeling.*GetParam().transfer)(id); }
    void remove(quarn::vertex_t id) { (labeling.*GetParam().remove)(id); }
    std::size_t count() { return (labeling.*GetParam().count)(); }
    // Compares the member pointer to learn which side is running, then counts the labels of the
    // opposite one.
    std::size_t otherCount() {
        return GetParam().count == &GraphLabeling::vertexLabelCount ? labeling.edgeLabelCount()
                                                                    : labeling.vertexLabelCount();
    }

    // Must be declared before labeling. Members are destroyed in reverse order, so the labels that
    // labeling still owns can count into this variable while it is alive.
    int destroyed = 0;
    GraphLabeling labeling;
};

} // namespace

TEST_P(GraphLabelingTest, SetReplacesAndDestroysTheOldLabelButKeepsTheSameObject) {
    set(1, new CountingLabel(10, destroyed));
    EXPECT_TRUE(isLabeled(1));
    EXPECT_FALSE(isLabeled(2));
    EXPECT_EQ(0u, otherCount()); // vertex 1 and edge 1 are unrelated
    // Kept as a pointer so that it can be set twice. The first set destroys label 10; the second
    // must notice that the object is already stored, or value(1) would read a deleted label.
    CountingLabel *second = new CountingLabel(20, destroyed);
    set(1, second);
    EXPECT_EQ(1, destroyed);
    set(1, second);
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(20, value(1));
    EXPECT_EQ(1u, count());
    // The text comes from the standard library's hash map, so the failed lookup is passed on as it
    // is.
    expectThrowsWith<std::out_of_range>([&] { value(2); }, "_Map_base::at");
}

TEST_P(GraphLabelingTest, TransferHandsTheLabelOut) {
    set(3, new CountingLabel(30, destroyed));
    set(4, new CountingLabel(40, destroyed));
    // The caller now owns the label, hence the unique_ptr. The labeling drops its entry without
    // destroying the object, and a second transfer of the same id throws.
    std::unique_ptr<ILabel> out(transfer(3));
    EXPECT_EQ(30, countingValue(*out));
    EXPECT_FALSE(isLabeled(3));
    EXPECT_EQ(1u, count());
    EXPECT_EQ(0, destroyed);
    expectThrowsWith<std::logic_error>([&] { transfer(3); }, GetParam().transferMessage);
    EXPECT_EQ(1u, count());
}

TEST_P(GraphLabelingTest, RemoveAndClear) {
    set(1, new CountingLabel(1, destroyed));
    set(2, new CountingLabel(2, destroyed));
    // Removing an id without a label does nothing and does not throw.
    remove(5);
    EXPECT_EQ(2u, count());
    EXPECT_EQ(0, destroyed);
    remove(1);
    EXPECT_FALSE(isLabeled(1));
    EXPECT_EQ(1, destroyed);
    // Filled on both sides directly, whichever side is being tested, because clear has to empty
    // both.
    labeling.setVertexLabel(7, new CountingLabel(7, destroyed));
    labeling.setEdgeLabel(7, new CountingLabel(7, destroyed));
    labeling.clear();
    EXPECT_EQ(0u, labeling.vertexLabelCount());
    EXPECT_EQ(0u, labeling.edgeLabelCount());
    // One label went with remove(1); clear destroys label 2 and the two sevens, which makes four.
    EXPECT_EQ(4, destroyed);
}

TEST_P(GraphLabelingTest, SwapNeedsBothLabels) {
    set(1, new CountingLabel(1, destroyed));
    set(2, new CountingLabel(2, destroyed));
    swap(1, 2);
    EXPECT_EQ(2, value(1));
    EXPECT_EQ(1, value(2));
    // Swapping an id with itself is allowed and changes nothing, provided it has a label.
    swap(1, 1);
    EXPECT_EQ(2, value(1));
    expectThrowsWith<std::out_of_range>([&] { swap(1, 9); }, GetParam().swapMessage);
    expectThrowsWith<std::out_of_range>([&] { swap(9, 2); }, GetParam().swapMessage);
    // Equal ids do not bypass the check for a missing label.
    expectThrowsWith<std::out_of_range>([&] { swap(9, 9); }, GetParam().swapMessage);
    EXPECT_EQ(2, value(1));
    EXPECT_EQ(1, value(2));
    // A failed swap must not leave an empty entry for id 9, as an inserting map lookup would.
    EXPECT_FALSE(isLabeled(9));
    EXPECT_EQ(0, destroyed);
}

TEST_P(GraphLabelingTest, CloneIsIndependent) {
    set(1, new CountingLabel(1, destroyed));
    set(2, new CountingLabel(2, destroyed));
    std::unique_ptr<quarn::IGraphLabeling> copy(static_cast<const quarn::IGraphLabeling &>(labeling).clone());
    ASSERT_NE(nullptr, dynamic_cast<GraphLabeling *>(copy.get()));
    GraphLabeling &other = dynamic_cast<GraphLabeling &>(*copy);
    // The labels are cloned too: different objects that compare equal.
    EXPECT_NE(&(labeling.*GetParam().label)(1), &(other.*GetParam().label)(1));
    EXPECT_TRUE((labeling.*GetParam().label)(1) == (other.*GetParam().label)(1));
    (other.*GetParam().set)(1, new CountingLabel(5, destroyed));
    (other.*GetParam().remove)(2);
    EXPECT_EQ(1, value(1));
    EXPECT_EQ(2, value(2));
    // The clones count into the same variable. Replacing clone 1 and removing clone 2 give two;
    // the reset below destroys label 5 and makes it three, after which other no longer refers to a
    // live object.
    EXPECT_EQ(2, destroyed);
    copy.reset();
    EXPECT_EQ(3, destroyed);
    EXPECT_EQ(2u, count());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(BothSides, GraphLabelingTest, ::testing::ValuesIn(SIDES),
                         [](const ::testing::TestParamInfo<Side> &info) {
                             return std::string(info.param.name);
                         });
