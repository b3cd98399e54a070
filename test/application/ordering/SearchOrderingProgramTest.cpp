// The orderings "min-cut", "max-bag" and "max-clause" through the program: their lines on
// standard output and the order that --print-ordering shows.

#include "../ProgramRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    std::string ordering;
    std::string instance;
    std::string lines;     // the ordering's own output before the ordering line; "?": not checked
    std::string printed;   // the --print-ordering line
};

// Vertices are numbered by first appearance, so a prefix line 1 2 ... n makes ids equal names.
TEST(SearchOrderings, Examples) {
    SKIP_UNLESS_PROGRAM_READY();
    // A single vertex is returned before a split is reported, so that min-cut case expects no
    // lines at all. In the other min-cut texts a blank stands before each line end, since one
    // follows every vertex.
    const std::vector<Case> cases = {
        {"min-cut one vertex", "min-cut", "p cnf 1 1\ne 1 0\n1 0\n", "", "[ 1 ]"},
        {"min-cut two vertices", "min-cut", "p cnf 2 1\ne 1 2 0\n1 2 0\n", "rec done: 1 2 \n L: 1 \n R: 2 \n",
         "[ 1 2 ]"},
        {"min-cut four isolated vertices", "min-cut", "p cnf 4 0\ne 1 2 3 4 0\n",
         "rec done: 1 2 3 4 \n L: 4 2 \n R: 1 3 \nrec done: 4 2 \n L: 2 \n R: 4 \n"
         "rec done: 1 3 \n L: 3 \n R: 1 \n",
         "[ 2 4 3 1 ]"},
        {"min-cut one clause of three", "min-cut", "p cnf 3 1\ne 1 2 3 0\n1 2 3 0\n",
         "rec done: 1 2 3 \n L: 2 3 \n R: 1 \nrec done: 2 3 \n L: 3 \n R: 2 \n", "[ 3 2 1 ]"},
        {"min-cut path", "min-cut", "p cnf 6 5\ne 1 2 3 4 5 6 0\n1 2 0\n2 3 0\n3 4 0\n4 5 0\n5 6 0\n", "?",
         "[ 1 2 3 4 5 6 ]"},
        {"max-bag one bag of three", "max-bag", "p cnf 3 1\ne 1 2 3 0\n1 2 3 0\n", "c: 2\n", "[ 1 2 3 ]"},
        {"max-bag one bag of four", "max-bag", "p cnf 4 1\ne 1 2 3 4 0\n1 4 0\n", "c: 8\n", "[ 1 2 3 4 ]"},
        {"max-bag one vertex", "max-bag", "p cnf 1 1\ne 1 0\n1 0\n", "c: 0\n", "[ 1 ]"},
        {"max-clause one clause", "max-clause", "p cnf 3 1\ne 1 2 3 0\n1 2 3 0\n",
         "before map: \nbefore greedy: \nbefore costs: \n", "[ 1 3 2 ]"},
        {"max-clause two clauses", "max-clause", "p cnf 4 2\ne 1 2 3 4 0\n1 4 0\n2 3 0\n",
         "before map: \nbefore greedy: \nbefore costs: \n", "[ 1 4 2 3 ]"},
        {"max-clause one vertex", "max-clause", "p cnf 1 1\ne 1 0\n1 0\n",
         "before map: \nbefore greedy: \nbefore costs: \n", "[ 1 ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the ordering and the instance vary between the cases, and exit code 1 is the
        // expected end of each run.
        ProgramRun run = runTdqsat("-d dummy -p dummy --print-ordering -o " + c.ordering, c.instance);
        EXPECT_EQ(1, run.exitCode) << run.err;
        const std::size_t decompose = run.out.find("Decompose: ");
        const std::size_t line = run.out.find("[ ");
        // Both marks must be found before they are used: npos as a start would make substr throw.
        // A failed ASSERT leaves the whole test, so the cases after it do not run.
        ASSERT_NE(std::string::npos, decompose) << run.out;
        ASSERT_NE(std::string::npos, line) << run.out;
        const std::size_t afterDecompose = run.out.find('\n', decompose) + 1;
        // The text between the "Decompose: " line and the first "[ " has to match exactly, so an
        // empty expectation means that nothing was printed there.
        if (c.lines != "?") {
            EXPECT_EQ(c.lines, run.out.substr(afterDecompose, line - afterDecompose));
        }
        EXPECT_EQ(c.printed, run.out.substr(line, run.out.find('\n', line) - line));
    }
}

// Sparse co-occurrence counts: 30000 variables would need a 3.6 GB matrix.
TEST(SearchOrderings, ManyVariablesInLittleMemory) {
    SKIP_UNLESS_PROGRAM_READY();
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves a huge range of addresses for its shadow memory, far beyond the
    // limit set below.
    GTEST_SKIP() << "address space limits do not work with the sanitizer";
#else
    const int n = 30000;
    // The clauses form a chain, v with v + 1, so a variable occurs together with at most two
    // others and only 29999 pairs have a count.
    std::string instance = "p cnf " + std::to_string(n) + " " + std::to_string(n - 1) + "\ne";
    for (int v = 1; v <= n; ++v)
        instance += " " + std::to_string(v);
    instance += " 0\n";
    for (int v = 1; v < n; ++v)
        instance += std::to_string(v) + " " + std::to_string(v + 1) + " 0\n";
    const std::string input = scratchPath("many.qdimacs");
    writeFile(input, instance);
    // ulimit counts in units of 1024 bytes, so the program gets about 1 GB of address space, and
    // 30000 * 30000 counts of 4 bytes could not be allocated. The limit holds for that shell and
    // what it starts, not for the test itself.
    ProgramRun run = runCommand("ulimit -v 1000000; " + std::string(TDQSAT_BINARY) + " -d dummy -p dummy -o max-clause",
                                input);
    // Deleted before the check, so a failing run leaves no file behind.
    std::remove(input.c_str());
    EXPECT_EQ(1, run.exitCode) << run.err;
#endif
}

} // namespace
