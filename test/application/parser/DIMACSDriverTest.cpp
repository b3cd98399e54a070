/*
 * Checks what the reader makes of an input: a graph with names, levels and signs, or an exception
 * of a given type and message. A table of cases runs through one parameterised test, which
 * describes the graph as strings and compares them, together with the quantifier sequence and
 * first-level count that the parse leaves in the application. Further tests cover large inputs,
 * streams that deliver small pieces, count seeks or fail, and a failing standard input in a child
 * process.
 */
#include "AbortException.hpp"
#include "Application.hpp"
#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"
#include "parser/DIMACSDriver.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Hypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

// The two ABORT values stand for an AbortException, with which the reader answers trivial
// instances at once: SAT if there are no variables, UNSAT for an empty clause.
enum class Outcome { PARSED, RUNTIME_ERROR, OUT_OF_RANGE, LOGIC_ERROR, ABORT_SAT, ABORT_UNSAT };

struct ReaderCase {
    const char* title;
    std::string input;
    Outcome outcome;
    // Compared in full, so a new wording in the reader breaks the cases that expect it.
    std::string message;                // what() of the exception
    std::vector<std::string> vertices;  // "name:level" by ascending id
    std::vector<std::string> edges;     // "name: literal ..." in input order, literals by vertex name
    // One entry for each level from the first on, closed by LEAF.
    std::vector<NTYPE> sequence;
    // Not always the number of vertices labelled 1 at the end: the relabelling case expects 2,
    // although vertex 1 has moved to level 2 by then.
    unsigned int firstLevelCount;
};

// GoogleTest prints a parameter with this operator, so a failing case shows its title and not its
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ReaderCase& c) { return out << c.title; }

// The cast to a reference throws std::bad_cast if the label has another type. The handlers in the
// test do not catch that, so it shows up as a failure of its own.
std::vector<std::string> describeVertices(const Hypergraph& g) {
    std::vector<std::string> result;
    for (quarn::vertex_t v : g.vertices())
        result.push_back(g.vertexName(v) + ":" +
                         std::to_string(dynamic_cast<const quarn::Label<int>&>(g.vertexLabel("level", v)).value()));
    return result;
}

std::vector<std::string> describeEdges(const Hypergraph& g) {
    std::vector<std::string> result;
    for (const quarn::Hyperedge& e : g.hyperedges()) {
        const auto& signs = dynamic_cast<const quarn::Label<std::vector<bool>>&>(g.edgeLabel("signs", e.id())).value();
        std::string text = g.edgeName(e.id()) + ":";
        std::size_t i = 0;
        // Signs belong to places in the clause, not to vertices, so the clause 1 -1 1 keeps three
        // of them. The check of i allows for a list that is too short.
        for (auto it = e.begin(); it != e.end(); ++it, ++i)
            text += std::string(" ") + (i < signs.size() && !signs[i] ? "-" : "") + g.vertexName(*it);
        // A list of signs of the wrong length changes the text, so the comparison fails even where
        // the literals look right.
        if (i != signs.size())
            text += " (" + std::to_string(signs.size()) + " signs)";
        result.push_back(text);
    }
    return result;
}

class DIMACSDriverTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(DIMACSDriverTest, Reads) {
    const ReaderCase& c = GetParam();
    // Each case gets its own application, because parsing stores the quantifier sequence and the
    // first-level count in it.
    Application app("tdqsat");
    parser::DIMACSDriver driver(app, true);
    std::istringstream in(c.input);
    try {
        const auto g = driver.parse(in);
        // An input that should have been refused but was read stops here, before its graph is
        // compared with the empty lists of a failing case.
        ASSERT_EQ(c.outcome, Outcome::PARSED);
        EXPECT_EQ(describeVertices(*g), c.vertices);
        EXPECT_EQ(describeEdges(*g), c.edges);
        EXPECT_EQ(app.getQuantifierSequence(), c.sequence);
        EXPECT_EQ(app.getVariableCountAtFirstLevel(), c.firstLevelCount);
    } catch (const AbortException& e) {
        // Every result other than SAT is mapped to ABORT_UNSAT, so the next line has to rule out a
        // third value.
        EXPECT_EQ(c.outcome, e.result == SAT ? Outcome::ABORT_SAT : Outcome::ABORT_UNSAT);
        EXPECT_TRUE(e.result == SAT || e.result == UNSAT);
        EXPECT_EQ(e.what(), c.message);
    } catch (const std::out_of_range& e) {
        // std::out_of_range is a std::logic_error, so its handler must come before that one, or an
        // empty line would count as LOGIC_ERROR.
        EXPECT_EQ(c.outcome, Outcome::OUT_OF_RANGE);
        EXPECT_EQ(e.what(), c.message);
    } catch (const std::logic_error &e) {
        EXPECT_EQ(c.outcome, Outcome::LOGIC_ERROR);
        EXPECT_EQ(e.what(), c.message);
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(c.outcome, Outcome::RUNTIME_ERROR);
        EXPECT_EQ(e.what(), c.message);
    }
}

// Expected when the clauses outnumber the count in force: no header yet, a header without counts,
// a count that is no number, or simply too many clauses.
const std::string NO_CLAUSES = "Error reading DIMACS file (invalid number of clauses)";
const std::string NOT_CNF = "Error reading DIMACS file (not a cnf file)";

std::string atLine(int line, const std::string &what) {
    return "Error reading DIMACS file (line " + std::to_string(line) + ": " + what + ")";
}
std::string afterZero(int line) { return atLine(line, "text follows the closing 0"); }
std::string afterCount(int line) { return atLine(line, "text follows the clause count"); }
// For numbers in an unusual form, such as 01, +1, -0 or 00 in a clause. They are refused, not read
// as 1 or 0.
std::string notPlain(int line, const std::string &token) {
    return atLine(line, "the number " + token + " is not written plainly");
}
// The underscore is there because `signed` is a keyword. In a quantifier line +1 gets this
// message, while in a clause it gets the one of notPlain.
std::string signed_(int line, const std::string &token) {
    return atLine(line, "the quantified variable " + token + " has a sign");
}
// The token is given as the message shows it: bytes that do not print appear as \x and two hex
// digits, and after 40 characters the rest is replaced by "...".
std::string notVariable(int line, const std::string &token) {
    return atLine(line, token + " is not a variable number");
}
// Expected when a line starts with a lower-case a or e that has more text joined to it, as in a1
// or exists. With a blank in front, or in upper case, the line is taken for a clause and
// notVariable applies.
std::string notQuantifier(int line, const std::string &token) {
    return atLine(line, token + " is not the quantifier a or e");
}
// The sequence of an instance whose variables are all free or all in one existential block.
const std::vector<NTYPE> E = {EXISTENTIAL, LEAF};

ReaderCase parsed(const char* title, std::string input, std::vector<std::string> vertices,
                  std::vector<std::string> edges, std::vector<NTYPE> sequence, unsigned int firstLevelCount) {
    return {title, std::move(input), Outcome::PARSED, "", std::move(vertices), std::move(edges), std::move(sequence),
            firstLevelCount};
}

// The lists stay empty because no graph is looked at when the parse throws.
ReaderCase failed(const char* title, std::string input, Outcome outcome, std::string message) {
    return {title, std::move(input), outcome, std::move(message), {}, {}, {}, 0};
}

