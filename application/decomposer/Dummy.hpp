#pragma once

#include "Decomposer.hpp"

namespace decomposer {

// The one-bag decomposition: a single root holding every vertex and every hyperedge.
class Dummy : public Decomposer {
public:
    Dummy(Application &application, bool isDefault);

    std::shared_ptr<quarn::ITreeDecomposition>
    decompose(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>> &hypergraph)
        const override;
};

} // namespace decomposer
