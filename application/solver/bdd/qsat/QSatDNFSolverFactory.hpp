#pragma once

#include <string>
#include <vector>

#include "SolverFactory.hpp"
#include "options/SingleValueOption.hpp"

namespace solver {
namespace bdd {
namespace qsat {

// Decides the formula through its negation, a DNF.
class QSatDNFSolverFactory : public ::SolverFactory {
public:
    static const std::string OPTION_SECTION;

    QSatDNFSolverFactory(Application& application, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;

private:
    options::SingleValueOption compressSubsetsOption_;
};

} // namespace qsat
} // namespace bdd
} // namespace solver