// Clause names count down from the declared number: with "p cnf 3 2" the first clause is 2 and the
// second 1. Free variables belong to an existential first level. If the prefix starts with a
// universal block, that level is put in front, so "a 1 0" and the clause 1 2 give 1:2 and 2:1; if
// it starts with an existential block, they join it. Inputs with a NUL byte state their length,
// here 15 and 21, since a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Table, DIMACSDriverTest,
    testing::Values(
        parsed("plain cnf: one existential level, countdown names", "c x\np cnf 3 2\n1 -2 0\n2 3 0\n",
               {"1:1", "2:1", "3:1"}, {"2: 1 -2", "1: 2 3"}, E, 3),
        parsed("universal then existential", "p cnf 2 1\na 1 0\ne 2 0\n1 2 0\n", {"1:1", "2:2"}, {"1: 1 2"},
               {UNIVERSAL, EXISTENTIAL, LEAF}, 1),
        parsed("free variable after a universal block moves it to level 2", "p cnf 2 1\na 1 0\n1 2 0\n",
               {"1:2", "2:1"}, {"1: 1 2"}, {EXISTENTIAL, UNIVERSAL, LEAF}, 1),
        parsed("free variables join an existential first level", "p cnf 3 2\ne 1 0\na 2 0\n1 -3 0\n-3 2 0\n",
               {"1:1", "2:2", "3:1"}, {"2: 1 -3", "1: -3 2"}, {EXISTENTIAL, UNIVERSAL, LEAF}, 2),
        parsed("the same universal block continues after the free level",
               "p cnf 3 2\na 1 0\n1 2 0\na 3 0\n3 0\n", {"1:2", "2:1", "3:2"}, {"2: 1 2", "1: 3"},
               {EXISTENTIAL, UNIVERSAL, LEAF}, 1),
        parsed("a quantifier line after free variables opens a new level and relabels",
               "p cnf 2 1\n1 2 0\ne 1 0\n", {"1:2", "2:1"}, {"1: 1 2"}, {EXISTENTIAL, EXISTENTIAL, LEAF}, 2),
        parsed("consecutive lines of one type form one level", "p cnf 3 1\ne 1 0\ne 2 0\na 3 0\n1 2 3 0\n",
               {"1:1", "2:1", "3:2"}, {"1: 1 2 3"}, {EXISTENTIAL, UNIVERSAL, LEAF}, 2),
        parsed("e a e gives three levels", "p cnf 3 1\ne 1 0\na 2 0\ne 3 0\n1 2 3 0\n", {"1:1", "2:2", "3:3"},
               {"1: 1 2 3"}, {EXISTENTIAL, UNIVERSAL, EXISTENTIAL, LEAF}, 1),
        parsed("repeated literal kept", "p cnf 1 1\n1 -1 1 0\n", {"1:1"}, {"1: 1 -1 1"}, E, 1),
        parsed("names as written, first appearance order", "p cnf 3 1\ne 12 0\n-7 12 3 0\n",
               {"12:1", "7:1", "3:1"}, {"1: -7 12 3"}, E, 3),
        parsed("long numbers are variables of their own and are found again",
               "p cnf 4 3\n999999999 -1234567890 0\n-999999999 4294967297 1 0\n1234567890 -4294967297 0\n",
               {"999999999:1", "1234567890:1", "4294967297:1", "1:1"},
               {"3: 999999999 -1234567890", "2: -999999999 4294967297 1", "1: 1234567890 -4294967297"}, E, 4),
        parsed("runs of blanks; white space after the closing 0",
               "p cnf 3 2 \ne 3 0\t\na 4\t0 \n 1   -3  0 \n-4 0\t\r\n", {"3:1", "4:2", "1:1"},
               {"2: 1 -3", "1: -4"}, {EXISTENTIAL, UNIVERSAL, LEAF}, 2),
        parsed("lines without their closing 0", "p cnf 2 2\na 1\n1 2\n-2\n", {"1:2", "2:1"},
               {"2: 1 2", "1: -2"}, {EXISTENTIAL, UNIVERSAL, LEAF}, 1),
        parsed("last line without newline", "p cnf 1 1\n1 0", {"1:1"}, {"1: 1"}, E, 1),
        parsed("CRLF line ends", "c x\r\np cnf 2 1\r\na 1 0\r\n1 -2 0\r\n", {"1:2", "2:1"}, {"1: 1 -2"},
               {EXISTENTIAL, UNIVERSAL, LEAF}, 1),
        parsed("tabs", "p\tcnf\t2\t1\ne\t1\t0\n1\t-2\t0\t\n", {"1:1", "2:1"}, {"1: 1 -2"}, E, 2),
        parsed("fewer clauses than declared", "p cnf 2 5\n1 2 0\n", {"1:1", "2:1"}, {"5: 1 2"}, E, 2),
        parsed("a later header sets the countdown again", "p cnf 2 3\n1 0\np cnf 2 5\n2 0\nc x\n1 2 0\n",
               {"1:1", "2:1"}, {"3: 1", "5: 2", "4: 1 2"}, E, 2),
        parsed("headers before the clauses", "p cnf 2 9\np cnf 2 2\n1 0\n-1 2 0\n", {"1:1", "2:1"},
               {"2: 1", "1: -1 2"}, E, 2),
        parsed("huge header counts allocate nothing", "p cnf 4000000000 4000000000\n1 0\n", {"1:1"},
               {"4000000000: 1"}, E, 1),
        parsed("quantified variables without clauses", "p cnf 2 0\na 1 2 0\n", {"1:1", "2:1"}, {},
               {UNIVERSAL, LEAF}, 2),
        failed("not cnf", "p dnf 1 1\n1 0\n", Outcome::RUNTIME_ERROR, NOT_CNF),
        failed("not cnf, with an overflowing count", "p dnf 2 99999999999\n1 2 0\n", Outcome::RUNTIME_ERROR,
               NOT_CNF),
        failed("not cnf, without counts", "p dnf\n1 0\n", Outcome::RUNTIME_ERROR, NOT_CNF),
        failed("two clauses on one line", "p cnf 1 2\n1 0 -1 0\n", Outcome::RUNTIME_ERROR, afterZero(2)),
        failed("a second clause on a later line", "p cnf 2 2\n1 2 0\nc x\n-1 0 -2 0\n",
               Outcome::RUNTIME_ERROR, afterZero(4)),
        failed("a 0 after the closing 0", "p cnf 1 1\n1 0 0\n", Outcome::RUNTIME_ERROR, afterZero(2)),
        failed("an empty clause before a clause", "p cnf 1 2\n0 1 0\n", Outcome::RUNTIME_ERROR, afterZero(2)),
        failed("a variable after a quantifier line's 0", "p cnf 2 1\ne 1 0 2\n1 2 0\n",
               Outcome::RUNTIME_ERROR, afterZero(2)),
        failed("a block after a quantifier line's 0", "p cnf 2 1\na 1 0 e 2 0\n1 2 0\n",
               Outcome::RUNTIME_ERROR, afterZero(2)),
        failed("a clause on the header line", "p cnf 1 2 1 0\n-1 0\n", Outcome::RUNTIME_ERROR, afterCount(1)),
        failed("carriage returns only: one header line", "p cnf 1 2\r1 0\r-1 0\r", Outcome::RUNTIME_ERROR,
               afterCount(1)),
        failed("text glued to the clause count", "c x\np cnf 1 2x\n1 0\n", Outcome::RUNTIME_ERROR,
               afterCount(2)),
        failed("leading zero in a literal", "p cnf 1 2\n01 0\n-1 0\n", Outcome::RUNTIME_ERROR,
               notPlain(2, "01")),
        failed("leading zero in a negative literal", "p cnf 1 2\n1 0\n1 -01 0\n", Outcome::RUNTIME_ERROR,
               notPlain(3, "-01")),
        failed("plus sign in a literal", "p cnf 1 1\n+1 0\n", Outcome::RUNTIME_ERROR, notPlain(2, "+1")),
        failed("minus zero in a clause", "p cnf 1 1\n-0 1 0\n", Outcome::RUNTIME_ERROR, notPlain(2, "-0")),
        failed("double zero in a clause", "p cnf 1 1\n1 00\n", Outcome::RUNTIME_ERROR, notPlain(2, "00")),
        failed("leading zero in a quantifier line", "p cnf 1 1\na 01 0\n1 0\n", Outcome::RUNTIME_ERROR,
               notPlain(2, "01")),
        failed("minus sign in a quantifier line", "p cnf 1 1\na -1 0\n1 0\n", Outcome::RUNTIME_ERROR,
               signed_(2, "-1")),
        failed("plus sign in a quantifier line", "p cnf 1 1\ne 1 0\ne +1 0\n1 0\n", Outcome::RUNTIME_ERROR,
               signed_(3, "+1")),
        // Text that is not a variable number, where a variable or the quantifier's letter stands.
        failed("a comma after a literal", "p cnf 1 1\na 1 0\n1, 0\n", Outcome::RUNTIME_ERROR,
               notVariable(3, "1,")),
        failed("a letter after a 0", "p cnf 1 1\na 1 0\n1 0x\n", Outcome::RUNTIME_ERROR,
               notVariable(3, "0x")),
        failed("a minus between two numbers", "p cnf 2 1\na 1 2 0\n1-2 0\n", Outcome::RUNTIME_ERROR,
               notVariable(3, "1-2")),
        failed("a minus apart from its number", "p cnf 1 1\na 1 0\n- 1 0\n", Outcome::RUNTIME_ERROR,
               notVariable(3, "-")),
        failed("two minus signs", "p cnf 1 1\na 1 0\n--1 0\n", Outcome::RUNTIME_ERROR, notVariable(3, "--1")),
        failed("a NUL byte in a literal", std::string("p cnf 1 1\n1\0 0\n", 15), Outcome::RUNTIME_ERROR,
               notVariable(2, "1\\x00")),
        failed("other bytes in a literal", "p cnf 1 1\n-1\xc3\xa9\x1b 0\n", Outcome::RUNTIME_ERROR,
               notVariable(2, "-1\\xc3\\xa9\\x1b")),
        failed("a long token is cut", "p cnf 1 1\n1 " + std::string(50, 'x') + " 0\n", Outcome::RUNTIME_ERROR,
               notVariable(2, std::string(40, 'x') + "...")),
        failed("a letter in a quantifier line", "p cnf 2 1\ne 1 a 2 0\n2 0\n", Outcome::RUNTIME_ERROR,
               notVariable(2, "a")),
        failed("the letter joined to a variable", "p cnf 1 1\na1 0\n1 0\n", Outcome::RUNTIME_ERROR,
               notQuantifier(2, "a1")),
        failed("a word as the quantifier", "p cnf 1 1\ne 1 0\nexists 1 0\n1 0\n", Outcome::RUNTIME_ERROR,
               notQuantifier(3, "exists")),
        failed("the letter joined to a NUL byte", std::string("p cnf 1 1\ne\0 1 0\n1 0\n", 21),
               Outcome::RUNTIME_ERROR, notQuantifier(2, "e\\x00")),
        failed("a blank before the letter: a clause line", "p cnf 1 2\n a 1 0\n1 0\n", Outcome::RUNTIME_ERROR,
               notVariable(2, "a")),
        failed("an upper-case letter: a clause line", "p cnf 1 2\nA 1 0\n1 0\n", Outcome::RUNTIME_ERROR,
               notVariable(2, "A")),
        failed("clause before the header", "1 0\np cnf 1 1\n", Outcome::RUNTIME_ERROR, NO_CLAUSES),
        failed("more clauses than declared", "p cnf 2 1\n1 0\n2 0\n", Outcome::RUNTIME_ERROR, NO_CLAUSES),
        failed("header without counts is ignored", "p cnf\n1 0\n", Outcome::RUNTIME_ERROR, NO_CLAUSES),
        failed("clause count that is not a number stores 0", "p cnf 1 2\np cnf 1 x\n1 0\n",
               Outcome::RUNTIME_ERROR, NO_CLAUSES),
        failed("a clause name given twice, at the clause that repeats it",
               "p cnf 2 2\n1 0\np cnf 2 2\n2 0\n0\n", Outcome::LOGIC_ERROR,
               "void quarn::BidirectionalGraphNaming::setEdgeName(quarn::id_t, const EdgeNameType &)"),
        failed("empty line", "p cnf 1 1\n1 0\n\n", Outcome::OUT_OF_RANGE, "basic_string::at"),
        failed("white-space line", "p cnf 1 1\n \t\r\n1 0\n", Outcome::OUT_OF_RANGE, "basic_string::at"),
        failed("empty clause", "p cnf 1 3\n1 0\n0\n", Outcome::ABORT_UNSAT, "empty clause in input instance"),
        failed("empty clause with CRLF", "p cnf 1 1\r\n0\r\n", Outcome::ABORT_UNSAT,
               "empty clause in input instance"),
        failed("no variables", "c only\np cnf 0 0\n", Outcome::ABORT_SAT, "empty input instance"),
        failed("empty input", "", Outcome::ABORT_SAT, "empty input instance")));

