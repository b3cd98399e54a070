#ifndef QUARN_TREE_HPP
#define QUARN_TREE_HPP

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ConstCollection.hpp"
#include "FilteredHyperedgeCollection.hpp"
#include "Globals.hpp"
#include "Hyperedge.hpp"
#include "IMutableTree.hpp"

namespace quarn {

// A rooted tree whose nodes are numbered by the tree itself, from 1.
//
// Each node record keeps its parent and its children in ascending id order;
// the ids of all nodes sit in an ascending vertex list beside a hash map from
// id to record. Walks over all nodes (leaves, edges) follow the map's own
// iteration order and sort nothing, so they show the map's layout.
//
// The tree stores no edges: an edge is a (parent, child) pair, and the edge
// list and its numbering 1..edgeCount() are rebuilt from the map on demand.
// Queries that hand out an edge or hyperedge by reference read it from a list
// kept until the tree next changes. Nothing here recurses along the height
// of the tree.
class Tree : public virtual IMutableTree {
public:
    Tree();
    Tree(const Tree &other);
    explicit Tree(const ITree &other);
    ~Tree() override;

    Tree &operator=(const Tree &other);
    Tree &operator=(const ITree &other) override;
    Tree *clone() const override;

    // Vertices.
    std::size_t vertexCount() const override;
    ConstCollection<vertex_t> vertices() const override;
    vertex_t vertexAtPosition(index_t index) const override;
    bool isVertex(vertex_t vertex) const override;

    // Edges, hyperedges and neighbours.
    bool isEdge(id_t edge) const override;
    bool isEdge(vertex_t vertex1, vertex_t vertex2) const override;
    bool isEdge(const std::vector<vertex_t> &vertices) const override;
    bool isEdge(const ConstCollection<vertex_t> &vertices) const override;
    ConstCollection<id_t> associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const override;
    ConstCollection<id_t> associatedEdgeIds(const std::vector<vertex_t> &vertices) const override;
    ConstCollection<id_t> associatedEdgeIds(const Collection<vertex_t> &vertices) const override;
    ConstCollection<id_t> associatedEdgeIds(const ConstCollection<vertex_t> &vertices) const override;
    std::size_t isolatedVertexCount() const override;
    ConstCollection<vertex_t> isolatedVertices() const override;
    vertex_t isolatedVertexAtPosition(index_t index) const override;
    bool isIsolatedVertex(vertex_t vertex) const override;
    std::size_t neighborCount(vertex_t vertex) const override;
    ConstCollection<vertex_t> neighbors(vertex_t vertex) const override;
    void copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const override;
    vertex_t neighborAtPosition(vertex_t vertex, index_t index) const override;
    std::size_t edgeCount() const override;
    ConstCollection<Hyperedge> hyperedges() const override;
    void copyHyperedgesTo(std::vector<Hyperedge> &target) const override;
    const Hyperedge &hyperedge(id_t edge) const override;
    const Hyperedge &hyperedgeAtPosition(index_t index) const override;
    FilteredHyperedgeCollection hyperedgesAtPositions(const std::vector<index_t> &positions) const override;
    std::size_t edgeCount(vertex_t vertex) const override;
    ConstCollection<Hyperedge> hyperedges(vertex_t vertex) const override;
    void copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const override;
    const Hyperedge &hyperedgeAtPosition(index_t index, vertex_t vertex) const override;
    bool isConnected() const override;
    bool isConnected(vertex_t vertex1, vertex_t vertex2) const override;
    bool isNeighbor(vertex_t vertex1, vertex_t vertex2) const override;

    ConstCollection<edge_t> edges() const override;
    const edge_t &edgeAtPosition(index_t index) const override;
    ConstCollection<edge_t> edges(vertex_t vertex) const override;
    const edge_t &edgeAtPosition(index_t index, vertex_t vertex) const override;

