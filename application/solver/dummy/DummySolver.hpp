#ifndef TDQSAT_SOLVER_DUMMY_DUMMYSOLVER_HPP
#define TDQSAT_SOLVER_DUMMY_DUMMYSOLVER_HPP

#include "Solver.hpp"

namespace solver::dummy {

// Answers UNDECIDED without solving anything.
class DummySolver : public ::Solver {
public:
    explicit DummySolver(const Application& app);

    // A leaf of level 0 without a BDD; it must not be printed or evaluated.
    Computation* compute(unsigned int node) override;
    RESULT decide(const Computation& computation) override;
    // Throws std::runtime_error "not implemented".
    BDD solutions(const Computation& computation) override;
};

} // namespace solver::dummy

#endif
