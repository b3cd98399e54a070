/*
 * Exercises Label for its four kinds of value: an int, a vector of bools, a vector of vertices and
 * a collection of hyperedges. A table of cases pins the exact hash and printed text, and further
 * tests cover equality, cloning and moving. Hyperedge labels stand apart in equality, since two of
 * them built from the same edges compare unequal while their hashes and texts agree.
 */
#include "Label.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using quarn::FilteredHyperedgeCollection;
using quarn::Hyperedge;
using quarn::ILabel;
using quarn::Label;
using quarn::vertex_t;

namespace {

std::string printed(const ILabel &label) {
    std::ostringstream out;
    label.print(out);
    return out.str();
}

// The positions choose hyperedges and set their order: with edges 4 and 9 and the positions {1,
// 0}, edge 9 is printed before edge 4.
FilteredHyperedgeCollection collection(std::vector<Hyperedge> hyperedges,
                                       std::vector<std::size_t> positions) {
    return FilteredHyperedgeCollection(std::move(hyperedges), std::move(positions));
}

struct LabelCase {
    std::string name;
    std::shared_ptr<ILabel> label;
    // Zero means that the hash of this case is not checked.
    std::size_t hash;
    std::string text;
};

// An int hashes to its value widened to 64 bits, so -1 becomes 2^64 - 1. Vertex bags start from 31
// and mix in each vertex. For the bag {1}: 1 + 0x9e3779b9 + (31 << 6) + (31 >> 2) is 2654437761,
// and xor with 31 gives 2654437790. The mixing depends on the order of the vertices.
std::vector<LabelCase> labelCases() {
    // The hash of a bool vector is left to the standard library implementation, so the expected
    // number is computed with std::hash instead of being written down.
    std::vector<bool> bits{true, false, true};
    return {
        {"int 5", std::make_shared<Label<int>>(5), 5, "5"},
        {"int -1", std::make_shared<Label<int>>(-1), 18446744073709551615ULL, "-1"},
        {"bits +-+", std::make_shared<Label<std::vector<bool>>>(bits), std::hash<std::vector<bool>>()(bits),
         "+-+"},
        {"bits empty", std::make_shared<Label<std::vector<bool>>>(std::vector<bool>()),
         std::hash<std::vector<bool>>()(std::vector<bool>()), ""},
        {"bag empty", std::make_shared<Label<std::vector<vertex_t>>>(std::vector<vertex_t>()), 31,
         "std::vector <EMPTY>"},
        {"bag 1", std::make_shared<Label<std::vector<vertex_t>>>(std::vector<vertex_t>{1}), 2654437790ULL,
         "std::vector [ 1 ] (SIZE: 1)"},
        {"bag 1 2", std::make_shared<Label<std::vector<vertex_t>>>(std::vector<vertex_t>{1, 2}),
         175247605820ULL, "std::vector [ 1, 2 ] (SIZE: 2)"},
        {"bag 3 1", std::make_shared<Label<std::vector<vertex_t>>>(std::vector<vertex_t>{3, 1}), 0,
         "std::vector [ 3, 1 ] (SIZE: 2)"},
        {"edges empty", std::make_shared<Label<FilteredHyperedgeCollection>>(FilteredHyperedgeCollection()),
         31, ""},
        {"edges 1:[1 2]",
         std::make_shared<Label<FilteredHyperedgeCollection>>(
             collection({Hyperedge(1, std::vector<vertex_t>{1, 2})}, {0})),
         177902043555ULL, "Hyperedge 1: std::vector [ 1, 2 ] (SIZE: 2)\n"},
        {"edges picked",
         std::make_shared<Label<FilteredHyperedgeCollection>>(collection(
             {Hyperedge(4, std::vector<vertex_t>{2}), Hyperedge(9, std::vector<vertex_t>{5, 3, 5})}, {1, 0})),
         0, "Hyperedge 9: std::vector [ 5, 3, 5 ] (SIZE: 3)\nHyperedge 4: std::vector [ 2 ] (SIZE: 1)\n"},
    };
}

} // namespace

TEST(LabelTest, HashAndPrintOfEveryKind) {
    for (const LabelCase &c : labelCases()) {
        SCOPED_TRACE(c.name);
        if (c.hash != 0) {
            EXPECT_EQ(c.hash, c.label->hash());
        }
        EXPECT_EQ(c.text, printed(*c.label));
    }
}

