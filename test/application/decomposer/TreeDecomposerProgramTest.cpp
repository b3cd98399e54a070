/*
 * Runs the built program on small instances in the DIMACS style and checks its exit code and
 * printed output. One test reads the width of a decomposition without solving, one solves
 * instances under several decomposition options, and one checks that options are refused where
 * they do not apply. Exit code 10 stands for a true formula, 20 for a false one and 2 for a usage
 * error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ProgramRun.hpp"

namespace {

std::string widthLine(const std::string &out) {
    // Takes the text from the first "Width: " up to the line end, without the newline. If there is
    // no newline the length becomes huge and substr cuts it to what is left; without any match the
    // result is empty.
    std::size_t at = out.find("Width: ");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

// A binary tree of clauses: min-degree eliminates leaves first, min-fill
// trusts fill values it does not update.
const char *const TREE = "p cnf 7 6\n1 2 0\n1 3 0\n2 4 0\n2 5 0\n3 6 0\n3 7 0\n";

TEST(TreeDecomposerProgram, WidthsOfTheBinaryTreeForEverySeed) {
    SKIP_UNLESS_PROGRAM_READY();
    struct Case {
        std::string arguments;
        std::string width;
    };
    // The printed width is the size of the largest bag. Natural order shows why 5 is expected:
    // eliminating 1 joins 2 and 3, eliminating 2 joins 3, 4 and 5, and then 3 has neighbours 4, 5,
    // 6 and 7, a bag of five.
    const std::vector<Case> cases = {
        {"", "Width: 2"},
        {"--elimination min-degree -n normalized --empty-leaves", "Width: 2"},
        {"--elimination min-fill", "Width: 3"},
        {"--elimination natural -n semi", "Width: 5"},
        {"--path-decomposition", "Width: 4"},
    };
    for (const Case &c : cases)
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(c.arguments + " --seed " + std::to_string(seed));
            ProgramRun run = runTdqsat("--only-decompose --print-decomposition --seed " +
                                           std::to_string(seed) + " " + c.arguments,
                                       TREE);
            EXPECT_EQ(10, run.exitCode) << run.err;
            EXPECT_EQ(c.width, widthLine(run.out));
        }
}

TEST(TreeDecomposerProgram, AnswersWithTheDefaultModules) {
    SKIP_UNLESS_PROGRAM_READY();
    struct Case {
        std::string instance;
        int exitCode;
    };
    // The second and third instances share their clauses, which force 2 to be the opposite of 1.
    // That works when 2 is chosen after 1, but not when 2 must be fixed first, so only the
    // quantifier order turns 10 into 20.
    const std::vector<Case> cases = {
        {"p cnf 3 2\na 1 0\ne 2 3 0\n1 2 0\n-1 3 0\n", 10},
        {"p cnf 2 2\na 1 0\ne 2 0\n1 2 0\n-1 -2 0\n", 10},
        {"p cnf 2 2\ne 2 0\na 1 0\n1 2 0\n-1 -2 0\n", 20},
        {"p cnf 4 4\ne 1 2 3 4 0\n1 2 0\n-2 3 0\n-3 4 0\n-4 -1 0\n", 10},
        {"p cnf 3 4\ne 1 2 3 0\n1 2 0\n-1 2 0\n1 -2 0\n-1 -2 0\n", 20},
        {"p cnf 5 0\na 1 2 0\ne 3 4 5 0\n", 10},
    };
    for (const Case &c : cases)
        for (const char *arguments :
             {"", "-n none", "-n semi --empty-leaves", "-n normalized --elimination min-fill",
              "--path-decomposition", "--elimination natural --no-empty-root"}) {
            SCOPED_TRACE(std::string(arguments) + "\n" + c.instance);
            EXPECT_EQ(c.exitCode, runTdqsat(arguments, c.instance).exitCode);
        }
}

TEST(TreeDecomposerProgram, OptionsNeedTheModule) {
    SKIP_UNLESS_PROGRAM_READY();
    for (const char *option :
         {"--elimination min-fill", "-n semi", "--no-empty-root", "--empty-leaves", "--path-decomposition"}) {
        SCOPED_TRACE(option);
        // Each of these options is accepted in the tests above, where no -d is given; choosing the
        // dummy decomposer is what makes it an error.
        ProgramRun run = runTdqsat(std::string("-d dummy ") + option, TREE);
        EXPECT_EQ(2, run.exitCode);
        EXPECT_NE(std::string::npos, run.err.find("Error: ")) << run.err;
    }
    // Here the module is the right one, but the heuristic name is not among the permitted values.
    ProgramRun wrong = runTdqsat("--elimination min-width", TREE);
    EXPECT_EQ(2, wrong.exitCode);
}

} // namespace
