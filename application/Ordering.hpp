#ifndef TDQSAT_ORDERING_HPP
#define TDQSAT_ORDERING_HPP

#include "Module.hpp"

#include <memory>
#include <string>
#include <vector>

class Application;

namespace quarn {
template <typename VertexNameType, typename EdgeNameType> class NamedMultiHypergraph;
class ITreeDecomposition;
} // namespace quarn

// The module kind of the BDD variable orderings, registered on the choice "o".
class Ordering : public Module {
public:
    Ordering(Application& app, const std::string& name, const std::string& description, bool isDefault);
    ~Ordering() override = default;

    void select() override;

    // Entry v of the result (vertexCount() + 1 entries, entry 0 unused and 0) is the position of
    // vertex v in the BDD variable order, counted from 0; every vertex gets its own position.
    virtual std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const = 0;
};

#endif
