#ifndef TDQSAT_ORDERING_ORDERINGHELPERS_HPP
#define TDQSAT_ORDERING_ORDERINGHELPERS_HPP

#include "Globals.hpp"
#include "NamedMultiHypergraph.hpp"

#include <string>
#include <vector>

namespace ordering {

// The vertices of the hypergraph, ascending.
std::vector<quarn::vertex_t> vertexList(const quarn::NamedMultiHypergraph<std::string, std::string>& hypergraph);

// The "level" label of every vertex, indexed by vertex id (entry 0 unused).
std::vector<int> vertexLevels(const quarn::NamedMultiHypergraph<std::string, std::string>& hypergraph);

// The vertex ordering that puts sorted[i] at position i.
std::vector<int> positionsOf(const std::vector<quarn::vertex_t>& sorted, std::size_t vertexCount);

} // namespace ordering

#endif
