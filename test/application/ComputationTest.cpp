/*
 * Tests Computation, a tree whose inner levels follow a quantifier sequence and whose leaves hold
 * BDDs. Trees start mostly as chains with one leaf, are then split, joined, copied, compared or
 * printed, and their leaves are checked against BDDs computed directly. The Application object
 * carries the quantifier sequence and the pointer to the BDD manager, so both are set before a
 * tree is built. A last test repeats the main operations on a very deep chain.
 */
#include "Application.hpp"
#include "Computation.hpp"
#include "bdd/Cudd.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Googletest allows one stdout capture at a time, so calls to this helper must not be nested;
// expected texts are captured beforehand in calls of their own.
std::string captured(const std::function<void()>& write) {
    testing::internal::CaptureStdout();
    write();
    return testing::internal::GetCapturedStdout();
}

// The quantifier sequence exists x1; forall x2; exists x3 over four BDD variables.
class ComputationTest : public testing::Test {
protected:
    // Level 1 is the outermost quantifier and LEAF closes the sequence, so three quantifiers put
    // the leaves on level 4.
    ComputationTest() : app_("tdqsat"), cudd_(4) {
        app_.setQuantifierSequence({EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF});
        app_.setCudd(&cudd_);
        v_ = cudd_.bddVar(0);
        w_ = cudd_.bddVar(1);
        x_ = cudd_.bddVar(2);
        y_ = cudd_.bddVar(3);
        // f_ depends on each of the four variables, so restricting or quantifying any one of them
        // gives a different function and a skipped step shows up.
        f_ = (v_ & x_) | ((!w_) & y_);
    }
    // Members are destroyed in reverse order, cudd_ before app_, so the pointer is cleared while
    // the manager still exists.
    ~ComputationTest() override { app_.setCudd(nullptr); }

    // The sequence is read from app_ at each call, so a test that wants another one must set it
    // before building its chain.
    std::unique_ptr<Computation> chain(const BDD& leaf) {
        return std::make_unique<Computation>(1, app_.getQuantifierSequence(), leaf);
    }

    // Follows the first child at each level, so after a split it reaches just the leftmost leaf.
    // The reference is valid only while the tree lives.
    static const Computation& leafOf(const Computation& c) {
        const Computation* node = &c;
        while (!node->isLeaf())
            node = node->getChildren().front();
        return *node;
    }

    Application app_;
    Cudd cudd_;
    // Declared after cudd_ so that the BDDs are released before the manager they came from.
    BDD v_, w_, x_, y_, f_;
};

TEST_F(ComputationTest, ChainFollowsTheSequence) {
    auto c = chain(f_);
    const Computation* node = c.get();
    const NTYPE types[] = {EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF};
    for (short level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->level(), level);
        EXPECT_EQ(node->type(), types[level - 1]);
        EXPECT_EQ(node->depth(app_), 4 - level);
        EXPECT_EQ(node->getChildren().size(), level < 4 ? 1u : 0u);
        node = level < 4 ? node->getChildren().front() : nullptr;
    }
    EXPECT_TRUE(leafOf(*c).getBDD() == f_);
    EXPECT_EQ(c->maxBDDsize(), f_.nodeCount());
    EXPECT_EQ(chain(cudd_.bddOne())->maxBDDsize(), 1);
    // Without a sequence the node gets no children, and with no leaf below it the size is 0, while
    // a constant leaf counts as 1.
    EXPECT_EQ(Computation(1, EXISTENTIAL).maxBDDsize(), 0);
}

