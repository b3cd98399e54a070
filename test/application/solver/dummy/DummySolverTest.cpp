/*
 * Exercises the dummy solver and its factory as a caller would: build the factory from an
 * Application, create a solver, compute a result and ask for a decision on it. The second test
 * checks that notifying the factory makes it the application's choice.
 */
#include "Application.hpp"
#include "Computation.hpp"
#include "Solver.hpp"
#include "bdd/Cudd.hpp"
#include "solver/dummy/DummySolverFactory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace {

// The run driver deletes solvers through this interface.
static_assert(std::has_virtual_destructor_v<Solver>);

TEST(DummySolverTest, AnswersUndecidedAndHasNoVariables) {
    Application app("tdqsat");
    solver::dummy::SolverFactory factory(app, false);
    EXPECT_EQ(factory.getName(), "dummy");
    EXPECT_EQ(app.getSolverChoice().value, "");

    std::unique_ptr<Solver> solver(factory.newSolver());
    std::unique_ptr<Computation> computation(solver->compute(1));
    EXPECT_EQ(computation->level(), 0);
    EXPECT_TRUE(computation->isLeaf());
    EXPECT_TRUE(computation->getChildren().empty());
    EXPECT_EQ(solver->decide(*computation), UNDECIDED);
    // The message is compared in the handler because the exception type alone would not identify
    // the refusal; FAIL() covers a call that returns normally.
    try {
        solver->solutions(*computation);
        FAIL() << "solutions did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "not implemented");
    }

    EXPECT_TRUE(factory.getVariables().empty());
    try {
        factory.getBDDVariable("a", 0, {1});
        FAIL() << "getBDDVariable did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No variables specified");
    }

    const auto predicates = factory.getEdgePredicates();
    // Being an ASSERT, this stops the test before the indexing below, whose highest index is 32,
    // could run past a shorter list.
    ASSERT_EQ(predicates.size(), 33u);
    EXPECT_EQ(predicates[2], "some_very_long_type_name_can_you_see_me");
    EXPECT_EQ(predicates[12], "and_a_last_vtype");
    EXPECT_EQ(predicates[21], "and_a_last_etype");
    EXPECT_EQ(predicates[32], "group");
}

TEST(DummySolverTest, SelectsItselfOnItsName) {
    Application app("tdqsat");
    solver::dummy::SolverFactory factory(app, true);
    EXPECT_EQ(app.getSolverFactory(), nullptr);
    factory.notify();
    EXPECT_EQ(app.getSolverFactory(), &factory);
    EXPECT_TRUE(factory.isSelected());
}

} // namespace
