/*
 * Joins the changes of a mutable labelled tree with the queries of a tree decomposition, and adds
 * setters for the bag and the induced hyperedges of one node.
 */
#ifndef QUARN_IMUTABLE_TREE_DECOMPOSITION_HPP
#define QUARN_IMUTABLE_TREE_DECOMPOSITION_HPP

#include <vector>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "ILabeledTree.hpp"
#include "IMutableLabeledTree.hpp"
#include "ITree.hpp"
#include "ITreeDecomposition.hpp"

namespace quarn {

// A tree decomposition that can change.
class IMutableTreeDecomposition : public virtual IMutableLabeledTree, public virtual ITreeDecomposition {
public:
    virtual void setBagContent(vertex_t node, const std::vector<vertex_t> &bag) = 0;
    // Chosen for temporaries and moved vectors, whose content the caller must not rely on
    // afterwards; a named vector goes to the const overload.
    virtual void setBagContent(vertex_t node, std::vector<vertex_t> &&bag) = 0;
    virtual void setBagContent(vertex_t node, const ConstCollection<vertex_t> &bag) = 0;
    // The collection is read, not emptied.
    virtual void setBagContent(vertex_t node, ConstCollection<vertex_t> &&bag) = 0;
    virtual void setInducedHyperedges(vertex_t node, const FilteredHyperedgeCollection &hyperedges) = 0;
    virtual void setInducedHyperedges(vertex_t node, FilteredHyperedgeCollection &&hyperedges) = 0;

    IMutableTreeDecomposition *clone() const override = 0;
    // Overloads are picked by the static type of the source, so a tree decomposition held as an
    // ITree reference is assigned through this one.
    virtual IMutableTreeDecomposition &operator=(const ITree &other) = 0;
    virtual IMutableTreeDecomposition &operator=(const ILabeledTree &other) = 0;
    virtual IMutableTreeDecomposition &operator=(const ITreeDecomposition &other) = 0;
};

} // namespace quarn

#endif
