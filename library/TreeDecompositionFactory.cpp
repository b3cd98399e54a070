/*
 * Creates decompositions by cloning one owned template, and copies an existing decomposition by
 * assigning it to such a clone. Replacing the template therefore changes the class of later
 * results, copies included, but not of those already handed out.
 */
#include "TreeDecompositionFactory.hpp"

#include <stdexcept>

#include "TreeDecomposition.hpp"

namespace quarn {

TreeDecompositionFactory &TreeDecompositionFactory::instance() {
    static TreeDecompositionFactory factory;
    return factory;
}

TreeDecompositionFactory::TreeDecompositionFactory() : template_(new TreeDecomposition()) {}

TreeDecompositionFactory::~TreeDecompositionFactory() { delete template_; }

IMutableTreeDecomposition *TreeDecompositionFactory::getTreeDecomposition() const {
    return template_->clone();
}

IMutableTreeDecomposition *
TreeDecompositionFactory::getTreeDecomposition(const ITreeDecomposition &original) const {
    // The result has the template's class, whatever class the original has. Until the return
    // nobody else knows the clone, so a failed assignment has to delete it here.
    IMutableTreeDecomposition *result = template_->clone();
    try {
        *result = original;
    } catch (...) {
        delete result;
        throw;
    }
    return result;
}

void TreeDecompositionFactory::setConstructionTemplate(IMutableTreeDecomposition *newTemplate) {
    // Clones are returned as they are, so only an empty template makes getTreeDecomposition()
    // return an empty decomposition. The test precedes the delete, which keeps the old template
    // after a throw.
    if (newTemplate == nullptr || static_cast<const IMultiHypergraph &>(*newTemplate).vertexCount() != 0)
        throw std::logic_error("void quarn::TreeDecompositionFactory::setConstructionTemplate("
                               "quarn::IMutableTreeDecomposition *)");
    // Handing back the template in use must not delete it.
    if (newTemplate == template_)
        return;
    delete template_;
    template_ = newTemplate;
}

IMutableTreeDecomposition *
TreeDecompositionFactory::accessMutableTreeDecomposition(ITreeDecomposition &decomposition) const {
    return dynamic_cast<IMutableTreeDecomposition *>(&decomposition);
}

const IMutableTreeDecomposition *
TreeDecompositionFactory::accessMutableTreeDecomposition(const ITreeDecomposition &decomposition) const {
    return dynamic_cast<const IMutableTreeDecomposition *>(&decomposition);
}

} // namespace quarn
