#ifndef TDQSAT_SOLVER_BDD_QSAT_VERTEXTABLE_HPP
#define TDQSAT_SOLVER_BDD_QSAT_VERTEXTABLE_HPP

#include "bdd/Cudd.hpp"

#include "Globals.hpp"
#include "Hyperedge.hpp"

#include <vector>

class Application;

namespace solver {
namespace bdd {
namespace qsat {

// What the solvers read for every literal and every forgotten vertex, looked up once per run:
// the BDD variable of each vertex (from the selected solver factory), its index in the variable
// order and its quantifier level. Holds BDD handles, so it must go before the manager.
class VertexTable {
public:
    explicit VertexTable(const Application& app);

    const BDD& variable(quarn::vertex_t v) const { return variables_.at(v); }
    unsigned int index(quarn::vertex_t v) const { return indices_.at(v); }
    int level(quarn::vertex_t v) const { return levels_.at(v); }

    // The disjunction of the literals of e, in e's order with repeats.
    BDD clause(const quarn::Hyperedge& e) const;
    // The conjunction of the negated literals of e: the negation of its clause.
    BDD term(const quarn::Hyperedge& e) const;
    // The conjunction (disjunction) of all parts, combined pairwise in a balanced tree: the same
    // function as combining them one after the other, without rebuilding a growing diagram for
    // every part that lands at its bottom.
    BDD conjoin(std::vector<BDD> parts) const;
    BDD disjoin(std::vector<BDD> parts) const;
    // Sorts vertices by descending variable index: the variable deepest in the order first.
    void sortForElimination(std::vector<quarn::vertex_t>& vertices) const;

    // One cube per quantifier level (entry l - 1 for level l) holding the given vertices, built
    // from the deepest variable up.
    std::vector<BDD> levelCubes(const std::vector<quarn::vertex_t>& vertices) const;

private:
    const std::vector<bool>& signs(const quarn::Hyperedge& e) const;

    const Application& app_;
    std::vector<BDD> variables_;
    std::vector<unsigned int> indices_;
    std::vector<int> levels_;
};

} // namespace qsat
} // namespace bdd
} // namespace solver

#endif
