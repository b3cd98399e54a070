#ifndef QUARN_LABELEDTREE_HPP
#define QUARN_LABELEDTREE_HPP

#include <string>

#include "ILabel.hpp"
#include "ILabelingCollection.hpp"
#include "IMutableLabeledTree.hpp"
#include "Tree.hpp"

namespace quarn {

// A tree whose nodes and edges carry named labels, kept in one labeling
// collection keyed by id. The collection knows nothing of the tree: a label
// may be stored for an id that is no node yet. Removing nodes drops their
// vertex labels (also when the tree is emptied, so that the restarted
// numbering does not hand old labels to new nodes). Edge ids are renumbered by
// every change of the tree while edge labels stay under their old ids.
class LabeledTree : public Tree, public virtual IMutableLabeledTree {
public:
    LabeledTree();
    LabeledTree(const LabeledTree &other);
    explicit LabeledTree(const ITree &other);
    explicit LabeledTree(const ILabeledTree &other);
    ~LabeledTree() override;

    LabeledTree &operator=(const LabeledTree &other);
    LabeledTree &operator=(const ITree &other) override;
    LabeledTree &operator=(const ILabeledTree &other) override;
    LabeledTree *clone() const override;

    void removeVertex(vertex_t vertex) override;
    void removeRoot() override;

    const ILabelingCollection &labelings() const override;
    std::size_t labelCount() const override;
    ConstCollection<std::string> labelNames() const override;
    const std::string &labelNameAtPosition(index_t index) const override;
    bool isLabeledVertex(const std::string &name, vertex_t vertex) const override;
    bool isLabeledEdge(const std::string &name, id_t edge) const override;
    const ILabel &vertexLabel(const std::string &name, vertex_t vertex) const override;
    const ILabel &edgeLabel(const std::string &name, id_t edge) const override;

    void setVertexLabel(const std::string &name, vertex_t vertex, ILabel *label) override;
    void setEdgeLabel(const std::string &name, id_t edge, ILabel *label) override;
    void removeVertexLabel(const std::string &name, vertex_t vertex) override;
    void removeEdgeLabel(const std::string &name, id_t edge) override;
    void swapVertexLabels(vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabels(id_t edge1, id_t edge2) override;
    void swapVertexLabel(const std::string &name, vertex_t vertex1, vertex_t vertex2) override;
    void swapEdgeLabel(const std::string &name, id_t edge1, id_t edge2) override;
    ILabel *transferVertexLabel(const std::string &name, vertex_t vertex) override;
    ILabel *transferEdgeLabel(const std::string &name, id_t edge) override;

private:
    ILabelingCollection *labelings_; // owned, never null
};

} // namespace quarn

#endif
