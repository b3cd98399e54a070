#include "ordering/MinCutOrdering.hpp"

#include <stdexcept>

namespace ordering {

MinCutOrdering::MinCutOrdering(Application& application, bool isDefault)
    : Ordering(application, "min-cut", "Min cut ordering", isDefault) {}

std::vector<int> MinCutOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>&,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    throw std::runtime_error("not implemented");
}

} // namespace ordering
