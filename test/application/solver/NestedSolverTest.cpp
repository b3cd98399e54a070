// The solvers in process, on random small QBFs and random tree decompositions of them (chains
// of forget nodes, join nodes, empty and non-empty roots, empty leaves), with every solver
// setting, checked against a brute-force evaluator; with enumeration the solution BDD is
// checked against the model set of the outermost block. Also checks that every decomposition
// node is reported once, after its children.

#include "InstanceBuilder.hpp"
#include "RandomQbf.hpp"

#include "AbortException.hpp"
#include "Application.hpp"
#include "Computation.hpp"
#include "Printer.hpp"
#include "solver/bdd/qsat/QSatBDDSolver.hpp"
#include "solver/bdd/qsat/QSatBDDSolverFactory.hpp"
#include "solver/bdd/qsat/QSatCNFEDMSolver.hpp"
#include "solver/bdd/qsat/QSatCNFSolverFactory.hpp"
#include "solver/bdd/qsat/QSatDNFEDMSolver.hpp"
#include "solver/bdd/qsat/QSatDNFSolverFactory.hpp"

#include "ITreeDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "NamedMultiHypergraph.hpp"
#include "TreeDecompositionFactory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace {

using namespace randomqbf;
using quarn::vertex_t;
using Hypergraph = quarn::NamedMultiHypergraph<std::string, std::string>;

// Records the reported nodes.
class RecordingPrinter : public Printer {
public:
    // Each object keeps the node ids in the order they arrive, which is what the order checks
    // below rely on. The computation passed with a report is ignored.
    explicit RecordingPrinter(Application& app) : Printer(app, "recording", "records reports", false) {}
    ~RecordingPrinter() override = default;
    void solverInvocationResult(unsigned int node, const Computation&) override { reported.push_back(node); }
    std::vector<unsigned int> reported;
};

struct Shape {
    bool emptyRoot;      // an empty root above the forest; else the forest's roots hang below the first
    // Compared with a draw from 0 to 99, so 0 never inserts a node and 100 would do so on every
    // tree edge.
    int chainPercent;    // chance of a node with a partly forgotten bag on a tree edge
    int emptyLeafPercent;
};

