/*
 * Checks the BDD wrapper: the functions its operations give, node counts, handle counting,
 * printing, table growth and exits on failure. The parameterized part builds a function and its
 * expected form in one manager and compares them with ==, which works because equal functions have
 * the same diagram under one variable order. Only one manager may exist at a time and handles must
 * be gone before it is destroyed, so many tests keep their BDDs in an inner block and check
 * liveHandles after it.
 */
#include "bdd/Cudd.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Four variables x[0..3], in this order.
struct Vars {
    // This is a reference, so the manager has to outlive the struct, and the handles in x have to
    // go before the manager does.
    Cudd const &m;
    std::vector<BDD> x;
};

// The cases hold functions that build BDDs, not BDDs, because they are created at registration,
// when no manager exists. Each test calls them with its own manager.
struct FunctionCase {
    std::string name;
    std::function<BDD(Vars const &)> actual;
    std::function<BDD(Vars const &)> expected;
};

void PrintTo(FunctionCase const &c, std::ostream *os) { *os << c.name; }

class CuddFunctionTest : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(CuddFunctionTest, GivesExpectedFunction) {
    Cudd m(4);
    // Without reordering the variable order stays 0, 1, 2, 3, so a case about the top or an inner
    // variable really meets it there.
    m.AutodynDisable();
    {
        Vars v{m, {m.bddVar(0), m.bddVar(1), m.bddVar(2), m.bddVar(3)}};
        EXPECT_TRUE(GetParam().actual(v) == GetParam().expected(v));
    }
    EXPECT_EQ(Cudd::liveHandles(), 0);
}

// If c then t else e, composed from the wrapper's own operators.
BDD ite(BDD const &c, BDD const &t, BDD const &e) { return (c & t) | ((!c) & e); }

// Restrict by a literal fixes that variable: ite(x0, x1, x2) gives x1 for x0 and x2 for !x0.
// ExistAbstract joins the two cofactors of each variable in the cube with or, UnivAbstract with
// and, so the same function gives x1 | x2 and x1 & x2. The constant one is the empty cube and
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Operations, CuddFunctionTest,
    ::testing::Values(
        FunctionCase{"CofactorTopPositive",
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]).Restrict(v.x[0]); },
                     [](Vars const &v) { return v.x[1]; }},
        FunctionCase{"CofactorTopNegative",
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]).Restrict(!v.x[0]); },
                     [](Vars const &v) { return v.x[2]; }},
        // A simplification would be free to keep x1 & x2 here.
        FunctionCase{"CofactorBelowTop", [](Vars const &v) { return (v.x[0] | v.x[2]).Restrict(!v.x[0]); },
                     [](Vars const &v) { return v.x[2]; }},
        FunctionCase{"CofactorInnerVariable",
                     [](Vars const &v) { return ite(v.x[1], v.x[0], v.x[3]).Restrict(!v.x[1]); },
                     [](Vars const &v) { return v.x[3]; }},
        FunctionCase{"CofactorAbsentVariable",
                     [](Vars const &v) { return (v.x[1] & v.x[2]).Restrict(v.x[0]); },
                     [](Vars const &v) { return v.x[1] & v.x[2]; }},
        FunctionCase{"CofactorOwnVariable", [](Vars const &v) { return v.x[3].Restrict(!v.x[3]); },
                     [](Vars const &v) { return v.m.bddZero(); }},
        FunctionCase{"ExistEmptyCube",
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]).ExistAbstract(v.m.bddOne(), 0); },
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]); }},
        FunctionCase{"ExistOneVariable",
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]).ExistAbstract(v.x[0]); },
                     [](Vars const &v) { return v.x[1] | v.x[2]; }},
        FunctionCase{
            "ExistInnerVariables",
            [](Vars const &v) {
                // Setting x1 and x2 true is the best choice for both terms and leaves (x0 & x3) |
                // !x0, which equals !x0 | x3.
                return ((v.x[0] & v.x[1] & v.x[3]) | ((!v.x[0]) & v.x[2])).ExistAbstract(v.x[1] & v.x[2]);
            },
            [](Vars const &v) { return (!v.x[0]) | v.x[3]; }},
        FunctionCase{"ExistAllVariables",
                     [](Vars const &v) { return (v.x[0] & !v.x[3]).ExistAbstract(v.x[0] & v.x[1] & v.x[3]); },
                     [](Vars const &v) { return v.m.bddOne(); }},
        FunctionCase{"ExistOfZero", [](Vars const &v) { return v.m.bddZero().ExistAbstract(v.x[2]); },
                     [](Vars const &v) { return v.m.bddZero(); }},
        FunctionCase{"ForallEmptyCube",
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]).UnivAbstract(v.m.bddOne()); },
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]); }},
        FunctionCase{"ForallOneVariable",
                     [](Vars const &v) { return ite(v.x[0], v.x[1], v.x[2]).UnivAbstract(v.x[0]); },
                     [](Vars const &v) { return v.x[1] & v.x[2]; }},
        FunctionCase{"ForallTwoVariables",
                     [](Vars const &v) { return (v.x[0] | v.x[1] | v.x[3]).UnivAbstract(v.x[0] & v.x[1]); },
                     [](Vars const &v) { return v.x[3]; }},
        FunctionCase{"ForallToZero",
                     [](Vars const &v) { return (v.x[1] | v.x[2]).UnivAbstract(v.x[1] & v.x[2]); },
                     [](Vars const &v) { return v.m.bddZero(); }},
        FunctionCase{"EqualityIsCanonical", [](Vars const &v) { return !(v.x[0] & v.x[1]); },
                     [](Vars const &v) { return (!v.x[1]) | (!v.x[0]); }},
        FunctionCase{"CompoundAssignment",
                     [](Vars const &v) {
                         BDD f = v.x[0];
                         f &= v.x[1];
                         f |= v.x[2];
                         // Both operands are the same handle here, and the function has to come
                         // out unchanged.
                         f &= f;
                         return f;
                     },
                     [](Vars const &v) { return v.x[2] | (v.x[1] & v.x[0]); }}),
    [](::testing::TestParamInfo<FunctionCase> const &info) { return info.param.name; });

