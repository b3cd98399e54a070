#ifndef QUARN_TREEDECOMPOSITION_HPP
#define QUARN_TREEDECOMPOSITION_HPP

#include <string>
#include <vector>

#include "FilteredHyperedgeCollection.hpp"
#include "IMutableTreeDecomposition.hpp"
#include "LabeledTree.hpp"

namespace quarn {

// The vector the union of the children's bags is written into.
using vertex_container = std::vector<vertex_t>;

// A labelled tree whose nodes carry a bag (vertex label "Bag") and induced
// hyperedges (vertex label "Induced Edges"). Nothing is cached: node kinds and
// the forgotten, introduced and remembered vertices are computed from the
// bags whenever they are asked for. They merge bags as ascending sequences
// without repeats, so every writer must store bags in that form; nothing here
// sorts or checks a bag.
class TreeDecomposition : public LabeledTree, public virtual IMutableTreeDecomposition {
public:
    static const std::string BAG_LABEL;           // "Bag"
    static const std::string INDUCED_EDGES_LABEL; // "Induced Edges"

    TreeDecomposition();
    TreeDecomposition(const TreeDecomposition &other);
    explicit TreeDecomposition(const ITree &other);
    explicit TreeDecomposition(const ILabeledTree &other);
    explicit TreeDecomposition(const ITreeDecomposition &other);
    ~TreeDecomposition() override;

    TreeDecomposition &operator=(const TreeDecomposition &other);
    TreeDecomposition &operator=(const ITree &other) override;
    TreeDecomposition &operator=(const ILabeledTree &other) override;
    TreeDecomposition &operator=(const ITreeDecomposition &other) override;
    TreeDecomposition *clone() const override;

    // Node kinds.
    std::size_t joinNodeCount() const override;
    ConstCollection<vertex_t> joinNodes() const override;
    vertex_t joinNodeAtPosition(index_t index) const override;
    bool isJoinNode(vertex_t node) const override;
    std::size_t forgetNodeCount() const override;
    ConstCollection<vertex_t> forgetNodes() const override;
    vertex_t forgetNodeAtPosition(index_t index) const override;
    bool isForgetNode(vertex_t node) const override;
    std::size_t introduceNodeCount() const override;
    ConstCollection<vertex_t> introduceNodes() const override;
    vertex_t introduceNodeAtPosition(index_t index) const override;
    bool isIntroduceNode(vertex_t node) const override;

    // Bags and induced hyperedges.
    std::size_t bagSize(vertex_t node) const override;
    std::vector<vertex_t> bagContentVector(vertex_t node) const override;
    ConstCollection<vertex_t> bagContent(vertex_t node) const override;
    void setBagContent(vertex_t node, const std::vector<vertex_t> &bag) override;
    void setBagContent(vertex_t node, std::vector<vertex_t> &&bag) override;
    void setBagContent(vertex_t node, const ConstCollection<vertex_t> &bag) override;
    void setBagContent(vertex_t node, ConstCollection<vertex_t> &&bag) override;
    FilteredHyperedgeCollection inducedHyperedges(vertex_t node) const override;
    void setInducedHyperedges(vertex_t node, const FilteredHyperedgeCollection &edges) override;
    void setInducedHyperedges(vertex_t node, FilteredHyperedgeCollection &&edges) override;

    // Forgotten: in the children's bags (or the child's), not in the node's.
    std::size_t forgottenVertexCount(vertex_t node) const override;
    std::size_t forgottenVertexCount(vertex_t node, vertex_t child) const override;
    ConstCollection<vertex_t> forgottenVertices(vertex_t node) const override;
    ConstCollection<vertex_t> forgottenVertices(vertex_t node, vertex_t child) const override;
    void copyForgottenVerticesTo(std::vector<vertex_t> &target, vertex_t node) const override;
    void copyForgottenVerticesTo(std::vector<vertex_t> &target, vertex_t node, vertex_t child) const override;
    vertex_t forgottenVertex(vertex_t node, index_t index) const override;
    vertex_t forgottenVertex(vertex_t node, index_t index, vertex_t child) const override;
    bool isForgottenVertex(vertex_t node, vertex_t vertex) const override;
    bool isForgottenVertex(vertex_t node, vertex_t vertex, vertex_t child) const override;

    // Introduced: in the node's bag, not in the children's bags (or the child's).
    std::size_t introducedVertexCount(vertex_t node) const override;
    std::size_t introducedVertexCount(vertex_t node, vertex_t child) const override;
    ConstCollection<vertex_t> introducedVertices(vertex_t node) const override;
    ConstCollection<vertex_t> introducedVertices(vertex_t node, vertex_t child) const override;
    void copyIntroducedVerticesTo(std::vector<vertex_t> &target, vertex_t node) const override;
    void copyIntroducedVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                  vertex_t child) const override;
    vertex_t introducedVertex(vertex_t node, index_t index) const override;
    vertex_t introducedVertex(vertex_t node, index_t index, vertex_t child) const override;
    bool isIntroducedVertex(vertex_t node, vertex_t vertex) const override;
    bool isIntroducedVertex(vertex_t node, vertex_t vertex, vertex_t child) const override;

    // Remembered: in the node's bag and in the children's bags (or the child's).
    std::size_t rememberedVertexCount(vertex_t node) const override;
    std::size_t rememberedVertexCount(vertex_t node, vertex_t child) const override;
    ConstCollection<vertex_t> rememberedVertices(vertex_t node) const override;
    ConstCollection<vertex_t> rememberedVertices(vertex_t node, vertex_t child) const override;
    void copyRememberedVerticesTo(std::vector<vertex_t> &target, vertex_t node) const override;
    void copyRememberedVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                  vertex_t child) const override;
    vertex_t rememberedVertex(vertex_t node, index_t index) const override;
    vertex_t rememberedVertex(vertex_t node, index_t index, vertex_t child) const override;
    bool isRememberedVertex(vertex_t node, vertex_t vertex) const override;
    bool isRememberedVertex(vertex_t node, vertex_t vertex, vertex_t child) const override;

    std::size_t minimumBagSize() const override;
    std::size_t maximumBagSize() const override;

    // Appends the union of the children's bags to target: a single child's
    // bag as stored; for several children the whole of target sorted and
    // without repeats.
    void getChildrenVertexLabelSetUnion(vertex_t node, vertex_container &target) const;

private:
    enum class VertexSet { FORGOTTEN, INTRODUCED, REMEMBERED };

    void appendVertexSet(VertexSet set, vertex_t node, std::vector<vertex_t> &target, const char *text) const;
    void appendVertexSet(VertexSet set, vertex_t node, vertex_t child, std::vector<vertex_t> &target,
                         const char *text) const;
    void storeBag(vertex_t node, std::vector<vertex_t> &&bag);
    const std::vector<vertex_t> *storedBag(vertex_t node) const;
};

} // namespace quarn

#endif
