#ifndef TDQSAT_SOLVER_BDD_QSAT_QSATCNFSOLVERFACTORY_HPP
#define TDQSAT_SOLVER_BDD_QSAT_QSATCNFSOLVERFACTORY_HPP

#include "SolverFactory.hpp"
#include "options/Option.hpp"
#include "options/SingleValueOption.hpp"

#include <string>
#include <vector>

namespace solver {
namespace bdd {
namespace qsat {

// The module "cnf": the decomposition-guided solver on the CNF matrix, with its options.
// Option values are converted (std::stoi) only when the solver is created.
class QSatCNFSolverFactory : public ::SolverFactory {
public:
    static const std::string OPTION_SECTION;

    QSatCNFSolverFactory(Application& app, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;
    BDD getBDDVariable(const std::string& type, int position,
                       const std::vector<unsigned int>& vertices) const override;
    std::vector<Variable> getVariables() const override;

private:
    options::Option checkUnsatOption_;
    options::SingleValueOption compressUnsatOption_;
    options::SingleValueOption compressSupersetsOption_;
    options::SingleValueOption maxBddSizeOption_;
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
