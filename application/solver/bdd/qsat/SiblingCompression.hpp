#ifndef TDQSAT_SOLVER_BDD_QSAT_SIBLINGCOMPRESSION_HPP
#define TDQSAT_SOLVER_BDD_QSAT_SIBLINGCOMPRESSION_HPP

#include "Computation.hpp"

class Application;

namespace solver {
namespace bdd {
namespace qsat {

// Removes children that a sibling makes redundant, post-order, at every node of depth 2 or more.
// Let the children of a node N be a and b, and let a's children all occur among b's. When N and
// its children have opposite quantifiers (N existential over universal children, or universal
// over existential ones) b implies a or a implies b in the way that makes b redundant: the
// superset goes. When they have the same quantifier (adjacent levels of one type, from free
// variables before the first quantifier line), the subset a is the redundant one.
class SiblingCompression {
public:
    static void compress(const Application& app, Computation& c);
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
