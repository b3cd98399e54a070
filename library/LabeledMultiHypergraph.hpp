#ifndef QUARN_LABELEDMULTIHYPERGRAPH_HPP
#define QUARN_LABELEDMULTIHYPERGRAPH_HPP

#include "Globals.hpp"
#include "ILabel.hpp"
#include "ILabeledMultiHypergraph.hpp"
#include "ILabelingCollection.hpp"
#include "IMutableLabeledMultiHypergraph.hpp"
#include "MultiHypergraph.hpp"

#include <memory>
#include <string>

namespace quarn {

// A multi-hypergraph with named labelings of its vertices and hyperedges.
// Labels are keyed by id only and may be set for ids that are not (yet) in
// the graph. Removing a vertex or a hyperedge drops its labels, and so does
// removing a vertex for the hyperedges that vanish with it: ids are never
// handed out twice in one graph, but a copy made by assignment continues
// after the source's last hyperedge id, where a leftover label would pass to
// a new hyperedge.
class LabeledMultiHypergraph : public MultiHypergraph, public virtual IMutableLabeledMultiHypergraph {
public:
    LabeledMultiHypergraph();
    LabeledMultiHypergraph(const LabeledMultiHypergraph &other);
    explicit LabeledMultiHypergraph(const IMultiHypergraph &other);
    explicit LabeledMultiHypergraph(const ILabeledMultiHypergraph &other);
    ~LabeledMultiHypergraph() override;

    LabeledMultiHypergraph &operator=(const LabeledMultiHypergraph &other);
    LabeledMultiHypergraph &operator=(const IMultiHypergraph &other) override;
    LabeledMultiHypergraph &operator=(const ILabeledMultiHypergraph &other) override;
    LabeledMultiHypergraph *clone() const override;

    void removeVertex(vertex_t vertex) override;
    void removeEdge(id_t edgeId) override;

    const ILabelingCollection &labelings() const override;
    std::size_t labelCount() const override;
    ConstCollection<std::string> labelNames() const override;
    const std::string &labelNameAtPosition(index_t position) const override;
    bool isLabeledVertex(const std::string &name, vertex_t vertex) const override;
    bool isLabeledEdge(const std::string &name, id_t edge) const override;
    const ILabel &vertexLabel(const std::string &name, vertex_t vertex) const override;
    const ILabel &edgeLabel(const std::string &name, id_t edge) const override;

    // The graph takes ownership of the label; a labeling of a new name is
    // created on the way.
    void setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) override;
    void setEdgeLabel(const std::string &name, id_t edge, ILabel *label) override;
    void removeVertexLabel(const std::string &name, vertex_t vertex) override;
    void removeEdgeLabel(const std::string &name, id_t edge) override;
    void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabels(id_t edge1, id_t edge2) override;
    void swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabel(const std::string &name, id_t edge1, id_t edge2) override;
    ILabel *transferVertexLabel(const std::string &name, vertex_t vertex) override;
    ILabel *transferEdgeLabel(const std::string &name, id_t edge) override;

private:
    std::unique_ptr<ILabelingCollection> labelings_; // never null
};

} // namespace quarn

#endif
