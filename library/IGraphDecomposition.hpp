#ifndef QUARN_IGRAPH_DECOMPOSITION_HPP
#define QUARN_IGRAPH_DECOMPOSITION_HPP

#include <cstddef>
#include <vector>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "ILabeledGraph.hpp"

namespace quarn {

// A labelled graph whose nodes carry a bag of vertices and their induced hyperedges.
class IGraphDecomposition : public virtual ILabeledGraph {
public:
    virtual std::size_t bagSize(vertex_t node) const = 0;
    virtual std::vector<vertex_t> bagContentVector(vertex_t node) const = 0;
    virtual ConstCollection<vertex_t> bagContent(vertex_t node) const = 0;
    virtual FilteredHyperedgeCollection inducedHyperedges(vertex_t node) const = 0;
    virtual std::size_t minimumBagSize() const = 0;
    virtual std::size_t maximumBagSize() const = 0;

    IGraphDecomposition *clone() const override = 0;
};

} // namespace quarn

#endif