TEST_F(ComputationTest, ShannonSplitAppendsRestrictedCopiesInChildOrder) {
    auto c = chain(f_);
    Computation::split(app_, *c, v_, 1);
    ASSERT_EQ(c->getChildren().size(), 2u);
    EXPECT_TRUE(leafOf(*c->getChildren()[0]).getBDD() == f_.Restrict(v_));
    EXPECT_TRUE(leafOf(*c->getChildren()[1]).getBDD() == f_.Restrict(!v_));

    Computation::split(app_, *c, y_, 1);
    // A split puts the positive cofactors first and then the negative ones, each group in the
    // previous child order. Splitting [v, !v] on y thus gives [v y, !v y, v !y, !v !y], so the
    // first split variable changes fastest.
    const BDD expected[] = {f_.Restrict(v_).Restrict(y_), f_.Restrict(!v_).Restrict(y_),
                            f_.Restrict(v_).Restrict(!y_), f_.Restrict(!v_).Restrict(!y_)};
    ASSERT_EQ(c->getChildren().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c->getChildren()[i]->level(), 2);
        EXPECT_TRUE(leafOf(*c->getChildren()[i]).getBDD() == expected[i]);
    }

    // Level 2 sits below each of the four: every one of them doubles.
    Computation::split(app_, *c, w_, 2);
    for (const Computation* child : c->getChildren())
        EXPECT_EQ(child->getChildren().size(), 2u);
    EXPECT_TRUE(leafOf(*c->getChildren()[0]->getChildren()[1]).getBDD() == expected[0].Restrict(!w_));
}

TEST_F(ComputationTest, SplitAtTheLastLevelQuantifiesTheLeaf) {
    auto c = chain(f_);
    Computation::split(app_, *c, x_, 3);
    const Computation& level3 = *c->getChildren()[0]->getChildren()[0];
    EXPECT_EQ(level3.getChildren().size(), 1u);
    // Level 3 is directly above the leaves, so the two cofactors are merged into one leaf instead
    // of becoming two children. For x = 1 the leaf is v | (!w & y), for x = 0 it is !w & y, and
    // their disjunction is v | (!w & y).
    EXPECT_TRUE(leafOf(*c).getBDD() == f_.ExistAbstract(x_));

    // S = (2, 0): the last level is universal.
    app_.setQuantifierSequence({UNIVERSAL, LEAF});
    auto u = chain(f_);
    Computation::split(app_, *u, x_, 1);
    EXPECT_EQ(u->getChildren().size(), 1u);
    // A universal level takes the conjunction of the same two cofactors, which leaves !w & y.
    EXPECT_TRUE(leafOf(*u).getBDD() == f_.UnivAbstract(x_));
}

TEST_F(ComputationTest, JoinPairsChildrenAndUnitesSplitVariables) {
    auto a = chain(v_);
    auto b = chain(w_);
    Computation::addSplitVariable(app_, *a, x_, 1);
    Computation::addSplitVariable(app_, *a, x_, 1); // repeats are kept
    Computation::addSplitVariable(app_, *a, v_, 1);
    Computation::addSplitVariable(app_, *b, y_, 1);
    Computation::addSplitVariable(app_, *b, x_, 1);
    Computation::addSplitVariable(app_, *b, y_, 1);
    Computation::split(app_, *a, x_, 1);  // a: 2 children
    Computation::split(app_, *b, y_, 1);  // b: 2 children
    Computation::split(app_, *b, v_, 1);  // b: 4 children
    // The unique_ptr takes over the child before pop_back() removes it from b. Splits double the
    // children, so an odd count can only come from a removal like this one.
    std::unique_ptr<Computation> removed(b->getChildren().back()); // keep three
    b->getChildren().pop_back();

    auto conj = [](const BDD& p, const BDD& q) { return p & q; };
    std::unique_ptr<Computation> r(Computation::apply(app_, *a, *b, conj));
    EXPECT_EQ(r->level(), 1);
    EXPECT_EQ(r->type(), EXISTENTIAL);
    // The list of a comes first, unchanged with its repeated x. From b's y, x, y only the first y
    // is added, since x and the second y are already present.
    const std::vector<BDD> expectedVariables = {x_, x_, v_, y_};
    EXPECT_TRUE(r->getSplitVariables() == expectedVariables);
    // Child i of a and child j of b meet at index 3 * i + j: 2 * 3 = 6 children, with the pair (1,
    // 2) at index 5.
    ASSERT_EQ(r->getChildren().size(), 6u);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(testing::Message() << i << " " << j);
            EXPECT_TRUE(leafOf(*r->getChildren()[3 * i + j]).getBDD() ==
                        (leafOf(*a->getChildren()[i]).getBDD() & leafOf(*b->getChildren()[j]).getBDD()));
        }
    // The operands are unchanged.
    EXPECT_EQ(a->getChildren().size(), 2u);
    // Neither the join nor the earlier split() on x took anything off this list; split() leaves
    // pending variables alone, unlike conditionalSplit().
    EXPECT_EQ(a->getSplitVariables().size(), 3u);

    // Two chains join into a chain.
    std::unique_ptr<Computation> chains(Computation::apply(app_, *chain(v_), *chain(w_), conj));
    EXPECT_EQ(chains->getChildren().size(), 1u);
    EXPECT_EQ(chains->getChildren()[0]->getChildren()[0]->getChildren().size(), 1u);
    EXPECT_TRUE(leafOf(*chains).getBDD() == (v_ & w_));
}

