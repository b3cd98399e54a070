/*
 * Stores a rooted tree as heap-allocated node records, found by id through nodes_, and answers
 * tree and graph queries from them. A record holds its parent's id and its list of children, so a
 * change has to update both ends of a link; vertices_ repeats the ids in order and vertexCount_
 * their number. Ids start at 1, and 0 stands for no node. Edges are not stored with the nodes:
 * they are derived by walking the records, numbered in the order met, and cached. Code that alters
 * the structure must therefore call changed(), which drops the cached lists.
 */
#include "Tree.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "ConstIteratorWrapper.hpp"
#include "PostOrderTreeTraversal.hpp"
#include "PreOrderTreeTraversal.hpp"

namespace quarn {

namespace {

// Starting bucket count for an empty tree; the copy constructor sizes its map from the source's
// vertex count instead.
constexpr std::size_t NODE_MAP_BUCKETS = 10;

// Inserts the value at its sorted position unless that position holds it.
template <typename List> void insertSorted(List &list, vertex_t value) {
    // The binary search needs an ascending list. With 3, 5, 8 in it, inserting 5 changes nothing,
    // while 6 goes in front of the 8.
    auto it = std::lower_bound(list.begin(), list.end(), value);
    if (it == list.end() || *it != value)
        list.insert(it, value);
}

// Child lists are ascending: a binary search keeps moving children off a node
// with many of them cheap when they leave from the back.
template <typename List> void eraseFirst(List &list, vertex_t value) {
    auto it = std::lower_bound(list.begin(), list.end(), value);
    if (it != list.end() && *it == value)
        list.erase(it);
}

// Wraps a list built on the spot; the vector is moved into the adapter rather than copied.
template <typename T> ConstCollection<T> collectionOf(std::vector<T> &&values) {
    VectorAdapter<T> adapter;
    adapter.values() = std::move(values);
    return ConstCollection<T>::getInstance(adapter);
}

} // namespace

// Closes the gap from the nearer end. In the front half the entries before the erased one move one
// slot right and head_ skips the freed slot; otherwise the vector shifts its tail left. Erasing
// index 1 of 6 entries moves a single entry, as 1 < 3. The position must refer to an entry, not to
// the end.
void Tree::ChildList::erase(const_iterator position) {
    std::size_t index = static_cast<std::size_t>(position - begin());
    if (index < size() / 2) {
        iterator first = begin();
        std::move_backward(first, first + static_cast<std::ptrdiff_t>(index),
                           first + static_cast<std::ptrdiff_t>(index) + 1);
        ++head_;
        // Give the dead prefix back once it outweighs the live entries.
        if (head_ > 16 && head_ > size()) {
            // Erasing 40 entries one by one from the front, with head_ at 0 to begin with, gets
            // here at the 21st, when head_ is 21 and 19 entries are left.
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
    } else {
        items_.erase(position);
    }
}

// Reuses the free slot before the first entry if there is one and the position lies in the front
// half. For 4, 6, 8, 10 with head_ at 1, inserting 5 at index 1 moves the 4 one slot left and
// writes the 5 behind it.
void Tree::ChildList::insert(const_iterator position, vertex_t value) {
    // Taken before head_ changes, because begin() moves along with it.
    std::size_t index = static_cast<std::size_t>(position - begin());
    if (head_ > 0 && index < size() / 2) {
        --head_;
        iterator first = begin();
        std::move(first + 1, first + 1 + static_cast<std::ptrdiff_t>(index), first);
        *(first + static_cast<std::ptrdiff_t>(index)) = value;
    } else {
        items_.insert(position, value);
    }
}

Tree::Tree() : vertexCount_(0), root_(0), nextVertex_(1), nodes_(NODE_MAP_BUCKETS) {
    nodes_.max_load_factor(1);
}

// Copies each record into a new allocation, so the two trees share no nodes; the edge caches are
// not copied. A source nextVertex_ of 0 becomes 1, which keeps 0 from being handed out as an id.
Tree::Tree(const Tree &other)
    : vertexCount_(other.vertexCount_), root_(other.root_),
      nextVertex_(other.nextVertex_ == 0 ? 1 : other.nextVertex_), vertices_(other.vertices_),
      nodes_(other.vertexCount_) {
    nodes_.max_load_factor(1);
    for (const auto &entry : other.nodes_)
        nodes_.emplace(entry.first, new Node(*entry.second));
}

// The delegated constructor gives operator= a valid empty tree to fill. As it has completed by
// then, the destructor also runs if the assignment throws, and frees the records made so far.
Tree::Tree(const ITree &other) : Tree() { operator=(other); }

Tree::~Tree() { deleteAllNodes(); }

Tree &Tree::operator=(const Tree &other) {
    // Without this test a self-assignment would delete the records before copying them.
    if (&other == this)
        return *this;
    if (root_ != 0)
        removeRoot();
    deleteAllNodes();
    for (const auto &entry : other.nodes_)
        nodes_.emplace(entry.first, new Node(*entry.second));
    root_ = other.root_;
    vertexCount_ = other.vertexCount_;
    vertices_ = other.vertices_;
    nextVertex_ = other.nextVertex_ == 0 ? 1 : other.nextVertex_;
    changed();
    return *this;
}

Tree &Tree::operator=(const ITree &other) {
    if (&other == static_cast<const ITree *>(this))
        return *this;
    if (root_ != 0)
        removeRoot();
    changed();
    const IMultiHypergraph &source = other;
    vertexCount_ = source.vertexCount();
    // An empty source needs nothing more: this tree is already empty here, and insertRoot sets
    // nextVertex_ afresh.
    if (vertexCount_ == 0)
        return *this;
    root_ = other.root();
    vertex_t largest = root_;
    ConstCollection<vertex_t> ids = source.vertices();
    vertices_.assign(ids.begin(), ids.end());
    for (vertex_t id : vertices_) {
        ConstCollection<vertex_t> children = other.children(id);
        // The root's parent is stored as 0 without asking the source for it.
        Node *node = new Node{id, other.isRoot(id) ? 0 : other.parent(id),
                              ChildList(std::vector<vertex_t>(children.begin(), children.end()))};
        nodes_.emplace(id, node);
        largest = std::max(largest, id);
    }
    // Ids are taken over as they are and may have gaps, so the next one follows the largest, not
    // the count: ids 1, 4 and 9 give 10.
    nextVertex_ = largest + 1;
    return *this;
}

Tree *Tree::clone() const { return new Tree(*this); }

// --- Vertices ---------------------------------------------------------------

std::size_t Tree::vertexCount() const { return vertexCount_; }

ConstCollection<vertex_t> Tree::vertices() const { return ConstCollection<vertex_t>::getInstance(vertices_); }

vertex_t Tree::vertexAtPosition(index_t index) const {
    if (index >= vertexCount_)
        throw std::out_of_range("quarn::vertex_t quarn::Tree::vertexAtPosition(quarn::index_t) const");
    return vertices_[index];
}

// The range test settles 0 and ids not yet handed out without a lookup. The id of a removed node
// can pass it and is then settled by the map.
bool Tree::isVertex(vertex_t vertex) const {
    return vertex != 0 && vertex < nextVertex_ && nodes_.find(vertex) != nodes_.end();
}

// Returns null for an unknown id. The map holds pointers, so a record keeps its address while
// other nodes are added, and callers may hold on to it until that node is deleted.
Tree::Node *Tree::findNode(vertex_t vertex) const {
    if (vertex == 0 || vertex >= nextVertex_)
        return nullptr;
    auto it = nodes_.find(vertex);
    return it == nodes_.end() ? nullptr : it->second;
}

// --- Edges, hyperedges and neighbours ---------------------------------------

bool Tree::isEdge(id_t edge) const { return edge >= 1 && edge <= edgeCount(); }

bool Tree::isEdge(vertex_t vertex1, vertex_t vertex2) const { return isNeighbor(vertex1, vertex2); }

bool Tree::isEdge(const std::vector<vertex_t> &vertices) const {
    return isEdge(ConstCollection<vertex_t>::getInstance(vertices));
}

// Order does not matter here, unlike in associatedEdgeIds: 2, 5 and 5, 2 both name the edge
// between 2 and 5.
bool Tree::isEdge(const ConstCollection<vertex_t> &vertices) const {
    if (vertices.size() != 2)
        return false;
    auto it = vertices.begin();
    vertex_t first = *it;
    ++it;
    vertex_t second = *it;
    if (first == second)
        return false;
    return isNeighbor(first, second);
}

ConstCollection<id_t> Tree::associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const {
    std::vector<id_t> ids;
    // Edges are written smaller id first, so only vertex1 < vertex2 matches.
    if (vertex1 < vertex2) {
        // Counts edges in the same walk as copyHyperedgesTo and buildEdgeLists, which is what
        // makes the ids agree. A new order in one of these loops has to be made in all of them.
        id_t id = 1;
        for (const auto &entry : nodes_) {
            for (vertex_t c : entry.second->children) {
                if (std::min(entry.first, c) == vertex1 && std::max(entry.first, c) == vertex2)
                    ids.push_back(id);
                ++id;
            }
        }
    }
    return collectionOf(std::move(ids));
}

ConstCollection<id_t> Tree::associatedEdgeIds(const std::vector<vertex_t> &vertices) const {
    return associatedEdgeIds(ConstCollection<vertex_t>::getInstance(vertices));
}

// Stops reading at the third value, which is enough to know that the collection names no edge.
// Fewer than two values give an empty result as well.
ConstCollection<id_t> Tree::associatedEdgeIds(const Collection<vertex_t> &vertices) const {
    std::vector<vertex_t> values;
    auto end = vertices.end();
    for (auto it = vertices.begin(); it != end; ++it) {
        values.push_back(*it);
        if (values.size() > 2)
            break;
    }
    if (values.size() != 2)
        return collectionOf(std::vector<id_t>());
    return associatedEdgeIds(values[0], values[1]);
}

ConstCollection<id_t> Tree::associatedEdgeIds(const ConstCollection<vertex_t> &vertices) const {
    if (vertices.size() != 2)
        return collectionOf(std::vector<id_t>());
    auto it = vertices.begin();
    vertex_t first = *it;
    ++it;
    return associatedEdgeIds(first, *it);
}

// No node counts as isolated, not even a root without children, so this group gives fixed answers:
// zero, an empty list, a throw and false.
std::size_t Tree::isolatedVertexCount() const { return 0; }

ConstCollection<vertex_t> Tree::isolatedVertices() const { return collectionOf(std::vector<vertex_t>()); }

vertex_t Tree::isolatedVertexAtPosition(index_t) const {
    throw std::out_of_range(
        "quarn::vertex_t quarn::Tree::isolatedVertexAtPosition(quarn::index_t index) const");
}

bool Tree::isIsolatedVertex(vertex_t) const { return false; }

// Gives 0 for an unknown id, where neighbors throws.
std::size_t Tree::neighborCount(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        return 0;
    return node->children.size() + (node->parent != 0 ? 1 : 0);
}

ConstCollection<vertex_t> Tree::neighbors(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::logic_error(
            "quarn::ConstCollection<quarn::vertex_t> quarn::Tree::neighbors(quarn::vertex_t) const");
    std::vector<vertex_t> result;
    result.reserve(node->children.size() + 1);
    if (node->parent != 0)
        result.push_back(node->parent);
    result.insert(result.end(), node->children.begin(), node->children.end());
    // The parent is put in first but may have a larger id than the children, for example after
    // addParent, so the list has to be sorted.
    std::sort(result.begin(), result.end());
    return collectionOf(std::move(result));
}

void Tree::copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::logic_error(
            "void quarn::Tree::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const");
    std::size_t start = target.size();
    if (node->parent != 0)
        target.push_back(node->parent);
    target.insert(target.end(), node->children.begin(), node->children.end());
    // Only the appended part is sorted; what the caller already had in target keeps its place.
    std::sort(target.begin() + start, target.end());
}

vertex_t Tree::neighborAtPosition(vertex_t vertex, index_t index) const {
    static const char *const TEXT =
        "quarn::vertex_t quarn::Tree::neighborAtPosition(quarn::vertex_t, quarn::index_t) const";
    if (!isVertex(vertex))
        throw std::logic_error(TEXT);
    ConstCollection<vertex_t> all = neighbors(vertex);
    if (index >= all.size())
        throw std::out_of_range(TEXT);
    auto it = all.begin();
    for (index_t i = 0; i < index; ++i)
        ++it;
    return *it;
}

// Each node except the root has one edge to its parent. The test keeps 0 - 1 from wrapping round
// in the unsigned count.
std::size_t Tree::edgeCount() const { return vertexCount_ == 0 ? 0 : vertexCount_ - 1; }

ConstCollection<Hyperedge> Tree::hyperedges() const {
    std::vector<Hyperedge> list;
    copyHyperedgesTo(list);
    return collectionOf(std::move(list));
}

void Tree::copyHyperedgesTo(std::vector<Hyperedge> &target) const {
    id_t id = 1;
    for (const auto &entry : nodes_) {
        for (vertex_t c : entry.second->children) {
            target.emplace_back(id, std::min(entry.first, c), std::max(entry.first, c));
            ++id;
        }
    }
}

// Fills both lists in one walk, so index i in either belongs to the edge with id i + 1. Testing
// hyperedgeCache_ alone is enough because the two are set and dropped together. They are installed
// only when complete, so an exception on the way leaves no half-filled list behind.
void Tree::buildEdgeLists() const {
    if (hyperedgeCache_)
        return;
    auto hyperedges = std::make_unique<std::vector<Hyperedge>>();
    auto edges = std::make_unique<std::vector<edge_t>>();
    hyperedges->reserve(edgeCount());
    edges->reserve(edgeCount());
    id_t id = 1;
    for (const auto &entry : nodes_) {
        for (vertex_t c : entry.second->children) {
            vertex_t low = std::min(entry.first, c);
            vertex_t high = std::max(entry.first, c);
            hyperedges->emplace_back(id, low, high);
            edges->emplace_back(low, high);
            ++id;
        }
    }
    hyperedgeCache_ = std::move(hyperedges);
    edgeCache_ = std::move(edges);
}

// Ids start at 1 but list positions at 0, hence the edge - 1. The reference points into the cache
// and must not be used after the next change to the tree.
const Hyperedge &Tree::hyperedge(id_t edge) const {
    buildEdgeLists();
    if (edge == 0 || edge > hyperedgeCache_->size())
        throw std::logic_error("const quarn::Hyperedge & quarn::Tree::hyperedge(quarn::id_t) const");
    return (*hyperedgeCache_)[edge - 1];
}

const Hyperedge &Tree::hyperedgeAtPosition(index_t index) const {
    buildEdgeLists();
    if (index >= hyperedgeCache_->size())
        throw std::out_of_range(
            "const quarn::Hyperedge & quarn::Tree::hyperedgeAtPosition(quarn::index_t) const");
    return (*hyperedgeCache_)[index];
}

FilteredHyperedgeCollection Tree::hyperedgesAtPositions(const std::vector<index_t> &positions) const {
    // The collection gets a list made for it, not the cache, so a later changed() does not pull
    // the edges away from under it.
    auto list = std::make_shared<std::vector<Hyperedge>>();
    copyHyperedgesTo(*list);
    return FilteredHyperedgeCollection(list, positions);
}

std::size_t Tree::edgeCount(vertex_t vertex) const {
    // Checked here because neighborCount would answer 0 for an unknown id.
    if (!isVertex(vertex))
        throw std::out_of_range("std::size_t quarn::Tree::edgeCount(quarn::vertex_t) const");
    return neighborCount(vertex);
}

ConstCollection<Hyperedge> Tree::hyperedges(vertex_t vertex) const {
    if (!isVertex(vertex))
        throw std::logic_error(
            "quarn::ConstCollection<quarn::Hyperedge> quarn::Tree::hyperedges(quarn::vertex_t) const");
    std::vector<Hyperedge> list;
    copyHyperedgesTo(list, vertex);
    return collectionOf(std::move(list));
}

// Filters the complete edge list, so the cost grows with the whole tree and not with the number of
// neighbours. The edges keep the ids they have in that list.
void Tree::copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const {
    if (!isVertex(vertex))
        throw std::logic_error(
            "void quarn::Tree::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const");
    ConstCollection<Hyperedge> all = hyperedges();
    auto end = all.end();
    for (auto it = all.begin(); it != end; ++it)
        if (it->containsVertex(vertex))
            target.push_back(*it);
}

const Hyperedge &Tree::hyperedgeAtPosition(index_t index, vertex_t vertex) const {
    if (!isVertex(vertex))
        throw std::logic_error(
            "quarn::ConstCollection<quarn::Hyperedge> quarn::Tree::hyperedges(quarn::vertex_t) const");
    buildEdgeLists();
    // Counts matches in id order, which is also the order of hyperedges(vertex).
    index_t seen = 0;
    for (const Hyperedge &edge : *hyperedgeCache_) {
        if (!edge.containsVertex(vertex))
            continue;
        if (seen == index)
            return edge;
        ++seen;
    }
    throw std::out_of_range(
        "const quarn::Hyperedge & quarn::Tree::hyperedgeAtPosition(quarn::index_t, quarn::vertex_t) const");
}

bool Tree::isConnected() const {
    // Every node lies below the root; a single node is connected too.
    return vertexCount_ != 0;
}

// Any two nodes are joined by way of the root, so it is enough that both exist. A node counts as
// connected to itself.
bool Tree::isConnected(vertex_t vertex1, vertex_t vertex2) const {
    return isVertex(vertex1) && isVertex(vertex2);
}

// A link is recorded as the parent on one side and as a child on the other, so both are looked at
// and the order of the arguments does not matter. An unknown id gives false.
bool Tree::isNeighbor(vertex_t vertex1, vertex_t vertex2) const {
    const Node *node = findNode(vertex1);
    if (node == nullptr || !isVertex(vertex2))
        return false;
    if (node->parent != 0 && node->parent == vertex2)
        return true;
    return std::find(node->children.begin(), node->children.end(), vertex2) != node->children.end();
}

ConstCollection<edge_t> Tree::edges() const {
    std::vector<edge_t> list;
    list.reserve(edgeCount());
    for (const auto &entry : nodes_)
        for (vertex_t c : entry.second->children)
            list.emplace_back(std::min(entry.first, c), std::max(entry.first, c));
    return collectionOf(std::move(list));
}

const edge_t &Tree::edgeAtPosition(index_t index) const {
    buildEdgeLists();
    if (index >= edgeCache_->size())
        throw std::out_of_range("const quarn::edge_t & quarn::Tree::edgeAtPosition(quarn::index_t) const");
    return (*edgeCache_)[index];
}

ConstCollection<edge_t> Tree::edges(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::logic_error(
            "quarn::ConstCollection<quarn::edge_t> quarn::Tree::edges(quarn::vertex_t) const");
    std::vector<edge_t> list;
    list.reserve(node->children.size() + 1);
    if (node->parent != 0)
        list.emplace_back(std::min(vertex, node->parent), std::max(vertex, node->parent));
    for (vertex_t c : node->children)
        list.emplace_back(std::min(vertex, c), std::max(vertex, c));
    return collectionOf(std::move(list));
}

// Positions follow edges(vertex), not the ascending order of neighborAtPosition. A vertex 3 with
// parent 5 and child 4 has the edge (3, 5) at position 0, although its neighbour at position 0 is
// 4.
const edge_t &Tree::edgeAtPosition(index_t index, vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::logic_error(
            "quarn::ConstCollection<quarn::edge_t> quarn::Tree::edges(quarn::vertex_t) const");
    // Parent edge first, then one edge per child.
    std::size_t count = node->children.size() + (node->parent != 0 ? 1 : 0);
    if (index >= count)
        throw std::out_of_range(
            "const quarn::edge_t & quarn::Tree::edgeAtPosition(quarn::index_t, quarn::vertex_t) const");
    vertex_t other;
    if (node->parent != 0)
        other = index == 0 ? node->parent : node->children[index - 1];
    else
        other = node->children[index];
    edge_t wanted(std::min(vertex, other), std::max(vertex, other));
    buildEdgeLists();
    // The search cannot miss: every link between parent and child is in the cache, written smaller
    // id first just like wanted.
    return *std::find(edgeCache_->begin(), edgeCache_->end(), wanted);
}

// --- Tree structure ---------------------------------------------------------

std::size_t Tree::vertexCount(vertex_t vertex) const {
    if (!isVertex(vertex))
        throw std::logic_error("std::size_t quarn::Tree::vertexCount(quarn::vertex_t) const");
    std::size_t count = 0;
    // The walk reports its start too, so a leaf gives 1 and the root gives the size of the tree.
    PreOrderTreeTraversal().traverse(
        *this, [&count](vertex_t, vertex_t, std::size_t) { ++count; }, vertex);
    return count;
}

vertex_t Tree::root() const { return root_; }

bool Tree::isRoot(vertex_t vertex) const { return vertex == root_; }

std::size_t Tree::leafNodeCount() const {
    std::size_t count = 0;
    for (const auto &entry : nodes_)
        if (entry.second->children.empty())
            ++count;
    return count;
}

// Leaves come in the iteration order of nodes_, not sorted by id. leafNodeAtPosition counts in
// this same order.
ConstCollection<vertex_t> Tree::leafNodes() const {
    std::vector<vertex_t> leaves;
    for (const auto &entry : nodes_)
        if (entry.second->children.empty())
            leaves.push_back(entry.first);
    return collectionOf(std::move(leaves));
}

vertex_t Tree::leafNodeAtPosition(index_t index) const {
    ConstCollection<vertex_t> leaves = leafNodes();
    if (index >= leaves.size())
        throw std::out_of_range("quarn::vertex_t quarn::Tree::leafNodeAtPosition(quarn::index_t) const");
    auto it = leaves.begin();
    for (index_t i = 0; i < index; ++i)
        ++it;
    return *it;
}

bool Tree::isLeafNode(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::out_of_range("bool quarn::Tree::isLeafNode(quarn::vertex_t) const");
    return node->children.empty();
}

// Returns 0 both for the root and for an unknown id; a caller that must tell them apart needs
// isVertex.
vertex_t Tree::parent(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    return node == nullptr ? 0 : node->parent;
}

bool Tree::isParent(vertex_t vertex, vertex_t parent) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::out_of_range("bool quarn::Tree::isParent(quarn::vertex_t, quarn::vertex_t) const");
    return node->parent == parent;
}

