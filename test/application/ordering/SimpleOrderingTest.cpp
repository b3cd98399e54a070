/*
 * Checks the positions that four orderings give to the vertices of small instances. The fixture
 * holds one application on which the reader and the orderings are built; a test turns text into a
 * graph with read() and passes it to computeVertexOrder with an empty decomposition pointer. The
 * result is indexed by vertex id, with slot 0 unused, and the longer cases invert it with
 * byPosition to compare a list of ids.
 */
#include "Application.hpp"
#include "NamedMultiHypergraph.hpp"
#include "ordering/InstanceOrdering.hpp"
#include "ordering/LevelInverseOrdering.hpp"
#include "ordering/LevelOrdering.hpp"
#include "ordering/LexicographicalOrdering.hpp"
#include "parser/DIMACSDriver.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds every simple ordering on one application, as the run driver does, and reads fixtures
// through the reader, which names vertices as written and numbers them by first appearance.
class SimpleOrderingTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so app_ has to stay first: the
    // others take it in their constructors.
    SimpleOrderingTest()
        : app_("tdqsat"), reader_(app_, true), level_(app_, true), levelInverse_(app_, false),
          lexicographic_(app_, false), instance_(app_, false) {}

    std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> read(const std::string& text) {
        std::istringstream in(text);
        return reader_.parse(in);
    }

    // The vertex ids in position order.
    static std::vector<unsigned> byPosition(const std::vector<int>& ordering) {
        // A position given twice leaves a 0 in some slot, which is no vertex id, and one out of
        // range makes at() throw. The result 0 2 1 0 3 turns into 3 2 1 4.
        std::vector<unsigned> result(ordering.size() - 1, 0);
        for (std::size_t v = 1; v < ordering.size(); ++v)
            result.at(static_cast<std::size_t>(ordering[v])) = static_cast<unsigned>(v);
        return result;
    }

    // Also serves as the rest of a quantifier line, after "e " or "a ".
    static std::string clauseOver(int from, int to) {
        std::string text;
        for (int v = from; v <= to; ++v)
            text += std::to_string(v) + " ";
        return text + "0\n";
    }

    Application app_;
    parser::DIMACSDriver reader_;
    ordering::LevelOrdering level_;
    ordering::LevelInverseOrdering levelInverse_;
    ordering::LexicographicalOrdering lexicographic_;
    ordering::InstanceOrdering instance_;
    std::shared_ptr<quarn::ITreeDecomposition> noDecomposition_;
};

TEST_F(SimpleOrderingTest, RegisterInOrderWithLevelAsDefault) {
    EXPECT_EQ(app_.getOrderingChoice().value, "level");
    EXPECT_EQ(level_.getName(), "level");
    EXPECT_EQ(levelInverse_.getName(), "level-inverse");
    EXPECT_EQ(lexicographic_.getName(), "lexicographic");
    EXPECT_EQ(instance_.getName(), "instance");
    // instance_ is notified last, yet level_ must remain the ordering, because it is the one
    // chosen.
    level_.notify();
    instance_.notify();
    EXPECT_EQ(app_.getOrdering(), &level_);
}

TEST_F(SimpleOrderingTest, SingleVertex) {
    const auto g = read("p cnf 1 1\n1 0\n");
    for (const Ordering* o : std::vector<const Ordering*>{&level_, &levelInverse_, &lexicographic_, &instance_}) {
        SCOPED_TRACE(o->getName());
        EXPECT_EQ(o->computeVertexOrder(g, noDecomposition_), (std::vector<int>{0, 0}));
    }
}

TEST_F(SimpleOrderingTest, InstanceAndLexicographic) {
    // The ids are 1 for 2, 2 for 10, 3 for 1 and 4 for 3; the sign is not part of the name.
    const auto g = read("p cnf 4 1\n2 10 1 -3 0\n");
    EXPECT_EQ(instance_.computeVertexOrder(g, noDecomposition_), (std::vector<int>{0, 0, 1, 2, 3}));
    // Names 2, 10, 1, 3: byte-wise 1 < 10 < 2 < 3.
    EXPECT_EQ(lexicographic_.computeVertexOrder(g, noDecomposition_), (std::vector<int>{0, 2, 1, 0, 3}));
}

TEST_F(SimpleOrderingTest, LevelKeepsIdsUpToSixteen) {
    // The prefix line comes first, so the even variables get ids 1 to 8 and the odd ones 9 to 16.
    const auto g = read("p cnf 16 1\na 2 4 6 8 10 12 14 16 0\n" + clauseOver(1, 16));
    // Free odd variables form level 1; the universal even ones move to level 2.
    EXPECT_EQ(byPosition(level_.computeVertexOrder(g, noDecomposition_)),
              (std::vector<unsigned>{9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(SimpleOrderingTest, LevelTiesFollowTheIntroSort) {
    // All variables share one level here, and the expected order shows that ties are not broken by
    // id.
    auto g = read("p cnf 17 1\n" + clauseOver(1, 17));
    EXPECT_EQ(byPosition(level_.computeVertexOrder(g, noDecomposition_)),
              (std::vector<unsigned>{9, 17, 16, 15, 14, 13, 12, 11, 10, 1, 8, 7, 6, 5, 4, 3, 2}));

    g = read("p cnf 20 1\ne " + clauseOver(1, 10) + "a " + clauseOver(11, 20) + clauseOver(1, 20));
    EXPECT_EQ(byPosition(level_.computeVertexOrder(g, noDecomposition_)),
              (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
    // Not the reverse of the level order: the two levels change places, while the ties within each
    // come out differently.
    EXPECT_EQ(byPosition(levelInverse_.computeVertexOrder(g, noDecomposition_)),
              (std::vector<unsigned>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace
