#include "GraphLabeling.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

namespace quarn {

namespace {

template <typename Key> void store(std::unordered_map<Key, ILabel *> &labels, Key key, ILabel *label) {
    std::unique_ptr<ILabel> owned(label);
    auto it = labels.find(key);
    if (it == labels.end()) {
        labels.emplace(key, label);
    } else if (it->second != label) {
        delete it->second;
        it->second = label;
    }
    owned.release();
}

// The text of the map's own failed at(), fixed so that it does not vary with
// the standard library's version.
template <typename Key> const ILabel &lookup(const std::unordered_map<Key, ILabel *> &labels, Key key) {
    auto it = labels.find(key);
    if (it == labels.end()) {
        throw std::out_of_range("_Map_base::at");
    }
    return *it->second;
}

template <typename Key> void erase(std::unordered_map<Key, ILabel *> &labels, Key key) {
    auto it = labels.find(key);
    if (it != labels.end()) {
        delete it->second;
        labels.erase(it);
    }
}

template <typename Key> void destroyAll(std::unordered_map<Key, ILabel *> &labels) {
    for (auto &entry : labels) {
        delete entry.second;
    }
    labels.clear();
}

} // namespace

GraphLabeling::GraphLabeling() = default;

GraphLabeling::~GraphLabeling() { clear(); }

std::size_t GraphLabeling::vertexLabelCount() const { return vertexLabels_.size(); }

std::size_t GraphLabeling::edgeLabelCount() const { return edgeLabels_.size(); }

bool GraphLabeling::isLabeledVertex(vertex_t vertex) const { return vertexLabels_.count(vertex) != 0; }

bool GraphLabeling::isLabeledEdge(id_t edge) const { return edgeLabels_.count(edge) != 0; }

const ILabel &GraphLabeling::vertexLabel(vertex_t vertex) const { return lookup(vertexLabels_, vertex); }

const ILabel &GraphLabeling::edgeLabel(id_t edge) const { return lookup(edgeLabels_, edge); }

void GraphLabeling::setVertexLabel(vertex_t vertex, ILabel *label) { store(vertexLabels_, vertex, label); }

void GraphLabeling::setEdgeLabel(id_t edge, ILabel *label) { store(edgeLabels_, edge, label); }

void GraphLabeling::swapVertexLabels(vertex_t vertex1, vertex_t vertex2) {
    auto first = vertexLabels_.find(vertex1);
    auto second = vertexLabels_.find(vertex2);
    if (first == vertexLabels_.end() || second == vertexLabels_.end()) {
        throw std::out_of_range("quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)");
    }
    std::swap(first->second, second->second);
}

void GraphLabeling::swapEdgeLabels(id_t edge1, id_t edge2) {
    auto first = edgeLabels_.find(edge1);
    auto second = edgeLabels_.find(edge2);
    if (first == edgeLabels_.end() || second == edgeLabels_.end()) {
        throw std::out_of_range("quarn::GraphLabeling::swapEdgeLabels(quarn::id_t, quarn::id_t)");
    }
    std::swap(first->second, second->second);
}

ILabel *GraphLabeling::transferVertexLabel(vertex_t vertex) {
    auto it = vertexLabels_.find(vertex);
    if (it == vertexLabels_.end()) {
        throw std::logic_error("quarn::ILabel * quarn::GraphLabeling::transferVertexLabel(quarn::vertex_t)");
    }
    ILabel *label = it->second;
    vertexLabels_.erase(it);
    return label;
}

ILabel *GraphLabeling::transferEdgeLabel(id_t edge) {
    auto it = edgeLabels_.find(edge);
    if (it == edgeLabels_.end()) {
        throw std::logic_error("quarn::ILabel * quarn::GraphLabeling::transferEdgeLabel(quarn::id_t)");
    }
    ILabel *label = it->second;
    edgeLabels_.erase(it);
    return label;
}

void GraphLabeling::removeVertexLabel(vertex_t vertex) { erase(vertexLabels_, vertex); }

void GraphLabeling::removeEdgeLabel(id_t edge) { erase(edgeLabels_, edge); }

GraphLabeling *GraphLabeling::clone() const {
    std::unique_ptr<GraphLabeling> copy(new GraphLabeling());
    copy->vertexLabels_.reserve(vertexLabels_.size());
    for (const auto &entry : vertexLabels_) {
        copy->setVertexLabel(entry.first, entry.second->clone());
    }
    copy->edgeLabels_.reserve(edgeLabels_.size());
    for (const auto &entry : edgeLabels_) {
        copy->setEdgeLabel(entry.first, entry.second->clone());
    }
    return copy.release();
}

void GraphLabeling::clear() {
    destroyAll(vertexLabels_);
    destroyAll(edgeLabels_);
}

} // namespace quarn
