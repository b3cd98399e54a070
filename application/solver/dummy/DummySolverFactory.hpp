#ifndef TDQSAT_SOLVER_DUMMY_SOLVERFACTORY_HPP
#define TDQSAT_SOLVER_DUMMY_SOLVERFACTORY_HPP

#include "SolverFactory.hpp"

namespace solver::dummy {

// The problem solver "dummy": parses, decomposes and orders as usual, then reports UNDECIDED.
class SolverFactory : public ::SolverFactory {
public:
    SolverFactory(Application& app, bool isDefault);

    ::Solver* newSolver() const override;
    std::vector<std::string> getEdgePredicates() const override;
};

} // namespace solver::dummy

#endif
