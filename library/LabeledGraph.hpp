#ifndef QUARN_LABELEDGRAPH_HPP
#define QUARN_LABELEDGRAPH_HPP

#include "Globals.hpp"
#include "Graph.hpp"
#include "IGraph.hpp"
#include "ILabel.hpp"
#include "ILabeledGraph.hpp"
#include "ILabeledMultiGraph.hpp"
#include "ILabelingCollection.hpp"
#include "IMultiGraph.hpp"
#include "IMutableLabeledGraph.hpp"

#include <memory>
#include <string>

namespace quarn {

// A simple graph with named labelings of its vertices and edges. Labels are
// keyed by id only and may be set for ids that are not (yet) in the graph.
// Every removal of an edge drops its labels, also by vertex pair and when the
// edge vanishes with a vertex: a copy made by assignment continues after the
// source's last edge id, where a leftover label would pass to a new edge.
class LabeledGraph : public Graph, public virtual IMutableLabeledGraph {
public:
    LabeledGraph();
    explicit LabeledGraph(std::size_t vertexCount);
    LabeledGraph(const LabeledGraph &other);
    explicit LabeledGraph(const IGraph &other);
    explicit LabeledGraph(const ILabeledGraph &other);
    ~LabeledGraph() override;

    LabeledGraph &operator=(const LabeledGraph &other);
    LabeledGraph &operator=(const IGraph &other) override;
    LabeledGraph &operator=(const IMultiGraph &other) override;
    LabeledGraph &operator=(const ILabeledGraph &other) override;
    LabeledGraph &operator=(const ILabeledMultiGraph &other) override;
    LabeledGraph *clone() const override;

    void removeVertex(vertex_t vertex) override;
    void removeEdge(id_t edgeId) override;
    void removeEdge(vertex_t vertex1, vertex_t vertex2) override;
    void removeEdge(const edge_t &edge) override;

    const ILabelingCollection &labelings() const override;
    std::size_t labelCount() const override;
    ConstCollection<std::string> labelNames() const override;
    const std::string &labelNameAtPosition(index_t position) const override;
    bool isLabeledVertex(const std::string &name, vertex_t vertex) const override;
    bool isLabeledEdge(const std::string &name, id_t edgeId) const override;
    const ILabel &vertexLabel(const std::string &name, vertex_t vertex) const override;
    const ILabel &edgeLabel(const std::string &name, id_t edgeId) const override;

    // The graph takes ownership of the label; a labeling of a new name is
    // created on the way.
    void setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) override;
    void setEdgeLabel(const std::string &name, id_t edgeId, ILabel *label) override;
    void removeVertexLabel(const std::string &name, vertex_t vertex) override;
    void removeEdgeLabel(const std::string &name, id_t edgeId) override;
    void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabels(id_t edgeId1, id_t edgeId2) override;
    void swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabel(const std::string &name, id_t edgeId1, id_t edgeId2) override;
    ILabel *transferVertexLabel(const std::string &name, vertex_t vertex) override;
    ILabel *transferEdgeLabel(const std::string &name, id_t edgeId) override;

private:
    std::unique_ptr<ILabelingCollection> labelings_; // never null
};

} // namespace quarn

#endif
