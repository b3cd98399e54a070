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
    variables_.resize(n + 1);
    indices_.assign(n + 1, 0);
    levels_.assign(n + 1, 0);
    for (quarn::vertex_t v : hypergraph->vertices()) {
        variables_.at(v) = factory.getBDDVariable("a", 0, {v});
        indices_[v] = variables_[v].NodeReadIndex();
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
        result &= s.at(i++) ? !variable(v) : variable(v);
    }
    return result;
}

void VertexTable::sortForElimination(std::vector<quarn::vertex_t>& vertices) const {
    std::sort(vertices.begin(), vertices.end(),
              [this](quarn::vertex_t a, quarn::vertex_t b) { return index(a) > index(b); });
}

std::vector<BDD> VertexTable::levelCubes(const std::vector<quarn::vertex_t>& vertices) const {
    std::vector<BDD> cubes;
    for (NTYPE t : app_.getQuantifierSequence())
        if (t != LEAF)
            cubes.push_back(app_.getCudd()->bddOne());
    for (quarn::vertex_t v : vertices)
        cubes.at(level(v) - 1) &= variable(v);
    return cubes;
}

} // namespace qsat
} // namespace bdd
} // namespace solver
