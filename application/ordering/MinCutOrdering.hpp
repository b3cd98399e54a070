#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ordering.hpp"

namespace ordering {

class MinCutOrdering : public Ordering {
public:
    MinCutOrdering(Application& application, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>&
                           hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;
};

} // namespace ordering
