#ifndef TDQSAT_SOLVER_BDD_QSAT_NESTEDEVALUATION_HPP
#define TDQSAT_SOLVER_BDD_QSAT_NESTEDEVALUATION_HPP

#include "Computation.hpp"

#include <vector>

namespace solver {
namespace bdd {
namespace qsat {

// Carries out the quantifiers of a computation: an existential node is the disjunction of its
// children, a universal node their conjunction, and each node then quantifies, by its own
// quantifier and in one call, the cube of its level together with its pending split variables.
// With keepOutermost the level-1 node quantifies nothing, so its variables stay free.
class NestedEvaluation {
public:
    static BDD evaluate(const Cudd& cudd, const std::vector<BDD>& cubes, const Computation& c, bool keepOutermost);
    // Whether c is false whatever its free variables are, read from its leaves alone: a false
    // leaf, an existential node whose children all are false, a universal one with a false child.
    static bool isFalse(const Computation& c);
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
