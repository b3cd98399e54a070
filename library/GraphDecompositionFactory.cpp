/*
 * Creates decompositions by cloning an owned template, so installing a different template changes
 * the concrete type that later calls return. A copy of an existing decomposition is made in two
 * steps, clone then assignment, and so also has the template's type rather than the original's.
 */
#include "GraphDecompositionFactory.hpp"

#include <stdexcept>

#include "GraphDecomposition.hpp"

namespace quarn {

GraphDecompositionFactory &GraphDecompositionFactory::instance() {
    static GraphDecompositionFactory factory;
    return factory;
}

GraphDecompositionFactory::GraphDecompositionFactory() : template_(new GraphDecomposition()) {}

GraphDecompositionFactory::~GraphDecompositionFactory() { delete template_; }

IMutableGraphDecomposition *GraphDecompositionFactory::getGraphDecomposition() const {
    return template_->clone();
}

IMutableGraphDecomposition *
GraphDecompositionFactory::getGraphDecomposition(const IGraphDecomposition &original) const {
    IMutableGraphDecomposition *result = template_->clone();
    try {
        *result = original;
    } catch (...) {
        // result is a raw pointer until it is returned, so a failed assignment has to free it
        // here.
        delete result;
        throw;
    }
    return result;
}

void GraphDecompositionFactory::setConstructionTemplate(IMutableGraphDecomposition *newTemplate) {
    // The null test must come first, since the second operand dereferences the pointer. A throw
    // leaves the current template in place.
    if (newTemplate == nullptr || static_cast<const IMultiHypergraph &>(*newTemplate).vertexCount() != 0)
        throw std::logic_error("void quarn::GraphDecompositionFactory::setConstructionTemplate("
                               "quarn::IMutableGraphDecomposition *)");
    // Handing back the template in use must not delete it.
    if (newTemplate == template_)
        return;
    delete template_;
    template_ = newTemplate;
}

IMutableGraphDecomposition *
GraphDecompositionFactory::accessMutableGraphDecomposition(IGraphDecomposition &decomposition) const {
    return dynamic_cast<IMutableGraphDecomposition *>(&decomposition);
}

const IMutableGraphDecomposition *
GraphDecompositionFactory::accessMutableGraphDecomposition(const IGraphDecomposition &decomposition) const {
    return dynamic_cast<const IMutableGraphDecomposition *>(&decomposition);
}

} // namespace quarn
