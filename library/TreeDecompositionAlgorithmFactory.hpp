#ifndef QUARN_TREE_DECOMPOSITION_ALGORITHM_FACTORY_HPP
#define QUARN_TREE_DECOMPOSITION_ALGORITHM_FACTORY_HPP

#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionAlgorithm.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"
#include "ManipulationOperationList.hpp"

namespace quarn {

// Process-wide holder of the tree-decomposition algorithm template and of the
// labeling functions and tree operations every algorithm it hands out gets
// copies of.
class TreeDecompositionAlgorithmFactory {
public:
    static TreeDecompositionAlgorithmFactory &instance();

    TreeDecompositionAlgorithmFactory(const TreeDecompositionAlgorithmFactory &) = delete;
    TreeDecompositionAlgorithmFactory &operator=(const TreeDecompositionAlgorithmFactory &) = delete;
    ~TreeDecompositionAlgorithmFactory();

    // A clone of the template holding clones of the factory's labeling
    // functions, then of its operations; the caller owns it.
    ITreeDecompositionAlgorithm *getTreeDecompositionAlgorithm() const;

    // Takes ownership; null throws and keeps the old template, the held
    // template itself changes nothing.
    void setConstructionTemplate(ITreeDecompositionAlgorithm *constructionTemplate);

    // Adopts the object; null is ignored, an object of neither kind is not kept.
    void addManipulationOperation(IDecompositionManipulationOperation *manipulationOperation);
    void addManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations);
    // Drops (and deletes) the held objects, then adopts the given ones.
    void setManipulationOperations(const std::vector<IDecompositionManipulationOperation *> &manipulationOperations);

    const std::vector<ILabelingFunction *> &labelingFunctions() const;
    const std::vector<ITreeDecompositionManipulationOperation *> &manipulationOperations() const;

private:
    TreeDecompositionAlgorithmFactory();

    ITreeDecompositionAlgorithm *constructionTemplate_; // owned, never null
    ManipulationOperationList<ITreeDecompositionManipulationOperation> operations_;
};

} // namespace quarn

#endif
