/*
 * Makes labeled multi-hypergraphs by cloning one owned template, so the template's class decides
 * the class of each product. The variants then add vertices or assign an original to the fresh
 * clone. Swapping the template through setConstructionTemplate changes what later calls produce,
 * for every user of the single shared instance.
 */
#include "LabeledMultiHypergraphFactory.hpp"

#include "LabeledMultiHypergraph.hpp"

#include <memory>
#include <stdexcept>

namespace quarn {

LabeledMultiHypergraphFactory &LabeledMultiHypergraphFactory::instance() {
    // Built on the first call; the language makes that initialisation happen once even with
    // several threads.
    static LabeledMultiHypergraphFactory factory;
    return factory;
}

LabeledMultiHypergraphFactory::LabeledMultiHypergraphFactory()
    : constructionTemplate_(new LabeledMultiHypergraph()) {}

LabeledMultiHypergraphFactory::~LabeledMultiHypergraphFactory() { delete constructionTemplate_; }

IMutableLabeledMultiHypergraph *LabeledMultiHypergraphFactory::getLabeledMultiHypergraph() const {
    return constructionTemplate_->clone();
}

IMutableLabeledMultiHypergraph *
LabeledMultiHypergraphFactory::getLabeledMultiHypergraph(std::size_t vertexCount) const {
    // The unique_ptr frees the clone if adding the vertices throws; release hands it to the
    // caller.
    std::unique_ptr<IMutableLabeledMultiHypergraph> product(constructionTemplate_->clone());
    product->addVertices(vertexCount);
    return product.release();
}

IMutableLabeledMultiHypergraph *
LabeledMultiHypergraphFactory::getLabeledMultiHypergraph(const ILabeledMultiHypergraph &original) const {
    std::unique_ptr<IMutableLabeledMultiHypergraph> product(constructionTemplate_->clone());
    *product = original;
    return product.release();
}

void LabeledMultiHypergraphFactory::setConstructionTemplate(IMutableLabeledMultiHypergraph *newTemplate) {
    // Must come before the delete below, which would otherwise destroy the very template being
    // stored.
    if (newTemplate == constructionTemplate_)
        return;
    // Null is tested first, so vertexCount is not called on it; a throw here leaves the old
    // template in use.
    if (newTemplate == nullptr || newTemplate->vertexCount() != 0)
        throw std::logic_error("void "
                               "quarn::LabeledMultiHypergraphFactory::setConstructionTemplate(quarn::"
                               "IMutableLabeledMultiHypergraph *)");
    delete constructionTemplate_;
    constructionTemplate_ = newTemplate;
}

IMutableLabeledMultiHypergraph *LabeledMultiHypergraphFactory::accessMutableLabeledMultiHypergraph(
    ILabeledMultiHypergraph &hypergraph) const {
    // The pointer form of dynamic_cast gives null, not an exception, when the object has no
    // mutable interface.
    return dynamic_cast<IMutableLabeledMultiHypergraph *>(&hypergraph);
}

const IMutableLabeledMultiHypergraph *LabeledMultiHypergraphFactory::accessMutableLabeledMultiHypergraph(
    const ILabeledMultiHypergraph &hypergraph) const {
    return dynamic_cast<const IMutableLabeledMultiHypergraph *>(&hypergraph);
}

} // namespace quarn
