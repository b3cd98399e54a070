/*
 * Keeps one algorithm object as a template, at first a HeuristicSetCoverAlgorithm, and answers
 * requests with clones of it.
 */
#include "SetCoverAlgorithmFactory.hpp"

#include <stdexcept>

#include "HeuristicSetCoverAlgorithm.hpp"

namespace quarn {

SetCoverAlgorithmFactory &SetCoverAlgorithmFactory::instance() {
    // Built on the first call, which the language makes thread-safe, and destroyed at program
    // exit.
    static SetCoverAlgorithmFactory factory;
    return factory;
}

SetCoverAlgorithmFactory::SetCoverAlgorithmFactory() : constructionTemplate_(new HeuristicSetCoverAlgorithm()) {}

SetCoverAlgorithmFactory::~SetCoverAlgorithmFactory() {
    delete constructionTemplate_;
    constructionTemplate_ = nullptr;
}

ISetCoverAlgorithm *SetCoverAlgorithmFactory::getSetCoverAlgorithm() const { return constructionTemplate_->clone(); }

void SetCoverAlgorithmFactory::setConstructionTemplate(ISetCoverAlgorithm *constructionTemplate) {
    if (constructionTemplate == nullptr) {
        throw std::logic_error("void quarn::SetCoverAlgorithmFactory::setConstructionTemplate(quarn::ISetCoverAlgorithm *)");
    }
    // Without this early return the delete below would free the very object that is then stored.
    if (constructionTemplate == constructionTemplate_) {
        return;
    }
    delete constructionTemplate_;
    constructionTemplate_ = constructionTemplate;
}

} // namespace quarn
