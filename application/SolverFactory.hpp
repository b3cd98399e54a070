#ifndef TDQSAT_SOLVERFACTORY_HPP
#define TDQSAT_SOLVERFACTORY_HPP

#include "Module.hpp"
#include "Variable.hpp"

#include <string>
#include <vector>

class Application;
class BDD;
class Solver;

// The module kind of the problem solvers, registered on the choice "p".
class SolverFactory : public Module {
public:
    SolverFactory(Application& app, const std::string& name, const std::string& description, bool isDefault);
    ~SolverFactory() override = default;

    void select() override;

    // A new solver for the run's application, owned by the caller.
    virtual Solver* newSolver() const = 0;
    virtual std::vector<std::string> getEdgePredicates() const = 0;
    // The BDD variable for a variable of the given type and position over the given vertices.
    // The base version has no variables and throws std::runtime_error.
    virtual BDD getBDDVariable(const std::string& type, int position,
                               const std::vector<unsigned int>& vertices) const;
    // The variables used to print models; empty in the base version.
    virtual std::vector<Variable> getVariables() const;
};

#endif