// Hands out its text in pieces of at most `piece` bytes. At the end of the text it reports the
// end, or with failAtEnd fails as a file buffer does when a read fails.
class PiecewiseSource : public std::streambuf {
public:
    PiecewiseSource(std::string text, std::size_t piece, bool failAtEnd)
        : text_(std::move(text)), piece_(piece), failAtEnd_(failAtEnd) {}

protected:
    // Serves block reads only. underflow is not overridden, so reading single characters would
    // meet the end of the stream at once.
    std::streamsize xsgetn(char *s, std::streamsize n) override {
        // The whole text is handed out before the failure, and with an empty text the first read
        // fails. The reading functions of std::istream catch the exception and set badbit.
        if (failAtEnd_ && pos_ == text_.size())
            throw std::ios_base::failure("read error");
        // pos_ never passes the end of the text, so the subtraction cannot wrap. At the end the
        // count is 0, which the stream takes for the end of the input.
        const std::size_t count = std::min({static_cast<std::size_t>(n), piece_, text_.size() - pos_});
        text_.copy(s, count, pos_);
        pos_ += count;
        return static_cast<std::streamsize>(count);
    }

private:
    std::string text_;
    std::size_t piece_;
    bool failAtEnd_;
    std::size_t pos_ = 0;
};

// Each line has the other quantifier than the one before and so opens a level of its own, although
// all of them name variable 1. With 3 levels the prefix is e, a, e.
std::string alternatingPrefix(int levels) {
    std::string text = "p cnf 1 1\n";
    for (int i = 0; i < levels; ++i)
        text += i % 2 == 0 ? "e 1 0\n" : "a 1 0\n";
    return text + "1 0\n";
}

