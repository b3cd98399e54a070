/*
 * Gives fixed answers: compute allocates a new leaf whatever the node, decide ignores its
 * argument, and solutions throws instead of returning a BDD.
 */
#include "solver/dummy/DummySolver.hpp"

#include "Computation.hpp"

#include <stdexcept>

namespace solver::dummy {

DummySolver::DummySolver(const Application& app) : ::Solver(app) {}

Computation* DummySolver::compute(unsigned int) { return new Computation(0, LEAF); }

RESULT DummySolver::decide(const Computation&) { return UNDECIDED; }

BDD DummySolver::solutions(const Computation&) { throw std::runtime_error("not implemented"); }

} // namespace solver::dummy
