// The "cnf", "dnf" and "bdd" solvers through the program: option conversions, early answers,
// and the cases where the root's bag or the quantifier types decide the answer.

#include "../ProgramRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const FORALL_EXISTS_TRUE = "p cnf 3 3\na 1 0\ne 2 3 0\n1 -2 0\n-1 2 0\n2 3 0\n";

struct Case {
    std::string args;
    std::string instance;
    int exitCode;
    std::string outContains;  // empty: not checked
    std::string errContains;
};

void runCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + "\n" + c.instance);
        ProgramRun run = runTdqsat(c.args, c.instance);
        EXPECT_EQ(c.exitCode, run.exitCode) << run.out << run.err;
        if (!c.outContains.empty()) {
            EXPECT_NE(std::string::npos, run.out.find(c.outContains)) << run.out;
        }
        if (!c.errContains.empty()) {
            EXPECT_NE(std::string::npos, run.err.find(c.errContains)) << run.err;
        }
    }
}

// Values are converted by std::stoi when the solver is created, after the ordering stage.
TEST(QSatSolverOptions, ConversionsAndErrors) {
    SKIP_UNLESS_PROGRAM_READY();
    const std::string sat = "p cnf 2 2\ne 1 2 0\n1 2 0\n-1 2 0\n";
    runCases({
        {"-d dummy --max-bdd-size 3abc", sat, 10, "Solution: SAT", ""},
        {"-d dummy --max-bdd-size 0 --compress-unsat -4 --compress-supersets 0", sat, 10, "Solution: SAT", ""},
        {"-d dummy --max-bdd-size ' 2'", sat, 10, "Solution: SAT", ""},
        {"-d dummy --compress-unsat abc", sat, 2, "Ordering: ", "Error: stoi"},
        {"-d dummy --max-bdd-size 99999999999", sat, 2, "Ordering: ", "Error: stoi"},
        {"-d dummy --compress-supersets x --compress-unsat 99999999999", sat, 2, "", "Error: stoi"},
        {"-d dummy -p dnf --compress-subsets x", sat, 2, "Ordering: ", "Error: stoi"},
        // Accepted whichever solver runs; no effect on the others.
        {"-d dummy -p bdd --check-unsat --max-bdd-size 1 --compress-subsets 2", sat, 10, "Solution: SAT", ""},
        {"-d dummy -p dnf --enumerate", sat, 2, "", "Error: not implemented"},
    });
}

TEST(QSatSolverOptions, HelpSectionsListTheOptionsInOrder) {
    SKIP_UNLESS_PROGRAM_READY();
    ProgramRun run = runTdqsat("-h", "");
    EXPECT_EQ(0, run.exitCode);
    const std::string& help = run.err;
    std::size_t at = help.find("QSAT (CNF) Problem options");
    ASSERT_NE(std::string::npos, at) << help;
    for (const char* option : {"--compress-supersets", "--check-unsat", "--compress-unsat", "--max-bdd-size"}) {
        std::size_t next = help.find(option, at);
        ASSERT_NE(std::string::npos, next) << option << "\n" << help;
        at = next;
    }
    at = help.find("QSAT (dual) Problem options");
    ASSERT_NE(std::string::npos, at) << help;
    EXPECT_NE(std::string::npos, help.find("--compress-subsets", at));
}

TEST(QSatSolverOptions, StoiFailsBeforeAnyComputation) {
    SKIP_UNLESS_PROGRAM_READY();
    ProgramRun run = runTdqsat("-d dummy --compress-unsat abc", "p cnf 1 1\ne 1 0\n1 0\n");
    EXPECT_EQ(2, run.exitCode);
    EXPECT_EQ(std::string::npos, run.out.find("Compute: "));
    EXPECT_EQ(std::string::npos, run.out.find("Solution: "));
}

// With one bag, nothing is forgotten: the root's bag variables must be quantified at their own
// levels when the root is decided.
TEST(QSatSolverDecide, RootBagVariablesAreQuantified) {
    SKIP_UNLESS_PROGRAM_READY();
    std::vector<Case> cases;
    for (std::string solver : {"cnf", "cnf --max-bdd-size 1", "cnf --check-unsat", "dnf", "bdd"}) {
        cases.push_back({"-d dummy -p " + solver, FORALL_EXISTS_TRUE, 10, "Solution: SAT", ""});
        cases.push_back({"-d dummy -p " + solver, "p cnf 2 2\na 1 0\ne 2 0\n1 2 0\n1 -2 0\n", 20,
                         "Solution: UNSAT", ""});
    }
    runCases(cases);
}

