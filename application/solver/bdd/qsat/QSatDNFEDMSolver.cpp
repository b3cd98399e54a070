/*
 * Runs the bottom-up walk on the negated formula, with terms disjoined where clauses would be
 * conjoined. compute collects the finished computations of a node's children, and after the last
 * one it eliminates the forgotten vertices from each, adds the node's terms to the leaves and
 * joins them. A child found true by isSat ends the run early with UNSAT. Otherwise decide
 * quantifies the root's bag and turns the value of the negation back into an answer for the
 * formula.
 */
#include "solver/bdd/qsat/QSatDNFEDMSolver.hpp"

#include "NamedMultiHypergraph.hpp"
#include "AbortException.hpp"
#include "Application.hpp"
#include "Printer.hpp"
#include "solver/bdd/qsat/NestedEvaluation.hpp"
#include "solver/bdd/qsat/SiblingCompression.hpp"

#include "ITreeDecomposition.hpp"

#include <algorithm>
#include <stdexcept>

namespace solver {
namespace bdd {
namespace qsat {

// One decomposition node on the walk's stack: its children, how many were started, and the
// finished child computations, processed together once the last child is done.
struct QSatDNFEDMSolver::Frame {
    unsigned int node;
    std::vector<quarn::vertex_t> children;
    std::size_t next = 0;
    std::vector<std::unique_ptr<Computation>> results;
};

QSatDNFEDMSolver::QSatDNFEDMSolver(const Application& app, int subsetCompressPeriod)
    : ::Solver(app), subsetCompressPeriod_(subsetCompressPeriod) {}

const VertexTable& QSatDNFEDMSolver::table() const {
    if (!table_)
        table_ = std::make_unique<VertexTable>(app_);
    return *table_;
}

BDD QSatDNFEDMSolver::currentTerms(unsigned int node) const {
    std::vector<BDD> terms;
    for (const quarn::Hyperedge& h : app_.getDecomposition()->inducedHyperedges(node))
        terms.push_back(table().term(h));
    return table().disjoin(std::move(terms));
}

void QSatDNFEDMSolver::eliminate(Computation& r, unsigned int node, unsigned int child) {
    std::vector<quarn::vertex_t> forgotten;
    for (quarn::vertex_t v : app_.getDecomposition()->forgottenVertices(node, child))
        forgotten.push_back(v);
    table().sortForElimination(forgotten);
    const std::vector<NTYPE>& sequence = app_.getQuantifierSequence();
    for (quarn::vertex_t v : forgotten) {
        const int lvl = table().level(v);
        // An outermost variable skipped here stays free in the leaves and is not noted as pending;
        // it does not count as a step either.
        if (app_.enumerate() && lvl == 1 && sequence.at(0) != EXISTENTIAL)
            continue;
        Computation::split(app_, r, table().variable(v), lvl);
        ++stepCounter_;
        // The counter runs on across children and nodes: with a period of 2, compression follows
        // every second split of the whole run, even in the middle of one child's elimination.
        if (subsetCompressPeriod_ > 0 && stepCounter_ % subsetCompressPeriod_ == 0)
            compressRedundantBDDs(r);
    }
}

Computation* QSatDNFEDMSolver::compute(unsigned int root) {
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
        // Nodes further up only disjoin more terms, so a negation that is true here stays true.
        // Testing on arrival saves computing the remaining siblings. The root's own result does
        // not pass through here and is left to decide.
        if (done) {
            // The negation is already true whatever the bag's variables are: the formula is false.
            if (isSat(*done))
                throw AbortException("Intermediate unsat check successful", UNSAT);
            // A child finishes before the next one starts, so results[i] belongs to children[i];
            // the loop below relies on this.
            f.results.push_back(std::move(done));
        }
        if (f.next < f.children.size()) {
            unsigned int child = f.children[f.next++];
            stack.push_back(makeFrame(child));  // f is invalid from here
            continue;
        }
        std::unique_ptr<Computation> result;
        if (f.children.empty()) {
            result = std::make_unique<Computation>(1, sequence, currentTerms(f.node));
        } else {
            const BDD terms = currentTerms(f.node);
            for (std::size_t i = 0; i < f.children.size(); ++i) {
                std::unique_ptr<Computation> r = std::move(f.results[i]);
                eliminate(*r, f.node, f.children[i]);
                // Adding the same terms to every child does not change the joined result, since b
                // | b is b.
                Computation::transformLeaves(*r, [&terms](const BDD& b) { return b | terms; });
                if (!result)
                    result = std::move(r);
                else
                    result.reset(Computation::join(*result, *r,
                                                    [](const BDD& x, const BDD& y) { return x | y; }));
            }
        }
        app_.getPrinter()->solverInvocationResult(f.node, *result);
        done = std::move(result);
        stack.pop_back();
        // The caller takes ownership of the root's computation.
        if (stack.empty())
            return done.release();
    }
}

// A true answer is certain, a false one only means not shown: an existential node with the leaves
// x and !x is true as a whole, yet neither leaf is constant one, so this returns false. Without
// children, an existential node counts as false and a universal one as true.
bool QSatDNFEDMSolver::isSat(const Computation& c) const {
    if (c.isLeaf())
        return c.getBDD().IsOne();
    const ChildList& children = c.getChildren();
    if (c.isExistentiallyQuantified())
        return std::any_of(children.begin(), children.end(), [this](const Computation* x) { return isSat(*x); });
    return std::all_of(children.begin(), children.end(), [this](const Computation* x) { return isSat(*x); });
}

RESULT QSatDNFEDMSolver::decide(const Computation& computation) {
    // The root's bag variables are still free: quantify them at their own levels.
    auto decomposition = app_.getDecomposition();
    const std::vector<BDD> cubes = table().levelCubes(decomposition->bagContentVector(decomposition->root()));
    BDD negation = NestedEvaluation::evaluate(*app_.getCudd(), cubes, computation, false);
    // Outermost variables that eliminate skipped are still free here. Their block is not
    // existential in the negation's prefix; for a universal block the negation holds exactly when
    // the BDD is constantly true, so the same test covers that case.
    return negation.IsOne() ? UNSAT : SAT;
}

BDD QSatDNFEDMSolver::solutions(const Computation&) { throw std::runtime_error("not implemented"); }

void QSatDNFEDMSolver::compressRedundantBDDs(Computation& c) { SiblingCompression::compress(app_, c); }

} // namespace qsat
} // namespace bdd
} // namespace solver
