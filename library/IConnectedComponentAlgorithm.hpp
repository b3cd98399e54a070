#ifndef QUARN_ICONNECTED_COMPONENT_ALGORITHM_HPP
#define QUARN_ICONNECTED_COMPONENT_ALGORITHM_HPP

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IHypergraph.hpp"

namespace quarn {

// Splits a hypergraph into its connected components. Every component lists
// its vertices ascending and keeps its storage alive on its own.
class IConnectedComponentAlgorithm {
public:
    virtual ~IConnectedComponentAlgorithm() = default;

    virtual ConstCollection<ConstCollection<vertex_t>> determineComponents(const IHypergraph &graph) const = 0;

    virtual ConstCollection<vertex_t> determineComponent(const IHypergraph &graph, vertex_t vertex) const = 0;

    // A new copy owned by the caller.
    virtual IConnectedComponentAlgorithm *clone() const = 0;
};

} // namespace quarn

#endif