TEST(CuddTest, ConstantsLiteralsAndEquality) {
    Cudd m(3);
    {
        BDD x = m.bddVar(0), y = m.bddVar(1), z = m.bddVar(2);
        BDD one = m.bddOne(), zero = m.bddZero();
        // The expected node count is the number of variable nodes plus one: 1 for a constant, 2
        // for a literal, 3 for y & z. The index is that of the topmost variable, so y & z gives 1,
        // and CONST_INDEX stands for a constant.
        struct CountCase {
            char const *name;
            BDD f;
            int nodes;
            unsigned int index;
        };
        for (CountCase const &c :
             {CountCase{"one", one, 1, BDD::CONST_INDEX}, CountCase{"zero", zero, 1, BDD::CONST_INDEX},
              CountCase{"x", x, 2, 0}, CountCase{"not z", !z, 2, 2}, CountCase{"y and z", y & z, 3, 1},
              CountCase{"x or z", x | z, 3, 0}}) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.f.nodeCount(), c.nodes);
            EXPECT_EQ(c.f.NodeReadIndex(), c.index);
        }
        EXPECT_TRUE(one.IsOne() && !one.IsZero());
        EXPECT_TRUE(zero.IsZero() && !zero.IsOne());
        EXPECT_TRUE((x & !x).IsZero());
        EXPECT_TRUE((x | !x).IsOne());
        EXPECT_FALSE(x.IsOne() || x.IsZero());
        EXPECT_TRUE(x != y);
        EXPECT_FALSE(x == y);
        // Asking for a variable again gives an equal handle.
        EXPECT_TRUE(m.bddVar(1) == y);

        // A default-constructed handle holds no function: it equals another empty one but is
        // neither constant.
        BDD empty;
        EXPECT_TRUE(empty == BDD());
        EXPECT_TRUE(empty != zero);
        EXPECT_FALSE(empty.IsZero() || empty.IsOne());
    }
    EXPECT_EQ(Cudd::liveHandles(), 0);
}

