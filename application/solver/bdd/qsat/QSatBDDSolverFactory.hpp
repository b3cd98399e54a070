#ifndef TDQSAT_SOLVER_BDD_QSAT_QSATBDDSOLVERFACTORY_HPP
#define TDQSAT_SOLVER_BDD_QSAT_QSATBDDSOLVERFACTORY_HPP

#include "SolverFactory.hpp"

#include <string>
#include <vector>

namespace solver {
namespace bdd {
namespace qsat {

// The module "bdd": one BDD for the whole matrix, quantified block by block; no options.
class QSatBDDSolverFactory : public ::SolverFactory {
public:
    QSatBDDSolverFactory(Application& app, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;
    BDD getBDDVariable(const std::string& type, int position,
                       const std::vector<unsigned int>& vertices) const override;
    std::vector<Variable> getVariables() const override;
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
