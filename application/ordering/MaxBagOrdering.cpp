#include "ordering/MaxBagOrdering.hpp"

#include <stdexcept>

namespace ordering {

MaxBagOrdering::MaxBagOrdering(Application& application, bool isDefault)
    : Ordering(application, "max-bag", "Vertices together in many bags are close in the ordering", isDefault) {}

std::vector<int> MaxBagOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>&,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    throw std::runtime_error("not implemented");
}

} // namespace ordering
