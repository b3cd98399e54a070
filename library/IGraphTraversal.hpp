#ifndef QUARN_IGRAPH_TRAVERSAL_HPP
#define QUARN_IGRAPH_TRAVERSAL_HPP

#include <cstddef>
#include <functional>

#include "Globals.hpp"
#include "IHypergraph.hpp"

namespace quarn {

// Reports every vertex reachable from a start vertex once, with the vertex
// that brought it in (0 for the start) and its distance in the traversal.
class IGraphTraversal {
public:
    virtual ~IGraphTraversal() = default;

    virtual void traverse(const IHypergraph &graph, vertex_t start,
                          const std::function<void(vertex_t, vertex_t, std::size_t)> &targetFunction) const = 0;
};

} // namespace quarn

#endif
