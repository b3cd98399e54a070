/*
 * Walks a path or a rooted tree from a start node and reports each node it meets to a callback,
 * with its parent and its depth. The overloads without a start node return quietly on an empty
 * structure and otherwise pass its root to the overloads that do the walk. Parent and depth are
 * relative to the walk: the start node is reported with parent 0 and depth 0 even if it has a
 * parent in the tree.
 */
#include "PreOrderTreeTraversal.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace quarn {

void PreOrderTreeTraversal::traverse(const IPath &path, const Callback &callback) const {
    if (path.vertexCount() == 0)
        return;
    traverse(path, callback, path.root());
}

void PreOrderTreeTraversal::traverse(const IPath &path, const Callback &callback, vertex_t start) const {
    if (!path.isVertex(start))
        throw std::logic_error("void quarn::PreOrderTreeTraversal::traverse(const quarn::IPath &, const "
                               "std::function<void(quarn::vertex_t, quarn::vertex_t, std::size_t)> &, "
                               "quarn::vertex_t) const");
    vertex_t parent = 0;
    std::size_t depth = 0;
    for (vertex_t current = start;;) {
        callback(current, parent, depth);
        if (path.childCount(current) == 0)
            return;
        parent = current;
        current = path.child(current, 0);
        ++depth;
    }
}

void PreOrderTreeTraversal::traverse(const ITree &tree, const Callback &callback) const {
    if (tree.vertexCount() == 0)
        return;
    traverse(tree, callback, tree.root());
}

void PreOrderTreeTraversal::traverse(const ITree &tree, const Callback &callback, vertex_t start) const {
    if (!tree.isVertex(start))
        throw std::logic_error("void quarn::PreOrderTreeTraversal::traverse(const quarn::ITree &, const "
                               "std::function<void(quarn::vertex_t, quarn::vertex_t, std::size_t)> &, "
                               "quarn::vertex_t) const");

    // (node, position of the next child to enter)
    std::vector<std::pair<vertex_t, std::size_t>> stack;
    vertex_t current = start;
    std::size_t position = 0;
    std::size_t depth = 0;
    for (;;) {
        // Here 0 marks a finished subtree, and the walk resumes at the parent on the stack.
        if (current == 0) {
            if (stack.empty())
                return;
            current = stack.back().first;
            position = stack.back().second;
            stack.pop_back();
            --depth;
            continue;
        }
        // A node taken back from the stack has a position of at least 1, so it is not reported
        // twice. Root 1 with children 2 and 3 gives (1, 0, 0), (2, 1, 1), (3, 1, 1).
        if (position == 0)
            callback(current, stack.empty() ? 0 : stack.back().first, depth);
        if (position < tree.childCount(current)) {
            stack.emplace_back(current, position + 1);
            current = tree.child(current, position);
            position = 0;
            ++depth;
        } else {
            current = 0;
        }
    }
}

} // namespace quarn