TEST(LabelTest, HyperedgeHashFollowsGivenOrderAndId) {
    // Selects all given edges in their given order. The positions are built first because the
    // edges are moved away in the last step.
    auto hashOf = [](std::vector<Hyperedge> edges) {
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            positions.push_back(i);
        }
        return Label<FilteredHyperedgeCollection>(collection(std::move(edges), std::move(positions))).hash();
    };
    std::size_t base = hashOf({Hyperedge(1, std::vector<vertex_t>{1, 2})});
    EXPECT_NE(base, hashOf({Hyperedge(1, std::vector<vertex_t>{2, 1})}));
    EXPECT_NE(base, hashOf({Hyperedge(2, std::vector<vertex_t>{1, 2})}));
    // The id seed wraps at 2^32: id 0x80000000 times 31 leaves 0x80000000.
    std::size_t wrapped = hashOf({Hyperedge(0x80000000U, std::vector<vertex_t>{})});
    std::uint64_t seed = 31, edge = 0x80000000ULL;
    // An edge without vertices contributes just its id seed, so the result is a single mixing step
    // of that seed into the starting value 31. The 64-bit operands matter, as the sum exceeds 32
    // bits for larger seeds.
    EXPECT_EQ(seed ^ (edge + 0x9e3779b9ULL + (seed << 6) + (seed >> 2)), wrapped);
}

// print leaves the flags of the stream alone, so a stream set to hexadecimal shows 255 as ff.
TEST(LabelTest, IntPrintKeepsStreamFormatting) {
    std::ostringstream out;
    out << std::hex;
    Label<int>(255).print(out);
    EXPECT_EQ("ff", out.str());
}

TEST(LabelTest, EqualityNeedsSameKindAndValue) {
    Label<int> five(5);
    EXPECT_TRUE(five == Label<int>(5));
    EXPECT_FALSE(five == Label<int>(6));
    // Labels of different kinds must compare unequal without failing, in whichever order they
    // stand.
    EXPECT_FALSE(five == Label<std::vector<bool>>(std::vector<bool>{true, false, true, false, true}));
    EXPECT_FALSE(Label<std::vector<bool>>(std::vector<bool>{true}) == five);
    EXPECT_FALSE(Label<std::vector<bool>>(std::vector<bool>{true}) ==
                 Label<std::vector<bool>>(std::vector<bool>{true, false}));
    EXPECT_FALSE(Label<std::vector<vertex_t>>(std::vector<vertex_t>{1, 2}) ==
                 Label<std::vector<vertex_t>>(std::vector<vertex_t>{2, 1}));
    FilteredHyperedgeCollection edges = collection({Hyperedge(1, std::vector<vertex_t>{1})}, {0});
    Label<FilteredHyperedgeCollection> induced(edges);
    // A hyperedge label equals itself, but not a second label made from the same collection, so
    // equal content is not enough here.
    EXPECT_TRUE(induced == induced);
    EXPECT_FALSE(induced == Label<FilteredHyperedgeCollection>(edges));
}

TEST(LabelTest, CloneCopiesTheValue) {
    std::unique_ptr<ILabel> source(new Label<std::vector<bool>>(std::vector<bool>{true, false}));
    std::unique_ptr<ILabel> copy(source->clone());
    ASSERT_NE(nullptr, dynamic_cast<Label<std::vector<bool>> *>(copy.get()));
    EXPECT_TRUE(*copy == *source);
    // Different addresses show that the value was copied, and printing after the source is gone
    // shows that the copy does not refer back to it.
    EXPECT_NE(&dynamic_cast<Label<std::vector<bool>> &>(*copy).value(),
              &dynamic_cast<Label<std::vector<bool>> &>(*source).value());
    source.reset();
    EXPECT_EQ("+-", printed(*copy));

    Label<std::vector<vertex_t>> bag(std::vector<vertex_t>{4, 2});
    // Called on the concrete type, clone returns a pointer to that same type, so no cast is
    // needed.
    std::unique_ptr<Label<std::vector<vertex_t>>> bagCopy(bag.clone());
    EXPECT_TRUE(*bagCopy == bag);
    EXPECT_EQ(bag.hash(), bagCopy->hash());

    Label<FilteredHyperedgeCollection> induced(collection({Hyperedge(3, std::vector<vertex_t>{1, 2})}, {0}));
    std::unique_ptr<ILabel> inducedCopy(static_cast<const ILabel &>(induced).clone());
    // The clone is a different object and so unequal to its source. Hash and text are compared
    // instead to show that the content was copied.
    EXPECT_FALSE(*inducedCopy == induced);
    EXPECT_EQ(induced.hash(), inducedCopy->hash());
    EXPECT_EQ(printed(induced), printed(*inducedCopy));
}

TEST(LabelTest, MovedInValueIsTakenOver) {
    std::vector<vertex_t> bag{5, 6, 7};
    // Moving a vector hands over its buffer, so the address stays the same. A copy anywhere on the
    // way into the label would allocate a new buffer and change it.
    const vertex_t *storage = bag.data();
    Label<std::vector<vertex_t>> label(std::move(bag));
    EXPECT_EQ(storage, label.value().data());
    EXPECT_EQ((std::vector<vertex_t>{5, 6, 7}), label.value());
}

// The bar separates the two outputs and makes visible that an empty vector prints nothing.
TEST(LabelTest, BitVectorStreamOperator) {
    std::ostringstream out;
    out << std::vector<bool>{false, false, true} << "|" << std::vector<bool>();
    EXPECT_EQ("--+|", out.str());
}