// Only handles that hold a function are counted. Empty ones, whether assigned from BDD() or moved
// from, are not.
TEST(CuddTest, HandlesCountCopiesMovesAndAssignments) {
    Cudd m(2);
    {
        BDD x = m.bddVar(0);
        EXPECT_EQ(Cudd::liveHandles(), 1);
        BDD copy = x;
        // The move passes the reference on and leaves copy empty, so x and moved make 2.
        BDD moved = std::move(copy);
        EXPECT_EQ(Cudd::liveHandles(), 2);
        BDD target = m.bddVar(1);
        // target gives up variable 1 and shares the function of x, so x, moved and target make 3.
        target = moved;
        EXPECT_EQ(Cudd::liveHandles(), 3);
        // target drops its old reference and takes the one of moved, which leaves x and target.
        target = std::move(moved);
        EXPECT_EQ(Cudd::liveHandles(), 2);
        target = BDD();
        EXPECT_EQ(Cudd::liveHandles(), 1);
        // Assigning an empty handle to itself has to leave it empty.
        target = target;
        EXPECT_TRUE(target == BDD());
    }
    EXPECT_EQ(Cudd::liveHandles(), 0);
}

// A rejected second manager must leave the first one usable, and once the first is destroyed a new
// one must be accepted.
TEST(CuddTest, SecondManagerIsRejected) {
    {
        Cudd first(2);
        try {
            Cudd second(2);
            FAIL() << "second manager constructed";
        } catch (std::logic_error const &e) {
            EXPECT_STREQ(e.what(), "Cudd: only one BDD manager may exist at a time");
        }
        BDD x = first.bddVar(1);
        EXPECT_EQ(x.NodeReadIndex(), 1u);
    }
    Cudd again(1);
    EXPECT_TRUE((again.bddVar(0) & !again.bddVar(0)).IsZero());
}

TEST(CuddTest, ZeroVariablesAndVariablesCreatedOnDemand) {
    Cudd m(0);
    {
        EXPECT_TRUE(m.bddOne().IsOne());
        EXPECT_TRUE((m.bddOne() & m.bddZero()).IsZero());
        EXPECT_EQ(m.bddOne().nodeCount(), 1);
        EXPECT_TRUE(m.bddOne().ExistAbstract(m.bddOne()).IsOne());
        // With no variables there is exactly one assignment, the empty one, so the constant one
        // has 1 minterm and zero has none.
        testing::internal::CaptureStdout();
        m.bddOne().print(0, 2);
        m.bddZero().print(0, 2);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "nodes 1, leaves 1, minterms 1\n 1\nnodes 1, leaves 1, minterms 0\n");

        // The manager started with no variables, so asking for index 3 has to create it.
        BDD v = m.bddVar(3);
        EXPECT_EQ(v.NodeReadIndex(), 3u);
        // For x0 true the disjunction is one, for x0 false it is v, and their conjunction is v.
        EXPECT_TRUE((v | m.bddVar(0)).UnivAbstract(m.bddVar(0)) == v);
        EXPECT_TRUE(v.Restrict(!m.bddVar(3)).IsZero());
    }
}

// With 0 as first argument minterms are counted over the variables that occur, so x | y has 3 of
// 4, while 3 counts over three variables and gives 6 of 8. The second argument sets the detail: 0
// prints nothing, 1 the summary, 2 also the cubes, where a dash marks a variable the cube leaves
// open.
TEST(CuddTest, PrintFlushesThenWritesSummaryAndCubes) {
    Cudd m(3);
    {
        BDD x = m.bddVar(0), y = m.bddVar(1), z = m.bddVar(2);
        testing::internal::CaptureStdout();
        // Text goes out through both the C and the C++ stream before print is called, so the
        // captured order shows whether print overtakes either of them.
        std::printf("C;");
        std::cout << "cpp;";
        (x & !z).print(0, 2);
        (x | y).print(0, 2);
        (x | y).print(3, 1);
        y.print(0, 0);
        std::cout << "end";
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "C;cpp;"
                                                          "nodes 3, leaves 2, minterms 1\n1-0 1\n"
                                                          "nodes 3, leaves 2, minterms 3\n01- 1\n1-- 1\n"
                                                          "nodes 3, leaves 2, minterms 6\n"
                                                          "end");
    }
}

