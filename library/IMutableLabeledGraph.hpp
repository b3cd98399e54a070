#ifndef QUARN_IMUTABLE_LABELED_GRAPH_HPP
#define QUARN_IMUTABLE_LABELED_GRAPH_HPP

#include <string>

#include "Globals.hpp"
#include "ILabel.hpp"
#include "ILabeledGraph.hpp"
#include "ILabeledMultiGraph.hpp"
#include "IMutableGraph.hpp"

namespace quarn {

// A labelled graph that can change.
class IMutableLabeledGraph : public virtual ILabeledGraph, public virtual IMutableGraph {
public:
    // The graph takes ownership of the label.
    virtual void setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) = 0;
    virtual void setEdgeLabel(const std::string &name, id_t edgeId, ILabel *label) = 0;
    virtual void removeVertexLabel(const std::string &name, vertex_t vertex) = 0;
    virtual void removeEdgeLabel(const std::string &name, id_t edgeId) = 0;
    // Exchange all labels of the two vertices or edges.
    virtual void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) = 0;
    virtual void swapEdgeLabels(id_t edgeId1, id_t edgeId2) = 0;
    // Exchange the two labels in one labeling.
    virtual void swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) = 0;
    virtual void swapEdgeLabel(const std::string &name, id_t edgeId1, id_t edgeId2) = 0;
    // The caller owns the returned label.
    virtual ILabel *transferVertexLabel(const std::string &name, vertex_t vertex) = 0;
    virtual ILabel *transferEdgeLabel(const std::string &name, id_t edgeId) = 0;

    IMutableLabeledGraph *clone() const override = 0;
    virtual IMutableLabeledGraph &operator=(const ILabeledGraph &other) = 0;
    virtual IMutableLabeledGraph &operator=(const ILabeledMultiGraph &other) = 0;
};

} // namespace quarn

#endif
