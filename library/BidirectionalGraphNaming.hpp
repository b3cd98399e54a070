#ifndef QUARN_BIDIRECTIONALGRAPHNAMING_HPP
#define QUARN_BIDIRECTIONALGRAPHNAMING_HPP

#include "Globals.hpp"

#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace quarn {

// A two-way map between vertex ids and vertex names and between hyperedge ids
// and hyperedge names. An id has at most one name and a name at most one id.
template <typename VertexNameType, typename EdgeNameType, typename VertexNameHash = std::hash<VertexNameType>,
          typename VertexNameEqual = std::equal_to<VertexNameType>,
          typename EdgeNameHash = std::hash<EdgeNameType>,
          typename EdgeNameEqual = std::equal_to<EdgeNameType>>
class BidirectionalGraphNaming {
public:
    BidirectionalGraphNaming() : vertexNames_(10), edgeNames_(10), vertexIds_(10), edgeIds_(10) {}

    // The vertex of that name, and whether it was created now. A new name is
    // recorded only once createVertex has returned, so a failing creation
    // leaves the naming as it was.
    std::pair<vertex_t, bool> insertVertex(const VertexNameType &name,
                                           const std::function<vertex_t()> &createVertex) {
        auto known = vertexIds_.find(name);
        if (known != vertexIds_.end()) {
            return {known->second, false};
        }
        vertex_t vertex = createVertex();
        auto entry = vertexIds_.emplace(name, vertex).first;
        try {
            vertexNames_[vertex] = name;
        } catch (...) {
            vertexIds_.erase(entry);
            throw;
        }
        return {vertex, true};
    }

    // Gives the edge a name that no edge has yet; a former name of the edge
    // becomes free.
    void setEdgeName(id_t edge, const EdgeNameType &name) {
        auto entry = edgeIds_.emplace(name, edge); // one lookup: this runs once per clause
        if (!entry.second) {
            throw std::logic_error(
                "void quarn::BidirectionalGraphNaming::setEdgeName(quarn::id_t, const EdgeNameType &)");
        }
        try {
            auto former = edgeNames_.find(edge);
            if (former == edgeNames_.end()) {
                edgeNames_.emplace(edge, name);
                return;
            }
            EdgeNameType old = former->second;
            former->second = name;
            edgeIds_.erase(old);
        } catch (...) {
            edgeIds_.erase(entry.first);
            throw;
        }
    }

    bool isVertexName(const VertexNameType &name) const { return vertexIds_.count(name) != 0; }
    bool isNamedVertex(vertex_t vertex) const { return vertexNames_.count(vertex) != 0; }
    bool isEdgeName(const EdgeNameType &name) const { return edgeIds_.count(name) != 0; }
    bool isNamedEdge(id_t edge) const { return edgeNames_.count(edge) != 0; }

    // Strict lookups: an unknown key throws std::out_of_range "_Map_base::at".
    const VertexNameType &vertexName(vertex_t vertex) const { return at(vertexNames_, vertex); }
    vertex_t vertex(const VertexNameType &name) const { return at(vertexIds_, name); }
    const EdgeNameType &edgeName(id_t edge) const { return at(edgeNames_, edge); }
    id_t edge(const EdgeNameType &name) const { return at(edgeIds_, name); }

    std::size_t vertexNameCount() const { return vertexIds_.size(); }
    std::size_t edgeNameCount() const { return edgeIds_.size(); }

private:
    // The map's at() with the text fixed, whatever the library's version says.
    template <typename Map>
    static const typename Map::mapped_type &at(const Map &map, const typename Map::key_type &key) {
        auto it = map.find(key);
        if (it == map.end()) {
            throw std::out_of_range("_Map_base::at");
        }
        return it->second;
    }

    std::unordered_map<vertex_t, VertexNameType> vertexNames_;
    std::unordered_map<id_t, EdgeNameType> edgeNames_;
    std::unordered_map<VertexNameType, vertex_t, VertexNameHash, VertexNameEqual> vertexIds_;
    std::unordered_map<EdgeNameType, id_t, EdgeNameHash, EdgeNameEqual> edgeIds_;
};

} // namespace quarn

#endif
