#ifndef QUARN_LITERAL_ORDERINGS_HPP
#define QUARN_LITERAL_ORDERINGS_HPP

#include <vector>

#include "Globals.hpp"
#include "IMultiHypergraph.hpp"

namespace quarn {
namespace literal {

// The minimum-fill and minimum-degree heuristics on the hash containers
// themselves: quadratic in the worst case, but exact for any vertex ids.
void minFill(const IMultiHypergraph &graph, std::vector<vertex_t> &target);
void minDegree(const IMultiHypergraph &graph, std::vector<vertex_t> &target);

} // namespace literal
} // namespace quarn

#endif
