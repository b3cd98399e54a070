#ifndef QUARN_TREEDECOMPOSITIONFACTORY_HPP
#define QUARN_TREEDECOMPOSITIONFACTORY_HPP

#include "IMutableTreeDecomposition.hpp"
#include "ITreeDecomposition.hpp"

namespace quarn {

// Hands out tree decompositions as clones of an empty construction template,
// so replacing the template changes the class behind the interface.
class TreeDecompositionFactory {
public:
    static TreeDecompositionFactory &instance();

    TreeDecompositionFactory(const TreeDecompositionFactory &) = delete;
    TreeDecompositionFactory &operator=(const TreeDecompositionFactory &) = delete;

    // A new empty decomposition; the caller owns it.
    IMutableTreeDecomposition *getTreeDecomposition() const;
    // A new copy of the given decomposition (nodes, bags and all labels).
    IMutableTreeDecomposition *getTreeDecomposition(const ITreeDecomposition &original) const;

    // Takes ownership of an empty template; refuses null or a non-empty one,
    // which then stays the caller's.
    void setConstructionTemplate(IMutableTreeDecomposition *newTemplate);

    // The object itself as a mutable decomposition, null if it is none.
    IMutableTreeDecomposition *accessMutableTreeDecomposition(ITreeDecomposition &decomposition) const;
    const IMutableTreeDecomposition *
    accessMutableTreeDecomposition(const ITreeDecomposition &decomposition) const;

private:
    TreeDecompositionFactory();
    ~TreeDecompositionFactory();

    IMutableTreeDecomposition *template_; // owned, never null
};

} // namespace quarn

#endif
