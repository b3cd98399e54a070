#ifndef TDQSAT_SOLVER_HPP
#define TDQSAT_SOLVER_HPP

#include "Types.hpp"

class Application;
class BDD;
class Computation;

// A problem solver, created once per run by the selected SolverFactory and deleted through this
// interface.
class Solver {
public:
    explicit Solver(const Application& app) : app_(app) {}
    virtual ~Solver() = default;

    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // The computation of the subtree of the decomposition rooted at node; owned by the caller.
    virtual Computation* compute(unsigned int node) = 0;
    virtual RESULT decide(const Computation& computation) = 0;
    // The models over the outermost quantifier level; the constant false when there are none.
    virtual BDD solutions(const Computation& computation) = 0;

protected:
    const Application& app_;
};

#endif
