#ifndef QUARN_GRAPHDECOMPOSITION_HPP
#define QUARN_GRAPHDECOMPOSITION_HPP

#include <string>
#include <vector>

#include "FilteredHyperedgeCollection.hpp"
#include "IMutableGraphDecomposition.hpp"
#include "LabeledGraph.hpp"

namespace quarn {

// A decomposition whose nodes form a simple graph (bucket elimination builds a
// forest of them). Like the tree decomposition it keeps each node's bag under
// the vertex label "Bag" and its induced hyperedges under "Induced Edges", so
// the two labels can be moved from one to the other by name.
class GraphDecomposition : public LabeledGraph, public virtual IMutableGraphDecomposition {
public:
    static const std::string BAG_LABEL;           // "Bag"
    static const std::string INDUCED_EDGES_LABEL; // "Induced Edges"

    GraphDecomposition();
    GraphDecomposition(const GraphDecomposition &other);
    explicit GraphDecomposition(const IGraph &other);
    explicit GraphDecomposition(const ILabeledGraph &other);
    explicit GraphDecomposition(const IGraphDecomposition &other);
    ~GraphDecomposition() override;

    GraphDecomposition &operator=(const GraphDecomposition &other);
    GraphDecomposition &operator=(const IGraph &other) override;
    GraphDecomposition &operator=(const IMultiGraph &other) override;
    GraphDecomposition &operator=(const ILabeledGraph &other) override;
    GraphDecomposition &operator=(const ILabeledMultiGraph &other) override;
    GraphDecomposition &operator=(const IGraphDecomposition &other) override;
    GraphDecomposition *clone() const override;

    std::size_t bagSize(vertex_t node) const override;
    std::vector<vertex_t> bagContentVector(vertex_t node) const override;
    ConstCollection<vertex_t> bagContent(vertex_t node) const override;
    void setBagContent(vertex_t node, const std::vector<vertex_t> &bag) override;
    void setBagContent(vertex_t node, std::vector<vertex_t> &&bag) override;
    void setBagContent(vertex_t node, const ConstCollection<vertex_t> &bag) override;
    void setBagContent(vertex_t node, ConstCollection<vertex_t> &&bag) override;
    FilteredHyperedgeCollection inducedHyperedges(vertex_t node) const override;
    void setInducedHyperedges(vertex_t node, const FilteredHyperedgeCollection &edges) override;
    void setInducedHyperedges(vertex_t node, FilteredHyperedgeCollection &&edges) override;
    std::size_t minimumBagSize() const override;
    std::size_t maximumBagSize() const override;

private:
    void storeBag(vertex_t node, std::vector<vertex_t> &&bag);
    const std::vector<vertex_t> *storedBag(vertex_t node) const;
};

} // namespace quarn

#endif
