/*
 * Offers the direct BDD solver as module "bdd". newSolver creates it for the stored application,
 * while the variable queries go to AtomVariables, which gets the factory itself so that list can
 * call getBDDVariable back.
 */
#include "solver/bdd/qsat/QSatBDDSolverFactory.hpp"

#include "Application.hpp"
#include "solver/bdd/qsat/AtomVariables.hpp"
#include "solver/bdd/qsat/QSatBDDSolver.hpp"

namespace solver {
namespace bdd {
namespace qsat {

QSatBDDSolverFactory::QSatBDDSolverFactory(Application& app, bool isDefault)
    : ::SolverFactory(app, "bdd", "Solve CNF QSAT directly via BDDs", isDefault) {}

::Solver* QSatBDDSolverFactory::newSolver() const { return new QSatBDDSolver(app_); }

// There are no predicates over edges; variables of type "a" are the only ones.
std::vector<std::string> QSatBDDSolverFactory::getEdgePredicates() const { return {}; }

BDD QSatBDDSolverFactory::getBDDVariable(const std::string& type, int position,
                                         const std::vector<unsigned int>& vertices) const {
    return AtomVariables::only(app_, type, position, vertices);
}

std::vector<Variable> QSatBDDSolverFactory::getVariables() const { return AtomVariables::list(app_, *this); }

} // namespace qsat
} // namespace bdd
} // namespace solver
