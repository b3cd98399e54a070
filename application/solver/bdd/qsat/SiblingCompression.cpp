/*
 * Prunes a computation tree in place, from the bottom up. Siblings are compared pairwise through
 * their own child lists, and the redundant one is deleted together with its list entry.
 */
#include "solver/bdd/qsat/SiblingCompression.hpp"

namespace solver {
namespace bdd {
namespace qsat {

namespace {

// Every child of a has an equal child in b.
bool childrenAmong(const Computation& a, const Computation& b) {
    // Tries each pair in the worst case, so the lists need no particular order. A node without
    // children passes against any b.
    for (const Computation* x : a.getChildren()) {
        bool found = false;
        for (const Computation* y : b.getChildren()) {
            if (Computation::compareRecursively(x, y) == 0) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

void removeAt(ChildList& children, std::size_t i) {
    delete children[i];
    children.erase(children.begin() + i);
}

} // namespace

void SiblingCompression::compress(const Application& app, Computation& c) {
    ChildList& children = c.getChildren();
    if (c.depth(app) < 2 || children.empty())
        return;
    // The children go first, because pruning them changes the lists that are compared below.
    for (Computation* x : children)
        compress(app, *x);

    // The first child's type stands for all siblings.
    const bool sameType = children.front()->type() == c.type();
    std::size_t i = 0;
    while (i < children.size()) {
        bool removedI = false;
        std::size_t j = i + 1;
        while (j < children.size()) {
            const Computation& a = *children[i];
            const Computation& b = *children[j];
            // Equal lists satisfy both tests; this branch catches them, so exactly one of the two
            // nodes goes.
            if (childrenAmong(a, b)) {
                if (sameType) {
                    // The next sibling moves into position i, so the outer loop must visit i again
                    // without advancing. The references a and b are invalid from here on.
                    removeAt(children, i);
                    removedI = true;
                    break;
                }
                removeAt(children, j);
            } else if (childrenAmong(b, a)) {
                if (!sameType) {
                    removeAt(children, i);
                    removedI = true;
                    break;
                }
                removeAt(children, j);
            } else {
                ++j;
            }
        }
        if (!removedI)
            ++i;
    }
}

} // namespace qsat
} // namespace bdd
} // namespace solver