std::size_t Tree::childCount(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::out_of_range("std::size_t quarn::Tree::childCount(quarn::vertex_t) const");
    return node->children.size();
}

// Hands out iterators into the node's own child list instead of a copy. A change to that list can
// invalidate them, so copy the ids first if the loop alters the node's children.
ConstCollection<vertex_t> Tree::children(vertex_t vertex) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::logic_error(
            "quarn::ConstCollection<quarn::vertex_t> quarn::Tree::children(quarn::vertex_t) const");
    using Wrapper = ConstIteratorWrapper<ChildList::const_iterator, vertex_t>;
    return ConstCollection<vertex_t>(Wrapper(node->children.begin()), Wrapper(node->children.end()),
                                     node->children.size());
}

vertex_t Tree::child(vertex_t vertex, index_t index) const {
    const Node *node = findNode(vertex);
    if (node == nullptr || index >= node->children.size())
        throw std::out_of_range("bool quarn::Tree::child(quarn::vertex_t, quarn::index_t) const");
    return node->children[index];
}

bool Tree::isChild(vertex_t vertex, vertex_t child) const {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        throw std::logic_error("bool quarn::Tree::isChild(quarn::vertex_t, quarn::vertex_t) const");
    return std::find(node->children.begin(), node->children.end(), child) != node->children.end();
}

