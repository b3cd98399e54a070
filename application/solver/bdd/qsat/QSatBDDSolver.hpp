#ifndef TDQSAT_SOLVER_BDD_QSAT_QSATBDDSOLVER_HPP
#define TDQSAT_SOLVER_BDD_QSAT_QSATBDDSOLVER_HPP

#include "Computation.hpp"
#include "Solver.hpp"

namespace solver {
namespace bdd {
namespace qsat {

// Ignores the decomposition: conjoins every clause into one BDD and quantifies the blocks away
// from the innermost outward; with "enumerate" and an existential outermost block that block
// stays free, and the result is the BDD of its models.
class QSatBDDSolver : public ::Solver {
public:
    explicit QSatBDDSolver(const Application& app);

    // node is only reported to the printer.
    Computation* compute(unsigned int node) override;
    RESULT decide(const Computation& computation) override;
    BDD solutions(const Computation& computation) override;

    BDD currentClauses() const;
    bool isUnsat(const Computation& c) const;
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
