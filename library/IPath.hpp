#ifndef QUARN_IPATH_HPP
#define QUARN_IPATH_HPP

#include "ITree.hpp"

namespace quarn {

// A rooted tree in which every node has at most one child. Nothing implements
// it yet; it offers what a tree offers.
class IPath : public virtual ITree {
public:
    IPath *clone() const override = 0;
};

} // namespace quarn

#endif