// --- Changes ----------------------------------------------------------------

void Tree::changed() {
    hyperedgeCache_.reset();
    edgeCache_.reset();
}

void Tree::eraseFromVertexList(vertex_t vertex) {
    // The binary search relies on vertices_ being ascending.
    auto it = std::lower_bound(vertices_.begin(), vertices_.end(), vertex);
    if (it != vertices_.end() && *it == vertex)
        vertices_.erase(it);
}

// Takes one record out; its children must have been moved away already.
void Tree::deleteNode(Node *node) {
    if (node == nullptr)
        return;
    // Kept in a local because the record is freed before the id is used for the last time.
    vertex_t id = node->id;
    if (node->parent != 0) {
        Node *parent = findNode(node->parent);
        if (parent == nullptr)
            return;
        auto it = std::find(parent->children.begin(), parent->children.end(), id);
        if (it == parent->children.end())
            return;
        parent->children.erase(it);
    }
    --vertexCount_;
    delete node;
    nodes_.erase(id);
    // While removeSubtree runs, the id stays in vertices_ and is swept out at the end.
    if (!deferVertexListErase_)
        eraseFromVertexList(id);
    changed();
}

// Frees the records and empties the map, nothing else: the root, the count and the id list are
// left to the caller.
void Tree::deleteAllNodes() {
    for (auto &entry : nodes_)
        delete entry.second;
    nodes_.clear();
}

