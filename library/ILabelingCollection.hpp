/*
 * Keeps labelings under names and works in two directions: a caller picks one labeling by name to
 * work on it alone, or removes, swaps or exports the labels of one vertex or edge across the
 * labelings. A labeling goes in by pointer and is then reached by reference, so ownership stays
 * with the collection.
 */
#ifndef QUARN_ILABELING_COLLECTION_HPP
#define QUARN_ILABELING_COLLECTION_HPP

#include <cstddef>
#include <string>
#include <utility>

#include "ConstCollection.hpp"
#include "ConstIterator.hpp"
#include "Globals.hpp"
#include "IGraphLabeling.hpp"
#include "ILabelCollection.hpp"
#include "Iterator.hpp"

namespace quarn {

// The labelings of a graph, by name.
class ILabelingCollection {
public:
    virtual ~ILabelingCollection() = default;

    virtual std::size_t labelCount() const = 0;
    virtual ConstCollection<std::string> labelNames() const = 0;
    virtual const std::string &labelNameAtPosition(index_t position) const = 0;
    virtual bool isLabelingName(const std::string &name) const = 0;
    // The result cannot be null, so isLabelingName is the way to ask first whether the name is
    // present.
    virtual IGraphLabeling &labeling(const std::string &name) = 0;
    virtual const IGraphLabeling &labeling(const std::string &name) const = 0;
    // The collection takes ownership of the labeling.
    virtual void setLabeling(const std::string &name, IGraphLabeling *labeling) = 0;
    virtual void removeLabeling(const std::string &name) = 0;
    // Act on every labeling.
    virtual void removeVertexLabels(vertex_t vertex) = 0;
    virtual void removeEdgeLabels(id_t edgeId) = 0;
    virtual void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) = 0;
    virtual void swapEdgeLabels(id_t edgeId1, id_t edgeId2) = 0;
    // New collections of copies of the element's labels; the caller owns them.
    virtual ILabelCollection *exportVertexLabelCollection(vertex_t vertex) const = 0;
    virtual ILabelCollection *exportEdgeLabelCollection(id_t edgeId) const = 0;
    virtual ILabelingCollection *clone() const = 0;
    virtual IGraphLabeling &operator[](const std::string &name) = 0;
    virtual const IGraphLabeling &operator[](const std::string &name) const = 0;

    // Entries of the name-to-labeling map.
    virtual Iterator<std::pair<const std::string, IGraphLabeling *>> begin() = 0;
    // Const covers the map entry, not the labeling behind it: the mapped pointer leads to a
    // non-const IGraphLabeling, so labels can still be changed through it.
    virtual ConstIterator<std::pair<const std::string, IGraphLabeling *>> begin() const = 0;
    virtual Iterator<std::pair<const std::string, IGraphLabeling *>> end() = 0;
    virtual ConstIterator<std::pair<const std::string, IGraphLabeling *>> end() const = 0;
};

} // namespace quarn

#endif
