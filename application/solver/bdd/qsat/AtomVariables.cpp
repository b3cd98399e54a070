/*
 * Maps hypergraph vertices to the BDD variables that stand for them. A single-type factory's
 * getBDDVariable goes through only, which checks count and type and leaves position, range and
 * lookup to atom; list calls back into the factory once per input vertex.
 */
#include "solver/bdd/qsat/AtomVariables.hpp"

#include "Application.hpp"
#include "SolverFactory.hpp"

#include "NamedMultiHypergraph.hpp"

#include <stdexcept>

namespace solver {
namespace bdd {
namespace qsat {

BDD AtomVariables::atom(const Application& app, int position, const std::vector<unsigned int>& vertices) {
    if (position != 0)
        throw std::runtime_error("Invalid variable call (position for atom != 0)");
    if (vertices.empty())
        throw std::out_of_range("vector::_M_range_check");
    const std::vector<int>& ordering = app.getVertexOrdering();
    if (vertices.front() >= ordering.size())
        throw std::out_of_range("vector::_M_range_check");
    // The vertex number indexes the ordering directly: with an ordering of {2, 0, 1}, vertex 0
    // gets BDD variable 2.
    return app.getCudd()->bddVar(ordering[vertices.front()]);
}

BDD AtomVariables::only(const Application& app, const std::string& type, int position,
                        const std::vector<unsigned int>& vertices) {
    // An empty list passes this test and is caught in atom.
    if (vertices.size() > 1)
        throw std::runtime_error("Invalid variable call");
    if (type != "a")
        throw std::runtime_error("Invalid variable type " + type);
    return atom(app, position, vertices);
}

std::vector<Variable> AtomVariables::list(const Application& app, const SolverFactory& factory) {
    std::vector<Variable> result;
    for (quarn::vertex_t v : app.getInputHypergraph()->vertices()) {
        BDD b = factory.getBDDVariable("a", 0, {v});
        result.emplace_back(static_cast<int>(b.NodeReadIndex()), "a", 0, std::vector<unsigned int>{v});
    }
    return result;
}

} // namespace qsat
} // namespace bdd
} // namespace solver