// Returns the message of the error, or a text that matches none of the expected ones: "parsed" on
// success, and a prefix for exceptions of another type.
std::string readerError(const std::string &input) {
    Application app("tdqsat");
    parser::DIMACSDriver driver(app, true);
    std::istringstream in(input);
    try {
        driver.parse(in);
    } catch (const std::runtime_error &e) {
        return e.what();
    } catch (const std::exception &e) {
        return std::string("other exception: ") + e.what();
    }
    return "parsed";
}

// Text that is not a variable number is refused wherever a variable stands: first in a clause
// line, after a literal that is already a vertex, and in a quantifier line.
TEST(DIMACSDriverTokens, TextThatIsNotAVariableNumber) {
    for (const std::string token :
         {"x1", "1x", "0x", "-0x", "+x", "--1", "1-", "0.", "x", "1-2", "-1-", "1,", "-"}) {
        // The whole token decides: 0x, -0x and +x begin like numbers in an unusual form, yet they
        // must get the message of notVariable and not that of notPlain.
        SCOPED_TRACE(token);
        EXPECT_EQ(readerError("p cnf 2 2\n" + token + " 0\n1 0\n"), notVariable(2, token));
        EXPECT_EQ(readerError("p cnf 2 2\n1 0\n-1 " + token + " 2 0\n"), notVariable(3, token));
        EXPECT_EQ(readerError("p cnf 2 1\na 1 0\ne 2 " + token + " 0\n1 0\n"), notVariable(3, token));
    }
}

