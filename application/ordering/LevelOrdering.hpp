#ifndef TDQSAT_ORDERING_LEVELORDERING_HPP
#define TDQSAT_ORDERING_LEVELORDERING_HPP

#include "Ordering.hpp"

namespace ordering {

// The outermost quantifier block first; the tie order within a block is that of quarn::introSort.
class LevelOrdering : public Ordering {
public:
    LevelOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;
};

} // namespace ordering

#endif
