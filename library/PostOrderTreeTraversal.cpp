/*
 * Walks a path or tree bottom-up and calls back with node, parent and depth. The overloads without
 * a start vertex begin at the root and do nothing on an empty graph. Vertex 0 stands for "no
 * vertex", and the start is reported last with parent 0 and depth 0.
 */
#include "PostOrderTreeTraversal.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace quarn {

void PostOrderTreeTraversal::traverse(const IPath &path, const Callback &callback) const {
    if (path.vertexCount() == 0)
        return;
    traverse(path, callback, path.root());
}

void PostOrderTreeTraversal::traverse(const IPath &path, const Callback &callback, vertex_t start) const {
    if (!path.isVertex(start))
        throw std::logic_error("void quarn::PostOrderTreeTraversal::traverse(const quarn::IPath &, const "
                               "std::function<void(quarn::vertex_t, quarn::vertex_t, std::size_t)> &, "
                               "quarn::vertex_t) const");
    std::vector<vertex_t> stack{start};
    // Collects the whole chain before the first callback; the path is not read afterwards.
    while (path.childCount(stack.back()) != 0)
        stack.push_back(path.child(stack.back(), 0));
    // For a path 1-2-3 the calls are (3, 2, 2), (2, 1, 1), (1, 0, 0). The last decrement wraps,
    // but the loop ends on the empty stack.
    for (std::size_t depth = stack.size() - 1; !stack.empty(); --depth) {
        vertex_t node = stack.back();
        stack.pop_back();
        callback(node, stack.empty() ? 0 : stack.back(), depth);
    }
}

void PostOrderTreeTraversal::traverse(const ITree &tree, const Callback &callback) const {
    if (tree.vertexCount() == 0)
        return;
    traverse(tree, callback, tree.root());
}

void PostOrderTreeTraversal::traverse(const ITree &tree, const Callback &callback, vertex_t start) const {
    if (!tree.isVertex(start))
        throw std::logic_error("void quarn::PostOrderTreeTraversal::traverse(const quarn::ITree &, const "
                               "std::function<void(quarn::vertex_t, quarn::vertex_t, std::size_t)> &, "
                               "quarn::vertex_t) const");

    // (node, position of the child to visit next); a position that drops
    // below 0 wraps to the largest value, which reads as "all children done".
    std::vector<std::pair<vertex_t, std::size_t>> stack;
    std::size_t depth = 0;

    auto report = [&](vertex_t node) {
        // The stack is empty only for the start vertex.
        if (stack.empty()) {
            callback(start, 0, 0);
            return;
        }
        callback(node, stack.back().first, depth);
        // Moves the parent on to its next lower child position.
        --stack.back().second;
        --depth;
    };

    // A root 1 with children 2 and 3 gives (3, 1, 1), (2, 1, 1), (1, 0, 0).
    vertex_t current = start;
    for (;;) {
        if (current != 0) {
            std::size_t count = tree.childCount(current);
            if (count > 0) {
                stack.emplace_back(current, count - 1);
                current = tree.child(current, count - 1);
                ++depth;
            } else {
                report(current);
                current = 0;
            }
            continue;
        }
        if (stack.empty())
            return;
        vertex_t node = stack.back().first;
        std::size_t position = stack.back().second;
        if (position < tree.childCount(node)) {
            current = tree.child(node, position);
            ++depth;
        } else {
            // Popped before reporting, so that the top of the stack is the node's parent.
            stack.pop_back();
            report(node);
        }
    }
}

} // namespace quarn
