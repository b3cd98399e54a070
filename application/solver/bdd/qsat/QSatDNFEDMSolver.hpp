#ifndef TDQSAT_SOLVER_BDD_QSAT_QSATDNFEDMSOLVER_HPP
#define TDQSAT_SOLVER_BDD_QSAT_QSATDNFEDMSOLVER_HPP

#include "Computation.hpp"
#include "Solver.hpp"
#include "solver/bdd/qsat/VertexTable.hpp"

#include <memory>
#include <vector>

namespace solver {
namespace bdd {
namespace qsat {

// Decides the formula through its negation: one term per clause (the conjunction of the negated
// literals), disjoined into the leaves, over the dual prefix that the factory installed in the
// application. The walk is the CNF solver's, with disjunction for conjunction, except that all
// children of a node are computed before any is processed, and a child whose negated
// computation is already satisfied proves the formula false at once. Keeps its own stack, so
// the height of the decomposition does not bound it.
class QSatDNFEDMSolver : public ::Solver {
public:
    QSatDNFEDMSolver(const Application& app, int subsetCompressPeriod);

    Computation* compute(unsigned int node) override;
    RESULT decide(const Computation& computation) override;
    // Models are not enumerated by this solver: throws std::runtime_error.
    BDD solutions(const Computation& computation) override;

    // The disjunction of the terms of the clauses induced at a decomposition node.
    BDD currentTerms(unsigned int node) const;
    bool isSat(const Computation& c) const;
    void compressRedundantBDDs(Computation& c);

private:
    struct Frame;
    const VertexTable& table() const;
    void eliminate(Computation& r, unsigned int node, unsigned int child);

    int subsetCompressPeriod_;
    int stepCounter_ = 0;
    mutable std::unique_ptr<VertexTable> table_;  // built on first use
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
