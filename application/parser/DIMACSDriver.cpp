#include "parser/DIMACSDriver.hpp"

#include "AbortException.hpp"
#include "Application.hpp"
#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <istream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace parser {

namespace {

using Hypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

// Levels beyond this would overflow the 16-bit levels of a nested computation.
constexpr int MAX_LEVELS = std::numeric_limits<short>::max() - 1;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A sign at most, then digits only.
bool isNumber(std::string_view token) {
    const std::size_t start = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (start == token.size())
        return false;
    return std::all_of(token.begin() + start, token.end(), isDigit);
}

// The only form of a variable: a plain decimal number, digits without a leading zero.
bool isVariableNumber(std::string_view name) {
    return !name.empty() && name[0] != '0' && std::all_of(name.begin(), name.end(), isDigit);
}

// Splits a stream into lines at '\n' (a last line without one included), reading in large
// blocks. The search for the next newline resumes where the last one stopped, so a long line
// arriving in small pieces costs linear time. A read that fails ends the lines at once, also
// in the middle of one; failed() then tells it from the end of the input.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in), buffer_(1 << 16) {}

    bool next(std::string_view& line) {
        while (!failed_) {
            const char* base = buffer_.data();
            const void* newline = scanned_ < end_ ? std::memchr(base + scanned_, '\n', end_ - scanned_) : nullptr;
            if (newline != nullptr) {
                const std::size_t at = static_cast<const char*>(newline) - base;
                line = std::string_view(base + begin_, at - begin_);
                begin_ = scanned_ = at + 1;
                return true;
            }
            scanned_ = end_;
            if (eof_) {
                if (begin_ == end_)
                    return false;
                line = std::string_view(base + begin_, end_ - begin_);
                begin_ = scanned_ = end_;
                return true;
            }
            fill();
        }
        return false;
    }

    bool failed() const { return failed_; }

private:
    void fill() {
        if (begin_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            scanned_ -= begin_;
            begin_ = 0;
        }
        if (end_ == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        std::streambuf* source = in_.rdbuf();
        std::streamsize got = 0;
        if (source != nullptr) {
            // A file buffer throws when a read fails. The buffer of std::cin reads through C
            // stdio instead, which returns a short count and sets the error flag of stdin.
            try {
                got =
                    source->sgetn(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
            } catch (const std::ios_base::failure &) {
                failed_ = true;
            }
            if (source == std::cin.rdbuf() && std::ferror(stdin))
                failed_ = true;
        }
        if (got <= 0)
            eof_ = true;
        else
            end_ += static_cast<std::size_t>(got);
    }

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;   // start of the current line
    std::size_t scanned_ = 0; // no newline in [begin_, scanned_)
    std::size_t end_ = 0;     // end of the data read so far
    bool eof_ = false;
    bool failed_ = false; // a read failed: the input is not known to have ended
};

// Walks the tokens of a line, separated by runs of white space.
class Tokens {
public:
    explicit Tokens(std::string_view line) : line_(line) {}

    bool next(std::string_view& token) {
        while (pos_ < line_.size() && isBlank(line_[pos_]))
            ++pos_;
        if (pos_ == line_.size())
            return false;
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !isBlank(line_[pos_]))
            ++pos_;
        token = line_.substr(start, pos_ - start);
        return true;
    }

    // The next entry of a list that ends at the token "0" or with the line; trailing() then
    // tells whether text follows that "0", which would otherwise be dropped.
    bool nextEntry(std::string_view& token) {
        if (!next(token))
            return false;
        if (token != "0")
            return true;
        std::string_view rest;
        trailing_ = next(rest);
        return false;
    }

    bool trailing() const { return trailing_; }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
    bool trailing_ = false;
};

// Finds and creates the vertices of variable names. Names of up to nine digits (the usual
// case) are looked up in a table indexed by their value, which avoids hashing every literal;
// the table grows only with the number of vertices, never with the values read. Longer names
// are looked up by their text.
class Vertices {
public:
    explicit Vertices(Hypergraph& hypergraph) : hypergraph_(hypergraph) {}

    // The vertex of the name, or 0 when there is none yet. Inlined: it runs for every literal.
    [[gnu::always_inline]] quarn::vertex_t find(std::string_view name) {
        const std::size_t value = plainValue(name);
        if (value != NOT_PLAIN && value < table_.size() && table_[value] != 0)
            return table_[value];
        const std::string text(name);
        if (!hypergraph_.isVertexName(text))
            return 0;
        const quarn::vertex_t v = hypergraph_.lookupVertex(text);
        remember(value, v);
        return v;
    }

    // Creates the vertex of a name that has none. Every name is checked by the caller before
    // its vertex is created, so a name that finds a vertex needs no check of its own.
    quarn::vertex_t create(std::string_view name) {
        assert(isVariableNumber(name));
        const quarn::vertex_t v = insertVertex(hypergraph_, std::string(name));
        ++created_;
        remember(plainValue(name), v);
        return v;
    }

private:
    static constexpr std::size_t NOT_PLAIN = std::numeric_limits<std::size_t>::max();