TEST_F(ComputationTest, CopyIsDeepAndApplyTransformsEveryLeaf) {
    auto c = chain(f_);
    Computation::split(app_, *c, v_, 1);
    std::unique_ptr<Computation> d(Computation::copy(*c));
    // Overwriting the leaves of c after the copy shows that d shares none of them, and the check
    // on the second child shows that apply() goes beyond the first branch.
    Computation::apply(*c, [](const BDD&) { return BDD(); });
    ASSERT_EQ(d->getChildren().size(), 2u);
    EXPECT_TRUE(leafOf(*d->getChildren()[0]).getBDD() == f_.Restrict(v_));
    EXPECT_TRUE(leafOf(*c->getChildren()[1]).getBDD() == BDD());
}

TEST_F(ComputationTest, ConditionalSplit) {
    // x & y needs 4 nodes; restricted by a pending variable it needs fewer.
    const BDD g = (v_ & x_ & y_) | (w_ & !x_);
    for (bool keepOutermost : {false, true}) {
        SCOPED_TRACE(keepOutermost);
        auto c = chain(g);
        Computation::addSplitVariable(app_, *c, v_, 1);
        Computation::addSplitVariable(app_, *c, x_, 1);
        Computation::addSplitVariable(app_, *c, w_, 2);

        // A limit at least the largest leaf changes nothing.
        Computation::conditionalSplit(app_, *c, c->maxBDDsize(), keepOutermost);
        EXPECT_EQ(c->getChildren().size(), 1u);
        EXPECT_EQ(c->getSplitVariables().size(), 2u);

        Computation::conditionalSplit(app_, *c, 2, keepOutermost);
        // The level-2 node splits on w first (post-order).
        const Computation& level2 = *c->getChildren()[0];
        EXPECT_TRUE(level2.getSplitVariables().empty());
        // The flag protects the root alone: its variables stay pending and its single child
        // remains, while the level-2 node below has been split in both runs.
        if (keepOutermost) {
            EXPECT_EQ(c->getChildren().size(), 1u);
            EXPECT_EQ(c->getSplitVariables().size(), 2u);
        } else {
            // x is split first (last added), then v while a leaf is still above 2 nodes.
            EXPECT_LE(c->maxBDDsize(), 2);
            ASSERT_EQ(c->getSplitVariables().size(), 0u);
            ASSERT_EQ(c->getChildren().size(), 4u);
            // With w true, the x split leaves v & y for x = 1, still above the limit, so v is
            // split as well. The order x, then v puts the branch !x, v at index 1.
            EXPECT_TRUE(leafOf(*c->getChildren()[1]).getBDD() == g.Restrict(w_).Restrict(!x_).Restrict(v_));
        }
    }
}

