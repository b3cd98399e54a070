#include "ordering/MaxClauseOrdering.hpp"

#include <stdexcept>

namespace ordering {

MaxClauseOrdering::MaxClauseOrdering(Application& application, bool isDefault)
    : Ordering(application, "max-clause", "Vertices together in many clauses are close in the ordering", isDefault) {}

std::vector<int> MaxClauseOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>&,
    const std::shared_ptr<quarn::ITreeDecomposition>&) const {
    throw std::runtime_error("not implemented");
}

} // namespace ordering
