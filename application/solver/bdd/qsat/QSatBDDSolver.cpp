/*
 * Solves the formula with a single BDD. compute conjoins the clause BDDs, abstracts one level cube
 * per quantifier block and wraps the outcome in a Computation, which decide and solutions then
 * read.
 */
#include "solver/bdd/qsat/QSatBDDSolver.hpp"

#include "Application.hpp"
#include "Printer.hpp"
#include "solver/bdd/qsat/NestedEvaluation.hpp"
#include "solver/bdd/qsat/VertexTable.hpp"

#include "NamedMultiHypergraph.hpp"

namespace solver {
namespace bdd {
namespace qsat {

QSatBDDSolver::QSatBDDSolver(const Application& app) : ::Solver(app) {}

BDD QSatBDDSolver::currentClauses() const {
    VertexTable table(app_);
    std::vector<BDD> clauses;
    for (const quarn::Hyperedge& e : app_.getInputHypergraph()->hyperedges())
        clauses.push_back(table.clause(e));
    return table.conjoin(std::move(clauses));
}

Computation* QSatBDDSolver::compute(unsigned int node) {
    BDD matrix = currentClauses();
    const std::vector<NTYPE>& sequence = app_.getQuantifierSequence();
    std::vector<BDD> cubes;
    {
        VertexTable table(app_);
        std::vector<quarn::vertex_t> vertices;
        for (quarn::vertex_t v : app_.getInputHypergraph()->vertices())
            vertices.push_back(v);
        cubes = table.levelCubes(vertices);
    }
    const bool keepOutermost = app_.enumerate() && sequence.at(0) == EXISTENTIAL;
    // Innermost block first, because quantifiers of different kinds do not commute. The test sees
    // j before the decrement: with three blocks and keepOutermost, the body runs for j = 2 and 1,
    // and block 0 stays free.
    for (std::size_t j = sequence.size(); j-- > (keepOutermost ? 1 : 0);) {
        if (sequence[j] == EXISTENTIAL)
            matrix = matrix.ExistAbstract(cubes[j], 0);
        else if (sequence[j] == UNIVERSAL)
            matrix = matrix.UnivAbstract(cubes[j]);
    }
    Computation* result = new Computation(1, sequence, matrix);
    app_.getPrinter()->solverInvocationResult(node, *result);
    return result;
}

bool QSatBDDSolver::isUnsat(const Computation& c) const { return NestedEvaluation::isFalse(c); }

// With the outermost block left free, the BDD is zero exactly when no assignment to that block
// works, so one test serves both cases.
RESULT QSatBDDSolver::decide(const Computation& computation) { return isUnsat(computation) ? UNSAT : SAT; }

BDD QSatBDDSolver::solutions(const Computation& computation) {
    if (computation.isLeaf())
        return computation.getBDD();
    // Following first children is enough, since compute builds its result from one BDD and never
    // splits it.
    return solutions(*computation.getChildren().front());
}

} // namespace qsat
} // namespace bdd
} // namespace solver