    template <typename H> static quarn::vertex_t insertVertex(H& hypergraph, const std::string& name) {
        auto result = hypergraph.insertVertex(name);
        if constexpr (std::is_integral_v<decltype(result)>)
            return result;
        else
            return result.first;
    }

    // The value of a name of at most nine digits without a leading zero, else NOT_PLAIN.
    static std::size_t plainValue(std::string_view name) {
        if (name.empty() || name.size() > 9 || (name[0] == '0' && name.size() > 1))
            return NOT_PLAIN;
        std::size_t value = 0;
        for (char c : name) {
            if (c < '0' || c > '9')
                return NOT_PLAIN;
            value = value * 10 + static_cast<std::size_t>(c - '0');
        }
        return value;
    }

    void remember(std::size_t value, quarn::vertex_t v) {
        if (value == NOT_PLAIN || value >= limit())
            return;
        if (value >= table_.size())
            table_.resize(std::max(value + 1, std::min(limit(), table_.size() * 2)), 0);
        table_[value] = v;
    }

    std::size_t limit() const { return (std::size_t{1} << 20) + 16 * created_; }

    Hypergraph& hypergraph_;
    std::vector<quarn::vertex_t> table_;
    std::size_t created_ = 0;
};

// Names the clauses' hyperedges after the clause countdown. A header's count is not trusted, so
// the name maps cannot be sized from it, and growing them clause by clause moves every name
// about once more (over a tenth of the reading time of a large instance). So the names of the
// first run of clauses (under one header line: ids and countdown values both consecutive) are
// held back and given in one pass when the run ends, with room for exactly that many. A header
// line after clauses ends the run, and from then on every clause is named at once, so a name
// given twice fails at the clause that repeats it.
class EdgeNames {
public:
    explicit EdgeNames(Hypergraph &hypergraph) : hypergraph_(hypergraph) {}

    void name(quarn::id_t edge, unsigned int countdown) {
        if (named_) {
            hypergraph_.setEdgeName(edge, std::to_string(countdown));
            return;
        }
        if (pending_ == 0) {
            first_ = edge;
            firstCountdown_ = countdown;
        }
        assert(edge == first_ + pending_ && countdown == firstCountdown_ - pending_);
        ++pending_;
    }

    // Gives the names held back, if any; later clauses are named at once.
    void endRun() {
        if (pending_ == 0)
            return;
        hypergraph_.reserveEdgeNames(pending_);
        for (unsigned int i = 0; i < pending_; ++i)
            hypergraph_.setEdgeName(first_ + i, std::to_string(firstCountdown_ - i));
        pending_ = 0;
        named_ = true;
    }

private:
    Hypergraph &hypergraph_;
    bool named_ = false;       // the first run has ended
    unsigned int pending_ = 0; // clauses of the first run, not named yet
    quarn::id_t first_ = 0;    // the hyperedge of the run's first clause
    unsigned int firstCountdown_ = 0;
};

// A token as a message shows it: bytes other than printable ASCII are written as \xHH (a NUL
// byte would end the message), and a long token is cut.
std::string shown(std::string_view token) {
    constexpr std::size_t MAX_SHOWN = 40;
    static const char HEX[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < token.size() && i < MAX_SHOWN; ++i) {
        const unsigned char c = static_cast<unsigned char>(token[i]);
        if (c > ' ' && c < 0x7f) {
            text += static_cast<char>(c);
        } else {
            text += "\\x";
            text += HEX[c >> 4];
            text += HEX[c & 15];
        }
    }
    if (token.size() > MAX_SHOWN)
        text += "...";
    return text;
}

// Fails with "line N: " + before + token + after. Out of line and cold, so that the reading
// loop stays small.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void failAtLine(const DIMACSDriver &driver,
                                                             std::size_t lineNumber, const char *before,
                                                             std::string_view token = {},
                                                             const char *after = "") {
    driver.error("line " + std::to_string(lineNumber) + ": " + before + shown(token) + after);
}

// Fails for a literal, or with quantified for a quantified variable, that is not a variable
// number. A number spelt another way (01, +1, -0, or a sign on a quantified variable) is told
// apart from other text.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void failNotVariable(const DIMACSDriver &driver,
                                                                  std::size_t lineNumber,
                                                                  std::string_view token, bool quantified) {
    if (!isNumber(token))
        failAtLine(driver, lineNumber, "", token, " is not a variable number");
    if (quantified && token[0] != '0')
        failAtLine(driver, lineNumber, "the quantified variable ", token, " has a sign");
    failAtLine(driver, lineNumber, "the number ", token, " is not written plainly");
}

void setLevel(Hypergraph& hypergraph, quarn::vertex_t v, int level) {
    hypergraph.setVertexLabel("level", v, new quarn::Label<int>(level));
}

int levelOf(const Hypergraph& hypergraph, quarn::vertex_t v) {
    return dynamic_cast<const quarn::Label<int>&>(hypergraph.vertexLabel("level", v)).value();
}

} // namespace

