/*
 * Walks the decomposition bottom-up on an explicit stack and turns each node's induced clauses
 * into a Computation. When a child is finished, its parent eliminates the vertices forgotten
 * between the two, conjoins its own clauses into the leaves and joins the outcome with that of
 * earlier children; finishNode then compresses, checks and reports the node. Elimination either
 * splits at once or leaves variables pending for sizeSplit or the evaluation. decide and solutions
 * expect the result of compute for the root, as they quantify the root's bag.
 */
#include "solver/bdd/qsat/QSatCNFEDMSolver.hpp"

#include "NamedMultiHypergraph.hpp"
#include "AbortException.hpp"
#include "Application.hpp"
#include "Printer.hpp"
#include "solver/bdd/qsat/NestedEvaluation.hpp"
#include "solver/bdd/qsat/SiblingCompression.hpp"

#include "ITreeDecomposition.hpp"

#include <algorithm>

namespace solver {
namespace bdd {
namespace qsat {

// One decomposition node on the walk's stack: its children, how many of them were started, and
// the node's result so far (the first child's computation, later children joined into it).
struct QSatCNFEDMSolver::Frame {
    unsigned int node;
    std::vector<quarn::vertex_t> children;
    // Also one past the index of the child last started, which is how compute finds the child that
    // has just finished.
    std::size_t next = 0;
    std::unique_ptr<Computation> result;
    BDD clauses;  // built on the first child
    bool haveClauses = false;
};

QSatCNFEDMSolver::QSatCNFEDMSolver(const Application& app, int supersetCompressPeriod, bool checkUnsat,
                                   int unsatCompressPeriod, int maxBddSize)
    : ::Solver(app), checkUnsat_(checkUnsat), unsatCompressPeriod_(unsatCompressPeriod),
      supersetCompressPeriod_(supersetCompressPeriod), maxBddSize_(maxBddSize) {}

const VertexTable& QSatCNFEDMSolver::table() const {
    if (!table_)
        table_ = std::make_unique<VertexTable>(app_);
    return *table_;
}

BDD QSatCNFEDMSolver::currentClauses(unsigned int node) const {
    std::vector<BDD> clauses;
    for (const quarn::Hyperedge& h : app_.getDecomposition()->inducedHyperedges(node))
        clauses.push_back(table().clause(h));
    return table().conjoin(std::move(clauses));
}

void QSatCNFEDMSolver::eliminate(Computation& r, unsigned int node, unsigned int child) const {
    std::vector<quarn::vertex_t> forgotten;
    for (quarn::vertex_t v : app_.getDecomposition()->forgottenVertices(node, child))
        forgotten.push_back(v);
    table().sortForElimination(forgotten);
    const std::vector<NTYPE>& sequence = app_.getQuantifierSequence();
    for (quarn::vertex_t v : forgotten) {
        const BDD& var = table().variable(v);
        const int lvl = table().level(v);
        // A size limit defers all splitting: the variable is only noted at its level, for
        // sizeSplit to split on or evaluateNSF to quantify.
        if (maxBddSize_ > 0)
            Computation::addSplitVariable(app_, r, var, lvl);
        else if (app_.enumerate() && lvl == 1 && sequence.at(0) != UNIVERSAL)
            Computation::addSplitVariable(app_, r, var, 1);
        else
            Computation::split(app_, r, var, lvl);
    }
}

// One counter serves the whole run and advances after each child's elimination and once per
// finished node. With a period of 3, a compression runs at steps 3, 6 and 9 on whichever
// computation is current; a period of 0 turns it off.
void QSatCNFEDMSolver::step(Computation& c) {
    ++stepCounter_;
    if (unsatCompressPeriod_ > 0 && stepCounter_ % unsatCompressPeriod_ == 0)
        compressUnsat(c);
    if (supersetCompressPeriod_ > 0 && stepCounter_ % supersetCompressPeriod_ == 0)
        compressRedundantBDDs(c);
}

void QSatCNFEDMSolver::sizeSplit(Computation& c) const {
    if (maxBddSize_ > 0)
        sizeSplit(c, app_.enumerate());
}

// Computation::conditionalSplit, except that each node hands its largest leaf size up, so a
// subtree is measured again only after a split changed it.
int QSatCNFEDMSolver::sizeSplit(Computation& c, bool keepOutermost) const {
    if (c.isLeaf())
        return c.getBDD().nodeCount();
    int size = 0;
    for (Computation* child : c.getChildren())
        size = std::max(size, sizeSplit(*child, keepOutermost));
    if ((keepOutermost && c.level() == 1) || !c.hasSplitVariables())
        return size;
    std::vector<BDD>& pending = c.getSplitVariables();
    // For example, with a limit of 100, a largest leaf of 250 and two pending variables, the last
    // one is split on first; if the largest leaf then has 90 nodes, the other variable stays
    // pending.
    while (!pending.empty() && size > maxBddSize_) {
        BDD v = pending.back();
        pending.pop_back();
        Computation::split(app_, c, v, c.level());
        size = c.maxBDDsize();
    }
    return size;
}

void QSatCNFEDMSolver::finishNode(unsigned int node, Computation& result, bool sized) {
    // A node with one child holds that child's computation as it was last size-split.
    if (!sized)
        sizeSplit(result);
    step(result);
    if (checkUnsat_) {
        // Quantifying the bag's variables too gives a verdict on this subtree alone. Nodes further
        // up only conjoin more clauses, so a false result cannot become true again and the run may
        // stop.
        const std::vector<BDD> cubes = table().levelCubes(app_.getDecomposition()->bagContentVector(node));
        if (evaluateNSF(cubes, result, false).IsZero())
            throw AbortException("Intermediate unsat check successful", UNSAT);
    }
    app_.getPrinter()->solverInvocationResult(node, result);
}

Computation* QSatCNFEDMSolver::compute(unsigned int root) {
    auto decomposition = app_.getDecomposition();
    const std::vector<NTYPE>& sequence = app_.getQuantifierSequence();
    auto makeFrame = [&](unsigned int node) {
        Frame f;
        f.node = node;
        for (quarn::vertex_t c : decomposition->children(node))
            f.children.push_back(c);
        return f;
    };

    std::vector<Frame> stack;
    stack.push_back(makeFrame(root));
    std::unique_ptr<Computation> done;  // the finished computation of the frame popped last
    for (;;) {
        Frame& f = stack.back();
        if (done) {
            std::unique_ptr<Computation> r = std::move(done);
            // The forgotten variables must go before this node's clauses come in and before the
            // join, so that each child's variables are quantified within its own computation.
            eliminate(*r, f.node, f.children[f.next - 1]);
            sizeSplit(*r);
            step(*r);
            if (!f.haveClauses) {
                f.clauses = currentClauses(f.node);
                f.haveClauses = true;
            }
            // Each child gets the same clauses, built once per node. Conjoining them repeatedly
            // does not change the joined result, since b & b is b.
            const BDD clauses = f.clauses;
            Computation::transformLeaves(*r, [&clauses](const BDD& b) { return b & clauses; });
            sizeSplit(*r);
            if (!f.result) {
                f.result = std::move(r);
            } else {
                f.result.reset(Computation::join(*f.result, *r,
                                                  [](const BDD& x, const BDD& y) { return x & y; }));
            }
        }
        if (f.next < f.children.size()) {
            unsigned int child = f.children[f.next++];
            stack.push_back(makeFrame(child));  // f is invalid from here
            continue;
        }
        // A node without children never passes through the branch above, so its clauses enter
        // here.
        if (f.children.empty())
            f.result = std::make_unique<Computation>(1, sequence, currentClauses(f.node));
        finishNode(f.node, *f.result, f.children.size() == 1);
        done = std::move(f.result);
        stack.pop_back();
        // The caller takes ownership of the root's computation.
        if (stack.empty())
            return done.release();
    }
}

BDD QSatCNFEDMSolver::evaluateNSF(const std::vector<BDD>& cubes, const Computation& c, bool keepOutermost) const {
    return NestedEvaluation::evaluate(*app_.getCudd(), cubes, c, keepOutermost);
}

std::vector<BDD> QSatCNFEDMSolver::rootCubes() const {
    auto decomposition = app_.getDecomposition();
    return table().levelCubes(decomposition->bagContentVector(decomposition->root()));
}

RESULT QSatCNFEDMSolver::decide(const Computation& computation) {
    BDD r = evaluateNSF(rootCubes(), computation, false);
    if (r.IsZero())
        return UNSAT;
    if (r.IsOne())
        return SAT;
    // A BDD that is not constant still depends on some variable that was not quantified, so it is
    // printed and no verdict is given.
    r.print(0, 2);
    return UNDECIDED;
}

BDD QSatCNFEDMSolver::solutions(const Computation& computation) {
    // Models are those of an existential outermost block; a universal one is quantified too.
    const bool keepOutermost = app_.getQuantifierSequence().at(0) == EXISTENTIAL;
    return evaluateNSF(rootCubes(), computation, keepOutermost);
}

bool QSatCNFEDMSolver::isUnsat(const Computation& c) const { return NestedEvaluation::isFalse(c); }

void QSatCNFEDMSolver::compressUnsat(Computation& c) {
    if (c.isLeaf())
        return;
    // Children collapse first, so the test on this node reads the shortened subtrees. A false node
    // becomes a zero BDD at its own level, which keeps its place among its siblings.
    for (Computation* x : c.getChildren())
        compressUnsat(*x);
    if (isUnsat(c))
        c.init(c.level(), app_.getQuantifierSequence(), app_.getCudd()->bddZero());
}

void QSatCNFEDMSolver::compressRedundantBDDs(Computation& c) { SiblingCompression::compress(app_, c); }

} // namespace qsat
} // namespace bdd
} // namespace solver
