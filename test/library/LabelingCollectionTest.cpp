/*
 * Checks a container that maps names to owned labelings, where a labeling holds labels for
 * vertices and edges. The fixture inserts three labelings out of name order and lets their labels
 * count their destruction, so the tests can follow both ordering and ownership. Lookups,
 * replacement, removal, swapping, export, copying and iteration are then run against that state. A
 * helper reads the names in several ways at once, and the tests use it to confirm that the set of
 * labelings is as expected after a change.
 */
#include "LabelingCollection.hpp"
#include "CountingLabel.hpp"
#include "GraphLabeling.hpp"
#include "Label.hpp"
#include "LabelCollection.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quarn::GraphLabeling;
using quarn::IGraphLabeling;
using quarn::ILabelingCollection;
using quarn::LabelingCollection;

namespace {

// Reads the names through the collection view and checks them against the count and the access by
// position, so a test that compares names covers all three.
std::vector<std::string> names(const ILabelingCollection &collection) {
    quarn::ConstCollection<std::string> all = collection.labelNames();
    std::vector<std::string> result(all.begin(), all.end());
    EXPECT_EQ(collection.labelCount(), result.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        EXPECT_EQ(result[i], collection.labelNameAtPosition(i));
    }
    return result;
}

// Three labelings "Bag", "a" and "b"; vertices 1 and 2 and edge 1 are labelled
// in each, with values 100 * labeling + id (edges: + 50).
class LabelingCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The index follows insertion order and not name order: "b" gets values from 101, "Bag"
        // from 201 and "a" from 301.
        int index = 1;
        for (const char *name : {"b", "Bag", "a"}) {
            GraphLabeling *labeling = new GraphLabeling();
            labeling->setVertexLabel(1, new CountingLabel(100 * index + 1, destroyed));
            labeling->setVertexLabel(2, new CountingLabel(100 * index + 2, destroyed));
            labeling->setEdgeLabel(1, new CountingLabel(100 * index + 51, destroyed));
            // Ownership of the labeling passes to the collection. Dropping a labeling deletes its
            // two vertex labels and its edge label, so it adds 3 to the counter.
            collection.setLabeling(name, labeling);
            ++index;
        }
    }

    int vertexValue(const std::string &name, quarn::vertex_t v) {
        return countingValue(collection.labeling(name).vertexLabel(v));
    }

    // Declared ahead of the collection so that it still exists when the remaining labels are
    // destroyed with it.
    int destroyed = 0;
    LabelingCollection collection;
};

} // namespace

// Names are ordered by byte value, in which upper case letters precede lower case ones: "Zeta"
// comes before "a b" because 'Z' is 90 and 'a' is 97.
TEST(LabelingCollectionNamesTest, UpperCaseFirstThenByteOrder) {
    LabelingCollection collection;
    for (const char *name : {"level", "Induced Edges", "Bag", "signs", "Zeta", "a b"}) {
        collection.setLabeling(name, new GraphLabeling());
    }
    EXPECT_EQ((std::vector<std::string>{"Bag", "Induced Edges", "Zeta", "a b", "level", "signs"}),
              names(collection));
    // Six names fill positions 0 to 5, so 6 is the first one refused. An empty collection refuses
    // even 0.
    expectThrowsWith<std::out_of_range>(
        [&] { collection.labelNameAtPosition(6); },
        "const std::string & quarn::LabelingCollection::labelNameAtPosition(quarn::index_t) const");
    expectThrowsWith<std::out_of_range>(
        [&] { LabelingCollection().labelNameAtPosition(0); },
        "const std::string & quarn::LabelingCollection::labelNameAtPosition(quarn::index_t) const");
}

TEST_F(LabelingCollectionTest, SetLabelingReplacesUnderAnExistingName) {
    IGraphLabeling *same = &collection.labeling("a");
    // Storing the labeling that is already there must not delete it first, or the collection would
    // keep a dangling pointer. The counter at 0 and the value 301 show that it survived.
    collection.setLabeling("a", same);
    EXPECT_EQ(0, destroyed);
    EXPECT_EQ(301, vertexValue("a", 1));
    // A different labeling under the same name deletes the old one with its three labels, and the
    // name keeps its place in the order.
    collection.setLabeling("a", new GraphLabeling());
    EXPECT_EQ(3, destroyed);
    EXPECT_EQ((std::vector<std::string>{"Bag", "a", "b"}), names(collection));
    EXPECT_FALSE(collection["a"].isLabeledVertex(1));
}

TEST_F(LabelingCollectionTest, LookupAndRemoval) {
    const LabelingCollection &constant = collection;
    EXPECT_TRUE(collection.isLabelingName("Bag"));
    EXPECT_FALSE(collection.isLabelingName("bag"));
    // Brackets and the named lookup return the same object. Unlike with a standard map, brackets
    // do not create an entry for an unknown name but throw, as checked below.
    EXPECT_EQ(&collection.labeling("b"), &collection["b"]);
    EXPECT_EQ(&constant.labeling("b"), &constant["b"]);
    expectThrowsWith<std::logic_error>(
        [&] { collection.labeling("x"); },
        "quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &)");
    expectThrowsWith<std::logic_error>(
        [&] { constant["x"]; },
        "const quarn::IGraphLabeling & quarn::LabelingCollection::label(const std::string &) const");
    // An unknown name is ignored, so the count of 3 comes from "Bag" alone.
    collection.removeLabeling("x");
    collection.removeLabeling("Bag");
    EXPECT_EQ(3, destroyed);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), names(collection));
}