// A tree decomposition by elimination along a random order: the bag of v holds v and its later
// neighbours, its parent is the bag of the first of them to be eliminated. Then optional
// nodes in between, empty leaves and the root as the shape says.
std::shared_ptr<quarn::ITreeDecomposition> randomDecomposition(const Hypergraph& hg, std::mt19937& rng,
                                                               const Shape& shape) {
    // The caller must pass at least one vertex when emptyRoot is false, because the root is then
    // taken from the list of forest roots.
    std::vector<vertex_t> vertices;
    for (vertex_t v : hg.vertices())
        vertices.push_back(v);
    // Two vertices are neighbours when some hyperedge holds both. A vertex without neighbours gets
    // no entry here; the elimination loop creates an empty set for it on first access.
    std::map<vertex_t, std::set<vertex_t>> adj;
    for (const quarn::Hyperedge& e : hg.hyperedges())
        for (vertex_t a : e.sortedElements())
            for (vertex_t b : e.sortedElements())
                if (a != b)
                    adj[a].insert(b);
    std::vector<vertex_t> order = vertices;
    std::shuffle(order.begin(), order.end(), rng);

    struct Node {
        // Bags stay sorted by vertex, as binary_search and includes below need it.
        std::vector<vertex_t> bag;
        // Index into nodes, not a vertex or a tree id; -1 marks a root of the forest.
        int parent = -1;
    };
    std::vector<Node> nodes;
    std::map<vertex_t, int> nodeOf;
    std::set<vertex_t> eliminated;
    std::map<vertex_t, std::size_t> position;
    for (std::size_t i = 0; i < order.size(); ++i)
        position[order[i]] = i;
    // The parent's node is created later than the child's, since its vertex is eliminated later.
    // So the vertex is noted here and turned into an index once all nodes exist.
    std::vector<std::pair<int, vertex_t>> parentVertex;
    for (vertex_t v : order) {
        std::vector<vertex_t> later;
        for (vertex_t w : adj[v])
            if (!eliminated.count(w))
                later.push_back(w);
        // The later neighbours become a clique, so all of them reappear in the parent's bag and
        // each vertex keeps a connected set of bags. With edges 1-2 and 2-3 and order 2, 1, 3,
        // eliminating 2 gives bag {1,2,3} and adds 1-3; then 1 gives {1,3} and 3 gives {3}, each
        // the parent of the one before.
        for (vertex_t a : later)
            for (vertex_t b : later)
                if (a != b)
                    adj[a].insert(b);
        Node node;
        node.bag = later;
        node.bag.push_back(v);
        std::sort(node.bag.begin(), node.bag.end());
        nodeOf[v] = static_cast<int>(nodes.size());
        nodes.push_back(node);
        eliminated.insert(v);
        // A vertex with no later neighbour is the last of its connected component, and its node
        // stays a root.
        if (!later.empty()) {
            vertex_t first = *std::min_element(later.begin(), later.end(),
                                               [&](vertex_t a, vertex_t b) { return position[a] < position[b]; });
            parentVertex.emplace_back(nodeOf[v], first);
        }
    }
    for (auto [child, first] : parentVertex)
        nodes[child].parent = nodeOf[first];

    std::vector<int> roots;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent < 0)
            roots.push_back(static_cast<int>(i));
    int root;
    // Several components get a common empty root even when the shape does not ask for one, since
    // the result must be a single tree. A lone root is kept as it is if emptyRoot is false.
    if (shape.emptyRoot || roots.size() > 1) {
        root = static_cast<int>(nodes.size());
        nodes.push_back(Node{});
        for (int r : roots)
            nodes[r].parent = root;
    } else {
        root = roots.front();
    }
    // Nodes in between: the child's bag minus some of what the parent lacks.
    const std::size_t original = nodes.size();
    // The bound is fixed before the loop because the body appends nodes; inserted nodes are not
    // split again. The root has no edge above it and is skipped.
    for (std::size_t i = 0; i < original; ++i) {
        if (nodes[i].parent < 0 || static_cast<int>(rng() % 100) >= shape.chainPercent)
            continue;
        // This reference points into nodes and is invalid after the push_back below, so the new
        // bag is finished first.
        const std::vector<vertex_t>& parentBag = nodes[nodes[i].parent].bag;
        Node middle;
        middle.parent = nodes[i].parent;
        // Vertices shared with the parent must stay, or their bags would no longer be connected;
        // each other one stays on a coin flip. For child {1,4,7} and parent {4,9}, 4 stays and the
        // middle bag is one of {4}, {1,4}, {4,7} and {1,4,7}. The order of the child's bag is
        // kept, so the result is sorted too.
        for (vertex_t v : nodes[i].bag)
            if (std::binary_search(parentBag.begin(), parentBag.end(), v) || rng() % 2)
                middle.bag.push_back(v);
        nodes[i].parent = static_cast<int>(nodes.size());
        nodes.push_back(middle);
    }
    const std::size_t withMiddles = nodes.size();
    // Inserted nodes can get an empty leaf as well, but the new leaves cannot. A leaf below a node
    // that already has a child makes it a join node.
    for (std::size_t i = 0; i < withMiddles; ++i) {
        if (static_cast<int>(rng() % 100) < shape.emptyLeafPercent) {
            Node leaf;
            leaf.parent = static_cast<int>(i);
            nodes.push_back(leaf);
        }
    }

    std::vector<std::vector<int>> children(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent >= 0)
            children[nodes[i].parent].push_back(static_cast<int>(i));
    std::vector<std::vector<vertex_t>> edgeVertices;
    for (const quarn::Hyperedge& e : hg.hyperedges())
        edgeVertices.push_back(e.sortedElements());

    quarn::IMutableTreeDecomposition* td = quarn::TreeDecompositionFactory::instance().getTreeDecomposition();
    // Pairs an index into nodes with the id the tree gave out. A child's id comes from addChild on
    // its parent, so the walk has to go from the root down.
    std::vector<std::pair<int, vertex_t>> pending{{root, td->insertRoot()}};
    while (!pending.empty()) {
        auto [index, id] = pending.back();
        pending.pop_back();
        const std::vector<vertex_t>& bag = nodes[index].bag;
        td->setBagContent(id, bag);
        std::vector<quarn::index_t> inside;
        // A hyperedge is listed at every node whose bag contains it, so one clause can occur at
        // several nodes. None is missed: its vertices are pairwise neighbours, so the bag of the
        // first one eliminated holds them all. The index p serves as the hyperedge's position in
        // the hypergraph.
        for (std::size_t p = 0; p < edgeVertices.size(); ++p)
            if (std::includes(bag.begin(), bag.end(), edgeVertices[p].begin(), edgeVertices[p].end()))
                inside.push_back(p);
        td->setInducedHyperedges(id, hg.hyperedgesAtPositions(inside));
        for (int c : children[index])
            pending.emplace_back(c, td->addChild(id));
    }
    // The shared pointer takes over the tree from the raw pointer used while building it.
    return std::shared_ptr<quarn::ITreeDecomposition>(td);
}

