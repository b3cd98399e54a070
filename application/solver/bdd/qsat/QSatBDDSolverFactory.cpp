#include "solver/bdd/qsat/QSatBDDSolverFactory.hpp"

#include <stdexcept>

namespace solver {
namespace bdd {
namespace qsat {

QSatBDDSolverFactory::QSatBDDSolverFactory(Application& application, bool isDefault)
    : ::SolverFactory(application, "bdd", "Solve CNF QSAT directly via BDDs", isDefault) {}

::Solver* QSatBDDSolverFactory::newSolver() const { throw std::runtime_error("not implemented"); }

std::vector<std::string> QSatBDDSolverFactory::getEdgePredicates() const { return {}; }

} // namespace qsat
} // namespace bdd
} // namespace solver
