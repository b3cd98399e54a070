#include "solver/bdd/qsat/NestedEvaluation.hpp"

#include <algorithm>
#include <utility>

namespace solver {
namespace bdd {
namespace qsat {

bool NestedEvaluation::isFalse(const Computation& c) {
    if (c.isLeaf())
        return c.getBDD().IsZero();
    const ChildList& children = c.getChildren();
    if (c.isExistentiallyQuantified())
        return std::all_of(children.begin(), children.end(), [](const Computation* x) { return isFalse(*x); });
    return std::any_of(children.begin(), children.end(), [](const Computation* x) { return isFalse(*x); });
}

BDD NestedEvaluation::evaluate(const Cudd& cudd, const std::vector<BDD>& cubes, const Computation& c,
                               bool keepOutermost) {
    if (c.isLeaf())
        return c.getBDD();
    // An existential node without children is false, a universal one true.
    // Once a disjunction is true (a conjunction false) the other children cannot change it, and
    // quantifying a constant leaves it as it is.
    const ChildList& children = c.getChildren();
    const bool existential = c.isExistentiallyQuantified();
    BDD r;
    for (std::size_t i = 0; i < children.size(); ++i) {
        BDD value = evaluate(cudd, cubes, *children[i], keepOutermost);
        if (i == 0)
            r = std::move(value);
        else if (existential)
            r |= value;
        else
            r &= value;
        if (existential ? r.IsOne() : r.IsZero())
            return r;
    }
    if (children.empty())
        r = existential ? cudd.bddZero() : cudd.bddOne();
    if (keepOutermost && c.level() == 1)
        return r;
    // The pending variables from the deepest up, so that every conjunction adds on top.
    std::vector<BDD> pending = c.getSplitVariables();
    std::sort(pending.begin(), pending.end(),
              [](const BDD& a, const BDD& b) { return a.NodeReadIndex() > b.NodeReadIndex(); });
    BDD cube = cubes.at(c.level() - 1);
    if (!pending.empty()) {
        BDD pendingCube = pending.front();
        for (std::size_t i = 1; i < pending.size(); ++i)
            pendingCube &= pending[i];
        cube &= pendingCube;
    }
    return existential ? r.ExistAbstract(cube, 0) : r.UnivAbstract(cube);
}

} // namespace qsat
} // namespace bdd
} // namespace solver
