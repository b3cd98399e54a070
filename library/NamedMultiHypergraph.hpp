/*
 * Combines a labelled multi-hypergraph with a naming that maps names to vertices and edges and
 * back. Structure, labels and queries are forwarded to the inner graph, while names live in a
 * separate object that shares nothing with the graph but ids. The two are kept in step here:
 * insertVertex creates a vertex through the naming, and setEdgeName accepts an id only if the
 * graph has that edge. Edges are therefore added first and named afterwards, using vertices
 * obtained from insertVertex or lookupVertex.
 */
#ifndef QUARN_NAMEDMULTIHYPERGRAPH_HPP
#define QUARN_NAMEDMULTIHYPERGRAPH_HPP

#include "BidirectionalGraphNaming.hpp"
#include "Collection.hpp"
#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "Hyperedge.hpp"
#include "ILabel.hpp"
#include "ILabelingCollection.hpp"
#include "IMutableLabeledMultiHypergraph.hpp"
#include "LabeledMultiHypergraphFactory.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarn {

// A labelled multi-hypergraph whose vertices and hyperedges also carry names.
// It owns its inner graph and a vertex-creation function bound to it, so it is
// neither copied nor moved; share it through a std::shared_ptr.
template <typename VertexNameType, typename EdgeNameType> class NamedMultiHypergraph {
public:
    // The lambda captures the raw graph pointer instead of this. That pointer stays valid for the
    // object's whole life, because graph_ is not replaced after construction.
    NamedMultiHypergraph()
        : graph_(LabeledMultiHypergraphFactory::instance().getLabeledMultiHypergraph()),
          createVertex_([graph = graph_.get()] { return graph->addVertex(); }) {}

    // A copied createVertex_ would still point to the source's graph and add its vertices there.
    // Declaring the copy operations also stops the compiler from generating move operations.
    NamedMultiHypergraph(const NamedMultiHypergraph &) = delete;
    NamedMultiHypergraph &operator=(const NamedMultiHypergraph &) = delete;

    // The vertex of that name, and whether it was created now: a new name
    // gets a new isolated vertex with the inner graph's next id.
    std::pair<vertex_t, bool> insertVertex(const VertexNameType &name) {
        // The naming receives the creating function, not a finished vertex, so a known name leaves
        // the graph unchanged. Inserting "a" twice gives (v, true) and then (v, false) with the
        // same v.
        return naming_.insertVertex(name, createVertex_);
    }

    // Only insertVertex hands vertex names to the naming, so this is the test for whether a name
    // has gone through it.
    bool isVertexName(const VertexNameType &name) const { return naming_.isVertexName(name); }

    vertex_t lookupVertex(const VertexNameType &name) const {
        // Checked first so that an unknown name raises a std::logic_error that names this method.
        // Unlike insertVertex, a lookup does not create the vertex.
        if (!naming_.isVertexName(name)) {
            throw std::logic_error("quarn::vertex_t quarn::NamedMultiHypergraph<VertexNameType, "
                                   "EdgeNameType>::lookupVertex(const VertexNameType &) const");
        }
        return naming_.vertex(name);
    }

    const VertexNameType &vertexName(vertex_t vertex) const {
        // The reverse of lookupVertex, with the same kind of check: a vertex without a name raises
        // std::logic_error.
        if (!naming_.isNamedVertex(vertex)) {
            throw std::logic_error("const VertexNameType & quarn::NamedMultiHypergraph<VertexNameType, "
                                   "EdgeNameType>::vertexName(quarn::vertex_t) const");
        }
        return naming_.vertexName(vertex);
    }

    void setEdgeName(id_t edge, const EdgeNameType &name) {
        // The naming knows nothing about the graph's edges, so without this check a name could be
        // attached to an id that has no edge. Pass the id that addEdge returned.
        if (!graph_->isEdge(edge)) {
            throw std::logic_error("void quarn::NamedMultiHypergraph<VertexNameType, "
                                   "EdgeNameType>::setEdgeName(quarn::id_t, const EdgeNameType &)");
        }
        naming_.setEdgeName(edge, name);
    }

    // Concerns the naming alone; no edges are created in the graph.
    void reserveEdgeNames(std::size_t count) { naming_.reserveEdgeNames(count); }

    // Lets a caller test a name before lookupEdge, which throws for an unknown one.
    bool isEdgeName(const EdgeNameType &name) const { return naming_.isEdgeName(name); }

    // Strict lookups: an unknown key throws the map's std::out_of_range.
    const EdgeNameType &edgeName(id_t edge) const { return naming_.edgeName(edge); }
    // std::out_of_range derives from std::logic_error, so a handler for std::logic_error covers
    // these lookups as well as the vertex ones.
    id_t lookupEdge(const EdgeNameType &name) const { return naming_.edge(name); }

    // The inner graph, for everything that takes a hypergraph interface.
    const IMutableLabeledMultiHypergraph &hypergraph() const { return *graph_; }

    // Changes, done on the inner graph.
    id_t addEdge(std::vector<vertex_t> &&elements) { return graph_->addEdge(std::move(elements)); }
    // Leaves the caller's vector untouched. The overload above needs its std::move, because a
    // named rvalue reference is an lvalue and would be passed on as one.
    id_t addEdge(const std::vector<vertex_t> &elements) { return graph_->addEdge(elements); }
    // Here name is the name of the label, not of the vertex; the naming is not involved. The label
    // pointer goes to the inner graph as it is, and this class neither keeps nor deletes it.
    void setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) {
        graph_->setVertexLabel(name, vertex, label);
    }
    // The edge is given by its id, not by its EdgeNameType name; use lookupEdge to get from one to
    // the other.
    void setEdgeLabel(const std::string &name, id_t edge, ILabel *label) {
        graph_->setEdgeLabel(name, edge, label);
    }

    // Read queries, answered by the inner graph.
    std::size_t vertexCount() const { return graph_->vertexCount(); }
    ConstCollection<vertex_t> vertices() const { return graph_->vertices(); }
    // Takes a position in the graph's vertex list, not a vertex.
    vertex_t vertexAtPosition(index_t position) const { return graph_->vertexAtPosition(position); }
    bool isVertex(vertex_t vertex) const { return graph_->isVertex(vertex); }
    // Tests an edge id, whereas the overloads below ask whether an edge with the given vertices
    // exists.
    bool isEdge(id_t edge) const { return graph_->isEdge(edge); }
    bool isEdge(vertex_t vertex1, vertex_t vertex2) const { return graph_->isEdge(vertex1, vertex2); }
    bool isEdge(const std::vector<vertex_t> &elements) const { return graph_->isEdge(elements); }
    bool isEdge(const ConstCollection<vertex_t> &elements) const { return graph_->isEdge(elements); }
    // Returns a collection because a multi-hypergraph may hold several edges over the same
    // vertices, each with its own id.
    ConstCollection<id_t> associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const {
        return graph_->associatedEdgeIds(vertex1, vertex2);
    }
    ConstCollection<id_t> associatedEdgeIds(const std::vector<vertex_t> &elements) const {
        return graph_->associatedEdgeIds(elements);
    }
    ConstCollection<id_t> associatedEdgeIds(const Collection<vertex_t> &elements) const {
        return graph_->associatedEdgeIds(elements);
    }
    ConstCollection<id_t> associatedEdgeIds(const ConstCollection<vertex_t> &elements) const {
        return graph_->associatedEdgeIds(elements);
    }
    // A vertex that insertVertex has just created counts as isolated.
    std::size_t isolatedVertexCount() const { return graph_->isolatedVertexCount(); }
    ConstCollection<vertex_t> isolatedVertices() const { return graph_->isolatedVertices(); }
    vertex_t isolatedVertexAtPosition(index_t position) const {
        return graph_->isolatedVertexAtPosition(position);
    }
    bool isIsolatedVertex(vertex_t vertex) const { return graph_->isIsolatedVertex(vertex); }
    std::size_t neighborCount(vertex_t vertex) const { return graph_->neighborCount(vertex); }
    ConstCollection<vertex_t> neighbors(vertex_t vertex) const { return graph_->neighbors(vertex); }
    void copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const {
        graph_->copyNeighborsTo(target, vertex);
    }
    // The vertex comes first and the position second, the reverse of hyperedgeAtPosition for a
    // vertex.
    vertex_t neighborAtPosition(vertex_t vertex, index_t position) const {
        return graph_->neighborAtPosition(vertex, position);
    }
    std::size_t edgeCount() const { return graph_->edgeCount(); }
    ConstCollection<Hyperedge> hyperedges() const { return graph_->hyperedges(); }
    void copyHyperedgesTo(std::vector<Hyperedge> &target) const { graph_->copyHyperedgesTo(target); }
    // Looks the edge up by id, as returned by addEdge; hyperedgeAtPosition expects a position in
    // the edge list instead.
    const Hyperedge &hyperedge(id_t edge) const { return graph_->hyperedge(edge); }
    const Hyperedge &hyperedgeAtPosition(index_t position) const {
        return graph_->hyperedgeAtPosition(position);
    }
    FilteredHyperedgeCollection hyperedgesAtPositions(const std::vector<index_t> &positions) const {
        return graph_->hyperedgesAtPositions(positions);
    }
    // The overloads with a vertex argument restrict the edge queries to that vertex; those without
    // cover the whole graph.
    std::size_t edgeCount(vertex_t vertex) const { return graph_->edgeCount(vertex); }
    ConstCollection<Hyperedge> hyperedges(vertex_t vertex) const { return graph_->hyperedges(vertex); }
    void copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const {
        graph_->copyHyperedgesTo(target, vertex);
    }
    // The position counts within the edges of this vertex, not within the whole edge list.
    const Hyperedge &hyperedgeAtPosition(index_t position, vertex_t vertex) const {
        return graph_->hyperedgeAtPosition(position, vertex);
    }
    bool isConnected() const { return graph_->isConnected(); }
    bool isConnected(vertex_t vertex1, vertex_t vertex2) const {
        return graph_->isConnected(vertex1, vertex2);
    }
    bool isNeighbor(vertex_t vertex1, vertex_t vertex2) const { return graph_->isNeighbor(vertex1, vertex2); }

    // Label queries, answered by the inner graph.
    const ILabelingCollection &labelings() const { return graph_->labelings(); }
    std::size_t labelCount() const { return graph_->labelCount(); }
    ConstCollection<std::string> labelNames() const { return graph_->labelNames(); }
    const std::string &labelNameAtPosition(index_t position) const {
        return graph_->labelNameAtPosition(position);
    }
    // Label queries take the label's name first and then the vertex or edge id.
    bool isLabeledVertex(const std::string &name, vertex_t vertex) const {
        return graph_->isLabeledVertex(name, vertex);
    }
    bool isLabeledEdge(const std::string &name, id_t edge) const { return graph_->isLabeledEdge(name, edge); }
    const ILabel &vertexLabel(const std::string &name, vertex_t vertex) const {
        return graph_->vertexLabel(name, vertex);
    }
    const ILabel &edgeLabel(const std::string &name, id_t edge) const {
        return graph_->edgeLabel(name, edge);
    }

private:
    // Must stay declared before createVertex_: members are initialised in declaration order, and
    // the constructor's lambda reads graph_.get(). A unique_ptr does not pass constness on, so the
    // compiler would not stop a const method here from changing the graph.
    std::unique_ptr<IMutableLabeledMultiHypergraph> graph_;
    // Not connected to graph_ by itself; insertVertex and setEdgeName are what keep the two
    // consistent.
    BidirectionalGraphNaming<VertexNameType, EdgeNameType> naming_;
    std::function<vertex_t()> createVertex_; // bound to graph_
};

} // namespace quarn

#endif
