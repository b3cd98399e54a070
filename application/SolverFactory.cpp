/*
 * Registers a problem solver as a value of the solver choice; selection installs it in the
 * application. The defaults serve solvers without BDD variables, so a solver that has them
 * overrides both.
 */
#include "SolverFactory.hpp"

#include "Application.hpp"
#include "bdd/Cudd.hpp"

#include <stdexcept>

SolverFactory::SolverFactory(Application& app, const std::string& name, const std::string& description,
                             bool isDefault)
    : Module(app, app.getSolverChoice(), name, description, isDefault) {}

void SolverFactory::select() {
    Module::select();
    app_.setSolverFactory(*this);
}

BDD SolverFactory::getBDDVariable(const std::string&, int, const std::vector<unsigned int>&) const {
    throw std::runtime_error("No variables specified");
}

std::vector<Variable> SolverFactory::getVariables() const { return {}; }
