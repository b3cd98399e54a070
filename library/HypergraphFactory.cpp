/*
 * Hands out new hypergraphs by cloning one stored template, so replacing the template changes the
 * class of all later products. Products are raw pointers that the caller must delete. The factory
 * owns the template, which has to stay without vertices because each product starts as its copy.
 */
#include "HypergraphFactory.hpp"

#include "Hypergraph.hpp"

#include <memory>
#include <stdexcept>

namespace quarn {

HypergraphFactory &HypergraphFactory::instance() {
    static HypergraphFactory factory;
    return factory;
}

HypergraphFactory::HypergraphFactory() : constructionTemplate_(new Hypergraph()) {}

HypergraphFactory::~HypergraphFactory() { delete constructionTemplate_; }

IMutableHypergraph *HypergraphFactory::getHypergraph() const { return constructionTemplate_->clone(); }

IMutableHypergraph *HypergraphFactory::getHypergraph(std::size_t vertexCount) const {
    // Held by a unique_ptr until release(), so the clone is freed if adding vertices throws.
    std::unique_ptr<IMutableHypergraph> product(constructionTemplate_->clone());
    product->addVertices(vertexCount);
    return product.release();
}

IMutableHypergraph *HypergraphFactory::getHypergraph(const IHypergraph &original) const {
    std::unique_ptr<IMutableHypergraph> product(constructionTemplate_->clone());
    *product = original;
    return product.release();
}

IMutableHypergraph *HypergraphFactory::getHypergraph(const IMultiHypergraph &original) const {
    std::unique_ptr<IMutableHypergraph> product(constructionTemplate_->clone());
    *product = original;
    return product.release();
}

void HypergraphFactory::setConstructionTemplate(IMutableHypergraph *newTemplate) {
    // Setting the current template again must stop here, or it would be deleted below and then
    // kept.
    if (newTemplate == constructionTemplate_)
        return;
    // On a throw the old template stays and the caller still owns newTemplate.
    if (newTemplate == nullptr || newTemplate->vertexCount() != 0)
        throw std::logic_error(
            "void quarn::HypergraphFactory::setConstructionTemplate(quarn::IMutableHypergraph *)");
    delete constructionTemplate_;
    constructionTemplate_ = newTemplate;
}

IMutableHypergraph *HypergraphFactory::accessMutableHypergraph(IHypergraph &hypergraph) const {
    // Gives nullptr when the object does not implement the mutable interface.
    return dynamic_cast<IMutableHypergraph *>(&hypergraph);
}

const IMutableHypergraph *HypergraphFactory::accessMutableHypergraph(const IHypergraph &hypergraph) const {
    return dynamic_cast<const IMutableHypergraph *>(&hypergraph);
}

} // namespace quarn
