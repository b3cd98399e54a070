/*
 * Registers the solver module "dnf" with its single option and creates its solver. newSolver swaps
 * the quantifiers stored in the application before it constructs QSatDNFEDMSolver, so the solver's
 * constructor already finds the dual sequence there. getBDDVariable maps typed variable requests
 * to BDD variables of the application's manager.
 */
#include "solver/bdd/qsat/QSatDNFSolverFactory.hpp"

#include "Application.hpp"
#include "solver/bdd/qsat/AtomVariables.hpp"
#include "solver/bdd/qsat/QSatDNFEDMSolver.hpp"

#include "NamedMultiHypergraph.hpp"

#include <stdexcept>

namespace solver {
namespace bdd {
namespace qsat {

const std::string QSatDNFSolverFactory::OPTION_SECTION = "QSAT (dual) Problem options";

QSatDNFSolverFactory::QSatDNFSolverFactory(Application& app, bool isDefault)
    : ::SolverFactory(app, "dnf", "Solve CNF QSAT via internal translation to DNF", isDefault),
      compressSubsetsOption_("compress-subsets", "f", "compress redundant subsets after <f> manipulation steps") {
    app_.getOptionHandler().addOption(compressSubsetsOption_, OPTION_SECTION);
}

::Solver* QSatDNFSolverFactory::newSolver() const {
    // LEAF entries keep their place, so every entry stays at its position: EXISTENTIAL, UNIVERSAL,
    // LEAF becomes UNIVERSAL, EXISTENTIAL, LEAF. An unknown type throws before the application is
    // changed. The swap is its own inverse, so it must run once per application.
    std::vector<NTYPE> dual;
    for (NTYPE t : app_.getQuantifierSequence()) {
        switch (t) {
        case LEAF:
            dual.push_back(LEAF);
            break;
        case EXISTENTIAL:
            dual.push_back(UNIVERSAL);
            break;
        case UNIVERSAL:
            dual.push_back(EXISTENTIAL);
            break;
        default:
            throw std::runtime_error("wrong quantifier type");
        }
    }
    app_.setQuantifierSequence(dual);
    // The period is 0 when the option is not given. std::stoi throws on text that does not start
    // with a number.
    const int period = compressSubsetsOption_.used ? std::stoi(compressSubsetsOption_.value) : 0;
    return new QSatDNFEDMSolver(app_, period);
}

std::vector<std::string> QSatDNFSolverFactory::getEdgePredicates() const { return {}; }

BDD QSatDNFSolverFactory::getBDDVariable(const std::string& type, int position,
                                         const std::vector<unsigned int>& vertices) const {
    if (vertices.size() > 1)
        throw std::runtime_error("Invalid variable call");
    if (type == "a")
        return AtomVariables::atom(app_, position, vertices);
    if (type == "s") {
        // The cast turns a negative position into a huge one, so a single comparison rejects both
        // ends. With 10 vertices, positions 0 to 2 give the indices 10 to 12.
        if (static_cast<unsigned int>(position) <= 2 && vertices.empty())
            return app_.getCudd()->bddVar(static_cast<int>(app_.getInputHypergraph()->vertexCount()) + position);
        throw std::runtime_error("Invalid variable call for s");
    }
    throw std::runtime_error("Invalid variable type " + type);
}

std::vector<Variable> QSatDNFSolverFactory::getVariables() const { return AtomVariables::list(app_, *this); }

} // namespace qsat
} // namespace bdd
} // namespace solver
