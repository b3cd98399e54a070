/*
 * Keeps one owned ordering algorithm as a template and creates others by cloning it, starting with
 * min-fill until another is set.
 */
#include "OrderingAlgorithmFactory.hpp"

#include <stdexcept>

#include "MinFillOrderingAlgorithm.hpp"

namespace quarn {

OrderingAlgorithmFactory &OrderingAlgorithmFactory::instance() {
    static OrderingAlgorithmFactory factory;
    return factory;
}

OrderingAlgorithmFactory::OrderingAlgorithmFactory() : constructionTemplate_(new MinFillOrderingAlgorithm()) {}

OrderingAlgorithmFactory::~OrderingAlgorithmFactory() {
    delete constructionTemplate_;
    constructionTemplate_ = nullptr;
}

IOrderingAlgorithm *OrderingAlgorithmFactory::getOrderingAlgorithm() const { return constructionTemplate_->clone(); }

void OrderingAlgorithmFactory::setConstructionTemplate(IOrderingAlgorithm *constructionTemplate) {
    // Keeps the template non-null, which getOrderingAlgorithm relies on when it dereferences it
    // unchecked.
    if (constructionTemplate == nullptr) {
        throw std::logic_error("void quarn::OrderingAlgorithmFactory::setConstructionTemplate(quarn::IOrderingAlgorithm *)");
    }
    // Without this return, the delete below would leave the factory holding a destroyed object.
    if (constructionTemplate == constructionTemplate_) {
        return;
    }
    delete constructionTemplate_;
    constructionTemplate_ = constructionTemplate;
}

} // namespace quarn