// Returns the present root if there is one. Otherwise numbering starts again at 1, so ids from
// before a removeRoot are handed out anew.
vertex_t Tree::insertRoot() {
    if (root_ != 0)
        return root_;
    deleteAllNodes();
    root_ = 1;
    nextVertex_ = 2;
    nodes_.emplace(1, new Node{1, 0, {}});
    vertices_.push_back(1);
    vertexCount_ = 1;
    changed();
    return 1;
}

void Tree::removeRoot() {
    deleteAllNodes();
    vertices_.clear();
    vertexCount_ = 0;
    root_ = 0;
    changed();
}

// Returns 0 for an unknown parent instead of throwing. The new id is larger than those in use, so
// appending it keeps the child list and vertices_ ascending.
vertex_t Tree::addChild(vertex_t vertex) {
    if (!isVertex(vertex))
        return 0;
    Node *parent = findNode(vertex);
    vertex_t id = nextVertex_;
    parent->children.push_back(id);
    nodes_.emplace(id, new Node{id, vertex, {}});
    vertices_.push_back(id);
    ++nextVertex_;
    ++vertexCount_;
    changed();
    return id;
}

// Puts a new node between the vertex and its parent, or above it if it is the root. If root 1 has
// children 2 and 3 and the next id is 4, addParent(2) leaves 1 with children 3 and 4, and 4 with
// child 2.
vertex_t Tree::addParent(vertex_t vertex) {
    if (!isVertex(vertex))
        throw std::out_of_range("quarn::vertex_t quarn::Tree::addParent(quarn::vertex_t)");
    Node *node = findNode(vertex);
    if (isRoot(vertex)) {
        vertex_t id = nextVertex_;
        nodes_.emplace(id, new Node{id, 0, {vertex}});
        node->parent = id;
        vertices_.push_back(id);
        ++nextVertex_;
        ++vertexCount_;
        root_ = id;
        changed();
        return id;
    }
    vertex_t oldParent = parent(vertex);
    vertex_t id = addChild(oldParent);
    Node *inserted = findNode(id);
    inserted->parent = oldParent;
    inserted->children.push_back(vertex);
    // Until this line the vertex is in two child lists, the old parent's and the new node's.
    eraseFirst(findNode(oldParent)->children, vertex);
    node->parent = id;
    changed();
    return id;
}