TEST_F(ComputationTest, CompareRecursivelyIsNotAMatching) {
    auto node = [&](const BDD& first, const BDD& second) {
        // Built by hand because a split at level 3 would merge its results into one leaf and could
        // not give two.
        auto c = std::make_unique<Computation>(3, EXISTENTIAL);
        c->insert(new Computation(4, LEAF));
        c->insert(new Computation(4, LEAF));
        c->getChildren()[0]->setBDD(first);
        c->getChildren()[1]->setBDD(second);
        return c;
    };
    auto xx = node(x_, x_);
    auto xy = node(x_, y_);
    auto yx = node(y_, x_);
    // Each child of the first node needs an equal child in the second, but several may use the
    // same one. Both x leaves of xx find the x of xy, whereas the y of xy finds nothing in xx.
    // Child order does not matter, as xy against yx shows.
    EXPECT_EQ(Computation::compareRecursively(xx.get(), xy.get()), 0);
    EXPECT_EQ(Computation::compareRecursively(xy.get(), xx.get()), -1);
    EXPECT_EQ(Computation::compareRecursively(xy.get(), yx.get()), 0);
    // Both nodes are on level 3 and hold only x leaves; the differing number of children, two
    // against one, is enough for -1.
    EXPECT_EQ(Computation::compareRecursively(xx.get(), chain(x_)->getChildren()[0]->getChildren()[0]), -1);
    auto leafX = chain(x_);
    EXPECT_EQ(Computation::compareRecursively(&leafOf(*leafX), &leafOf(*chain(x_))), 0);
    EXPECT_EQ(Computation::compareRecursively(&leafOf(*leafX), &leafOf(*chain(y_))), -1);
}

TEST_F(ComputationTest, GetAllAtLevelStopsAtTheLevel) {
    auto c = chain(f_);
    Computation::split(app_, *c, v_, 1);
    Computation::split(app_, *c, w_, 2);
    EXPECT_EQ(Computation::getAllAtLevel(app_, *c, 1).size(), 1u);
    EXPECT_EQ(Computation::getAllAtLevel(app_, *c, 2).size(), 2u);
    EXPECT_EQ(Computation::getAllAtLevel(app_, *c, 3).size(), 4u);
    const auto leaves = Computation::getAllAtLevel(app_, *c, 4);
    ASSERT_EQ(leaves.size(), 4u);
    // Nodes are listed from left to right: the first child of the root stands for v, and the
    // second child below it for !w, so v, !w has index 1.
    EXPECT_TRUE(leaves[1]->getBDD() == f_.Restrict(v_).Restrict(!w_));
    // Levels below the leaves give an empty result rather than an error.
    EXPECT_TRUE(Computation::getAllAtLevel(app_, *c, 5).empty());
}

TEST_F(ComputationTest, PrintCompact) {
    app_.setQuantifierSequence({EXISTENTIAL, LEAF});
    // A node without split variables prints an empty conjunction, which is the constant one, so
    // that text is needed in both expectations below.
    const std::string one = captured([&] { cudd_.bddOne().print(0, 2); });
    EXPECT_EQ(captured([&] { chain(cudd_.bddZero())->printCompact(app_, 7, ""); }), "Cube\n" + one + "{[B]}");
    EXPECT_EQ(captured([&] { chain(cudd_.bddOne())->printCompact(app_, 7, ""); }), "Cube\n" + one + "{[T]}");

    auto c = chain(x_ & y_);
    Computation::addSplitVariable(app_, *c, v_, 1);
    Computation::addSplitVariable(app_, *c, w_, 1);
    const std::string cube = captured([&] { (v_ & w_).print(0, 2); });
    const std::string leaf = captured([&] { (x_ & y_).print(0, 2); });
    // The leaf appears as its node count in brackets followed by its own print-out. The prefix
    // passed as the last argument does not occur in the expected text.
    EXPECT_EQ(captured([&] { c->printCompact(app_, 1, "  "); }),
              "Cube\n" + cube + "{[" + std::to_string((x_ & y_).nodeCount()) + "]" + leaf + "}");
}

