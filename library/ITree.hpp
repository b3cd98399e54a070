#ifndef QUARN_ITREE_HPP
#define QUARN_ITREE_HPP

#include <cstddef>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IGraph.hpp"

namespace quarn {

// A rooted tree; its vertices are called nodes.
class ITree : public virtual IGraph {
public:
    using IMultiHypergraph::vertexCount;

    // Number of nodes in the subtree rooted at the node.
    virtual std::size_t vertexCount(vertex_t node) const = 0;
    // 0 in an empty tree.
    virtual vertex_t root() const = 0;
    virtual bool isRoot(vertex_t node) const = 0;

    virtual std::size_t leafNodeCount() const = 0;
    virtual ConstCollection<vertex_t> leafNodes() const = 0;
    virtual vertex_t leafNodeAtPosition(index_t position) const = 0;
    virtual bool isLeafNode(vertex_t node) const = 0;

    // 0 for the root.
    virtual vertex_t parent(vertex_t node) const = 0;
    virtual bool isParent(vertex_t node, vertex_t parent) const = 0;

    virtual std::size_t childCount(vertex_t node) const = 0;
    virtual ConstCollection<vertex_t> children(vertex_t node) const = 0;
    virtual vertex_t child(vertex_t node, index_t position) const = 0;
    virtual bool isChild(vertex_t node, vertex_t child) const = 0;

    ITree *clone() const override = 0;
};

} // namespace quarn

#endif