// Removes a single node and keeps its descendants, which move up one level; an unknown id is
// ignored. If 1 has children 2 and 5, and 2 has children 3 and 7, removing 2 leaves 1 with 3, 5
// and 7.
void Tree::removeVertex(vertex_t vertex) {
    if (!isVertex(vertex))
        return;
    Node *node = findNode(vertex);
    if (node->parent == 0) {
        if (node->children.empty()) {
            removeRoot();
            return;
        }
        // The smallest child becomes the root and adopts its siblings.
        vertex_t first = node->children.front();
        Node *newRoot = findNode(first);
        root_ = first;
        newRoot->parent = 0;
        // Starts at 1 because index 0 is the new root itself. If root 1 has children 2, 3 and 4,
        // and 2 has child 5, then 2 ends up as root with children 3, 4 and 5.
        for (std::size_t i = 1; i < node->children.size(); ++i) {
            vertex_t c = node->children[i];
            findNode(c)->parent = first;
            insertSorted(newRoot->children, c);
        }
        // The old root still has parent 0, so deleteNode has no child list to take it out of.
        deleteNode(node);
        return;
    }
    Node *parent = findNode(node->parent);
    // The children are relinked first, since deleteNode drops the record without looking at them.
    for (vertex_t c : node->children) {
        findNode(c)->parent = node->parent;
        insertSorted(parent->children, c);
    }
    deleteNode(node);
}

