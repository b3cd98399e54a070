/*
 * Registers the module "dummy", creates its solver and supplies a constant list of edge predicate
 * names that depends on neither the application nor its input.
 */
#include "solver/dummy/DummySolverFactory.hpp"

#include "solver/dummy/DummySolver.hpp"

namespace solver::dummy {

// Inside this namespace the plain name SolverFactory means the class defined here, so the base
// class needs the leading "::".
SolverFactory::SolverFactory(Application& app, bool isDefault)
    : ::SolverFactory(app, "dummy", "Always report the 1-BDD", isDefault) {}

::Solver* SolverFactory::newSolver() const { return new DummySolver(app_); }

std::vector<std::string> SolverFactory::getEdgePredicates() const {
    // Each call builds a new vector, so a caller may change its copy freely.
    return {"vertex",           "edge",
            "some_very_long_type_name_can_you_see_me",
            "empty_string",     "several_vtypes_1",
            "several_vtypes_2", "several_vtypes_3",
            "several_vtypes_4", "several_vtypes_5",
            "several_vtypes_6", "several_vtypes_7",
            "several_vtypes_8", "and_a_last_vtype",
            "several_etypes_1", "several_etypes_2",
            "several_etypes_3", "several_etypes_4",
            "several_etypes_5", "several_etypes_6",
            "several_etypes_7", "several_etypes_8",
            "and_a_last_etype", "hyperedge",
            "hyperedge_type_1", "hyperedge_type_2",
            "hyperedge_type_3", "hyperedge_type_4",
            "person",           "male",
            "female",           "married",
            "child",            "group"};
}

} // namespace solver::dummy
