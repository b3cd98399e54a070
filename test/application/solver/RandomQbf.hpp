#ifndef TEST_APPLICATION_SOLVER_RANDOMQBF_HPP
#define TEST_APPLICATION_SOLVER_RANDOMQBF_HPP

// Random small QBFs and a brute-force evaluator that reads them as the (Q)DIMACS reader does.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace randomqbf {

// A prenex CNF as written, plus the levels the reader gives its variables.
struct Qbf {
    int declared = 0;                                  // the header's variable count
    std::vector<std::pair<char, std::vector<int>>> blocks;  // quantifier lines in order
    std::vector<std::vector<int>> clauses;             // literals
    std::vector<int> early;  // a clause over free variables only, written before the prefix

    // depqbf wants the prefix first; the reader also takes a clause before it.
    std::string text(bool prefixFirst = false) const {
        std::ostringstream out;
        out << "c random\np cnf " << declared << ' ' << clauses.size() + (early.empty() ? 0 : 1) << '\n';
        auto writeEarly = [&] {
            if (early.empty())
                return;
            for (int l : early)
                out << l << ' ';
            out << "0\n";
        };
        if (!prefixFirst)
            writeEarly();
        for (const auto& [q, vars] : blocks) {
            out << q;
            for (int v : vars)
                out << ' ' << v;
            out << " 0\n";
        }
        if (prefixFirst)
            writeEarly();
        for (const auto& c : clauses) {
            for (int l : c)
                out << l << ' ';
            out << "0\n";
        }
        return out.str();
    }
};

// Variables in quantifier order with their levels and types, as the reader builds them:
// consecutive lines of one type form one level; variables only in clauses are free and join an
// existential outermost level (put in front when the first line is universal).
struct Prefix {
    std::vector<int> vars;        // outermost first
    std::map<int, int> level;     // variable -> level (1 = outermost)
    std::vector<char> levelType;  // entry l - 1: 'e' or 'a'
};

inline Prefix prefixOf(const Qbf& q) {
    Prefix p;
    std::set<int> quantified;
    for (const auto& [t, vars] : q.blocks)
        quantified.insert(vars.begin(), vars.end());
    std::vector<int> free;
    std::vector<std::vector<int>> all = q.clauses;
    if (!q.early.empty())
        all.insert(all.begin(), q.early);
    for (const auto& c : all)
        for (int l : c)
            if (!quantified.count(std::abs(l)) && std::find(free.begin(), free.end(), std::abs(l)) == free.end())
                free.push_back(std::abs(l));
    // A free variable read before the first quantifier line opens an existential level of its
    // own; the first line then starts the next level whatever its type.
    char last = 0;
    int level = 0;
    if (!q.early.empty()) {
        p.levelType.push_back('e');
        level = 1;
    }
    std::vector<std::pair<int, int>> entries;  // (variable, level)
    for (const auto& [t, vars] : q.blocks) {
        if (t != last) {
            ++level;
            p.levelType.push_back(t);
            last = t;
        }
        for (int v : vars)
            entries.emplace_back(v, level);
    }
    int shift = 0;
    if (q.early.empty() && !free.empty() && (p.levelType.empty() || p.levelType.front() != 'e')) {
        p.levelType.insert(p.levelType.begin(), 'e');
        shift = 1;
    }
    for (int v : free) {
        p.vars.push_back(v);
        p.level[v] = 1;
    }
    for (auto [v, l] : entries) {
        p.vars.push_back(v);
        p.level[v] = l + shift;
    }
    std::stable_sort(p.vars.begin(), p.vars.end(), [&](int a, int b) { return p.level[a] < p.level[b]; });
    return p;
}

inline bool matrixTrue(const Qbf& q, const std::map<int, bool>& a) {
    std::vector<std::vector<int>> all = q.clauses;
    if (!q.early.empty())
        all.push_back(q.early);
    for (const auto& c : all) {
        bool sat = false;
        for (int l : c)
            if (a.at(std::abs(l)) == (l > 0))
                sat = true;
        if (!sat)
            return false;
    }
    return true;
}

inline bool evaluate(const Qbf& q, const Prefix& p, std::size_t i, std::map<int, bool>& a) {
    if (i == p.vars.size())
        return matrixTrue(q, a);
    const int v = p.vars[i];
    const bool exists = p.levelType[p.level.at(v) - 1] == 'e';
    a[v] = false;
    bool r0 = evaluate(q, p, i + 1, a);
    if (exists ? r0 : !r0)
        return r0;
    a[v] = true;
    return evaluate(q, p, i + 1, a);
}

// 1 to 10 variables, 1 to 5 quantifier lines, some variables free or unused, repeated and
// complementary literals.
inline Qbf generate(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Qbf q;
    const int n = pick(1, 10);
    q.declared = n;
    const int blockCount = pick(1, 5);
    std::vector<std::vector<int>> blocks(blockCount);
    std::vector<int> used;
    for (int v = 1; v <= n; ++v) {
        int r = pick(0, 9);
        if (r == 0)
            continue;  // only in clauses (free) or nowhere
        blocks[pick(0, blockCount - 1)].push_back(v);
    }
    char type = pick(0, 1) ? 'e' : 'a';
    for (auto& b : blocks) {
        if (!b.empty())
            q.blocks.emplace_back(type, b);
        // Mostly alternate; sometimes two lines of one type in a row.
        if (pick(0, 3) != 0)
            type = type == 'e' ? 'a' : 'e';
    }
    const int clauseCount = pick(1, 2 * n + 2);
    for (int i = 0; i < clauseCount; ++i) {
        std::vector<int> c;
        const int width = pick(1, 4);
        for (int k = 0; k < width; ++k) {
            int v = pick(1, n);
            c.push_back(pick(0, 1) ? v : -v);
        }
        if (pick(0, 7) == 0)
            c.push_back(c.front());  // repeated literal
        if (pick(0, 9) == 0)
            c.push_back(-c.front());  // complementary literal
        q.clauses.push_back(c);
    }
    // Now and then a clause over unquantified variables before the prefix.
    std::vector<int> unquantified;
    for (int v = 1; v <= n; ++v) {
        bool quantified = false;
        for (const auto& b : blocks)
            quantified |= std::find(b.begin(), b.end(), v) != b.end();
        if (!quantified)
            unquantified.push_back(v);
    }
    if (!unquantified.empty() && !q.blocks.empty() && pick(0, 5) == 0) {
        for (int k = pick(1, 2); k > 0; --k) {
            int v = unquantified[pick(0, static_cast<int>(unquantified.size()) - 1)];
            q.early.push_back(pick(0, 1) ? v : -v);
        }
    }
    return q;
}

} // namespace randomqbf

#endif
