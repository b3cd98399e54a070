/*
 * Runs the built program through the shell and checks the exit code, standard output and standard
 * error it leaves. runProgram serves all the tests here: it makes a private temporary directory,
 * feeds the input from a file and reads both streams back. A table of cases drives one
 * parameterized test that matches whole streams against regular expressions, while the separate
 * tests need an address space limit, special redirections or a stored help text. In the
 * expectations 10 goes with SAT or a requested early stop, 20 with UNSAT, 1 with UNDECIDED, 2 with
 * an error and 0 with help.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Black-box tests of the built program: arguments and standard input in,
// exit code, standard output and standard error out.
namespace {

// code stays -1 when the temporary directory cannot be made or the shell does not exit normally,
// so such a run matches no expected code.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text. That happens for standard output when the
// redirection never creates the file, as with ">&-".
std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Nothing can be escaped inside single quotes, so a quote in the text closes the string, adds an
// escaped quote and opens the string again: a'b becomes 'a'\''b'.
std::string quote(const std::string &text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// prefix is shell text put before the command, such as a ulimit. streams redirects standard
// input and output; IN stands for the file holding the input, OUT for the one collecting the
// output.
Outcome runProgram(const std::vector<std::string> &args, const std::string &input,
                   const std::string &prefix = "", const std::string &streams = "<IN >OUT") {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/tdqsat-test-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    const std::string base = dir;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream(base + "/in", std::ios::binary) << input;
    // The prefix goes in unquoted so that the shell interprets it. A ulimit there applies to the
    // shell and is inherited by the program it starts.
    std::string command = prefix + quote(TDQSAT_BINARY);
    for (const std::string &arg : args)
        command += " " + quote(arg);
    // With the directory D, "<IN >OUT" becomes "<D/in >D/out". Only streams is rewritten, so an
    // argument containing IN or OUT reaches the program unchanged.
    command += " " + std::regex_replace(std::regex_replace(streams, std::regex("\\bIN\\b"), base + "/in"),
                                        std::regex("\\bOUT\\b"), base + "/out");
    command += " 2>" + base + "/err";
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = readFile(base + "/out");
    outcome.err = readFile(base + "/err");
    // rmdir removes only an empty directory, so the files have to go first. Removing one that was
    // never created just fails, and the result is ignored.
    for (const char *name : {"/in", "/out", "/err"})
        std::remove((base + name).c_str());
    rmdir(dir);
    return outcome;
}

// The formula is true: with 2 false and 3 true both clauses hold for either value of 1.
const char *const SMALL = "c two clauses\n"
                          "p cnf 3 2\n"
                          "a 1 0\n"
                          "e 2 3 0\n"
                          "1 -2 0\n"
                          "2 3 0\n";

// Times differ between runs, so only their form is checked: digits, a point and exactly six
// decimals, such as 0.001234.
const std::string STAGE = "[0-9]+\\.[0-9]{6}\n";
const std::string PARSING = "Parsing: " + STAGE;
const std::string DECOMPOSE = "Decompose: " + STAGE;
const std::string ORDERING = "Ordering: " + STAGE;
const std::string COMPUTE = "Compute: " + STAGE;
// The usage and help text that precede an error on the command line.
const std::string USAGE = "Version 0\\.1 \\(Built on [^\n]+\\)\nUsage: [^\n]+ \\[options\\] < instance\n"
                          "\nGeneral options:\n[\\s\\S]*";

// One run and what it must produce. An empty pattern demands an empty stream, and characters
// special to regular expressions, such as dots and parentheses, have to be escaped in the expected
// text.
struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    int code;
    std::string out; // regular expressions matched against the whole stream
    std::string err;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the case.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class ProgramTest : public ::testing::TestWithParam<Case> {};

// regex_match has to cover the whole text, so one unexpected line fails the case. EXPECT instead
// of ASSERT lets a single run report a wrong code and both wrong streams together.
TEST_P(ProgramTest, Run) {
    const Case &c = GetParam();
    const Outcome outcome = runProgram(c.args, c.input);
    EXPECT_EQ(c.code, outcome.code);
    EXPECT_TRUE(std::regex_match(outcome.out, std::regex(c.out))) << "stdout:\n" << outcome.out;
    EXPECT_TRUE(std::regex_match(outcome.err, std::regex(c.err))) << "stderr:\n" << outcome.err;
}

// The fixed arguments come first, so adding "-d", "td" gives option d two different values, which
// is what RepeatedDifferentValues needs.
std::vector<std::string> dummy(std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"-d", "dummy", "-p", "dummy"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The patterns are globals initialized in order of definition, so they must stay above this table.
// Expected output follows the order of the stages, and a run that stops early shows only the
// stages it finished: OnlyDecompose ends after two lines with no answer. Errors on the command
// line come after the usage text, errors in the instance come without it. NulByteInLiteral passes
// the length 15, 10 bytes for the header line and 5 for the clause line, because a plain literal
// would end at the NUL.
const Case CASES[] = {
    {"FullRunIsUndecided", dummy(), SMALL, 1,
     PARSING + DECOMPOSE + ORDERING + COMPUTE + "Solution: UNDECIDED\n", ""},
    // td, level, cnf and quiet: for all 1 exists 2, 3 with (1 or -2) and (2 or 3) holds.
    {"DefaultModules", {}, SMALL, 10, PARSING + DECOMPOSE + ORDERING + COMPUTE + "Solution: SAT\n", ""},
    {"EveryOrderingRuns", dummy({"-o", "instance", "--output", "quiet"}), SMALL, 1,
     PARSING + DECOMPOSE + ORDERING + COMPUTE + "Solution: UNDECIDED\n", ""},
    {"EmptyInstanceIsSat", dummy(), "p cnf 0 0\n", 10, "Notice: empty input instance\nSolution: SAT\n", ""},
    {"OnlyCommentsIsSat", dummy(), "c nothing\n", 10, "Notice: empty input instance\nSolution: SAT\n", ""},
    {"EmptyClauseIsUnsat", dummy(), "p cnf 2 3\n1 2 0\n0\n", 20,
     "Notice: empty clause in input instance\nSolution: UNSAT\n", ""},
    {"OnlyParseInstance", dummy({"--only-parse-instance"}), SMALL, 10, PARSING, ""},
    {"OnlyParseInstanceStillAnswersEmptyClause", dummy({"--only-parse-instance"}), "p cnf 1 1\n0\n", 20,
     "Notice: empty clause in input instance\nSolution: UNSAT\n", ""},
    {"OnlyDecompose", dummy({"--only-decompose"}), SMALL, 10, PARSING + DECOMPOSE, ""},
    {"SeedWithTrailingText", dummy({"--seed", "12abc"}), SMALL, 1,
     PARSING + DECOMPOSE + ORDERING + COMPUTE + "Solution: UNDECIDED\n", ""},
    {"NegativeSeed", dummy({"--seed", "-5"}), SMALL, 1,
     PARSING + DECOMPOSE + ORDERING + COMPUTE + "Solution: UNDECIDED\n", ""},
    {"SeedWithoutDigits", dummy({"--seed", "abc"}), SMALL, 2, "", USAGE + "\nError: Invalid random seed\n"},
    {"SeedOutOfRange", dummy({"--seed", "99999999999"}), SMALL, 2, "",
     USAGE + "\nError: Invalid random seed\n"},
    {"UnknownOption", dummy({"--bogus"}), SMALL, 2, "", USAGE + "\nError: Unknown option '--bogus'\n"},
    {"LongNameWithOneDash", {"-seed", "1"}, SMALL, 2, "", USAGE + "\nError: Unknown option '-seed'\n"},
    {"MissingArgument", dummy({"--seed"}), SMALL, 2, "",
     USAGE + "\nError: Option 'seed' requires an argument\\.\n"},
    {"RepeatedEqualValues", dummy({"-d", "dummy", "-p", "dummy", "--print-ordering", "--print-ordering"}),
     SMALL, 1, PARSING + DECOMPOSE + "\\[ 1 2 3 \\]\n" + ORDERING + COMPUTE + "Solution: UNDECIDED\n", ""},
    {"EnumerateWithDummySolverFails", dummy({"--enumerate"}), SMALL, 2,
     PARSING + DECOMPOSE + ORDERING + COMPUTE, "\nError: not implemented\n"},
    {"RepeatedDifferentValues", dummy({"-d", "td"}), SMALL, 2, "",
     USAGE + "\nError: Option 'd' only takes a single value, but more than one was specified\\.\n"},
    {"ValueNotPermitted",
     {"-o", "random"},
     SMALL,
     2,
     "",
     USAGE + "\nError: 'random' is not a permitted value for the option 'o'\n\n"},
    {"OptionOfUnselectedModule", dummy({"--elimination", "min-fill"}), SMALL, 2, "",
     USAGE + "\nError: Option 'elimination' has been used but was not allowed in that context\\.\n"},
    {"Help", {"-h"}, "", 0, "", USAGE},
    {"HelpWinsOverConditionsAndSeed", dummy({"--seed", "abc", "-n", "semi", "-h"}), "", 0, "", USAGE},
    {"HelpLosesToUnknownOption", {"-h", "--bogus"}, "", 2, "", USAGE + "\nError: Unknown option '--bogus'\n"},
    {"HelpLosesToValueNotPermitted",
     {"-h", "-p", "none"},
     "",
     2,
     "",
     USAGE + "\nError: 'none' is not a permitted value for the option 'p'\n\n"},
    {"ReaderErrorAfterNoStageLine", dummy(), "p dnf 1 1\n1 0\n", 2, "",
     "\nError: Error reading DIMACS file \\(not a cnf file\\)\n"},
    {"ClauseBeforeHeader", dummy(), "1 2 0\n", 2, "",
     "\nError: Error reading DIMACS file \\(invalid number of clauses\\)\n"},
    {"TextAfterClosingZero", dummy(), "p cnf 1 2\n1 0 -1 0\n", 2, "",
     "\nError: Error reading DIMACS file \\(line 2: text follows the closing 0\\)\n"},
    {"NotAVariableNumber", dummy(), "p cnf 1 1\na 1 0\n1, 0\n", 2, "",
     "\nError: Error reading DIMACS file \\(line 3: 1, is not a variable number\\)\n"},
    // A NUL byte is shown, so the message is printed whole.
    {"NulByteInLiteral", dummy(), std::string("p cnf 1 1\n1\0 0\n", 15), 2, "",
     "\nError: Error reading DIMACS file \\(line 2: 1\\\\x00 is not a variable number\\)\n"},
    {"NotAQuantifier", dummy(), "p cnf 1 1\na1 0\n1 0\n", 2, "",
     "\nError: Error reading DIMACS file \\(line 2: a1 is not the quantifier a or e\\)\n"},
    {"EmptyLine", dummy(), "p cnf 1 1\n\n1 0\n", 2, "", "\nError: basic_string::at\n"},
    {"CrlfEmptyClause", dummy(), "p cnf 1 2\r\n1 0\r\n0\r\n", 20,
     "Notice: empty clause in input instance\nSolution: UNSAT\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProgramTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // The name becomes the last part of the test name, as in
                             // Cases/ProgramTest.Run/EmptyLine. GoogleTest requires it to be
                             // unique and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Compares the help with a stored text after replacing what depends on the build. The stored file
// has to contain the same placeholders as the replacements made here.
TEST(Program, HelpTextMatchesGolden) {
    const Outcome outcome = runProgram({"-h"}, "");
    ASSERT_EQ(0, outcome.code);
    EXPECT_EQ("", outcome.out);
    std::string help = outcome.err;
    // The first line carries the build date and time, the second the program path.
    const std::size_t firstLine = help.find('\n');
    // Without a line break firstLine would be npos and the replacement below would swallow the
    // whole text, so the test has to stop here.
    ASSERT_NE(std::string::npos, firstLine);
    ASSERT_EQ(0u, help.find("Version 0.1 (Built on "));
    help.replace(0, firstLine, "Version 0.1 (Built on <date> at <time>)");
    const std::string path = TDQSAT_BINARY;
    // Only the first occurrence of the path is replaced.
    const std::size_t at = help.find(path);
    ASSERT_NE(std::string::npos, at);
    help.replace(at, path.size(), "tdqsat");
    EXPECT_EQ(readFile(std::string(TDQSAT_SOURCE_DIR) + "/test/application/data/help.txt"), help);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this predefined macro, Clang through __has_feature. The
// second check is nested because a compiler without __has_feature could not parse the call.
#define TDQSAT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TDQSAT_ASAN 1
#endif
#endif

// Header counts are not trusted: a run on a tiny instance declaring 4e9 variables and clauses
// fits in little address space.
TEST(Program, HugeHeaderCountsAllocateNothing) {
#ifdef TDQSAT_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
    // ulimit -v counts units of 1024 bytes, so the program gets about 512 MB of address space.
    // Even one byte for each declared variable would take 4 GB.
    const Outcome outcome = runProgram(dummy({"--print-hypergraph"}), "p cnf 4000000000 4000000000\n1 -2 0\n",
                                       "ulimit -v 500000; ");
    EXPECT_EQ(1, outcome.code) << outcome.err;
    // The two vertices are the variables used in the clause, not the number declared in the
    // header.
    EXPECT_TRUE(std::regex_match(outcome.out, std::regex("#vertices: 2\n[\\s\\S]* 1: 1 2 \n" + PARSING +
                                                         DECOMPOSE + ORDERING + COMPUTE + "Solution: UNDECIDED\n")))
        << outcome.out;
#endif
}

// What the reader holds follows what the input holds, not the header's counts or the size of
// the input file: 10 MB of comments after a header declaring 4e9 clauses fit in little address
// space.
TEST(Program, CommentsAfterHugeHeaderCountsAllocateNothing) {
#ifdef TDQSAT_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
    std::string input = "p cnf 2 4000000000\n";
    // A line has 100 bytes, the c, 98 fillers and the line break, so 100000 lines make 10 MB.
    const std::string comment = "c" + std::string(98, 'x') + "\n";
    for (int line = 0; line < 100000; ++line)
        input += comment;
    input += "1 2 0\n";
    const Outcome outcome = runProgram({"--only-parse-instance"}, input, "ulimit -v 500000; ");
    EXPECT_EQ(10, outcome.code) << outcome.err;
    EXPECT_TRUE(std::regex_match(outcome.out, std::regex(PARSING))) << outcome.out;
#endif
}

// A small true instance whose nested computation grows past any small memory bound: running
// out of memory while the computation is torn down must still end as an error.
TEST(Program, RunningOutOfMemoryIsAnError) {
#ifdef TDQSAT_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
    // If the data file could not be read, the input would be empty and the run would answer SAT
    // with 10, which fails the check for 2.
    const std::string input = readFile(std::string(TDQSAT_SOURCE_DIR) + "/test/application/data/blowup.qdimacs");
    // Where the allocator fails varies from run to run.
    for (int run = 0; run < 5; ++run) {
        const Outcome outcome = runProgram({}, input, "ulimit -v 500000; ");
        EXPECT_EQ(2, outcome.code) << outcome.err;
        // regex_search, unlike regex_match, accepts other text in front of the message.
        EXPECT_TRUE(std::regex_search(outcome.err, std::regex("Error: std::bad_alloc\n$"))) << outcome.err;
    }
#endif
}

// Standard input that cannot be read is an error, not an empty instance.
TEST(Program, UnreadableInputIsAnError) {
    const std::string unreadable = "\nError: Error reading DIMACS file \\(the input could not be read\\)\n";
    // The last row is the contrast to the others: /dev/null can be read and simply holds no bytes,
    // so it counts as an empty instance.
    const struct {
        const char *streams;
        int code;
        std::string out;
        std::string err;
    } cases[] = {
        {"</ >OUT", 2, "", unreadable},   // a directory
        {"<&- >OUT", 2, "", unreadable},  // closed
        {"0>IN >OUT", 2, "", unreadable}, // open for writing only
        {"</dev/null >OUT", 10, "Notice: empty input instance\nSolution: SAT\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.streams);
        const Outcome outcome = runProgram({}, "", "", c.streams);
        EXPECT_EQ(c.code, outcome.code);
        EXPECT_TRUE(std::regex_match(outcome.out, std::regex(c.out))) << "stdout:\n" << outcome.out;
        EXPECT_TRUE(std::regex_match(outcome.err, std::regex(c.err))) << "stderr:\n" << outcome.err;
    }
}

// Output that could not be written fails the run, also when it ends early; the answer would
// claim that the models and listings arrived.
TEST(Program, UnwritableOutputIsAnError) {
    // Each run has to print something, since a failing output shows only when there is something
    // to write.
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string input;
    } runs[] = {
        {"models", {"--enumerate"}, "p cnf 2 1\n1 2 0\n"},
        {"listings", dummy({"--print-hypergraph", "--print-decomposition", "--print-ordering"}), SMALL},
        {"notice", {}, "p cnf 1 1\n0\n"},
        {"only parsing", {"--only-parse-instance"}, SMALL},
    };
    // ">&-" starts the program with standard output closed. /dev/full can be opened, but writing
    // to it reports a full device, which buffered output may notice only when it is flushed.
    for (const char *streams : {"<IN >&-", "<IN >/dev/full"}) {
        for (const auto &run : runs) {
            SCOPED_TRACE(std::string(run.name) + " " + streams);
            const Outcome outcome = runProgram(run.args, run.input, "", streams);
            EXPECT_EQ(2, outcome.code);
            // This is an exact comparison, so the message is written without escapes and nothing
            // else may appear on standard error.
            EXPECT_EQ("\nError: standard output could not be written\n", outcome.err);
        }
    }
}

TEST(Program, ProgressPrinterReportsEveryStage) {
    // The Width line is expected between the parsing time and the end of the decomposition. Its 3
    // equals the number of variables in SMALL, which the dummy decomposition puts in a single bag.
    const Outcome outcome = runProgram(dummy({"--output", "progress", "--print-decomposition"}), SMALL);
    EXPECT_EQ(1, outcome.code);
    EXPECT_TRUE(std::regex_match(outcome.out,
                                 std::regex("\rParsing done\\.\n" + PARSING +
                                            "Width: 3\n\rDecomposing done\\.\n" + DECOMPOSE + ORDERING +
                                            "\rSolving done\\. {24}\n" + COMPUTE + "Solution: UNDECIDED\n")))
        << outcome.out;
}

} // namespace