DIMACSDriver::DIMACSDriver(Application& app, bool isDefault)
    : HGInputParser(app, "dimacs", "Read (Q)DIMACS file", isDefault) {}

void DIMACSDriver::error(const std::string& message) const {
    throw std::runtime_error("Error reading DIMACS file (" + message + ")");
}

std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> DIMACSDriver::parse(std::istream& in) {
    auto hypergraph = std::make_shared<Hypergraph>();
    Vertices vertices(*hypergraph);
    EdgeNames edgeNames(*hypergraph);

    int level = 0;
    NTYPE previousQuantifier = LEAF;
    bool firstLevelExistential = false;
    unsigned int firstLevelCount = 0;
    unsigned int clauseCountdown = 0;
    std::vector<NTYPE> sequence;

    auto newLevel = [&]() {
        if (level >= MAX_LEVELS)
            error("too many quantifier levels");
        ++level;
    };

    std::vector<quarn::vertex_t> clause;
    std::vector<bool> signs;
    LineReader lines(in);
    std::string_view line;
    std::string_view token;
    std::size_t lineNumber = 0;
    while (lines.next(line)) {
        ++lineNumber;
        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        if (first == line.size())
            throw std::out_of_range("basic_string::at");

        switch (line[0]) {
        case 'c':
            break;
        case 'p': {
            std::istringstream fields{std::string(line)};
            std::string word;
            std::string format;
            unsigned int variableCount = 0;
            edgeNames.endRun();
            fields >> word >> format;
            if (!fields.fail() && format != "cnf")
                error("not a cnf file");
            fields >> variableCount >> clauseCountdown;
            std::string rest;
            if (!fields.fail() && fields >> rest)
                failAtLine(*this, lineNumber, "text follows the clause count");
            break;
        }
        case 'e':
        case 'a': {
            const NTYPE quantifier = line[0] == 'e' ? EXISTENTIAL : UNIVERSAL;
            if (quantifier != previousQuantifier) {
                newLevel();
                sequence.push_back(quantifier);
            }
            if (quantifier == EXISTENTIAL && level == 1)
                firstLevelExistential = true;
            Tokens tokens(line);
            tokens.next(token);
            if (token.size() != 1)
                failAtLine(*this, lineNumber, "", token, " is not the quantifier a or e");
            while (tokens.nextEntry(token)) {
                quarn::vertex_t v = vertices.find(token);
                if (v == 0) {
                    if (!isVariableNumber(token))
                        failNotVariable(*this, lineNumber, token, true);
                    v = vertices.create(token);
                }
                setLevel(*hypergraph, v, level);
                if (level == 1)
                    ++firstLevelCount;
            }
            if (tokens.trailing())
                failAtLine(*this, lineNumber, "text follows the closing 0");
            previousQuantifier = quantifier;
            break;
        }
        default: {
            if (clauseCountdown == 0)
                error("invalid number of clauses");
            clause.clear();
            signs.clear();
            Tokens tokens(line);
            while (tokens.nextEntry(token)) {
                const bool positive = token[0] != '-';
                const std::string_view name = positive ? token : token.substr(1);
                quarn::vertex_t v = vertices.find(name);
                if (v == 0) {
                    if (!isVariableNumber(name))
                        failNotVariable(*this, lineNumber, token, false);
                    // A free variable joins the outermost level, which must be existential.
                    if (!firstLevelExistential) {
                        newLevel();
                        sequence.insert(sequence.begin(), EXISTENTIAL);
                        for (quarn::vertex_t w : hypergraph->vertices())
                            setLevel(*hypergraph, w, levelOf(*hypergraph, w) + 1);
                        firstLevelCount = 0;
                        firstLevelExistential = true;
                    }
                    v = vertices.create(name);
                    setLevel(*hypergraph, v, 1);
                    ++firstLevelCount;
                }
                clause.push_back(v);
                signs.push_back(positive);
            }
            if (tokens.trailing())
                failAtLine(*this, lineNumber, "text follows the closing 0");
            if (clause.empty())
                throw AbortException("empty clause in input instance", UNSAT);
            // Exact-size copies: the hypergraph keeps them for the whole run.
            const quarn::id_t edge = hypergraph->addEdge(std::vector<quarn::vertex_t>(clause.begin(), clause.end()));
            edgeNames.name(edge, clauseCountdown);
            hypergraph->setEdgeLabel("signs", edge,
                                     new quarn::Label<std::vector<bool>>(std::vector<bool>(signs.begin(), signs.end())));
            --clauseCountdown;
            break;
        }
        }
    }

    if (lines.failed())
        error("the input could not be read");
    if (hypergraph->vertexCount() == 0)
        throw AbortException("empty input instance", SAT);
    edgeNames.endRun();
    sequence.push_back(LEAF);
    app_.setQuantifierSequence(sequence);
    app_.setVariableCountAtFirstLevel(firstLevelCount);
    return hypergraph;
}

} // namespace parser
