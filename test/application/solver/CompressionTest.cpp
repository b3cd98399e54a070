// The compressions and the evaluation of both decomposition-guided solvers on hand-built
// computations: which of two siblings goes, that the function of the computation stays, and
// the small cases of the unsat compression and of the evaluation.

#include "Application.hpp"
#include "Computation.hpp"
#include "solver/bdd/qsat/QSatCNFEDMSolver.hpp"
#include "solver/bdd/qsat/QSatDNFEDMSolver.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class Compression : public ::testing::Test {
protected:
    void SetUp() override { app.setCudd(&cudd); }
    void TearDown() override { app.setCudd(nullptr); }

    // A node of level 1 over nodes of level 2, each over chains from level 3 down to one leaf.
    std::unique_ptr<Computation> root(const std::vector<std::vector<BDD>>& siblings) {
        const std::vector<NTYPE>& s = app.getQuantifierSequence();
        auto r = std::make_unique<Computation>(1, s[0]);
        for (const auto& leaves : siblings) {
            auto* sibling = new Computation(2, s[1]);
            for (const BDD& f : leaves)
                sibling->insert(new Computation(3, s, f));
            r->insert(sibling);
        }
        return r;
    }

    BDD value(const Computation& c, const solver::bdd::qsat::QSatCNFEDMSolver& evaluator) {
        return evaluator.evaluateNSF(std::vector<BDD>(3, cudd.bddOne()), c, false);
    }

    Application app{"tdqsat"};
    Cudd cudd{3, 0, 256, 262144, 0};
};

struct SiblingCase {
    std::string name;
    std::vector<NTYPE> sequence;
    std::vector<std::vector<int>> siblings;  // leaf functions by index: 0 p, 1 q, 2 r
    std::vector<std::size_t> kept;           // indices of the siblings that stay
};

// Opposite quantifiers on the two levels: the sibling with more children implies the other
// under a disjunction (or is implied under a conjunction) and goes; of equal ones the later.
// Equal quantifiers (two existential levels in a row): the sibling with fewer children goes.
TEST_F(Compression, SiblingThatAddsNothingGoesInBothSolvers) {
    const std::vector<NTYPE> alternating = {EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF};
    const std::vector<NTYPE> dual = {UNIVERSAL, EXISTENTIAL, UNIVERSAL, LEAF};
    const std::vector<NTYPE> sameTwice = {EXISTENTIAL, EXISTENTIAL, UNIVERSAL, LEAF};
    const std::vector<NTYPE> sameTwiceDual = {UNIVERSAL, UNIVERSAL, EXISTENTIAL, LEAF};
    const std::vector<SiblingCase> cases = {
        {"superset second", alternating, {{0}, {0, 1}}, {0}},
        {"superset first", alternating, {{0, 1}, {0}}, {1}},
        {"superset under a conjunction", dual, {{0, 1}, {0}}, {1}},
        {"equal: the later goes", alternating, {{0, 1}, {1, 0}}, {0}},
        {"unrelated", alternating, {{0}, {1}}, {0, 1}},
        {"three, one redundant", alternating, {{1, 2}, {0}, {0, 2}}, {0, 1}},
        {"same types: subset second", sameTwice, {{0, 1}, {0}}, {0}},
        {"same types: subset first", sameTwice, {{0}, {0, 1}}, {1}},
        {"same types under a conjunction", sameTwiceDual, {{0}, {0, 1}}, {1}},
    };
    const BDD x = cudd.bddVar(0), y = cudd.bddVar(1), z = cudd.bddVar(2);
    const std::vector<BDD> leaves = {x & y, x | z, !y};
    for (const SiblingCase& c : cases) {
        app.setQuantifierSequence(c.sequence);
        solver::bdd::qsat::QSatCNFEDMSolver cnf(app, 1, false, 0, 0);
        solver::bdd::qsat::QSatDNFEDMSolver dnf(app, 1);
        const std::vector<std::function<void(Computation&)>> compressions = {
            [&](Computation& r) { cnf.compressRedundantBDDs(r); },
            [&](Computation& r) { dnf.compressRedundantBDDs(r); },
        };
        for (std::size_t k = 0; k < compressions.size(); ++k) {
            SCOPED_TRACE(c.name + (k == 0 ? ", cnf" : ", dnf"));
            std::vector<std::vector<BDD>> siblings;
            for (const auto& indices : c.siblings) {
                siblings.emplace_back();
                for (int i : indices)
                    siblings.back().push_back(leaves[i]);
            }
            std::unique_ptr<Computation> r = root(siblings);
            const std::vector<Computation*> before(r->getChildren().begin(), r->getChildren().end());
            const BDD function = value(*r, cnf);
            compressions[k](*r);
            std::vector<Computation*> expected;
            for (std::size_t i : c.kept)
                expected.push_back(before[i]);
            EXPECT_EQ(expected, std::vector<Computation*>(r->getChildren().begin(), r->getChildren().end()));
            EXPECT_TRUE(function == value(*r, cnf));
        }
    }
}

TEST_F(Compression, UnsatPartsAndEvaluation) {
    const BDD x = cudd.bddVar(0);
    {
        // A universal root over x and false is false: it becomes one chain to a false leaf.
        app.setQuantifierSequence({UNIVERSAL, EXISTENTIAL, LEAF});
        solver::bdd::qsat::QSatCNFEDMSolver cnf(app, 0, false, 1, 0);
        Computation r(1, UNIVERSAL);
        r.insert(new Computation(2, app.getQuantifierSequence(), x));
        r.insert(new Computation(2, app.getQuantifierSequence(), cudd.bddZero()));
        r.getSplitVariables().push_back(cudd.bddVar(1));
        EXPECT_TRUE(cnf.isUnsat(r));
        cnf.compressUnsat(r);
        EXPECT_TRUE(r.getSplitVariables().empty());
        ASSERT_EQ(1u, r.getChildren().size());
        const Computation& child = *r.getChildren().front();
        ASSERT_EQ(1u, child.getChildren().size());
        EXPECT_TRUE(child.getChildren().front()->getBDD().IsZero());

        EXPECT_TRUE(cnf.isUnsat(Computation(2, EXISTENTIAL)));
        EXPECT_FALSE(cnf.isUnsat(Computation(1, UNIVERSAL)));
    }
    {
        // A universal level-1 node with x pending over the leaf x: false, or x when kept.
        app.setQuantifierSequence({UNIVERSAL, LEAF});
        solver::bdd::qsat::QSatCNFEDMSolver cnf(app, 0, false, 0, 0);
        Computation r(1, app.getQuantifierSequence(), x);
        r.getSplitVariables().push_back(x);
        const std::vector<BDD> cubes = {cudd.bddOne()};
        EXPECT_TRUE(cnf.evaluateNSF(cubes, r, false).IsZero());
        EXPECT_TRUE(cnf.evaluateNSF(cubes, r, true) == x);
        // Inner nodes without children: an empty disjunction, an empty conjunction.
        EXPECT_TRUE(cnf.evaluateNSF(cubes, Computation(1, EXISTENTIAL), false).IsZero());
        EXPECT_TRUE(cnf.evaluateNSF(cubes, Computation(1, UNIVERSAL), false).IsOne());
    }
}

} // namespace