// All x before all y: 2^n nodes on the last x level, so the conjunction of
// n equalities x_i == y_i has 3 * 2^n - 3 internal nodes.
BDD equalities(Cudd const &m, int n) {
    // One is the neutral element of the conjunction, so n = 0 gives one.
    BDD f = m.bddOne();
    for (int i = 0; i < n; ++i) {
        BDD x = m.bddVar(i), y = m.bddVar(n + i);
        f &= (x & y) | ((!x) & (!y));
    }
    return f;
}

TEST(CuddTest, GarbageCollectionAndGrowthStaySilent) {
    constexpr int n = 12;
    Cudd m(2 * n, 0, 1, 256);
    // Read before any function is built, to be compared with the size at the end.
    unsigned int initialSlots = m.ReadSlots();
    testing::internal::CaptureStdout();
    {
        BDD kept = equalities(m, n);
        BDD xs = m.bddOne();
        for (int i = 0; i < n; ++i)
            xs &= m.bddVar(i);
        // Each round rebuilds the function and expects it to equal kept, which stays referenced
        // and so has to survive the collections in between.
        for (int round = 0; round < 20; ++round) {
            BDD g = equalities(m, n);
            EXPECT_TRUE(g == kept);
            // Partial quantifications leave garbage of every size.
            for (int i = 0; i < n; i += 3)
                g = g.ExistAbstract(m.bddVar(n + i)) & g.Restrict(!m.bddVar(i));
        }
        // For n = 12 there are 3 * 4096 - 3 = 12285 variable nodes, and one more for the constants
        // gives 12286.
        EXPECT_EQ(kept.nodeCount(), 3 * (1 << n) - 2);
        // For every y some x equals it, so the existential result is one. No y equals every x, so
        // the universal result is zero.
        EXPECT_TRUE(kept.ExistAbstract(xs).IsOne());
        EXPECT_TRUE(kept.UnivAbstract(xs).IsZero());
    }
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // These two checks show that collection and growth did take place, without which the empty
    // output would prove nothing.
    EXPECT_GT(m.ReadGarbageCollections(), 0);
    EXPECT_GT(m.ReadSlots(), initialSlots);
    EXPECT_EQ(Cudd::liveHandles(), 0);
}

// EXPECT_EXIT runs its block in a child process, so the exit does not end the test program. The
// pattern is matched against the child's standard error.
TEST(CuddDeathTest, PackageFailureExitsWithStatusTwo) {
    EXPECT_EXIT(
        {
            Cudd m(2);
            BDD empty;
            BDD f = empty & m.bddOne();
        },
        ::testing::ExitedWithCode(2), "^\nError: .+\n$");
    EXPECT_EXIT(
        {
            Cudd m(2);
            m.bddVar(-1);
        },
        ::testing::ExitedWithCode(2), "^\nError: Unknown variable\n$");
    EXPECT_EXIT(
        {
            Cudd m(2);
            BDD().nodeCount();
        },
        ::testing::ExitedWithCode(2), "^\nError: .+\n$");
}

#ifndef NDEBUG
// assert is compiled out under NDEBUG, hence the condition around this test. The handle is created
// with new and not deleted, so it is still alive when the manager is destroyed.
TEST(CuddDeathTest, ManagerOutlivedByHandleAsserts) {
    EXPECT_DEATH(
        {
            auto *m = new Cudd(1);
            new BDD(m->bddVar(0));
            delete m;
        },
        "every BDD must be destroyed before its manager");
}
#endif

} // namespace
