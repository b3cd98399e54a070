/*
 * Keeps one prototype algorithm for the whole process and answers each request with a clone, so
 * replacing the prototype affects only the algorithms requested afterwards.
 */
#include "ConnectedComponentAlgorithmFactory.hpp"

#include <stdexcept>

#include "DepthFirstConnectedComponentAlgorithm.hpp"

namespace quarn {

// Built on the first call and destroyed at program exit, which deletes whichever template is held
// then.
ConnectedComponentAlgorithmFactory &ConnectedComponentAlgorithmFactory::instance() {
    static ConnectedComponentAlgorithmFactory factory;
    return factory;
}

ConnectedComponentAlgorithmFactory::ConnectedComponentAlgorithmFactory() : constructionTemplate_(new DepthFirstConnectedComponentAlgorithm()) {}

ConnectedComponentAlgorithmFactory::~ConnectedComponentAlgorithmFactory() {
    delete constructionTemplate_;
    constructionTemplate_ = nullptr;
}

IConnectedComponentAlgorithm *ConnectedComponentAlgorithmFactory::getConnectedComponentAlgorithm() const { return constructionTemplate_->clone(); }

void ConnectedComponentAlgorithmFactory::setConstructionTemplate(IConnectedComponentAlgorithm *constructionTemplate) {
    if (constructionTemplate == nullptr) {
        throw std::logic_error("void quarn::ConnectedComponentAlgorithmFactory::setConstructionTemplate(quarn::IConnectedComponentAlgorithm *)");
    }
    // Without this return, passing the held pointer would delete the object and then store a
    // pointer to freed memory.
    if (constructionTemplate == constructionTemplate_) {
        return;
    }
    delete constructionTemplate_;
    constructionTemplate_ = constructionTemplate;
}

} // namespace quarn
