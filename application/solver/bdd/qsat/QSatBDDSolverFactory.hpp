#pragma once

#include <string>
#include <vector>

#include "SolverFactory.hpp"

namespace solver {
namespace bdd {
namespace qsat {

// Decides the formula on one BDD of the whole matrix.
class QSatBDDSolverFactory : public ::SolverFactory {
public:
    QSatBDDSolverFactory(Application& application, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;
};

} // namespace qsat
} // namespace bdd
} // namespace solver
