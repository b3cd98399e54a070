/*
 * Creates multi-hypergraphs by cloning one template object that a process-wide instance owns. Two
 * of the creation methods fill the clone before handing it over, with vertices or with the content
 * of another graph. Replacing the template affects later calls only, since products are separate
 * clones. The two access methods don't use the template; they cast a given graph.
 */
#include "MultiHypergraphFactory.hpp"

#include "MultiHypergraph.hpp"

#include <memory>
#include <stdexcept>

namespace quarn {

MultiHypergraphFactory &MultiHypergraphFactory::instance() {
    static MultiHypergraphFactory factory;
    return factory;
}

MultiHypergraphFactory::MultiHypergraphFactory() : constructionTemplate_(new MultiHypergraph()) {}

MultiHypergraphFactory::~MultiHypergraphFactory() { delete constructionTemplate_; }

IMutableMultiHypergraph *MultiHypergraphFactory::getMultiHypergraph() const {
    return constructionTemplate_->clone();
}

IMutableMultiHypergraph *MultiHypergraphFactory::getMultiHypergraph(std::size_t vertexCount) const {
    // The unique_ptr deletes the clone if addVertices throws; release() hands it to the caller
    // only on success.
    std::unique_ptr<IMutableMultiHypergraph> product(constructionTemplate_->clone());
    product->addVertices(vertexCount);
    return product.release();
}

IMutableMultiHypergraph *MultiHypergraphFactory::getMultiHypergraph(const IMultiHypergraph &original) const {
    std::unique_ptr<IMutableMultiHypergraph> product(constructionTemplate_->clone());
    *product = original;
    return product.release();
}

void MultiHypergraphFactory::setConstructionTemplate(IMutableMultiHypergraph *newTemplate) {
    // Must come before the delete below, which would otherwise destroy the very object being
    // stored.
    if (newTemplate == constructionTemplate_)
        return;
    // With a template of 2 vertices, getMultiHypergraph(3) would yield 5 vertices instead of 3.
    if (newTemplate == nullptr || newTemplate->vertexCount() != 0)
        throw std::logic_error(
            "void quarn::MultiHypergraphFactory::setConstructionTemplate(quarn::IMutableMultiHypergraph *)");
    delete constructionTemplate_;
    constructionTemplate_ = newTemplate;
}

IMutableMultiHypergraph *
MultiHypergraphFactory::accessMutableMultiHypergraph(IMultiHypergraph &hypergraph) const {
    // Yields null when the object does not implement the mutable interface.
    return dynamic_cast<IMutableMultiHypergraph *>(&hypergraph);
}

const IMutableMultiHypergraph *
MultiHypergraphFactory::accessMutableMultiHypergraph(const IMultiHypergraph &hypergraph) const {
    return dynamic_cast<const IMutableMultiHypergraph *>(&hypergraph);
}

} // namespace quarn
