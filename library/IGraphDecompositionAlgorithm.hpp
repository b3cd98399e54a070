#ifndef QUARN_IGRAPH_DECOMPOSITION_ALGORITHM_HPP
#define QUARN_IGRAPH_DECOMPOSITION_ALGORITHM_HPP

#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "IGraphDecomposition.hpp"
#include "IMultiHypergraph.hpp"

namespace quarn {

// Computes a graph decomposition of a hypergraph. The algorithm owns the
// operations and labeling functions it adopts; those passed to one
// computeDecomposition call are only borrowed. The result belongs to the caller.
class IGraphDecompositionAlgorithm {
public:
    virtual ~IGraphDecompositionAlgorithm() = default;

    virtual IGraphDecomposition *computeDecomposition(const IMultiHypergraph &graph) const = 0;
    virtual IGraphDecomposition *
    computeDecomposition(const IMultiHypergraph &graph,
                         const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) const = 0;

    // Drops the held objects, then adopts the given ones.
    virtual void setManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) = 0;
    // Adopts the object; null is ignored, an object of no kind the algorithm uses is not kept.
    virtual void addManipulationOperation(IDecompositionManipulationOperation *manipulationOperation) = 0;
    virtual void addManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) = 0;

    // A new copy with copies of the held objects, owned by the caller.
    virtual IGraphDecompositionAlgorithm *clone() const = 0;
};

} // namespace quarn

#endif