// Levels index 16-bit nodes of a nested computation, so their number is bounded.
TEST(DIMACSDriverLimits, QuantifierLevels) {
    // The last two counts that are accepted and the first that is refused.
    for (int levels : {32765, 32766, 32767}) {
        SCOPED_TRACE(levels);
        Application app("tdqsat");
        parser::DIMACSDriver driver(app, true);
        std::istringstream in(alternatingPrefix(levels));
        if (levels <= 32766) {
            driver.parse(in);
            // LEAF takes one entry more, so 32766 levels give 32767 entries, the largest value of
            // a signed 16-bit number.
            EXPECT_EQ(app.getQuantifierSequence().size(), static_cast<std::size_t>(levels) + 1);
        } else {
            try {
                driver.parse(in);
                FAIL() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Error reading DIMACS file (too many quantifier levels)");
            }
        }
    }
}

// A long line arriving in many small pieces is read in linear time and completely.
TEST(DIMACSDriverLimits, LongLineInSmallPieces) {
    std::string text = "p cnf 200000 1\ne";
    // The line grows to about 1.29 million characters and arrives in some 184000 pieces; scanning
    // it from its start for each piece would take quadratic time.
    for (int v = 1; v <= 200000; ++v)
        text += " " + std::to_string(v);
    // Names the first and the last variable only. The others occur in no clause and still have to
    // be counted as vertices.
    text += " 0\n1 -200000 0\n";
    PiecewiseSource source(text, 7, false);
    std::istream in(&source);
    Application app("tdqsat");
    parser::DIMACSDriver driver(app, true);
    const auto g = driver.parse(in);
    EXPECT_EQ(g->vertexCount(), 200000u);
    EXPECT_EQ(g->edgeCount(), 1u);
}

