#ifndef QUARN_IDECOMPOSITION_MANIPULATION_OPERATION_HPP
#define QUARN_IDECOMPOSITION_MANIPULATION_OPERATION_HPP

namespace quarn {

// Root of the operations that reshape a decomposition in place and of the
// labeling functions, so that one mixed list can carry both kinds.
class IDecompositionManipulationOperation {
public:
    virtual ~IDecompositionManipulationOperation() = default;

    virtual IDecompositionManipulationOperation *clone() const = 0;
};

} // namespace quarn

#endif