TEST_F(ComputationTest, PrintDuplicateBDDs) {
    app_.setQuantifierSequence({EXISTENTIAL, LEAF});
    EXPECT_EQ(captured([&] { Computation::printDuplicateBDDs(app_, *chain(x_)); }),
              "Duplicates: \nlevel 1: 1 \nBDDs:    1 \n");

    // On (1, 2, 1, 0): after splitting on v and w, the leaves are g|v|w, g|!v|w, g|v|!w,
    // g|!v|!w, and g does not depend on w when v holds.
    app_.setQuantifierSequence({EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF});
    auto c = chain((v_ & x_) | ((!v_) & (!w_) & y_));
    Computation::split(app_, *c, v_, 1);
    Computation::split(app_, *c, w_, 1);
    // The four leaves are x, 0, x, y. The first of equal subtrees carries the count and later ones
    // show 0, hence 2 1 0 1. Levels 2 and 3 repeat the row because each leaf hangs on a chain of
    // its own.
    EXPECT_EQ(captured([&] { Computation::printDuplicateBDDs(app_, *c); }),
              "Duplicates: \nlevel 1: 1 \nlevel 2: 2 1 0 1 \nlevel 3: 2 1 0 1 \nBDDs:    2 1 0 1 \n");
}

} // namespace

namespace {

// The reader allows up to 32766 quantifier levels; every operation walks chains that deep.
TEST(ComputationDeepTest, ChainOfTheDeepestPrefix) {
    Application app("tdqsat");
    Cudd cudd(2);
    app.setCudd(&cudd);
    std::vector<NTYPE> sequence;
    // Level i + 1 gets entry i, so odd levels are existential and even ones universal, and the
    // leaf lands on level 32767, the largest 16-bit signed value.
    for (int i = 0; i < 32766; ++i)
        sequence.push_back(i % 2 == 0 ? EXISTENTIAL : UNIVERSAL);
    sequence.push_back(LEAF);
    app.setQuantifierSequence(sequence);
    const BDD x = cudd.bddVar(0);
    const BDD y = cudd.bddVar(1);
    {
        // The inner scope destroys the trees before the manager pointer is cleared, and their
        // destruction has to cope with the same depth.
        Computation a(1, sequence, x);
        std::unique_ptr<Computation> b(Computation::copy(a));
        Computation::apply(*b, [&](const BDD& f) { return f | y; });
        std::unique_ptr<Computation> joined(
            Computation::apply(app, a, *b, [](const BDD& f, const BDD& g) { return f & g; }));
        EXPECT_EQ(joined->maxBDDsize(), x.nodeCount());
        // x & (x | y) is x again, so the joined tree equals a, while b with x | y does not.
        EXPECT_EQ(Computation::compareRecursively(joined.get(), &a), 0);
        EXPECT_EQ(Computation::compareRecursively(b.get(), &a), -1);
        Computation::addSplitVariable(app, *b, y, 32766);
        // Even a constant has size 1, so a limit of 0 forces the split on y. Level 32766 is the
        // last quantifier, so the leaf is quantified in place and remains the only one.
        Computation::conditionalSplit(app, *b, 0, false);
        EXPECT_EQ(Computation::getAllAtLevel(app, *b, 32767).size(), 1u);
        // Level 32766 is universal: the leaf x | y becomes x.
        EXPECT_TRUE(Computation::getAllAtLevel(app, *b, 32767).front()->getBDD() == x);
        // One level further up the split makes real children, which gives two nodes on level
        // 32766.
        Computation::split(app, a, y, 32765);
        EXPECT_EQ(Computation::getAllAtLevel(app, a, 32766).size(), 2u);
        testing::internal::CaptureStdout();
        a.printCompact(app, 1, "");
        EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    }
    app.setCudd(nullptr);
}

} // namespace
