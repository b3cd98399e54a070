#ifndef TDQSAT_ORDERING_LEVELINVERSEORDERING_HPP
#define TDQSAT_ORDERING_LEVELINVERSEORDERING_HPP

#include "Ordering.hpp"

namespace ordering {

// The innermost quantifier block first, ascending ids within a block.
class LevelInverseOrdering : public Ordering {
public:
    LevelInverseOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;
};

} // namespace ordering

#endif
