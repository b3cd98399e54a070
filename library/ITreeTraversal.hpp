#ifndef QUARN_ITREETRAVERSAL_HPP
#define QUARN_ITREETRAVERSAL_HPP

#include <cstddef>
#include <functional>

#include "Globals.hpp"
#include "IPath.hpp"
#include "ITree.hpp"

namespace quarn {

// Visits the subtree below a start node and reports every node once, with
// its parent in the traversal (0 for the start) and its depth below the start.
class ITreeTraversal {
public:
    using Callback = std::function<void(vertex_t, vertex_t, std::size_t)>;

    virtual ~ITreeTraversal() = default;

    // A path: every node has at most one child.
    virtual void traverse(const IPath &path, const Callback &callback) const = 0;
    virtual void traverse(const IPath &path, const Callback &callback, vertex_t start) const = 0;
    // From the root; an empty tree reports nothing.
    virtual void traverse(const ITree &tree, const Callback &callback) const = 0;
    virtual void traverse(const ITree &tree, const Callback &callback, vertex_t start) const = 0;
};

} // namespace quarn

#endif
