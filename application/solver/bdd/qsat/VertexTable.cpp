/*
 * Looks up each vertex's BDD variable, index and level once in the constructor, then builds BDDs
 * from these tables: clauses, their negations, balanced combinations and one cube per quantifier
 * level. Literal signs are not cached but read from the hypergraph's "signs" edge label on each
 * call.
 */
#include "solver/bdd/qsat/VertexTable.hpp"

#include "Application.hpp"
#include "SolverFactory.hpp"

#include "Label.hpp"
#include "NamedMultiHypergraph.hpp"

#include <algorithm>

namespace solver {
namespace bdd {
namespace qsat {

VertexTable::VertexTable(const Application& app) : app_(app) {
    auto hypergraph = app.getInputHypergraph();
    const SolverFactory& factory = *app.getSolverFactory();
    const std::size_t n = hypergraph->vertexCount();
    // The tables are indexed by the vertex itself, and vertices count from 1, so entry 0 stays
    // unused.
    variables_.resize(n + 1);
    indices_.assign(n + 1, 0);
    levels_.assign(n + 1, 0);
    for (quarn::vertex_t v : hypergraph->vertices()) {
        variables_.at(v) = factory.getBDDVariable("a", 0, {v});
        indices_[v] = variables_[v].NodeReadIndex();
        // The cast to a reference throws std::bad_cast if the "level" label does not hold an int.
        levels_[v] = dynamic_cast<const quarn::Label<int>&>(hypergraph->vertexLabel("level", v)).value();
    }
}

const std::vector<bool>& VertexTable::signs(const quarn::Hyperedge& e) const {
    return dynamic_cast<const quarn::Label<std::vector<bool>>&>(
               app_.getInputHypergraph()->edgeLabel("signs", e.id()))
        .value();
}

BDD VertexTable::clause(const quarn::Hyperedge& e) const {
    const std::vector<bool>& s = signs(e);
    // An edge without vertices yields the constant zero. If there are fewer signs than vertices,
    // at() throws.
    BDD result = app_.getCudd()->bddZero();
    std::size_t i = 0;
    for (quarn::vertex_t v : e) {
        result |= s.at(i++) ? variable(v) : !variable(v);
    }
    return result;
}

BDD VertexTable::term(const quarn::Hyperedge& e) const {
    const std::vector<bool>& s = signs(e);
    BDD result = app_.getCudd()->bddOne();
    std::size_t i = 0;
    for (quarn::vertex_t v : e) {
        // The signs are read the opposite way from clause: for x or not y the term is not x and y.
        // An edge without vertices yields the constant one.
        result &= s.at(i++) ? !variable(v) : variable(v);
    }
    return result;
}

namespace {

// Leaves the result in parts[0] and overwrites the vector, which is why conjoin and disjoin take
// theirs by value. With five parts, width 1 joins 0 with 1 and 2 with 3, width 2 joins 0 with 2,
// and width 4 joins 0 with 4.
template <typename Combine> BDD reduce(std::vector<BDD>& parts, BDD neutral, Combine combine) {
    if (parts.empty())
        return neutral;
    for (std::size_t width = 1; width < parts.size(); width *= 2)
        for (std::size_t i = 0; i + width < parts.size(); i += 2 * width)
            parts[i] = combine(parts[i], parts[i + width]);
    return parts.front();
}

} // namespace

BDD VertexTable::conjoin(std::vector<BDD> parts) const {
    return reduce(parts, app_.getCudd()->bddOne(), [](const BDD& a, const BDD& b) { return a & b; });
}

BDD VertexTable::disjoin(std::vector<BDD> parts) const {
    return reduce(parts, app_.getCudd()->bddZero(), [](const BDD& a, const BDD& b) { return a | b; });
}

void VertexTable::sortForElimination(std::vector<quarn::vertex_t>& vertices) const {
    std::sort(vertices.begin(), vertices.end(),
              [this](quarn::vertex_t a, quarn::vertex_t b) { return index(a) > index(b); });
}

std::vector<BDD> VertexTable::levelCubes(const std::vector<quarn::vertex_t>& vertices) const {
    std::vector<BDD> cubes;
    // Only quantified levels get a cube, so LEAF entries must not shift the numbering. A level
    // without any of the given vertices keeps the constant one.
    for (NTYPE t : app_.getQuantifierSequence())
        if (t != LEAF)
            cubes.push_back(app_.getCudd()->bddOne());
    std::vector<quarn::vertex_t> sorted = vertices;
    sortForElimination(sorted);
    // Going from the highest index down, each new variable lands on top of its cube while the
    // order follows the indices, so the nodes below are reused. A level outside the cubes makes
    // at() throw.
    for (quarn::vertex_t v : sorted)
        cubes.at(level(v) - 1) &= variable(v);
    return cubes;
}

} // namespace qsat
} // namespace bdd
} // namespace solver