// A function of the outermost variables at one assignment, by cofactors.
bool valueAt(BDD f, const std::vector<BDD>& vars, std::uint32_t bits) {
    // Bit k gives the value of vars[k]: with two variables, bits 2 sets the first to false and the
    // second to true. If f still depends on some other variable afterwards, it is not constant and
    // the expectation below fails.
    for (std::size_t k = 0; k < vars.size(); ++k)
        f = f.Restrict(((bits >> k) & 1u) ? vars[k] : !vars[k]);
    EXPECT_TRUE(f.IsOne() || f.IsZero());
    return f.IsOne();
}

enum Kind { CNF, DNF, BDDSOLVER };

struct Setting {
    // Values that do not belong to the drawn kind keep their defaults, so the trace text shows
    // them as 0.
    Kind kind;
    int supersets = 0, unsat = 0, size = 0, subsets = 0;
    bool check = false, enumerate = false;
    std::string text() const {
        std::ostringstream out;
        out << (kind == CNF ? "cnf" : kind == DNF ? "dnf" : "bdd") << " supersets " << supersets << " unsat "
            << unsat << " size " << size << " subsets " << subsets << " check " << check << " enumerate "
            << enumerate;
        return out.str();
    }
};

Setting randomSetting(std::mt19937& rng) {
    Setting s;
    // Relies on the three enumerators having the values 0 to 2.
    s.kind = static_cast<Kind>(rng() % 3);
    // Zero is listed twice and so comes up in two of five draws.
    const int sizes[] = {0, 0, 1, 3, 50};
    if (s.kind == CNF) {
        s.supersets = static_cast<int>(rng() % 4);
        s.unsat = static_cast<int>(rng() % 3);
        s.size = sizes[rng() % 5];
        s.check = rng() % 2;
    }
    if (s.kind == DNF)
        s.subsets = static_cast<int>(rng() % 4);
    // Enumeration is never drawn for the dual solver, which answers it with a "not implemented"
    // error.
    s.enumerate = s.kind != DNF && rng() % 3 == 0;
    return s;
}

