#ifndef QUARN_GRAPHLABELING_HPP
#define QUARN_GRAPHLABELING_HPP

#include "FlatHashMap.hpp"
#include "Globals.hpp"
#include "IGraphLabeling.hpp"
#include "ILabel.hpp"

namespace quarn {

// One labeling: vertex ids and hyperedge ids to owned labels. Ids are plain
// keys; the labeling knows no graph and checks nothing against one.
class GraphLabeling : public virtual IGraphLabeling {
public:
    GraphLabeling();
    GraphLabeling(const GraphLabeling &) = delete;
    GraphLabeling &operator=(const GraphLabeling &) = delete;
    ~GraphLabeling() override;

    std::size_t vertexLabelCount() const override;
    std::size_t edgeLabelCount() const override;
    bool isLabeledVertex(vertex_t vertex) const override;
    bool isLabeledEdge(id_t edge) const override;
    const ILabel &vertexLabel(vertex_t vertex) const override;
    const ILabel &edgeLabel(id_t edge) const override;

    // Take ownership of the label (also when they throw) and destroy the one
    // it replaces, unless that is the same object.
    void setVertexLabel(vertex_t vertex, ILabel *label) override;
    void setEdgeLabel(id_t edge, ILabel *label) override;

    void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabels(id_t edge1, id_t edge2) override;
    ILabel *transferVertexLabel(vertex_t vertex) override;
    ILabel *transferEdgeLabel(id_t edge) override;
    void removeVertexLabel(vertex_t vertex) override;
    void removeEdgeLabel(id_t edge) override;
    GraphLabeling *clone() const override;
    void clear() override;

private:
    using Map = FlatHashMap<quarn::id_t, ILabel *>; // vertex ids and hyperedge ids are both 32-bit

    Map vertexLabels_; // owned
    Map edgeLabels_;   // owned
};

} // namespace quarn

#endif
