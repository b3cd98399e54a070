#pragma once

#include <string>
#include <vector>

#include "SolverFactory.hpp"
#include "options/Option.hpp"
#include "options/SingleValueOption.hpp"

namespace solver {
namespace bdd {
namespace qsat {

// Decomposition-guided QSAT solving on the CNF matrix.
class QSatCNFSolverFactory : public ::SolverFactory {
public:
    static const std::string OPTION_SECTION;

    QSatCNFSolverFactory(Application& application, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;

private:
    options::Option checkUnsatOption_;
    options::SingleValueOption compressUnsatOption_;
    options::SingleValueOption compressSupersetsOption_;
    options::SingleValueOption maxBddSizeOption_;
};

} // namespace qsat
} // namespace bdd
} // namespace solver
