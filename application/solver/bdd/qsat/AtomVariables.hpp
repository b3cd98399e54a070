#ifndef TDQSAT_SOLVER_BDD_QSAT_ATOMVARIABLES_HPP
#define TDQSAT_SOLVER_BDD_QSAT_ATOMVARIABLES_HPP

#include "Variable.hpp"
#include "bdd/Cudd.hpp"

#include <string>
#include <vector>

class Application;
class SolverFactory;

namespace solver {
namespace bdd {
namespace qsat {

// The variables of type "a" that the QSAT factories share: one BDD variable per hypergraph
// vertex, the one whose index is the vertex's entry in the vertex ordering.
class AtomVariables {
public:
    // The variable of the first vertex; the caller has checked the vertex count and the type.
    static BDD atom(const Application& app, int position, const std::vector<unsigned int>& vertices);
    // getBDDVariable of a factory whose only type is "a": checks the vertex count and the type.
    static BDD only(const Application& app, const std::string& type, int position,
                    const std::vector<unsigned int>& vertices);
    // One Variable per input vertex, in vertex order, with the index of its BDD variable as id.
    static std::vector<Variable> list(const Application& app, const SolverFactory& factory);
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
