#ifndef TDQSAT_ORDERING_INSTANCEORDERING_HPP
#define TDQSAT_ORDERING_INSTANCEORDERING_HPP

#include "Ordering.hpp"

namespace ordering {

// The BDD variables in the order of first appearance of their vertices in the input.
class InstanceOrdering : public Ordering {
public:
    InstanceOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;
};

} // namespace ordering

#endif
