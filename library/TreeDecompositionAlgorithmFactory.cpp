/*
 * Builds tree-decomposition algorithms on request by cloning one template and then giving the
 * clone copies of the held labeling functions and operations. The setters change only that held
 * state, so they affect algorithms requested later, while those already handed out keep their own
 * copies. One process-wide instance owns the state and deletes the template when it is destroyed.
 */
#include "TreeDecompositionAlgorithmFactory.hpp"

#include <memory>
#include <stdexcept>

#include "BucketEliminationTreeDecompositionAlgorithm.hpp"

namespace quarn {

TreeDecompositionAlgorithmFactory &TreeDecompositionAlgorithmFactory::instance() {
    static TreeDecompositionAlgorithmFactory factory;
    return factory;
}

TreeDecompositionAlgorithmFactory::TreeDecompositionAlgorithmFactory()
    : constructionTemplate_(new BucketEliminationTreeDecompositionAlgorithm()) {}

TreeDecompositionAlgorithmFactory::~TreeDecompositionAlgorithmFactory() {
    delete constructionTemplate_;
    constructionTemplate_ = nullptr;
}

ITreeDecompositionAlgorithm *TreeDecompositionAlgorithmFactory::getTreeDecompositionAlgorithm() const {
    // The unique_ptr owns the half-built algorithm until release(), so an exception from a later
    // clone or add frees it instead of leaking it.
    std::unique_ptr<ITreeDecompositionAlgorithm> algorithm(constructionTemplate_->clone());
    for (const ILabelingFunction *function : operations_.labelingFunctions()) {
        algorithm->addManipulationOperation(function->clone());
    }
    // An operation that is also a labeling function came with the functions.
    for (const ITreeDecompositionManipulationOperation *operation : operations_.operations()) {
        if (!operations_.isLabelingFunction(operation)) {
            algorithm->addManipulationOperation(operation->clone());
        }
    }
    return algorithm.release();
}

void TreeDecompositionAlgorithmFactory::setConstructionTemplate(ITreeDecompositionAlgorithm *constructionTemplate) {
    // The null check runs before anything is deleted, so a refused call leaves a template that
    // getTreeDecompositionAlgorithm() can dereference without a test of its own.
    if (constructionTemplate == nullptr) {
        throw std::logic_error("void quarn::TreeDecompositionAlgorithmFactory::setConstructionTemplate("
                               "quarn::ITreeDecompositionAlgorithm *)");
    }
    // Without this return the delete below would free the very object that is then stored.
    if (constructionTemplate == constructionTemplate_) {
        return;
    }
    delete constructionTemplate_;
    constructionTemplate_ = constructionTemplate;
}

void TreeDecompositionAlgorithmFactory::addManipulationOperation(
    IDecompositionManipulationOperation *manipulationOperation) {
    operations_.add(manipulationOperation);
}

void TreeDecompositionAlgorithmFactory::addManipulationOperations(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    operations_.add(manipulationOperations);
}

void TreeDecompositionAlgorithmFactory::setManipulationOperations(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    operations_.set(manipulationOperations);
}

// The factory keeps owning these objects, and setManipulationOperations() deletes them, so don't
// keep the pointers across such a call.
const std::vector<ILabelingFunction *> &TreeDecompositionAlgorithmFactory::labelingFunctions() const {
    return operations_.labelingFunctions();
}

const std::vector<ITreeDecompositionManipulationOperation *> &
TreeDecompositionAlgorithmFactory::manipulationOperations() const {
    return operations_.operations();
}

} // namespace quarn
