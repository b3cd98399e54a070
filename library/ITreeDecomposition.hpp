#ifndef QUARN_ITREE_DECOMPOSITION_HPP
#define QUARN_ITREE_DECOMPOSITION_HPP

#include <cstddef>
#include <vector>

#include "ConstCollection.hpp"
#include "Globals.hpp"
#include "IGraphDecomposition.hpp"
#include "ILabeledTree.hpp"

namespace quarn {

// A tree decomposition with its join, forget and introduce nodes.
class ITreeDecomposition : public virtual ILabeledTree, public virtual IGraphDecomposition {
public:
    // Nodes with more than one child.
    virtual std::size_t joinNodeCount() const = 0;
    virtual ConstCollection<vertex_t> joinNodes() const = 0;
    virtual vertex_t joinNodeAtPosition(index_t position) const = 0;
    virtual bool isJoinNode(vertex_t node) const = 0;

    // Nodes with a child whose bag holds a vertex that the node's bag lacks.
    virtual std::size_t forgetNodeCount() const = 0;
    virtual ConstCollection<vertex_t> forgetNodes() const = 0;
    virtual vertex_t forgetNodeAtPosition(index_t position) const = 0;
    virtual bool isForgetNode(vertex_t node) const = 0;

    // Nodes whose bag holds a vertex that no child's bag holds.
    virtual std::size_t introduceNodeCount() const = 0;
    virtual ConstCollection<vertex_t> introduceNodes() const = 0;
    virtual vertex_t introduceNodeAtPosition(index_t position) const = 0;
    virtual bool isIntroduceNode(vertex_t node) const = 0;

    // In the children's bags (or the given child's), not in the node's; appends to
    // the target; the collections are ascending.
    virtual std::size_t forgottenVertexCount(vertex_t node) const = 0;
    virtual std::size_t forgottenVertexCount(vertex_t node, vertex_t child) const = 0;
    virtual ConstCollection<vertex_t> forgottenVertices(vertex_t node) const = 0;
    virtual ConstCollection<vertex_t> forgottenVertices(vertex_t node, vertex_t child) const = 0;
    virtual void copyForgottenVerticesTo(std::vector<vertex_t> &target, vertex_t node) const = 0;
    virtual void copyForgottenVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                         vertex_t child) const = 0;
    virtual vertex_t forgottenVertex(vertex_t node, index_t position) const = 0;
    virtual vertex_t forgottenVertex(vertex_t node, index_t position, vertex_t child) const = 0;
    virtual bool isForgottenVertex(vertex_t node, vertex_t vertex) const = 0;
    virtual bool isForgottenVertex(vertex_t node, vertex_t vertex, vertex_t child) const = 0;

    // In the node's bag, not in the children's bags (or the given child's).
    virtual std::size_t introducedVertexCount(vertex_t node) const = 0;
    virtual std::size_t introducedVertexCount(vertex_t node, vertex_t child) const = 0;
    virtual ConstCollection<vertex_t> introducedVertices(vertex_t node) const = 0;
    virtual ConstCollection<vertex_t> introducedVertices(vertex_t node, vertex_t child) const = 0;
    virtual void copyIntroducedVerticesTo(std::vector<vertex_t> &target, vertex_t node) const = 0;
    virtual void copyIntroducedVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                          vertex_t child) const = 0;
    virtual vertex_t introducedVertex(vertex_t node, index_t position) const = 0;
    virtual vertex_t introducedVertex(vertex_t node, index_t position, vertex_t child) const = 0;
    virtual bool isIntroducedVertex(vertex_t node, vertex_t vertex) const = 0;
    virtual bool isIntroducedVertex(vertex_t node, vertex_t vertex, vertex_t child) const = 0;

    // In the node's bag and in the children's bags (or the given child's).
    virtual std::size_t rememberedVertexCount(vertex_t node) const = 0;
    virtual std::size_t rememberedVertexCount(vertex_t node, vertex_t child) const = 0;
    virtual ConstCollection<vertex_t> rememberedVertices(vertex_t node) const = 0;
    virtual ConstCollection<vertex_t> rememberedVertices(vertex_t node, vertex_t child) const = 0;
    virtual void copyRememberedVerticesTo(std::vector<vertex_t> &target, vertex_t node) const = 0;
    virtual void copyRememberedVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                          vertex_t child) const = 0;
    virtual vertex_t rememberedVertex(vertex_t node, index_t position) const = 0;
    virtual vertex_t rememberedVertex(vertex_t node, index_t position, vertex_t child) const = 0;
    virtual bool isRememberedVertex(vertex_t node, vertex_t vertex) const = 0;
    virtual bool isRememberedVertex(vertex_t node, vertex_t vertex, vertex_t child) const = 0;

    ITreeDecomposition *clone() const override = 0;
};

} // namespace quarn

#endif
