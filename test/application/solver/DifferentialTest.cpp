// Answers of every solver, ordering and solver option, on the one-bag decomposition and on tree
// decompositions of every normal form, heuristic and flag with changing seeds, on random small
// QBFs, checked against depqbf and a brute-force evaluator; with --enumerate the printed cubes
// are checked against the brute-force model set of the outermost block. A failure prints its
// seed and instance.

#include "../ProgramRun.hpp"
#include "RandomQbf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace randomqbf;

// Writes the instance to a scratch file, runs depqbf on it and returns the exit code, 10 for a
// true formula and 20 for a false one, the same codes the test expects from tdqsat.
int depqbfExit(const std::string& instance) {
    const std::string path = scratchPath("depqbf.qdimacs");
    writeFile(path, instance);
    ProgramRun run = runCommand("depqbf '" + path + "'", "/dev/null");
    std::remove(path.c_str());
    return run.exitCode;
}

// The model lines between the "Compute: " and the "Solution: " line, each as its literals.
std::vector<std::vector<std::string>> modelLines(const std::string& out) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(out);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so it is a prefix test.
        if (line.rfind("Compute: ", 0) == 0) {
            inside = true;
            continue;
        }
        if (line.rfind("Solution: ", 0) == 0)
            break;
        if (!inside)
            continue;
        std::istringstream tokens(line);
        std::vector<std::string> literals;
        std::string t;
        while (tokens >> t)
            literals.push_back(t);
        // An empty line is kept as an empty list: it is a cube without literals and covers every
        // outer assignment, unlike no line at all, which means no model.
        lines.push_back(literals);
    }
    return lines;
}

// One test parameter: a command line for tdqsat and the number of random instances to try with it.
// The name becomes part of the gtest name and also determines the seeds, so renaming a
// configuration changes its instances.
struct Config {
    std::string name;
    std::string args;
    // Derived from the presence of --enumerate in the arguments; it turns on the comparison of the
    // printed cubes.
    bool enumerate;
    bool seeded;  // add a --seed that changes from instance to instance
    int instances;
};

// Pairs of a name part and solver arguments. The name part has to be unique and usable in a gtest
// name.
const std::vector<std::pair<std::string, std::string>>& solverSettings() {
    static const std::vector<std::pair<std::string, std::string>> settings = {
        {"cnf", "-p cnf"},
        {"cnf_check", "-p cnf --check-unsat"},
        {"cnf_unsat1", "-p cnf --compress-unsat 1"},
        {"cnf_unsat2", "-p cnf --compress-unsat 2"},
        {"cnf_super1", "-p cnf --compress-supersets 1"},
        {"cnf_super2", "-p cnf --compress-supersets 2"},
        {"cnf_size1", "-p cnf --max-bdd-size 1"},
        {"cnf_size3", "-p cnf --max-bdd-size 3"},
        {"cnf_size50", "-p cnf --max-bdd-size 50"},
        {"cnf_all", "-p cnf --check-unsat --compress-unsat 2 --compress-supersets 1 --max-bdd-size 3"},
        {"cnf_super1_unsat1_size1", "-p cnf --compress-unsat 1 --compress-supersets 1 --max-bdd-size 1"},
        {"cnf_enum", "-p cnf --enumerate"},
        {"cnf_enum_size1", "-p cnf --enumerate --max-bdd-size 1"},
        {"cnf_enum_size3_super1", "-p cnf --enumerate --max-bdd-size 3 --compress-supersets 1 --compress-unsat 1"},
        {"dnf", "-p dnf"},
        {"dnf_subsets1", "-p dnf --compress-subsets 1"},
        {"dnf_subsets2", "-p dnf --compress-subsets 2"},
        {"bdd", "-p bdd"},
        {"bdd_enum", "-p bdd --enumerate"},
    };
    return settings;
}

const std::vector<std::string> ORDERINGS = {"level",   "level-inverse", "lexicographic", "instance",
                                            "min-cut", "max-bag",       "max-clause"};

