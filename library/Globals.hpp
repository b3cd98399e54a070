#ifndef QUARN_GLOBALS_HPP
#define QUARN_GLOBALS_HPP

#include <cstddef>
#include <cstdint>
#include <utility>

namespace quarn {

// Identifier of a vertex or of a tree node; 0 stands for no vertex.
using vertex_t = std::uint32_t;

// Identifier of a hyperedge. Write it qualified (quarn::id_t) outside the
// namespace: POSIX declares a global ::id_t as well.
using id_t = std::uint32_t;

// Position in a collection.
using index_t = std::size_t;

// A two-vertex edge of a graph or tree, smaller id first.
using edge_t = std::pair<vertex_t, vertex_t>;

} // namespace quarn

#endif