// A seekable stream is read on from where it was, also when it did not start at its beginning
// and the header comes after more than one block of input.
TEST(DIMACSDriverLimits, SeekableStreamReadOnFromTheHeader) {
    const std::string comments(100000, 'c');
    std::string clauses;
    // The clauses repeat after 35 lines, and some hold a variable with both signs, as the first
    // one, 1 -1. All must stay separate edges, so that exactly 30000 are counted.
    for (int c = 0; c < 30000; ++c)
        clauses += std::to_string(c % 5 + 1) + " -" + std::to_string(c % 7 + 1) + " 0\n";
    for (const std::string& skipped : {std::string(), std::string("ignored line\n")}) {
        SCOPED_TRACE(skipped);
        std::istringstream in(skipped + "c " + comments + "\np cnf 7 30000\n" + clauses);
        // Puts the stream 13 characters past its beginning in the second round, so an offset
        // counted from where the reader started would be wrong if used as a position in the
        // stream.
        in.ignore(static_cast<std::streamsize>(skipped.size()));
        Application app("tdqsat");
        parser::DIMACSDriver driver(app, true);
        const auto g = driver.parse(in);
        EXPECT_EQ(g->vertexCount(), 7u);
        ASSERT_EQ(g->edgeCount(), 30000u);
        // The names run from 30000 down to 1, so the two ends show that no clause was lost or read
        // twice.
        EXPECT_EQ(g->edgeName(g->hyperedgeAtPosition(0).id()), "30000");
        EXPECT_EQ(g->edgeName(g->hyperedgeAtPosition(29999).id()), "1");
    }
}