void checkInstance(std::uint32_t seed) {
    // The generator of the formula is seeded separately with the same number, so the seed in the
    // trace is enough to repeat a failing case.
    std::mt19937 rng(seed);
    const Qbf q = generate(seed);
    const Setting setting = randomSetting(rng);
    // The braces fix the order of the three draws from left to right. The chances range up to 59
    // and 19 percent.
    const Shape shape{rng() % 2 == 0, static_cast<int>(rng() % 60), static_cast<int>(rng() % 20)};
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + setting.text() + ", empty root " +
                 std::to_string(shape.emptyRoot) + "\n" + q.text());
    const Prefix prefix = prefixOf(q);
    std::map<int, bool> scratch;
    const bool truth = evaluate(q, prefix, 0, scratch);

    Application app("tdqsat");
    RecordingPrinter printer(app);
    app.setPrinter(printer);
    std::shared_ptr<Hypergraph> hg = buildInstance(q, app);
    auto decomposition = randomDecomposition(*hg, rng, shape);
    app.setDecomposition(decomposition);
    const std::size_t n = hg->vertexCount();
    // Indexed by vertex number from 1, with entry 0 as filler; the values are a permutation of 0
    // to n - 1. For n = 3 and positions 2, 0, 1 the ordering is {0, 2, 0, 1}.
    std::vector<int> ordering(n + 1, 0), positions(n);
    for (std::size_t i = 0; i < n; ++i)
        positions[i] = static_cast<int>(i);
    std::shuffle(positions.begin(), positions.end(), rng);
    for (std::size_t v = 1; v <= n; ++v)
        ordering[v] = positions[v - 1];
    app.setVertexOrdering(ordering);
    for (options::Option* flag : app.getGeneralFlags())
        if (flag->name == "enumerate")
            flag->used = setting.enumerate;
    // Catches a flag that was not found by its name, which would otherwise leave enumeration
    // untested.
    ASSERT_EQ(setting.enumerate, app.enumerate());

    Cudd cudd(static_cast<unsigned int>(n), 0, 256, 262144, 0);
    app.setCudd(&cudd);
    {
        // The inner block makes sure that the solver, the computations and their BDDs are gone
        // before the manager is detached and destroyed.
        solver::bdd::qsat::QSatCNFSolverFactory cnf(app, false);
        solver::bdd::qsat::QSatDNFSolverFactory dnf(app, false);
        solver::bdd::qsat::QSatBDDSolverFactory bdd(app, false);
        std::unique_ptr<Solver> solver;
        if (setting.kind == CNF) {
            app.setSolverFactory(cnf);
            // The solvers with settings are constructed directly, so the drawn numbers do not have
            // to pass through option strings.
            solver = std::make_unique<solver::bdd::qsat::QSatCNFEDMSolver>(app, setting.supersets, setting.check,
                                                                            setting.unsat, setting.size);
        } else if (setting.kind == DNF) {
            app.setSolverFactory(dnf);
            // One call exactly: each call swaps the quantifiers of the application's sequence, so
            // a second would undo the first.
            delete dnf.newSolver();  // installs the dual prefix
            solver = std::make_unique<solver::bdd::qsat::QSatDNFEDMSolver>(app, setting.subsets);
        } else {
            app.setSolverFactory(bdd);
            solver.reset(bdd.newSolver());
        }

        RESULT result;
        std::unique_ptr<Computation> root;
        bool aborted = false;
        try {
            root.reset(solver->compute(decomposition->root()));
            result = solver->decide(*root);
        } catch (const AbortException& e) {
            result = e.result;
            aborted = true;
        }
        ASSERT_EQ(truth ? SAT : UNSAT, result);

        if (setting.kind != BDDSOLVER && !aborted) {
            // Every node once, each after its children.
            std::map<unsigned int, std::size_t> at;
            for (std::size_t i = 0; i < printer.reported.size(); ++i)
                at[printer.reported[i]] = i;
            // The two sizes together rule out repeats: reports 3, 3, 1 for three nodes pass the
            // first check, but the map then has only two entries.
            ASSERT_EQ(decomposition->vertexCount(), printer.reported.size());
            ASSERT_EQ(at.size(), printer.reported.size());
            for (vertex_t node : decomposition->vertices())
                for (vertex_t c : decomposition->children(node))
                    EXPECT_LT(at.at(c), at.at(node));
        }
        if (setting.enumerate && !aborted) {
            BDD models = solver->solutions(*root);
            std::vector<BDD> outerVars;
            std::vector<int> outerNames;
            // Vertices are named after the variable numbers, so the way from a variable to its BDD
            // variable goes through the name and the ordering.
            std::map<std::string, vertex_t> vertexOf;
            for (vertex_t v : hg->vertices())
                vertexOf[hg->vertexName(v)] = v;
            for (int v : prefix.vars)
                if (prefix.level.at(v) == 1) {
                    outerNames.push_back(v);
                    outerVars.push_back(cudd.bddVar(ordering[vertexOf.at(std::to_string(v))]));
                }
            // At most ten variables are generated, so this is at most 1024 assignments and the
            // shift stays in range. Without outer variables the loop runs once.
            for (std::uint32_t bits = 0; bits < (1u << outerNames.size()); ++bits) {
                // For a universal outermost block the solution BDD is constant, so each assignment
                // is expected to give the truth of the whole formula.
                bool expected = truth;
                if (prefix.levelType.front() == 'e') {
                    std::map<int, bool> a;
                    for (std::size_t k = 0; k < outerNames.size(); ++k)
                        a[outerNames[k]] = ((bits >> k) & 1u) != 0;
                    // Evaluation starts behind the outer variables, which come first in the prefix
                    // and already have their values in a.
                    expected = evaluate(q, prefix, outerNames.size(), a);
                }
                EXPECT_EQ(expected, valueAt(models, outerVars, bits)) << "assignment " << bits;
            }
        }
    }
    // The manager is destroyed before the application, which must not keep a pointer to it.
    app.setCudd(nullptr);
}

