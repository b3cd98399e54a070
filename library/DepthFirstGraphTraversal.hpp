/*
 * Declares a stateless depth-first traversal that reports each vertex reachable from the start
 * once, with its parent and depth.
 */
#ifndef QUARN_DEPTH_FIRST_GRAPH_TRAVERSAL_HPP
#define QUARN_DEPTH_FIRST_GRAPH_TRAVERSAL_HPP

#include "IGraphTraversal.hpp"

namespace quarn {

class DepthFirstGraphTraversal : public virtual IGraphTraversal {
public:
    void traverse(const IHypergraph &graph, vertex_t start,
                  const std::function<void(vertex_t, vertex_t, std::size_t)> &targetFunction) const override;
};

} // namespace quarn

#endif