// Does nothing unless child hangs directly below vertex. The child's own children are not removed
// with it but move up to vertex.
void Tree::removeChild(vertex_t vertex, vertex_t child) {
    const Node *node = findNode(vertex);
    if (node == nullptr)
        return;
    if (std::find(node->children.begin(), node->children.end(), child) != node->children.end())
        removeVertex(child);
}

void Tree::removeSubtree(vertex_t vertex) {
    if (!isVertex(vertex))
        throw std::logic_error("void quarn::Tree::removeSubtree(quarn::vertex_t)");
    // Post-order hands out every node as a leaf, so each removal is local.
    // Erasing every id from the sorted vertex list on its own would cost a
    // shift of the list per node (quadratic on a deep path numbered from the
    // bottom up); the list is compacted once at the end instead.
    struct Compaction {
        Tree &tree;
        // The earlier value is kept so that, if guards are nested, only the outermost one compacts
        // the list.
        bool previous;
        explicit Compaction(Tree &t) : tree(t), previous(t.deferVertexListErase_) {
            tree.deferVertexListErase_ = true;
        }
        // Runs as well when the traversal throws, so the flag is restored and the id list matches
        // the map again either way.
        ~Compaction() {
            tree.deferVertexListErase_ = previous;
            if (!previous)
                tree.compactVertexList();
        }
    } compaction(*this);
    PostOrderTreeTraversal().traverse(
        *this, [this](vertex_t node, vertex_t, std::size_t) { removeVertex(node); }, vertex);
}

