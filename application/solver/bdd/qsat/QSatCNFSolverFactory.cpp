#include "solver/bdd/qsat/QSatCNFSolverFactory.hpp"

#include <stdexcept>

#include "Application.hpp"

namespace solver {
namespace bdd {
namespace qsat {

const std::string QSatCNFSolverFactory::OPTION_SECTION = "QSAT (CNF) Problem options";

QSatCNFSolverFactory::QSatCNFSolverFactory(Application& application, bool isDefault)
    : ::SolverFactory(application, "cnf", "Solve CNF QSAT", isDefault),
      checkUnsatOption_("check-unsat", "check for unsatisfiable computations"),
      compressUnsatOption_("compress-unsat", "f", "compress (parts of) unsatisfiable computations"),
      compressSupersetsOption_("compress-supersets", "f",
                               "compress redundant supersets after <f> manipulation steps"),
      maxBddSizeOption_("max-bdd-size", "s",
                        "Splitting of BDDs occurs if size(BDD) > s (if possible)") {
    options::OptionHandler& handler = app_.getOptionHandler();
    handler.addOption(compressSupersetsOption_, OPTION_SECTION);
    handler.addOption(checkUnsatOption_, OPTION_SECTION);
    handler.addOption(compressUnsatOption_, OPTION_SECTION);
    handler.addOption(maxBddSizeOption_, OPTION_SECTION);
}

::Solver* QSatCNFSolverFactory::newSolver() const { throw std::runtime_error("not implemented"); }

std::vector<std::string> QSatCNFSolverFactory::getEdgePredicates() const { return {}; }

} // namespace qsat
} // namespace bdd
} // namespace solver
