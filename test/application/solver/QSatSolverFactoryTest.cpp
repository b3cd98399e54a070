/*
 * Checks how the three QSAT solver factories map a vertex to a BDD variable, which errors they
 * raise for bad requests, and what creating the dual solver does to the application. A fixture
 * builds an application with a three-variable instance, a vertex ordering that is not the
 * identity, and a BDD manager. The tests create their factories on top of it, so the application
 * must be set up first. Bad requests are written as tables and run through one helper that
 * compares exception type and message.
 */
#include "../../library/ThrowsWith.hpp"
#include "InstanceBuilder.hpp"

#include "Application.hpp"
#include "Solver.hpp"
#include "bdd/Cudd.hpp"
#include "solver/bdd/qsat/QSatBDDSolverFactory.hpp"
#include "solver/bdd/qsat/QSatCNFSolverFactory.hpp"
#include "solver/bdd/qsat/QSatDNFSolverFactory.hpp"

#include "NamedMultiHypergraph.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string type;
    int position;
    std::vector<unsigned int> vertices;
    bool outOfRange;  // std::out_of_range, else std::runtime_error
    std::string message;
};

void expectFailures(const SolverFactory& factory, const std::vector<Call>& calls) {
    for (const Call& c : calls) {
        SCOPED_TRACE(c.type + " " + std::to_string(c.position) + " " + std::to_string(c.vertices.size()));
        // The call is wrapped so that it runs inside the helper that catches the exception; the
        // returned variable is of no interest.
        auto call = [&] { factory.getBDDVariable(c.type, c.position, c.vertices); };
        if (c.outOfRange)
            expectThrowsWith<std::out_of_range>(call, c.message);
        else
            expectThrowsWith<std::runtime_error>(call, c.message);
    }
}

class QSatSolverFactories : public ::testing::Test {
protected:
    void SetUp() override {
        randomqbf::Qbf q;
        q.declared = 3;
        q.blocks = {{'e', {1, 2, 3}}};
        q.clauses = {{1, 2, 3}};
        buildInstance(q, app);
        // Entry 0 is filler: vertex 1 gets BDD variable 2, vertex 2 gets 0 and vertex 3 gets 1. No
        // vertex v maps to v or to v - 1 here, so a lookup that skips the ordering shows up.
        app.setVertexOrdering({0, 2, 0, 1});
        app.setCudd(&cudd);
    }
    // The manager is declared after the application and so destroyed before it; the pointer has to
    // be cleared first.
    void TearDown() override { app.setCudd(nullptr); }

    Application app{"tdqsat"};
    Cudd cudd{3, 0, 256, 262144, 0};
};

// The vertex count is tested first, then the type, then the position, then the vertex.
TEST_F(QSatSolverFactories, VariableErrorsInOrder) {
    solver::bdd::qsat::QSatCNFSolverFactory cnf(app, false);
    solver::bdd::qsat::QSatBDDSolverFactory bdd(app, false);
    // Most rows break several rules at once, and the message shows which test comes first: the
    // first has two vertices and a bad type, the second a bad type and a bad position. An empty
    // vertex list passes the count test and fails only on access. Vertex 4 lies behind the
    // ordering's last index, 3. The range text is the one of the GNU standard library.
    const std::vector<Call> atomCalls = {
        {"b", 1, {1, 2}, false, "Invalid variable call"},
        {"b", 1, {1}, false, "Invalid variable type b"},
        {"s", 0, {}, false, "Invalid variable type s"},
        {"a", 1, {1}, false, "Invalid variable call (position for atom != 0)"},
        {"a", 0, {}, true, "vector::_M_range_check"},
        {"a", 0, {4}, true, "vector::_M_range_check"},
    };
    expectFailures(cnf, atomCalls);
    expectFailures(bdd, atomCalls);

    solver::bdd::qsat::QSatDNFSolverFactory dnf(app, false);
    // The dual factory also knows the type s, which takes no vertex and has its own position
    // range, so its errors have a message of their own.
    expectFailures(dnf, {
                            {"a", 0, {1, 2}, false, "Invalid variable call"},
                            {"b", 0, {1}, false, "Invalid variable type b"},
                            {"a", 1, {1}, false, "Invalid variable call (position for atom != 0)"},
                            {"a", 0, {}, true, "vector::_M_range_check"},
                            {"s", 3, {}, false, "Invalid variable call for s"},
                            {"s", -1, {}, false, "Invalid variable call for s"},
                            {"s", 0, {1}, false, "Invalid variable call for s"},
                        });
    EXPECT_TRUE(cnf.getEdgePredicates().empty());
    EXPECT_TRUE(dnf.getEdgePredicates().empty());
    EXPECT_TRUE(bdd.getEdgePredicates().empty());
}

// Vertex v stands for the BDD variable of its entry in the vertex ordering.
TEST_F(QSatSolverFactories, VariablesFollowTheOrdering) {
    solver::bdd::qsat::QSatCNFSolverFactory cnf(app, false);
    solver::bdd::qsat::QSatDNFSolverFactory dnf(app, false);
    solver::bdd::qsat::QSatBDDSolverFactory bdd(app, false);
    for (const SolverFactory* f : std::vector<const SolverFactory*>{&cnf, &dnf, &bdd}) {
        SCOPED_TRACE(f->getName());
        EXPECT_TRUE(f->getBDDVariable("a", 0, {1}) == cudd.bddVar(2));
        EXPECT_TRUE(f->getBDDVariable("a", 0, {3}) == cudd.bddVar(1));
        std::vector<Variable> vars = f->getVariables();
        ASSERT_EQ(3u, vars.size());
        // The list follows the vertex numbers, not the BDD variable indices.
        const int ids[] = {2, 0, 1};
        for (unsigned int v = 1; v <= 3; ++v) {
            EXPECT_EQ(ids[v - 1], vars[v - 1].getId());
            EXPECT_EQ("a", vars[v - 1].getType());
            EXPECT_EQ(0, vars[v - 1].getNumber());
            EXPECT_EQ(std::vector<unsigned int>{v}, vars[v - 1].getVertices());
        }
    }
}

// Creating the dual solver swaps the blocks of the application's sequence, every time.
TEST_F(QSatSolverFactories, DualSolverSwapsTheSequence) {
    solver::bdd::qsat::QSatDNFSolverFactory dnf(app, false);
    app.setQuantifierSequence({EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF});
    // Only the side effect on the application counts, so the solver, which the caller owns, is
    // deleted at once.
    delete dnf.newSolver();
    EXPECT_EQ((std::vector<NTYPE>{UNIVERSAL, EXISTENTIAL, UNIVERSAL, LEAF}), app.getQuantifierSequence());
    delete dnf.newSolver();
    // The second swap brings back the starting sequence; LEAF stays in place both times.
    EXPECT_EQ((std::vector<NTYPE>{EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF}), app.getQuantifierSequence());
}

} // namespace