TEST(NestedSolvers, AgreeWithBruteForceOnRandomDecompositions) {
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        checkInstance(seed);
        // A failed ASSERT only leaves checkInstance, so the loop has to stop by itself. Failed
        // EXPECTs let it go on.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// A path decomposition of height 10^5: the walk keeps its own stack.
TEST(NestedSolvers, TallDecompositionWalksWithoutRecursion) {
    const int n = 100000;
    Qbf q;
    q.declared = n;
    q.blocks = {{'e', {}}};
    for (int v = 1; v <= n; ++v)
        q.blocks[0].second.push_back(v);
    // Each clause says v or not v + 1, so setting all variables to true satisfies the formula.
    for (int v = 1; v < n; ++v)
        q.clauses.push_back({v, -(v + 1)});
    for (Kind kind : {CNF, DNF}) {
        SCOPED_TRACE(kind == CNF ? "cnf" : "dnf");
        Application app("tdqsat");
        RecordingPrinter printer(app);
        app.setPrinter(printer);
        std::shared_ptr<Hypergraph> hg = buildInstance(q, app);
        // Node i (from the root) holds the vertices i and i + 1 and the clause between them.
        quarn::IMutableTreeDecomposition* td = quarn::TreeDecompositionFactory::instance().getTreeDecomposition();
        vertex_t node = td->insertRoot();
        for (int i = 1; i < n; ++i) {
            td->setBagContent(node, std::vector<vertex_t>{hg->lookupVertex(std::to_string(i)),
                                                          hg->lookupVertex(std::to_string(i + 1))});
            td->setInducedHyperedges(node, hg->hyperedgesAtPositions({static_cast<quarn::index_t>(i - 1)}));
            // The last clause, at i = n - 1, fills the deepest node; another child there would be
            // left without a bag.
            if (i + 1 < n)
                node = td->addChild(node);
        }
        std::shared_ptr<quarn::ITreeDecomposition> decomposition(td);
        app.setDecomposition(decomposition);
        std::vector<int> ordering(n + 1, 0);
        // Neighbours in the chain get adjacent BDD variables.
        for (int v = 1; v <= n; ++v)
            ordering[v] = v - 1;
        app.setVertexOrdering(ordering);
        Cudd cudd(n, 0, 256, 262144, 0);
        app.setCudd(&cudd);
        {
            solver::bdd::qsat::QSatCNFSolverFactory cnf(app, false);
            solver::bdd::qsat::QSatDNFSolverFactory dnf(app, false);
            std::unique_ptr<Solver> solver;
            if (kind == CNF) {
                app.setSolverFactory(cnf);
                solver.reset(cnf.newSolver());
            } else {
                app.setSolverFactory(dnf);
                solver.reset(dnf.newSolver());
            }
            std::unique_ptr<Computation> root(solver->compute(decomposition->root()));
            EXPECT_EQ(SAT, solver->decide(*root));
            // There is one node for each of the n - 1 clauses, and the root is reported last
            // because all others lie below it.
            EXPECT_EQ(static_cast<std::size_t>(n - 1), printer.reported.size());
            EXPECT_EQ(decomposition->root(), printer.reported.back());
        }
        app.setCudd(nullptr);
    }
}

} // namespace