// A universal outermost block prints no models over it: one empty line when true, none when
// false.
TEST(QSatSolverEnumerate, UniversalOutermostBlockIsQuantified) {
    SKIP_UNLESS_PROGRAM_READY();
    for (std::string solver : {"cnf", "cnf --max-bdd-size 1", "bdd"}) {
        SCOPED_TRACE(solver);
        ProgramRun unsat = runTdqsat("-d dummy --enumerate -p " + solver, "p cnf 2 2\na 1 0\ne 2 0\n1 2 0\n1 -2 0\n");
        EXPECT_EQ(20, unsat.exitCode);
        EXPECT_EQ(std::string::npos, unsat.out.find("+1")) << unsat.out;
        EXPECT_EQ(std::string::npos, unsat.out.find("-1")) << unsat.out;
        ProgramRun sat = runTdqsat("-d dummy --enumerate -p " + solver, FORALL_EXISTS_TRUE);
        EXPECT_EQ(10, sat.exitCode);
        EXPECT_NE(std::string::npos, sat.out.find("\n\nSolution: SAT")) << sat.out;
    }
}

TEST(QSatSolverEnumerate, ExistentialOutermostModels) {
    SKIP_UNLESS_PROGRAM_READY();
    // Models of 1 and 2 for (1 or 2): +1, then -1 +2 (level ordering: 1 before 2).
    ProgramRun run = runTdqsat("-d dummy --enumerate", "p cnf 3 2\ne 1 2 0\na 3 0\n1 2 3 0\n1 2 -3 0\n");
    EXPECT_EQ(10, run.exitCode);
    EXPECT_NE(std::string::npos, run.out.find("\n+1 \n-1 +2 \nSolution: SAT")) << run.out;
}

// Cases that need a real decomposition: the early answer of the dual solver and the direction
// of both compressions.
TEST(QSatSolverWalk, NeedsTreeDecompositions) {
    SKIP_UNLESS_PROGRAM_READY();
    const std::string existsForallExists = "p cnf 3 3\ne 1 0\na 2 0\ne 3 0\n-1 -3 0\n-2 -3 0\n1 2 0\n";
    // The free variable 2 opens a level of its own: two existential levels in a row.
    const std::string twoExistentialLevels = "p cnf 8 2\n2 0\ne 3 0\ne 4 6 0\ne 1 7 0\na 8 0\n8 3 -2 4 0\n";
    std::vector<Case> cases;
    for (std::string seed : {"1", "2", "3"}) {
        const std::string dnf = "--seed " + seed + " -p dnf --compress-subsets 1";
        cases.push_back({dnf, existsForallExists, 10, "Solution: SAT", ""});
        cases.push_back({dnf + " -n none --no-empty-root", existsForallExists, 10, "Solution: SAT", ""});
        cases.push_back({dnf, twoExistentialLevels, 10, "Solution: SAT", ""});
        cases.push_back({"--seed " + seed + " -p cnf --compress-supersets 1 --max-bdd-size 1", twoExistentialLevels,
                         10, "Solution: SAT", ""});
    }
    // A subtree whose negation is already true: the formula is false, an early answer.
    const std::string contradiction = "p cnf 2 3\ne 1 2 0\n1 0\n-1 0\n1 2 0\n";
    cases.push_back({"-p dnf", contradiction, 20, "Notice: ", ""});
    cases.push_back({"-p dnf", contradiction, 20, "Solution: UNSAT", ""});
    runCases(cases);
}

// A chain of 10^5 variables without normalisation: a decomposition of that height. The
// sanitizer build walks such a decomposition in process only (NestedSolvers); this run takes
// minutes there.
TEST(QSatSolverWalk, TallDecompositionDoesNotOverflowTheStack) {
    SKIP_UNLESS_PROGRAM_READY();
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow with the sanitizer";
#endif
    const int n = 100000;
    std::string instance = "p cnf " + std::to_string(n) + " " + std::to_string(n - 1) + "\ne";
    for (int v = 1; v <= n; ++v)
        instance += " " + std::to_string(v);
    instance += " 0\n";
    for (int v = 1; v < n; ++v)
        instance += std::to_string(v) + " -" + std::to_string(v + 1) + " 0\n";
    for (std::string solver : {"cnf", "dnf"}) {
        SCOPED_TRACE(solver);
        ProgramRun run = runTdqsat("--seed 3 -p " + solver + " -n none", instance);
        EXPECT_EQ(10, run.exitCode) << run.err;
    }
}

} // namespace
