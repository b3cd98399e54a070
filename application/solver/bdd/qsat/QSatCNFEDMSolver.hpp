#ifndef TDQSAT_SOLVER_BDD_QSAT_QSATCNFEDMSOLVER_HPP
#define TDQSAT_SOLVER_BDD_QSAT_QSATCNFEDMSOLVER_HPP

#include "Computation.hpp"
#include "Solver.hpp"
#include "solver/bdd/qsat/VertexTable.hpp"

#include <memory>
#include <vector>

namespace solver {
namespace bdd {
namespace qsat {

// Decides the formula by dynamic programming over the tree decomposition. Every node gets a
// computation of the clauses induced in its subtree, quantified like the prefix, in which the
// variables forgotten below the node are eliminated (or pending); the bag's variables are still
// free. Children are finished (and reported) before their parent; the walk keeps its own stack,
// so the height of the decomposition does not bound it. The root is evaluated with the
// variables of its bag quantified at their own levels.
//
// Options: maxBddSize > 0 defers every elimination and splits only while a leaf is larger;
// the compressions run every unsatCompressPeriod / supersetCompressPeriod steps; checkUnsat
// evaluates every node's computation and stops the run once it is false.
class QSatCNFEDMSolver : public ::Solver {
public:
    QSatCNFEDMSolver(const Application& app, int supersetCompressPeriod, bool checkUnsat, int unsatCompressPeriod,
                     int maxBddSize);

    Computation* compute(unsigned int node) override;
    RESULT decide(const Computation& computation) override;
    BDD solutions(const Computation& computation) override;

    // The conjunction of the clauses induced at a decomposition node.
    BDD currentClauses(unsigned int node) const;
    BDD evaluateNSF(const std::vector<BDD>& cubes, const Computation& c, bool keepOutermost) const;
    bool isUnsat(const Computation& c) const;
    void compressUnsat(Computation& c);
    void compressRedundantBDDs(Computation& c);

private:
    struct Frame;
    void eliminate(Computation& r, unsigned int node, unsigned int child) const;
    void step(Computation& c);
    void sizeSplit(Computation& c) const;
    int sizeSplit(Computation& c, bool keepOutermost) const;
    void finishNode(unsigned int node, Computation& result, bool sized);
    std::vector<BDD> rootCubes() const;

    bool checkUnsat_;
    int unsatCompressPeriod_;
    int supersetCompressPeriod_;
    int maxBddSize_;
    int stepCounter_ = 0;
    const VertexTable& table() const;

    mutable std::unique_ptr<VertexTable> table_;  // built on first use
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
