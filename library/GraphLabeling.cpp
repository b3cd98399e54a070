/*
 * Keeps labels in two separate hash maps, one keyed by vertex id and one by hyperedge id, with the
 * same helpers serving both. The maps own their labels: store takes a label in, take gives one up,
 * and destroyAll deletes what is left, which the destructor reaches through clear(). Returned
 * label references point at the heap object, not into the map, so they hold until that label is
 * deleted.
 */
#include "GraphLabeling.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

namespace quarn {

namespace {

using Map = FlatHashMap<quarn::id_t, ILabel *>;

void store(Map &labels, quarn::id_t key, ILabel *label) {
    // Guards the new label during insert; without it a failed insert would leak an object the
    // caller has already given away.
    std::unique_ptr<ILabel> owned(label);
    std::pair<ILabel **, bool> entry = labels.insert(key, label);
    // insert reports false when the key already has a label, and entry.first then points at the
    // stored pointer. If that is the same object, deleting it would leave a dangling pointer in
    // the map, so nothing is done.
    if (!entry.second && *entry.first != label) {
        delete *entry.first;
        *entry.first = label;
    }
    owned.release();
}

// The text of a map's failed at(), fixed so that it does not vary with the
// standard library's version.
const ILabel &lookup(const Map &labels, quarn::id_t key) {
    ILabel *const *label = labels.find(key);
    if (label == nullptr) {
        throw std::out_of_range("_Map_base::at");
    }
    return **label;
}

// Takes the entry out; false when there is none.
bool take(Map &labels, quarn::id_t key, ILabel *&label) {
    ILabel **entry = labels.find(key);
    if (entry == nullptr) {
        return false;
    }
    // Copied out before erase, after which entry must not be used.
    label = *entry;
    labels.erase(key);
    return true;
}

// The map holds dangling pointers between the two steps, so nothing may read it until clear() has
// run.
void destroyAll(Map &labels) {
    labels.forEach([](quarn::id_t, ILabel *label) { delete label; });
    labels.clear();
}

} // namespace

GraphLabeling::GraphLabeling() = default;

GraphLabeling::~GraphLabeling() { clear(); }

std::size_t GraphLabeling::vertexLabelCount() const { return vertexLabels_.size(); }

std::size_t GraphLabeling::edgeLabelCount() const { return edgeLabels_.size(); }

bool GraphLabeling::isLabeledVertex(vertex_t vertex) const { return vertexLabels_.contains(vertex); }

bool GraphLabeling::isLabeledEdge(id_t edge) const { return edgeLabels_.contains(edge); }

const ILabel &GraphLabeling::vertexLabel(vertex_t vertex) const { return lookup(vertexLabels_, vertex); }

const ILabel &GraphLabeling::edgeLabel(id_t edge) const { return lookup(edgeLabels_, edge); }

void GraphLabeling::setVertexLabel(vertex_t vertex, ILabel *label) { store(vertexLabels_, vertex, label); }

void GraphLabeling::setEdgeLabel(id_t edge, ILabel *label) { store(edgeLabels_, edge, label); }

// Only the pointers change places; the labels are not copied. Both vertices must have a label, and
// the check precedes the swap, so a throw changes nothing.
void GraphLabeling::swapVertexLabels(vertex_t vertex1, vertex_t vertex2) {
    ILabel **first = vertexLabels_.find(vertex1);
    ILabel **second = vertexLabels_.find(vertex2);
    if (first == nullptr || second == nullptr) {
        throw std::out_of_range("quarn::GraphLabeling::swapVertexLabels(quarn::vertex_t, quarn::vertex_t)");
    }
    std::swap(*first, *second);
}

void GraphLabeling::swapEdgeLabels(id_t edge1, id_t edge2) {
    ILabel **first = edgeLabels_.find(edge1);
    ILabel **second = edgeLabels_.find(edge2);
    if (first == nullptr || second == nullptr) {
        throw std::out_of_range("quarn::GraphLabeling::swapEdgeLabels(quarn::id_t, quarn::id_t)");
    }
    std::swap(*first, *second);
}

// Ownership goes to the caller, who must delete the label. A missing label throws here, whereas
// removeVertexLabel ignores it.
ILabel *GraphLabeling::transferVertexLabel(vertex_t vertex) {
    ILabel *label = nullptr;
    if (!take(vertexLabels_, vertex, label)) {
        throw std::logic_error("quarn::ILabel * quarn::GraphLabeling::transferVertexLabel(quarn::vertex_t)");
    }
    return label;
}

ILabel *GraphLabeling::transferEdgeLabel(id_t edge) {
    ILabel *label = nullptr;
    if (!take(edgeLabels_, edge, label)) {
        throw std::logic_error("quarn::ILabel * quarn::GraphLabeling::transferEdgeLabel(quarn::id_t)");
    }
    return label;
}

void GraphLabeling::removeVertexLabel(vertex_t vertex) {
    ILabel *label = nullptr;
    if (take(vertexLabels_, vertex, label)) {
        delete label;
    }
}

void GraphLabeling::removeEdgeLabel(id_t edge) {
    ILabel *label = nullptr;
    if (take(edgeLabels_, edge, label)) {
        delete label;
    }
}

GraphLabeling *GraphLabeling::clone() const {
    // If cloning a label throws, the unique_ptr destroys the half-filled copy together with the
    // labels it already owns.
    std::unique_ptr<GraphLabeling> copy(new GraphLabeling());
    copy->vertexLabels_.reserve(vertexLabels_.size());
    vertexLabels_.forEach(
        [&](quarn::id_t vertex, ILabel *label) { copy->setVertexLabel(vertex, label->clone()); });
    copy->edgeLabels_.reserve(edgeLabels_.size());
    edgeLabels_.forEach([&](quarn::id_t edge, ILabel *label) { copy->setEdgeLabel(edge, label->clone()); });
    return copy.release();
}

void GraphLabeling::clear() {
    destroyAll(vertexLabels_);
    destroyAll(edgeLabels_);
}

} // namespace quarn