// Header lines cost no seeks: a seek on a large regular file costs a system call or more, and
// an instance may hold many header lines.
TEST(DIMACSDriverLimits, HeaderLinesDoNotSeek) {
    // Counts calls of the two virtual functions behind seekg and tellg, so asking for the position
    // counts as well.
    class CountingSource : public std::stringbuf {
    public:
        using std::stringbuf::stringbuf;
        int seeks = 0;

    protected:
        pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
            ++seeks;
            return std::stringbuf::seekoff(off, dir, which);
        }
        pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
            ++seeks;
            return std::stringbuf::seekpos(pos, which);
        }
    };
    // The header is the same each time, and the last one still allows the single clause that
    // follows.
    std::string text;
    for (int line = 0; line < 1000; ++line)
        text += "p cnf 2 1\n";
    CountingSource source(text + "1 -2 0\n");
    std::istream in(&source);
    Application app("tdqsat");
    parser::DIMACSDriver driver(app, true);
    EXPECT_EQ(driver.parse(in)->edgeCount(), 1u);
    // One seek is allowed for the whole input, whatever the number of header lines.
    EXPECT_LE(source.seeks, 1);
}

// A read that fails is an error of its own: neither the end of the input nor a shorter
// instance made of the lines read before it.
TEST(DIMACSDriverReadErrors, FailedReadIsAnError) {
    // The failure comes before the first byte, within a line, after all the declared clauses, and
    // after fewer than declared. The third text is a complete instance by itself and must still be
    // refused.
    for (const char *readable : {"", "p cnf 2 2\n1 2 0\n-1", "p cnf 2 1\n1 2 0\n", "p cnf 1 2\n1 0\n"}) {
        SCOPED_TRACE(readable);
        PiecewiseSource source(readable, 5, true);
        std::istream in(&source);
        Application app("tdqsat");
        parser::DIMACSDriver driver(app, true);
        try {
            driver.parse(in);
            FAIL() << "no error";
        } catch (const AbortException &e) {
            // An answer here would mean that the failed read was taken for the end of an empty
            // input, which the reader reports as SAT.
            FAIL() << "answered: " << e.what();
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ(e.what(), "Error reading DIMACS file (the input could not be read)");
        }
    }
}

// std::cin reads through C stdio, which reports a failed read by a short count and the error
// flag of stdin. A nonblocking pipe that holds the first lines of an instance fails once they
// are read, as the writer has not finished.
TEST(DIMACSDriverReadErrors, FailedReadOfStandardInputAfterSomeLines) {
    // Runs in a child process, so putting the pipe in the place of descriptor 0 leaves the test's
    // own input alone. The write end stays open; the drained pipe therefore reports an error and
    // not the end of the file. clearerr drops flags that stdin may have from before. Exit code 3
    // means the set-up failed, 0 that the input was accepted, and 1 that the expected exception
    // came.
    EXPECT_EXIT(
        {
            int fds[2];
            if (pipe(fds) != 0)
                std::_Exit(3);
            const std::string lines = "p cnf 2 2\n1 2 0\n";
            if (write(fds[1], lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()) ||
                fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0 || dup2(fds[0], 0) != 0)
                std::_Exit(3);
            std::clearerr(stdin);
            Application app("tdqsat");
            parser::DIMACSDriver driver(app, true);
            try {
                driver.parse(std::cin);
            } catch (const std::exception &e) {
                // The pattern of EXPECT_EXIT is matched against this output. It has to be written
                // out first, as _Exit ends the process without running destructors or exit
                // handlers.
                std::cerr << e.what() << std::endl;
                std::_Exit(1);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "^Error reading DIMACS file \\(the input could not be read\\)\n$");
}

TEST(DIMACSDriverModule, NameAndSelection) {
    Application app("tdqsat");
    parser::DIMACSDriver driver(app, true);
    EXPECT_EQ(driver.getName(), "dimacs");
    EXPECT_EQ(app.getHGInputParserChoice().value, "dimacs");
    // The choice above is only a name; after this call the application has to return the driver
    // object itself.
    driver.notify();
    EXPECT_EQ(app.getHGInputParser(), &driver);
}

} // namespace
