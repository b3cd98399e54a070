#ifndef QUARN_DECOMPOSITIONLABELS_HPP
#define QUARN_DECOMPOSITIONLABELS_HPP

#include <cstddef>
#include <string>
#include <vector>

#include "FilteredHyperedgeCollection.hpp"
#include "IGraphDecomposition.hpp"
#include "Label.hpp"

// The bag and induced-hyperedge labels shared by the graph and the tree
// decomposition, so that either can read what the other stored.
namespace quarn {

using BagLabel = Label<std::vector<vertex_t>>;
using InducedEdgesLabel = Label<FilteredHyperedgeCollection>;

// The bag stored under the label name at the node, or null if there is none.
const std::vector<vertex_t> *storedBagLabel(const ILabeledGraph &graph, const std::string &name,
                                            vertex_t node);

// The induced hyperedges stored under the label name at the node, or an empty
// collection if there are none.
FilteredHyperedgeCollection storedInducedEdgesLabel(const ILabeledGraph &graph, const std::string &name,
                                                    vertex_t node);

// The smallest and largest bag over all nodes; 0 without nodes.
std::size_t smallestBagSize(const IGraphDecomposition &decomposition);
std::size_t largestBagSize(const IGraphDecomposition &decomposition);

} // namespace quarn

#endif
