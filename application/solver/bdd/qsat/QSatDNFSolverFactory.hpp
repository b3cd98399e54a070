#ifndef TDQSAT_SOLVER_BDD_QSAT_QSATDNFSOLVERFACTORY_HPP
#define TDQSAT_SOLVER_BDD_QSAT_QSATDNFSOLVERFACTORY_HPP

#include "SolverFactory.hpp"
#include "options/SingleValueOption.hpp"

#include <string>
#include <vector>

namespace solver {
namespace bdd {
namespace qsat {

// The module "dnf": decides the formula through its negation. Creating the solver rewrites the
// application's quantifier sequence into its dual (existential and universal swapped) for the
// rest of the run.
class QSatDNFSolverFactory : public ::SolverFactory {
public:
    static const std::string OPTION_SECTION;

    QSatDNFSolverFactory(Application& app, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;
    // Besides "a", three auxiliary variables of type "s" (positions 0 to 2) after the vertices'.
    BDD getBDDVariable(const std::string& type, int position,
                       const std::vector<unsigned int>& vertices) const override;
    std::vector<Variable> getVariables() const override;

private:
    options::SingleValueOption compressSubsetsOption_;
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
