#ifndef QUARN_LABELINGCOLLECTION_HPP
#define QUARN_LABELINGCOLLECTION_HPP

#include "ConstCollection.hpp"
#include "ConstIterator.hpp"
#include "Globals.hpp"
#include "IGraphLabeling.hpp"
#include "ILabelCollection.hpp"
#include "ILabelingCollection.hpp"
#include "Iterator.hpp"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarn {

// The named labelings of one graph. Owns every labeling. Operations that
// visit several labelings visit them in name order (sorted byte-wise), so
// their effects and failures do not depend on the hash map's order.
class LabelingCollection : public virtual ILabelingCollection {
public:
    using Entry = std::pair<const std::string, IGraphLabeling *>;

    LabelingCollection();
    LabelingCollection(const LabelingCollection &other);
    explicit LabelingCollection(const ILabelingCollection &other);
    LabelingCollection &operator=(const LabelingCollection &) = delete;
    ~LabelingCollection() override;

    std::size_t labelCount() const override;
    ConstCollection<std::string> labelNames() const override;
    const std::string &labelNameAtPosition(index_t position) const override;
    bool isLabelingName(const std::string &name) const override;
    IGraphLabeling &labeling(const std::string &name) override;
    const IGraphLabeling &labeling(const std::string &name) const override;

    // Takes ownership of the labeling (also when it throws) and destroys the
    // one it replaces, unless that is the same object.
    void setLabeling(const std::string &name, IGraphLabeling *labeling) override;
    void removeLabeling(const std::string &name) override;

    void removeVertexLabels(vertex_t vertex) override;
    void removeEdgeLabels(id_t edge) override;

    // Every labeling must label both ids; this is checked in all of them
    // before any label moves, so a failure leaves everything in place.
    void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabels(id_t edge1, id_t edge2) override;

    ILabelCollection *exportVertexLabelCollection(vertex_t vertex) const override;
    ILabelCollection *exportEdgeLabelCollection(id_t edge) const override;

    LabelingCollection *clone() const override;

    IGraphLabeling &operator[](const std::string &name) override;
    const IGraphLabeling &operator[](const std::string &name) const override;

    // Map order, not name order.
    Iterator<Entry> begin() override;
    ConstIterator<Entry> begin() const override;
    Iterator<Entry> end() override;
    ConstIterator<Entry> end() const override;

private:
    using Map = std::unordered_map<std::string, IGraphLabeling *>;

    void copyFrom(const ILabelingCollection &other);
    void destroyAll();

    std::vector<std::string> names_; // sorted ascending, exactly the keys of labelings_
    Map labelings_;                  // owned
};

// Store the label under name in labelings, adding an empty labeling of that
// name first if there is none. The label is owned from the call on, so it is
// not lost if adding the labeling fails.
void setVertexLabelIn(ILabelingCollection &labelings, const std::string &name, vertex_t vertex,
                      ILabel *label);
void setEdgeLabelIn(ILabelingCollection &labelings, const std::string &name, id_t edge, ILabel *label);

} // namespace quarn

#endif