// Drops the ids that have no record in a single pass. The others keep their order, so the list
// stays ascending.
void Tree::compactVertexList() {
    vertices_.erase(std::remove_if(vertices_.begin(), vertices_.end(),
                                   [this](vertex_t id) { return nodes_.find(id) == nodes_.end(); }),
                    vertices_.end());
}

// Walks up from the candidate and through the subtree of the ancestor in
// turns, so the answer costs the smaller of the candidate's depth and the
// subtree's size: moving a small subtree below a deep node (a path being
// built node by node) stays cheap, and so does moving a big one below a
// shallow node.
bool Tree::liesBelow(const Node *candidate, const Node *ancestor) const {
    // A node counts as lying below itself.
    if (candidate == ancestor)
        return true;
    const Node *above = candidate;
    // Pre-order walk below the ancestor: nodes with the position of the next
    // child to enter.
    std::vector<std::pair<const Node *, std::size_t>> below{{ancestor, 0}};
    // Each round takes one step up and enters one node of the subtree. If the ancestor is a leaf
    // and the candidate sits 1000 levels deep elsewhere, the first round already answers false, as
    // there is nothing to enter.
    while (true) {
        if (above->parent == 0)
            return false;
        above = findNode(above->parent);
        if (above == ancestor)
            return true;
        while (!below.empty() && below.back().second == below.back().first->children.size())
            below.pop_back();
        if (below.empty())
            return false;
        // The position is advanced before the child is pushed, so the walk goes on with the next
        // sibling when it comes back to this entry.
        const Node *next = findNode(below.back().first->children[below.back().second++]);
        if (next == candidate)
            return true;
        below.emplace_back(next, 0);
    }
}