    // Tree structure.
    std::size_t vertexCount(vertex_t vertex) const override;
    vertex_t root() const override;
    bool isRoot(vertex_t vertex) const override;
    std::size_t leafNodeCount() const override;
    ConstCollection<vertex_t> leafNodes() const override;
    vertex_t leafNodeAtPosition(index_t index) const override;
    bool isLeafNode(vertex_t vertex) const override;
    vertex_t parent(vertex_t vertex) const override;
    bool isParent(vertex_t vertex, vertex_t parent) const override;
    std::size_t childCount(vertex_t vertex) const override;
    ConstCollection<vertex_t> children(vertex_t vertex) const override;
    vertex_t child(vertex_t vertex, index_t index) const override;
    bool isChild(vertex_t vertex, vertex_t child) const override;

    // Changes.
    void removeVertex(vertex_t vertex) override;
    void removeSubtree(vertex_t vertex) override;
    vertex_t insertRoot() override;
    void removeRoot() override;
    vertex_t addChild(vertex_t vertex) override;
    void removeChild(vertex_t vertex, vertex_t child) override;
    vertex_t addParent(vertex_t vertex) override;
    void setParent(vertex_t vertex, vertex_t parent) override;

    // Full consistency check of map, vertex list, count, root and the
    // parent/child links (every node reachable from the root). For tests and
    // debug builds; linear in the size of the tree.
    bool checkInvariants() const;

private:
    // An ascending vector whose erasures and insertions shift the shorter
    // side: the live entries start at head_. Moving the children of a node with
    // very many of them away in ascending order, or adding ones at the back,
    // thus costs O(1) each instead of a shift of the whole list.
    class ChildList {
    public:
        using iterator = std::vector<vertex_t>::iterator;
        using const_iterator = std::vector<vertex_t>::const_iterator;

        ChildList() = default;
        ChildList(std::initializer_list<vertex_t> values) : items_(values) {}
        explicit ChildList(std::vector<vertex_t> &&values) : items_(std::move(values)) {}

        const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
        const_iterator end() const { return items_.end(); }
        iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
        iterator end() { return items_.end(); }
        std::size_t size() const { return items_.size() - head_; }
        bool empty() const { return items_.size() == head_; }
        vertex_t front() const { return items_[head_]; }
        vertex_t operator[](std::size_t index) const { return items_[head_ + index]; }
        const std::vector<vertex_t> &storage() const { return items_; }
        std::size_t head() const { return head_; }

        void push_back(vertex_t value) { items_.push_back(value); }
        void erase(const_iterator position);
        void insert(const_iterator position, vertex_t value);

    private:
        std::vector<vertex_t> items_; // entries before head_ are dead
        std::size_t head_ = 0;
    };

    struct Node {
        vertex_t id;
        vertex_t parent;    // 0 for the root
        ChildList children; // ascending
    };

    struct IdentityHash {
        std::size_t operator()(vertex_t vertex) const noexcept { return vertex; }
    };

    using NodeMap = std::unordered_map<vertex_t, Node *, IdentityHash>;

    Node *findNode(vertex_t vertex) const;
    bool liesBelow(const Node *candidate, const Node *ancestor) const; // ancestor itself included
    void deleteNode(Node *node);
    void deleteAllNodes();
    void eraseFromVertexList(vertex_t vertex);
    void compactVertexList();
    void buildEdgeLists() const;
    void changed();

    std::size_t vertexCount_;
    vertex_t root_;
    vertex_t nextVertex_;
    std::vector<vertex_t> vertices_; // ascending
    NodeMap nodes_;
    bool deferVertexListErase_ = false; // set while removeSubtree runs: ids stay listed until it ends

    // Edge lists handed out by reference; dropped on every change.
    mutable std::unique_ptr<std::vector<Hyperedge>> hyperedgeCache_;
    mutable std::unique_ptr<std::vector<edge_t>> edgeCache_;
};

} // namespace quarn

#endif