// Every normal form, heuristic and flag of the tree decomposer appears in some shape.
const std::vector<std::pair<std::string, std::string>> TD_SHAPES = {
    {"td", "-d td"},
    {"td_none_noroot", "-d td -n none --no-empty-root"},
    {"td_weak_minfill_leaves", "-d td -n weak --elimination min-fill --empty-leaves"},
    {"td_semi_natural", "-d td -n semi --elimination natural"},
    {"td_normalized_minfill", "-d td -n normalized --elimination min-fill"},
    {"td_normalized_natural_leaves_noroot", "-d td -n normalized --elimination natural --empty-leaves --no-empty-root"},
    {"td_path", "-d td --path-decomposition"},
    {"td_semi_path_minfill_leaves", "-d td -n semi --path-decomposition --elimination min-fill --empty-leaves"},
    {"td_none_natural_leaves", "-d td -n none --elimination natural --empty-leaves"},
    {"td_mindegree_path_noroot", "-d td --elimination min-degree --path-decomposition --no-empty-root"},
};

// gtest accepts only letters, digits and underscores in parameter names, so "level-inverse"
// becomes "level_inverse".
std::string configName(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The one-bag decomposition with every ordering and every solver setting; every tree
// decomposer shape with every solver setting, the ordering rotating through the list, and the
// default shape with the plain solvers on every ordering. The tree decomposer runs with a
// different seed for every instance.
std::vector<Config> configs() {
    std::vector<Config> result;
    for (const std::string& o : ORDERINGS)
        for (const auto& [sname, sargs] : solverSettings())
            result.push_back({configName("dummy_" + o + "_" + sname), "-d dummy -o " + o + " " + sargs,
                              sargs.find("--enumerate") != std::string::npos, false, 10});
    // The counter runs on across shapes. With 19 settings and 7 orderings, a setting moves on by
    // 19 % 7 = 5 places from one shape to the next; 5 and 7 share no factor, so seven consecutive
    // shapes pair it with all seven orderings.
    std::size_t rotation = 0;
    for (const auto& [dname, dargs] : TD_SHAPES)
        for (const auto& [sname, sargs] : solverSettings()) {
            const std::string& o = ORDERINGS[rotation++ % ORDERINGS.size()];
            result.push_back({configName(dname + "_" + o + "_" + sname), dargs + " -o " + o + " " + sargs,
                              sargs.find("--enumerate") != std::string::npos, true, 8});
        }
    // "plain" in the name avoids duplicates, which gtest rejects: the shape "td" already produces
    // "td_level_cnf" above.
    for (const std::string& o : ORDERINGS)
        for (const std::string solver : {"cnf", "dnf", "bdd"})
            result.push_back(
                {configName("td_plain_" + o + "_" + solver), "-d td -o " + o + " -p " + solver, false, true, 8});
    return result;
}

// gtest finds this overload by argument-dependent lookup and shows the arguments instead of the
// raw bytes of the struct.
void PrintTo(const Config& config, std::ostream* out) { *out << config.args; }

class Differential : public ::testing::TestWithParam<Config> {};

TEST_P(Differential, AgreesWithDepqbf) {
    SKIP_UNLESS_PROGRAM_READY();
    const Config& config = GetParam();

    // The factor 1000 reserves the last three digits for the instance index: a remainder of 12345
    // gives the seeds 12345000, 12345001 and so on. The largest base, 99999000, fits 32 bits.
    // std::hash may differ between standard libraries, hence the seed in the trace.
    const std::uint32_t base = static_cast<std::uint32_t>(std::hash<std::string>()(config.name) % 100000) * 1000;
    for (int i = 0; i < config.instances; ++i) {
        const std::uint32_t seed = base + static_cast<std::uint32_t>(i);
        const Qbf q = generate(seed);
        const std::string instance = q.text();
        // As base is a multiple of 1000, seed % 1000 is just the index i, so the eight instances
        // run with --seed 0 to 7.
        const std::string args = config.seeded ? config.args + " --seed " + std::to_string(seed % 1000) : config.args;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", tdqsat " + args + "\n" + instance);

        const Prefix prefix = prefixOf(q);
        std::map<int, bool> assignment;
        const bool truth = evaluate(q, prefix, 0, assignment);
        const int expected = truth ? 10 : 20;
        // The two references are compared first; without their agreement there is no answer to
        // hold tdqsat to.
        ASSERT_EQ(expected, depqbfExit(q.text(true))) << "brute force and depqbf disagree";

        ProgramRun run = runTdqsat(args, instance);
        ASSERT_EQ(expected, run.exitCode) << run.out << run.err;
        if (!config.enumerate)
            continue;

        // Expand the printed cubes over the outermost level's variables.
        std::vector<int> outer;
        for (int v : prefix.vars)
            if (prefix.level.at(v) == 1)
                outer.push_back(v);
        // Bit k of an assignment belongs to the k-th smallest outer variable: for variables 2 and
        // 5, bits = 2 means 2 false and 5 true.
        std::sort(outer.begin(), outer.end());
        // A multiset, so that an assignment covered by two printed cubes counts twice and fails
        // the comparison: the cubes must be disjoint as well as complete.
        std::multiset<std::uint32_t> printed;
        for (const auto& literals : modelLines(run.out)) {
            std::map<int, bool> fixed;
            for (const std::string& l : literals) {
                ASSERT_TRUE(l.size() >= 2 && (l[0] == '+' || l[0] == '-')) << "bad literal " << l;
                fixed[std::stoi(l.substr(1))] = l[0] == '+';
            }
            // Tries all 2^n outer assignments, so the outer level must stay small. A variable
            // missing from the cube is unconstrained: over variables 2 and 5, "+2" covers bits 1
            // and 3.
            for (std::uint32_t bits = 0; bits < (1u << outer.size()); ++bits) {
                bool match = true;
                for (std::size_t k = 0; k < outer.size(); ++k) {
                    auto it = fixed.find(outer[k]);
                    if (it != fixed.end() && it->second != (((bits >> k) & 1u) != 0))
                        match = false;
                }
                if (match)
                    printed.insert(bits);
            }
        }
        std::multiset<std::uint32_t> models;
        // For an existential outer level, an assignment is a model if the rest of the formula
        // holds under it; evaluation resumes at position outer.size(), which relies on prefix.vars
        // listing the outer level first. For a universal one, a true formula holds under every
        // assignment, and a false one must print nothing.
        const bool outerExists = prefix.levelType.front() == 'e';
        for (std::uint32_t bits = 0; bits < (1u << outer.size()); ++bits) {
            bool model;
            if (outerExists) {
                std::map<int, bool> a;
                for (std::size_t k = 0; k < outer.size(); ++k)
                    a[outer[k]] = ((bits >> k) & 1u) != 0;
                model = evaluate(q, prefix, outer.size(), a);
            } else {
                model = truth;
            }
            if (model)
                models.insert(bits);
        }
        EXPECT_EQ(models, printed) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, Differential, ::testing::ValuesIn(configs()),
                         [](const ::testing::TestParamInfo<Config>& info) { return info.param.name; });

// The generator covers what it promises: free and unused variables, repeats, complements,
// adjacent levels of one type, both outermost types.
TEST(DifferentialGenerator, CoversTheShapes) {
    bool free = false, unused = false, repeated = false, complement = false, sameTypeLevels = false;
    bool outerUniversal = false;
    // The findings accumulate over all seeds, so each shape has to turn up in at least one of the
    // 500 formulas, not in every one.
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        const Qbf q = generate(seed);
        const Prefix p = prefixOf(q);
        std::set<int> inClauses;
        std::vector<std::vector<int>> all = q.clauses;
        if (!q.early.empty())
            all.push_back(q.early);
        for (const auto& c : all) {
            // The set drops equal literals, so {1, 1, -2} shrinks from three to two and counts as
            // a repeat. The opposite literal is looked up in the same set.
            std::set<int> lits(c.begin(), c.end());
            repeated |= lits.size() < c.size();
            for (int l : c) {
                inClauses.insert(std::abs(l));
                complement |= lits.count(-l) > 0;
            }
        }
        for (const auto& [t, vars] : q.blocks)
            for (int v : vars)
                unused |= !inClauses.count(v);
        for (int v : inClauses)
            free |= p.level.at(v) == 1 && (q.blocks.empty() || q.blocks.front().first == 'a');
        for (std::size_t l = 1; l < p.levelType.size(); ++l)
            sameTypeLevels |= p.levelType[l] == p.levelType[l - 1];
        outerUniversal |= p.levelType.front() == 'a';
    }
    EXPECT_TRUE(free && unused && repeated && complement && sameTypeLevels && outerUniversal);
}

} // namespace
