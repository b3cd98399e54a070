#ifndef QUARN_ILABELING_FUNCTION_HPP
#define QUARN_ILABELING_FUNCTION_HPP

#include <string>
#include <vector>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IDecompositionManipulationOperation.hpp"
#include "ILabel.hpp"
#include "ILabelCollection.hpp"

namespace quarn {

// Computes one named vertex label of a decomposition node from its bag and
// its current labels.
class ILabelingFunction : public virtual IDecompositionManipulationOperation {
public:
    // Name of the labeling the result is stored under.
    virtual std::string name() const = 0;

    // The caller owns the result.
    virtual ILabel *computeLabel(const std::vector<vertex_t> &bag, const ILabelCollection &labels) const = 0;

    // The same for a bag given as a collection.
    virtual ILabel *computeLabel(const ConstCollection<vertex_t> &bag, const ILabelCollection &labels) const {
        return computeLabel(std::vector<vertex_t>(bag.begin(), bag.end()), labels);
    }

    ILabelingFunction *clone() const override = 0;
};

} // namespace quarn

#endif