TEST_F(LabelingCollectionTest, RemovingLabelsKeepsTheLabelings) {
    // Vertex 1 has a label in three labelings and so has edge 1, while vertex 9 has none: 3 + 0 +
    // 3 = 6.
    collection.removeVertexLabels(1);
    collection.removeVertexLabels(9);
    collection.removeEdgeLabels(1);
    EXPECT_EQ(6, destroyed);
    for (const std::string &name : names(collection)) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(collection.labeling(name).isLabeledVertex(1));
        EXPECT_FALSE(collection.labeling(name).isLabeledEdge(1));
        EXPECT_TRUE(collection.labeling(name).isLabeledVertex(2));
    }
    // The labelings hold no labels after this, yet their names have to remain.
    collection.removeVertexLabels(2);
    EXPECT_EQ((std::vector<std::string>{"Bag", "a", "b"}), names(collection));
}

TEST_F(LabelingCollectionTest, SwapChecksEveryLabelingBeforeSwapping) {
    collection.swapVertexLabels(1, 2);
    EXPECT_EQ(302, vertexValue("a", 1));
    EXPECT_EQ(101, vertexValue("b", 2));
    collection.labeling("b").removeVertexLabel(1); // "b" comes last in name order
    // Had labelings been swapped one after the other, "Bag" and "a" would be back at 201 and 301
    // on vertex 1 before "b" failed. Finding 202 and 302 shows that nothing was exchanged.
    expectThrowsWith<std::out_of_range>(
        [&] { collection.swapVertexLabels(1, 2); },
        "quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)");
    EXPECT_EQ(302, vertexValue("a", 1));
    EXPECT_EQ(202, vertexValue("Bag", 1));
    // Edge 2 has no label in any labeling, so the swap is refused and edge 1 keeps its label.
    expectThrowsWith<std::out_of_range>([&] { collection.swapEdgeLabels(1, 2); },
                                        "quarn::GraphLabeling::swapEdgeLabels(quarn::id_t, quarn::id_t)");
    EXPECT_EQ(351, countingValue(collection.labeling("a").edgeLabel(1)));
}

TEST_F(LabelingCollectionTest, ExportClonesInNameOrder) {
    // A labeling without a label for the vertex is left out of the export, so "a" is missing and
    // two names remain.
    collection.labeling("a").removeVertexLabel(2);
    std::unique_ptr<quarn::ILabelCollection> labels(collection.exportVertexLabelCollection(2));
    ASSERT_NE(nullptr, dynamic_cast<quarn::LabelCollection *>(labels.get()));
    ASSERT_EQ(2u, labels->labelCount());
    EXPECT_EQ("Bag", labels->labelNameAtPosition(0));
    EXPECT_EQ("b", labels->labelNameAtPosition(1));
    EXPECT_EQ(202, countingValue(labels->label("Bag")));
    // The export holds clones, and the caller owns the returned collection. Equal values at
    // different addresses confirm this.
    EXPECT_NE(&labels->label("Bag"), &collection.labeling("Bag").vertexLabel(2));
    std::unique_ptr<quarn::ILabelCollection> edge(collection.exportEdgeLabelCollection(1));
    EXPECT_EQ(3u, edge->labelCount());
    EXPECT_EQ(151, countingValue(edge->label("b")));
    // A vertex without labels yields an empty collection and not a null pointer.
    std::unique_ptr<quarn::ILabelCollection> none(collection.exportVertexLabelCollection(7));
    EXPECT_EQ(0u, none->labelCount());
}

TEST_F(LabelingCollectionTest, CopiesAreIndependent) {
    // The three ways of copying are cloning through the interface, the copy constructor and the
    // constructor from the interface; one loop holds them to the same rules.
    std::unique_ptr<ILabelingCollection> clone(static_cast<const ILabelingCollection &>(collection).clone());
    LabelingCollection copy(collection);
    LabelingCollection fromInterface(static_cast<const ILabelingCollection &>(collection));
    for (ILabelingCollection *other : {clone.get(), static_cast<ILabelingCollection *>(&copy),
                                       static_cast<ILabelingCollection *>(&fromInterface)}) {
        EXPECT_EQ(names(collection), names(*other));
        EXPECT_NE(&collection.labeling("a"), &other->labeling("a"));
        // Labels are compared by value here, after the line above has shown that the labelings are
        // distinct objects.
        EXPECT_TRUE(collection.labeling("a").vertexLabel(1) == other->labeling("a").vertexLabel(1));
        // Changing a label and dropping a labeling in the copy tests both levels of ownership; the
        // source must still show 301 and three names.
        other->labeling("a").setVertexLabel(1, new CountingLabel(0, destroyed));
        other->removeLabeling("b");
    }
    EXPECT_EQ(301, vertexValue("a", 1));
    EXPECT_EQ((std::vector<std::string>{"Bag", "a", "b"}), names(collection));
}

TEST_F(LabelingCollectionTest, IterationVisitsEveryEntryOnce) {
    std::map<std::string, IGraphLabeling *> seen;
    for (auto it = collection.begin(), end = collection.end(); it != end; ++it) {
        // Insertion into the map fails on a repeated key, so this catches a name that is visited
        // twice.
        EXPECT_TRUE(seen.emplace(it->first, it->second).second);
    }
    const LabelingCollection &constant = collection;
    std::size_t count = 0;
    for (auto it = constant.begin(), end = constant.end(); it != end; ++it) {
        // The constant iterator must lead to the same labelings as the mutable one. A name not met
        // in the first pass would make the map lookup throw.
        EXPECT_EQ(&constant.labeling((*it).first), seen.at(it->first));
        ++count;
    }
    EXPECT_EQ(3u, seen.size());
    EXPECT_EQ(3u, count);
    LabelingCollection empty;
    EXPECT_TRUE(empty.begin() == empty.end());
}
