#ifndef QUARN_ILABELED_TREE_HPP
#define QUARN_ILABELED_TREE_HPP

#include "ILabeledGraph.hpp"
#include "ITree.hpp"

namespace quarn {

// A tree with named labelings.
class ILabeledTree : public virtual ILabeledGraph, public virtual ITree {
public:
    ILabeledTree *clone() const override = 0;
};

} // namespace quarn

#endif
