#ifndef QUARN_IGRAPH_LABELING_HPP
#define QUARN_IGRAPH_LABELING_HPP

#include <cstddef>

#include "Globals.hpp"
#include "ILabel.hpp"

namespace quarn {

// One labeling: labels of vertices and of edges, owned by the labeling.
class IGraphLabeling {
public:
    virtual ~IGraphLabeling() = default;

    virtual std::size_t vertexLabelCount() const = 0;
    virtual std::size_t edgeLabelCount() const = 0;
    virtual bool isLabeledVertex(vertex_t vertex) const = 0;
    virtual bool isLabeledEdge(id_t edgeId) const = 0;
    virtual const ILabel &vertexLabel(vertex_t vertex) const = 0;
    virtual const ILabel &edgeLabel(id_t edgeId) const = 0;
    // The labeling takes ownership of the label.
    virtual void setVertexLabel(vertex_t vertex, ILabel *label) = 0;
    virtual void setEdgeLabel(id_t edgeId, ILabel *label) = 0;
    virtual void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) = 0;
    virtual void swapEdgeLabels(id_t edgeId1, id_t edgeId2) = 0;
    // The caller owns the returned label.
    virtual ILabel *transferVertexLabel(vertex_t vertex) = 0;
    virtual ILabel *transferEdgeLabel(id_t edgeId) = 0;
    virtual void removeVertexLabel(vertex_t vertex) = 0;
    virtual void removeEdgeLabel(id_t edgeId) = 0;
    // A new copy with copies of all labels.
    virtual IGraphLabeling *clone() const = 0;
    virtual void clear() = 0;
};

} // namespace quarn

#endif