void Tree::setParent(vertex_t vertex, vertex_t parent) {
    static const char *const TEXT =
        "quarn::vertex_t quarn::Tree::setParent(quarn::vertex_t, quarn::vertex_t)";
    Node *node = findNode(vertex);
    Node *target = findNode(parent);
    if (node == nullptr || target == nullptr)
        throw std::out_of_range(TEXT);
    if (vertex == parent)
        throw std::logic_error(TEXT);
    // Placed before the subtree test, so a call that changes nothing costs no walk and keeps the
    // edge caches.
    if (node->parent == parent)
        return;
    // Moving a node below its own subtree would cut it off into a cycle; this
    // also refuses to move the root, as every node lies below it.
    if (liesBelow(target, node))
        throw std::logic_error(TEXT);
    // The old parent is sure to exist, because a root has been refused by the test above.
    eraseFirst(findNode(node->parent)->children, vertex);
    auto it = std::lower_bound(target->children.begin(), target->children.end(), vertex);
    target->children.insert(it, vertex);
    node->parent = parent;
    changed();
}

// --- Checks -----------------------------------------------------------------

bool Tree::checkInvariants() const {
    if (nodes_.size() != vertexCount_ || vertices_.size() != vertexCount_)
        return false;
    if ((root_ == 0) != (vertexCount_ == 0))
        return false;
    if (!std::is_sorted(vertices_.begin(), vertices_.end()) ||
        std::adjacent_find(vertices_.begin(), vertices_.end()) != vertices_.end())
        return false;
    for (vertex_t id : vertices_) {
        const Node *node = findNode(id);
        if (node == nullptr || node->id != id || id >= nextVertex_)
            return false;
        // The root must have parent 0, and no other node may have it.
        if ((node->parent == 0) != (id == root_))
            return false;
        // Links are checked from both ends: the parent lists this node exactly once, and each
        // listed child names this node as its parent.
        if (node->parent != 0) {
            const Node *parent = findNode(node->parent);
            if (parent == nullptr || std::count(parent->children.begin(), parent->children.end(), id) != 1)
                return false;
        }
        for (vertex_t c : node->children) {
            const Node *child = findNode(c);
            if (child == nullptr || child->parent != id)
                return false;
        }
    }
    // Every node must be reachable from the root (no detached cycle).
    if (root_ == 0)
        return true;
    // Two nodes that name each other as parent and child pass the tests above, so it takes a walk
    // from the root to notice them. The walk stops as soon as it has counted more nodes than the
    // tree holds, which keeps it finite.
    std::size_t reached = 0;
    std::vector<vertex_t> stack{root_};
    while (!stack.empty()) {
        const Node *node = findNode(stack.back());
        stack.pop_back();
        if (++reached > vertexCount_)
            return false;
        stack.insert(stack.end(), node->children.begin(), node->children.end());
    }
    return reached == vertexCount_;
}

} // namespace quarn
