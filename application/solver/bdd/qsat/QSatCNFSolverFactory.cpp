/*
 * Offers the decomposition-based CNF solver as module "cnf". The constructor registers four
 * options under one section; newSolver later reads them and passes them on as plain numbers and a
 * flag. Variable queries are forwarded to AtomVariables.
 */
#include "solver/bdd/qsat/QSatCNFSolverFactory.hpp"

#include "Application.hpp"
#include "solver/bdd/qsat/AtomVariables.hpp"
#include "solver/bdd/qsat/QSatCNFEDMSolver.hpp"

namespace solver {
namespace bdd {
namespace qsat {

const std::string QSatCNFSolverFactory::OPTION_SECTION = "QSAT (CNF) Problem options";

namespace {

// An option that was not given yields 0, which the solver treats as switched off because it tests
// its periods and the size limit for being above 0. std::stoi throws if the text does not start
// with a number, and accepts "12x" as 12.
int valueOf(const options::SingleValueOption& option) { return option.used ? std::stoi(option.value) : 0; }

} // namespace

QSatCNFSolverFactory::QSatCNFSolverFactory(Application& app, bool isDefault)
    : ::SolverFactory(app, "cnf", "Solve CNF QSAT", isDefault),
      checkUnsatOption_("check-unsat", "check for unsatisfiable computations"),
      compressUnsatOption_("compress-unsat", "f", "compress (parts of) unsatisfiable computations"),
      compressSupersetsOption_("compress-supersets", "f", "compress redundant supersets after <f> manipulation steps"),
      maxBddSizeOption_("max-bdd-size", "s", "Splitting of BDDs occurs if size(BDD) > s (if possible)") {
    options::OptionHandler& handler = app_.getOptionHandler();
    handler.addOption(compressSupersetsOption_, OPTION_SECTION);
    handler.addOption(checkUnsatOption_, OPTION_SECTION);
    handler.addOption(compressUnsatOption_, OPTION_SECTION);
    handler.addOption(maxBddSizeOption_, OPTION_SECTION);
}

::Solver* QSatCNFSolverFactory::newSolver() const {
    const int supersets = valueOf(compressSupersetsOption_);
    const int unsat = valueOf(compressUnsatOption_);
    const int size = valueOf(maxBddSizeOption_);
    // The superset period comes first and the unsat period after the flag. Both are int, so
    // swapping them would compile without notice.
    return new QSatCNFEDMSolver(app_, supersets, checkUnsatOption_.used, unsat, size);
}

std::vector<std::string> QSatCNFSolverFactory::getEdgePredicates() const { return {}; }

BDD QSatCNFSolverFactory::getBDDVariable(const std::string& type, int position,
                                         const std::vector<unsigned int>& vertices) const {
    return AtomVariables::only(app_, type, position, vertices);
}

std::vector<Variable> QSatCNFSolverFactory::getVariables() const { return AtomVariables::list(app_, *this); }

} // namespace qsat
} // namespace bdd
} // namespace solver
