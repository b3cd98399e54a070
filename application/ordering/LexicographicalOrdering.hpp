#ifndef TDQSAT_ORDERING_LEXICOGRAPHICALORDERING_HPP
#define TDQSAT_ORDERING_LEXICOGRAPHICALORDERING_HPP

#include "Ordering.hpp"

namespace ordering {

// The BDD variables ordered by the names of their vertices, compared byte-wise.
class LexicographicalOrdering : public Ordering {
public:
    LexicographicalOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;
};

} // namespace ordering

#endif
