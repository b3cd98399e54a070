#include "solver/bdd/qsat/NestedEvaluation.hpp"

#include <algorithm>
#include <cassert>

namespace solver {
namespace bdd {
namespace qsat {

BDD NestedEvaluation::evaluate(const std::vector<BDD>& cubes, const Computation& c, bool keepOutermost) {
    if (c.isLeaf())
        return c.getBDD();
    const std::vector<Computation*>& children = c.getChildren();
    assert(!children.empty());
    BDD r = evaluate(cubes, *children.front(), keepOutermost);
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (c.isExistentiallyQuantified())
            r |= evaluate(cubes, *children[i], keepOutermost);
        else
            r &= evaluate(cubes, *children[i], keepOutermost);
    }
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
    return c.isExistentiallyQuantified() ? r.ExistAbstract(cube, 0) : r.UnivAbstract(cube);
}

} // namespace qsat
} // namespace bdd
} // namespace solver
