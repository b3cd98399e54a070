#ifndef QUARN_IMUTABLE_TREE_HPP
#define QUARN_IMUTABLE_TREE_HPP

#include "Globals.hpp"
#include "ITree.hpp"

namespace quarn {

// A rooted tree that can change.
class IMutableTree : public virtual ITree {
public:
    // The node's children move to its parent.
    virtual void removeVertex(vertex_t node) = 0;
    virtual void removeSubtree(vertex_t node) = 0;
    // Returns the root, making one when the tree is empty.
    virtual vertex_t insertRoot() = 0;
    virtual void removeRoot() = 0;
    virtual vertex_t addChild(vertex_t node) = 0;
    virtual void removeChild(vertex_t node, vertex_t child) = 0;
    // Inserts a new node between the node and its parent.
    virtual vertex_t addParent(vertex_t node) = 0;
    virtual void setParent(vertex_t node, vertex_t parent) = 0;

    IMutableTree *clone() const override = 0;
    virtual IMutableTree &operator=(const ITree &other) = 0;
};

} // namespace quarn

#endif
