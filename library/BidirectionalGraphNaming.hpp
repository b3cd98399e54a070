#ifndef QUARN_BIDIRECTIONALGRAPHNAMING_HPP
#define QUARN_BIDIRECTIONALGRAPHNAMING_HPP

#include "FlatHashMap.hpp"
#include "Globals.hpp"

#include <functional>
#include <stdexcept>
#include <utility>

namespace quarn {

// A two-way map between vertex ids and vertex names and between hyperedge ids
// and hyperedge names. An id has at most one name and a name at most one id.
// The input hypergraph holds one name per clause, so the four maps keep their
// entries in flat arrays (FlatHashMap) rather than one allocation each.
template <typename VertexNameType, typename EdgeNameType, typename VertexNameHash = std::hash<VertexNameType>,
          typename VertexNameEqual = std::equal_to<VertexNameType>,
          typename EdgeNameHash = std::hash<EdgeNameType>,
          typename EdgeNameEqual = std::equal_to<EdgeNameType>>
class BidirectionalGraphNaming {
public:
    // The vertex of that name, and whether it was created now. A new name is
    // recorded only once createVertex has returned, so a failing creation
    // leaves the naming as it was.
    std::pair<vertex_t, bool> insertVertex(const VertexNameType &name,
                                           const std::function<vertex_t()> &createVertex) {
        if (const vertex_t *known = vertexIds_.find(name)) {
            return {*known, false};
        }
        vertex_t vertex = createVertex();
        vertexIds_.insert(name, vertex);
        try {
            if (VertexNameType *former = vertexNames_.find(vertex)) {
                *former = name;
            } else {
                vertexNames_.insert(vertex, name);
            }
        } catch (...) {
            vertexIds_.erase(name);
            throw;
        }
        return {vertex, true};
    }

    // Gives the edge a name that no edge has yet; a former name of the edge
    // becomes free.
    void setEdgeName(id_t edge, const EdgeNameType &name) {
        if (!edgeIds_.insert(name, edge).second) { // one lookup: this runs once per clause
            throw std::logic_error(
                "void quarn::BidirectionalGraphNaming::setEdgeName(quarn::id_t, const EdgeNameType &)");
        }
        try {
            EdgeNameType *former = edgeNames_.find(edge);
            if (former == nullptr) {
                edgeNames_.insert(edge, name);
                return;
            }
            EdgeNameType old = *former;
            *former = name;
            edgeIds_.erase(old);
        } catch (...) {
            edgeIds_.erase(name);
            throw;
        }
    }

    // Makes room for this many edge names, so that naming that many edges does not grow the
    // maps step by step.
    void reserveEdgeNames(std::size_t count) {
        edgeNames_.reserve(count);
        edgeIds_.reserve(count);
    }

    bool isVertexName(const VertexNameType &name) const { return vertexIds_.contains(name); }
    bool isNamedVertex(vertex_t vertex) const { return vertexNames_.contains(vertex); }
    bool isEdgeName(const EdgeNameType &name) const { return edgeIds_.contains(name); }
    bool isNamedEdge(id_t edge) const { return edgeNames_.contains(edge); }

    // Strict lookups: an unknown key throws std::out_of_range "_Map_base::at",
    // the text of the standard map's failed at(). A name returned by reference
    // stays valid until the naming next changes.
    const VertexNameType &vertexName(vertex_t vertex) const { return at(vertexNames_, vertex); }
    vertex_t vertex(const VertexNameType &name) const { return at(vertexIds_, name); }
    const EdgeNameType &edgeName(id_t edge) const { return at(edgeNames_, edge); }
    id_t edge(const EdgeNameType &name) const { return at(edgeIds_, name); }

    std::size_t vertexNameCount() const { return vertexIds_.size(); }
    std::size_t edgeNameCount() const { return edgeIds_.size(); }

private:
    template <typename Map, typename Key> static const auto &at(const Map &map, const Key &key) {
        const auto *value = map.find(key);
        if (value == nullptr) {
            throw std::out_of_range("_Map_base::at");
        }
        return *value;
    }

    FlatHashMap<vertex_t, VertexNameType> vertexNames_;
    FlatHashMap<quarn::id_t, EdgeNameType> edgeNames_;
    FlatHashMap<VertexNameType, vertex_t, VertexNameHash, VertexNameEqual> vertexIds_;
    FlatHashMap<EdgeNameType, quarn::id_t, EdgeNameHash, EdgeNameEqual> edgeIds_;
};

} // namespace quarn

#endif
