#include "solver/bdd/qsat/QSatDNFSolverFactory.hpp"

#include <stdexcept>

#include "Application.hpp"

namespace solver {
namespace bdd {
namespace qsat {

const std::string QSatDNFSolverFactory::OPTION_SECTION = "QSAT (dual) Problem options";

QSatDNFSolverFactory::QSatDNFSolverFactory(Application& application, bool isDefault)
    : ::SolverFactory(application, "dnf", "Solve CNF QSAT via internal translation to DNF",
                      isDefault),
      compressSubsetsOption_("compress-subsets", "f",
                             "compress redundant subsets after <f> manipulation steps") {
    app_.getOptionHandler().addOption(compressSubsetsOption_, OPTION_SECTION);
}

::Solver* QSatDNFSolverFactory::newSolver() const { throw std::runtime_error("not implemented"); }

std::vector<std::string> QSatDNFSolverFactory::getEdgePredicates() const { return {}; }

} // namespace qsat
} // namespace bdd
} // namespace solver
