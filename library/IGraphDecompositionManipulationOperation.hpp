/*
 * Declares an operation that changes a mutable graph decomposition in place; apply is const, so
 * one operation object can serve several decompositions.
 */
#ifndef QUARN_IGRAPH_DECOMPOSITION_MANIPULATION_OPERATION_HPP
#define QUARN_IGRAPH_DECOMPOSITION_MANIPULATION_OPERATION_HPP

#include "IDecompositionManipulationOperation.hpp"
#include "IMutableGraphDecomposition.hpp"

namespace quarn {

// Changes a graph decomposition in place.
class IGraphDecompositionManipulationOperation : public virtual IDecompositionManipulationOperation {
public:
    virtual void apply(IMutableGraphDecomposition &decomposition) const = 0;

    // The narrowed return type lets a copy be applied without a cast.
    IGraphDecompositionManipulationOperation *clone() const override = 0;
};

} // namespace quarn

#endif
