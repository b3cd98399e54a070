/*
 * Classifies the nodes of a labelled rooted tree and works out how a node's bag differs from the
 * bags of its children. Bags and induced hyperedges are stored as vertex labels through the
 * LabeledTree base: the setters check the node and then store a fresh label, and the readers look
 * it up again. The vertex-set queries go through appendVertexSet, which compares a bag with the
 * union of the children's bags or with one child's bag; the count, collection, position and
 * membership variants wrap its result. Results are recomputed on every call, and the comparisons
 * need bags in ascending order.
 */
#include "TreeDecomposition.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "DecompositionLabels.hpp"

namespace quarn {

// storeBag writes and storedBag reads under this name, so both must keep using the same constant;
// a bag stored under a different name would not be found.
const std::string TreeDecomposition::BAG_LABEL = "Bag";
const std::string TreeDecomposition::INDUCED_EDGES_LABEL = "Induced Edges";

namespace {

// Moves the vector's contents into the adapter instead of copying them, so a caller must not rely
// on its vector afterwards. The callers here pass a local result that they are about to return.
template <typename T> ConstCollection<T> collectionOf(std::vector<T> &&values) {
    VectorAdapter<T> adapter;
    adapter.values() = std::move(values);
    return ConstCollection<T>::getInstance(adapter);
}

// Whether some element of the ascending sequence tested is missing from the
// ascending sequence other.
bool hasMissing(const std::vector<vertex_t> &tested, const std::vector<vertex_t> &other) {
    // Walks both sequences in step, which works only if both ascend. With tested {2,5} and other
    // {2,4,6}, the 2s pair off, 4 is skipped, and 5 < 6 proves that 5 cannot come later, so the
    // answer is true. An empty tested gives false.
    auto x = tested.begin();
    auto y = other.begin();
    while (x != tested.end()) {
        // The end test has to come first because *y may not be read once other is used up;
        // whatever is then left in tested is missing.
        if (y == other.end() || *x < *y)
            return true;
        if (*x > *y) {
            ++y;
        } else {
            // A match uses up one entry on both sides, so a value listed twice in tested but once
            // in other counts as missing.
            ++x;
            ++y;
        }
    }
    return false;
}

// The iterator moves one step at a time, so the cost grows with index. The entry is returned by
// value because callers pass a temporary collection that does not outlive their return statement.
vertex_t elementAt(const ConstCollection<vertex_t> &collection, index_t index, const char *text) {
    // Positions count from 0: with three entries, index 2 passes and index 3 throws. An empty
    // collection rejects every index.
    if (index >= collection.size())
        throw std::out_of_range(text);
    auto it = collection.begin();
    for (index_t i = 0; i < index; ++i)
        ++it;
    return *it;
}

// The binary search needs ascending entries. The collections passed in are built by
// std::set_difference or std::set_intersection, which keep the ascending order of their inputs.
bool containsSorted(const ConstCollection<vertex_t> &collection, vertex_t vertex) {
    return std::binary_search(collection.begin(), collection.end(), vertex);
}

} // namespace

TreeDecomposition::TreeDecomposition() : LabeledTree() {}

TreeDecomposition::TreeDecomposition(const TreeDecomposition &other) : LabeledTree(other) {}

TreeDecomposition::TreeDecomposition(const ITree &other) : LabeledTree(other) {}

TreeDecomposition::TreeDecomposition(const ILabeledTree &other) : LabeledTree(other) {}

// The cast picks the base constructor that takes an ILabeledTree, so the source is read as a
// labelled tree and not as a bare ITree.
TreeDecomposition::TreeDecomposition(const ITreeDecomposition &other)
    : LabeledTree(static_cast<const ILabeledTree &>(other)) {}

TreeDecomposition::~TreeDecomposition() = default;

TreeDecomposition &TreeDecomposition::operator=(const TreeDecomposition &other) {
    // Self-assignment stops here, before the base assignment runs. The cast selects the base's own
    // copy assignment among its overloads.
    if (&other != this)
        LabeledTree::operator=(static_cast<const LabeledTree &>(other));
    return *this;
}

TreeDecomposition &TreeDecomposition::operator=(const ITree &other) {
    LabeledTree::operator=(other);
    return *this;
}

TreeDecomposition &TreeDecomposition::operator=(const ILabeledTree &other) {
    LabeledTree::operator=(other);
    return *this;
}

TreeDecomposition &TreeDecomposition::operator=(const ITreeDecomposition &other) {
    // As in the matching constructor, the cast selects the labelled-tree overload of the base
    // assignment.
    LabeledTree::operator=(static_cast<const ILabeledTree &>(other));
    return *this;
}

// Allocates with new and keeps no pointer to the copy, so the caller has to delete it.
TreeDecomposition *TreeDecomposition::clone() const { return new TreeDecomposition(*this); }

// --- Node kinds ---------------------------------------------------------------

std::size_t TreeDecomposition::joinNodeCount() const { return joinNodes().size(); }

// The number of children alone decides, whatever the bags hold: two or more make a join node. The
// result follows the order of vertices().
ConstCollection<vertex_t> TreeDecomposition::joinNodes() const {
    std::vector<vertex_t> nodes;
    ConstCollection<vertex_t> all = vertices();
    auto end = all.end();
    for (auto it = all.begin(); it != end; ++it)
        if (childCount(*it) > 1)
            nodes.push_back(*it);
    return collectionOf(std::move(nodes));
}

// Builds the full list for a single lookup. To visit all positions, take joinNodes() once and
// iterate over it; the same goes for the forget and introduce variants.
vertex_t TreeDecomposition::joinNodeAtPosition(index_t index) const {
    return elementAt(joinNodes(), index,
                     "quarn::vertex_t quarn::TreeDecomposition::joinNodeAtPosition(quarn::index_t) const");
}

bool TreeDecomposition::isJoinNode(vertex_t node) const {
    // The id comes from the caller here, while joinNodes takes its ids from vertices() and can
    // skip this test.
    if (!isVertex(node))
        throw std::out_of_range("bool quarn::TreeDecomposition::isJoinNode(quarn::vertex_t) const");
    return childCount(node) > 1;
}

std::size_t TreeDecomposition::forgetNodeCount() const { return forgetNodes().size(); }

// Runs the full bag comparison of isForgetNode for every node, so the cost depends on the bag
// sizes as well as on the number of nodes.
ConstCollection<vertex_t> TreeDecomposition::forgetNodes() const {
    std::vector<vertex_t> nodes;
    ConstCollection<vertex_t> all = vertices();
    auto end = all.end();
    for (auto it = all.begin(); it != end; ++it)
        if (isForgetNode(*it))
            nodes.push_back(*it);
    return collectionOf(std::move(nodes));
}

vertex_t TreeDecomposition::forgetNodeAtPosition(index_t index) const {
    return elementAt(forgetNodes(), index,
                     "quarn::vertex_t quarn::TreeDecomposition::forgetNodeAtPosition(quarn::index_t) const");
}

// True if some child's bag holds a vertex that this node's bag lacks. With bag {1,2} and one child
// bag {2,3}, vertex 3 makes it a forget node. A leaf has no child bags and so is never one. The
// kinds can overlap: this node is also an introduce node, because 1 is not in the child's bag.
bool TreeDecomposition::isForgetNode(vertex_t node) const {
    // Throws std::out_of_range, while the bag accessors throw std::logic_error. The first derives
    // from the second, so a handler for std::logic_error catches both.
    if (!isVertex(node))
        throw std::out_of_range("bool quarn::TreeDecomposition::isForgetNode(quarn::vertex_t) const");
    // Must start empty: the helper appends, and with a single child it does not sort what was
    // there before.
    std::vector<vertex_t> below;
    getChildrenVertexLabelSetUnion(node, below);
    return hasMissing(below, bagContentVector(node));
}

std::size_t TreeDecomposition::introduceNodeCount() const { return introduceNodes().size(); }

ConstCollection<vertex_t> TreeDecomposition::introduceNodes() const {
    std::vector<vertex_t> nodes;
    ConstCollection<vertex_t> all = vertices();
    auto end = all.end();
    for (auto it = all.begin(); it != end; ++it)
        if (isIntroduceNode(*it))
            nodes.push_back(*it);
    return collectionOf(std::move(nodes));
}

vertex_t TreeDecomposition::introduceNodeAtPosition(index_t index) const {
    return elementAt(
        introduceNodes(), index,
        "quarn::vertex_t quarn::TreeDecomposition::introduceNodeAtPosition(quarn::index_t) const");
}

// True if the node's bag holds a vertex found in no child's bag. For a leaf the union is empty, so
// a leaf with a non-empty bag is an introduce node and one with an empty bag is not.
bool TreeDecomposition::isIntroduceNode(vertex_t node) const {
    if (!isVertex(node))
        throw std::out_of_range("bool quarn::TreeDecomposition::isIntroduceNode(quarn::vertex_t) const");
    std::vector<vertex_t> below;
    getChildrenVertexLabelSetUnion(node, below);
    // The arguments are swapped compared with isForgetNode: here the bag is tested against the
    // children's union.
    return hasMissing(bagContentVector(node), below);
}

// --- Bags and induced hyperedges ----------------------------------------------

const std::vector<vertex_t> *TreeDecomposition::storedBag(vertex_t node) const {
    // Callers must expect null for a node without a stored bag, and they treat it as an empty bag.
    return storedBagLabel(*this, BAG_LABEL, node);
}

std::size_t TreeDecomposition::bagSize(vertex_t node) const {
    if (!isVertex(node))
        throw std::logic_error("std::size_t quarn::TreeDecomposition::bagSize(quarn::vertex_t) const");
    const std::vector<vertex_t> *bag = storedBag(node);
    // A node whose bag was not set reports size 0, the same as a node with an empty bag.
    return bag == nullptr ? 0 : bag->size();
}

std::vector<vertex_t> TreeDecomposition::bagContentVector(vertex_t node) const {
    if (!isVertex(node))
        throw std::logic_error(
            "std::vector<quarn::vertex_t> quarn::TreeDecomposition::bagContentVector(quarn::vertex_t) const");
    const std::vector<vertex_t> *bag = storedBag(node);
    // Returns a copy of its own, so the caller may change it without touching the stored label.
    return bag == nullptr ? std::vector<vertex_t>() : *bag;
}

ConstCollection<vertex_t> TreeDecomposition::bagContent(vertex_t node) const {
    // Static, so that the empty vector passed to getInstance outlives this call.
    static const std::vector<vertex_t> EMPTY;
    if (!isVertex(node))
        throw std::logic_error("quarn::ConstCollection<quarn::vertex_t> "
                               "quarn::TreeDecomposition::bagContent(quarn::vertex_t) const");
    const std::vector<vertex_t> *bag = storedBag(node);
    return ConstCollection<vertex_t>::getInstance(bag == nullptr ? EMPTY : *bag);
}

// Does not check the node; each setBagContent overload does that before calling. The entries are
// passed on in the order given, and the vertex-set methods later read bags as ascending sequences.
void TreeDecomposition::storeBag(vertex_t node, std::vector<vertex_t> &&bag) {
    setVertexLabel(BAG_LABEL, node, new BagLabel(std::move(bag)));
}

void TreeDecomposition::setBagContent(vertex_t node, const std::vector<vertex_t> &bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, const "
                               "std::vector<quarn::vertex_t> &)");
    // Copies explicitly so that the caller's vector stays as it was while the copy is moved into
    // the label.
    storeBag(node, std::vector<vertex_t>(bag));
}

void TreeDecomposition::setBagContent(vertex_t node, std::vector<vertex_t> &&bag) {
    // Checked before the move, so a rejected node leaves the caller's bag untouched.
    if (!isVertex(node))
        throw std::logic_error(
            "void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, std::vector<quarn::vertex_t> &&)");
    std::vector<vertex_t> taken(std::move(bag));
    // A moved-from vector is valid but its contents are unspecified; clearing it guarantees that
    // the caller gets back an empty one.
    bag.clear();
    storeBag(node, std::move(taken));
}

void TreeDecomposition::setBagContent(vertex_t node, const ConstCollection<vertex_t> &bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, const "
                               "quarn::ConstCollection<quarn::vertex_t> &)");
    storeBag(node, std::vector<vertex_t>(bag.begin(), bag.end()));
}

void TreeDecomposition::setBagContent(vertex_t node, ConstCollection<vertex_t> &&bag) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::TreeDecomposition::setBagContent(quarn::vertex_t, "
                               "quarn::IConstCollection<quarn::vertex_t> &&)");
    // The elements are copied one by one through the iterators even though the collection arrives
    // as an rvalue.
    storeBag(node, std::vector<vertex_t>(bag.begin(), bag.end()));
}

FilteredHyperedgeCollection TreeDecomposition::inducedHyperedges(vertex_t node) const {
    if (!isVertex(node))
        throw std::logic_error("quarn::FilteredHyperedgeCollection "
                               "quarn::TreeDecomposition::inducedHyperedges(quarn::vertex_t) const");
    return storedInducedEdgesLabel(*this, INDUCED_EDGES_LABEL, node);
}

void TreeDecomposition::setInducedHyperedges(vertex_t node, const FilteredHyperedgeCollection &edges) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::TreeDecomposition::setInducedHyperedges(quarn::vertex_t, const "
                               "quarn::FilteredHyperedgeCollection &)");
    // The edges are kept under their own label name, so setting them leaves the node's bag alone,
    // and setting the bag leaves them alone.
    setVertexLabel(INDUCED_EDGES_LABEL, node, new InducedEdgesLabel(edges));
}

void TreeDecomposition::setInducedHyperedges(vertex_t node, FilteredHyperedgeCollection &&edges) {
    if (!isVertex(node))
        throw std::logic_error("void quarn::TreeDecomposition::setInducedHyperedges(quarn::vertex_t, "
                               "quarn::FilteredHyperedgeCollection &&)");
    // Taken over only after the node has been accepted, so the caller keeps its edges if the check
    // throws.
    FilteredHyperedgeCollection taken(std::move(edges));
    setVertexLabel(INDUCED_EDGES_LABEL, node, new InducedEdgesLabel(std::move(taken)));
}

std::size_t TreeDecomposition::minimumBagSize() const { return smallestBagSize(*this); }

std::size_t TreeDecomposition::maximumBagSize() const { return largestBagSize(*this); }

// --- Vertex sets ----------------------------------------------------------------

void TreeDecomposition::getChildrenVertexLabelSetUnion(vertex_t node, vertex_container &target) const {
    // Appends the union of the children's bags to target. The result is an ascending set only if
    // target was empty on entry and the bags ascend.
    if (!isVertex(node))
        throw std::logic_error(
            "void quarn::TreeDecomposition::getChildrenVertexLabelSetUnion(quarn::vertex_t, "
            "quarn::vertex_container &) const");
    ConstCollection<vertex_t> below = children(node);
    // A leaf adds nothing and leaves target as it was.
    if (below.size() == 0)
        return;
    auto end = below.end();
    for (auto it = below.begin(); it != end; ++it) {
        std::vector<vertex_t> bag = bagContentVector(*it);
        target.insert(target.end(), bag.begin(), bag.end());
    }
    // The bag of a single child is already in order, so sorting is needed only when several bags
    // were joined. Bags {2,3} and {3,4} give 2,3,3,4 and end as 2,3,4. The sort covers the whole
    // of target, including entries present before the call.
    if (below.size() > 1) {
        std::sort(target.begin(), target.end());
        // std::unique drops only neighbouring duplicates, so it depends on the sort just before
        // it.
        target.erase(std::unique(target.begin(), target.end()), target.end());
    }
}

namespace {

void merge(bool difference, const std::vector<vertex_t> &first, const std::vector<vertex_t> &second,
           std::vector<vertex_t> &target) {
    // For the difference the order of arguments matters: it keeps what first has and second lacks.
    // The intersection gives the same values either way round. Both need ascending input and
    // append to target.
    if (difference)
        std::set_difference(first.begin(), first.end(), second.begin(), second.end(),
                            std::back_inserter(target));
    else
        std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                              std::back_inserter(target));
}

} // namespace

// Forgotten: below - bag; introduced: bag - below; remembered: bag & below.
// "below" is the children's union, or the one child's bag.
void TreeDecomposition::appendVertexSet(VertexSet set, vertex_t node, std::vector<vertex_t> &target,
                                        const char *text) const {
    // Throws with the text of the public method that was called, before target is touched.
    // Example: with bag {1,2,4} and child bags {2,3} and {3,4}, below is {2,3,4}, so forgotten is
    // {3}, introduced is {1} and remembered is {2,4}.
    if (!isVertex(node))
        throw std::logic_error(text);
    std::vector<vertex_t> bag = bagContentVector(node);
    std::vector<vertex_t> below;
    getChildrenVertexLabelSetUnion(node, below);
    // Forgotten is the one case with below as the first operand. The other two share the bag-first
    // call, where the flag selects difference for introduced and intersection for remembered.
    if (set == VertexSet::FORGOTTEN)
        merge(true, below, bag, target);
    else
        merge(set == VertexSet::INTRODUCED, bag, below, target);
}

void TreeDecomposition::appendVertexSet(VertexSet set, vertex_t node, vertex_t child,
                                        std::vector<vertex_t> &target, const char *text) const {
    // isVertex comes first, so isChild is asked only about an existing node. A vertex that exists
    // but is not a direct child is rejected too.
    if (!isVertex(node) || !isChild(node, child))
        throw std::logic_error(text);
    std::vector<vertex_t> bag = bagContentVector(node);
    // Only this child counts, so results can differ from the whole-node form. With bag {1,2,4} and
    // child bag {2,3}, introduced is {1,4}, although 4 may sit in another child's bag.
    std::vector<vertex_t> below = bagContentVector(child);
    if (set == VertexSet::FORGOTTEN)
        merge(true, below, bag, target);
    else
        merge(set == VertexSet::INTRODUCED, bag, below, target);
}

// Forgotten vertices.

std::size_t TreeDecomposition::forgottenVertexCount(vertex_t node) const {
    // Builds the whole set just to count it; a caller that also needs the vertices should fetch
    // forgottenVertices and use its size.
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::FORGOTTEN, node, result,
                    "std::size_t quarn::TreeDecomposition::forgottenVertexCount(quarn::vertex_t) const");
    return result.size();
}

std::size_t TreeDecomposition::forgottenVertexCount(vertex_t node, vertex_t child) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::FORGOTTEN, node, child, result,
                    "std::size_t quarn::TreeDecomposition::forgottenVertexCount(quarn::vertex_t, "
                    "quarn::vertex_t) const");
    return result.size();
}

ConstCollection<vertex_t> TreeDecomposition::forgottenVertices(vertex_t node) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::FORGOTTEN, node, result,
                    "quarn::ConstCollection<quarn::vertex_t> "
                    "quarn::TreeDecomposition::forgottenVertices(quarn::vertex_t) const");
    return collectionOf(std::move(result));
}

ConstCollection<vertex_t> TreeDecomposition::forgottenVertices(vertex_t node, vertex_t child) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::FORGOTTEN, node, child, result,
                    "quarn::ConstCollection<quarn::vertex_t> "
                    "quarn::TreeDecomposition::forgottenVertices(quarn::vertex_t, quarn::vertex_t) const");
    return collectionOf(std::move(result));
}

void TreeDecomposition::copyForgottenVerticesTo(std::vector<vertex_t> &target, vertex_t node) const {
    // Appends behind whatever target already holds, so the combined vector need not be ascending.
    // Clear target first if only this node's vertices are wanted.
    appendVertexSet(VertexSet::FORGOTTEN, node, target,
                    "std::vector<quarn::vertex_t> quarn::TreeDecomposition::copyForgottenVerticesTo("
                    "std::vector<quarn::vertex_t> &, quarn::vertex_t) const");
}

void TreeDecomposition::copyForgottenVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                                vertex_t child) const {
    appendVertexSet(VertexSet::FORGOTTEN, node, child, target,
                    "std::vector<quarn::vertex_t> quarn::TreeDecomposition::copyForgottenVerticesTo("
                    "std::vector<quarn::vertex_t> &, quarn::vertex_t, quarn::vertex_t) const");
}

vertex_t TreeDecomposition::forgottenVertex(vertex_t node, index_t index) const {
    // An unknown node throws std::logic_error from forgottenVertices, while a position past the
    // end throws std::out_of_range from elementAt.
    return elementAt(forgottenVertices(node), index,
                     "quarn::vertex_t quarn::TreeDecomposition::forgottenVertex(quarn::vertex_t, "
                     "quarn::index_t) const");
}

// The child comes last, after the index. Mind the order, since plain integer arguments swapped by
// mistake may still compile.
vertex_t TreeDecomposition::forgottenVertex(vertex_t node, index_t index, vertex_t child) const {
    return elementAt(forgottenVertices(node, child), index,
                     "quarn::vertex_t quarn::TreeDecomposition::forgottenVertex(quarn::vertex_t, "
                     "quarn::index_t, quarn::vertex_t) const");
}

bool TreeDecomposition::isForgottenVertex(vertex_t node, vertex_t vertex) const {
    // A vertex that occurs in none of the bags simply gives false; an unknown node still throws,
    // with the message of forgottenVertices. True means that at least one child's bag has the
    // vertex and the node's bag does not.
    return containsSorted(forgottenVertices(node), vertex);
}

bool TreeDecomposition::isForgottenVertex(vertex_t node, vertex_t vertex, vertex_t child) const {
    return containsSorted(forgottenVertices(node, child), vertex);
}

// Introduced vertices.

std::size_t TreeDecomposition::introducedVertexCount(vertex_t node) const {
    // For a leaf this equals the size of its bag, because there is nothing below to subtract.
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::INTRODUCED, node, result,
                    "std::size_t quarn::TreeDecomposition::introducedVertexCount(quarn::vertex_t) const");
    return result.size();
}

std::size_t TreeDecomposition::introducedVertexCount(vertex_t node, vertex_t child) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::INTRODUCED, node, child, result,
                    "std::size_t quarn::TreeDecomposition::introducedVertexCount(quarn::vertex_t, "
                    "quarn::vertex_t) const");
    return result.size();
}

ConstCollection<vertex_t> TreeDecomposition::introducedVertices(vertex_t node) const {
    // A vertex is listed here only if no child's bag has it, so this set is contained in the
    // per-child result for each child.
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::INTRODUCED, node, result,
                    "quarn::ConstCollection<quarn::vertex_t> "
                    "quarn::TreeDecomposition::introducedVertices(quarn::vertex_t) const");
    return collectionOf(std::move(result));
}

ConstCollection<vertex_t> TreeDecomposition::introducedVertices(vertex_t node, vertex_t child) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::INTRODUCED, node, child, result,
                    "quarn::ConstCollection<quarn::vertex_t> "
                    "quarn::TreeDecomposition::introducedVertices(quarn::vertex_t, quarn::vertex_t) const");
    return collectionOf(std::move(result));
}

void TreeDecomposition::copyIntroducedVerticesTo(std::vector<vertex_t> &target, vertex_t node) const {
    appendVertexSet(VertexSet::INTRODUCED, node, target,
                    "std::vector<quarn::vertex_t> quarn::TreeDecomposition::copyIntroducedVerticesTo("
                    "std::vector<quarn::vertex_t> &, quarn::vertex_t) const");
}

void TreeDecomposition::copyIntroducedVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                                 vertex_t child) const {
    // Calls for several children with the same target can append a vertex more than once, since
    // each call compares the bag with one child only.
    appendVertexSet(VertexSet::INTRODUCED, node, child, target,
                    "std::vector<quarn::vertex_t> quarn::TreeDecomposition::copyIntroducedVerticesTo("
                    "std::vector<quarn::vertex_t> &, quarn::vertex_t, quarn::vertex_t) const");
}

vertex_t TreeDecomposition::introducedVertex(vertex_t node, index_t index) const {
    return elementAt(introducedVertices(node), index,
                     "quarn::vertex_t quarn::TreeDecomposition::introducedVertex(quarn::vertex_t, "
                     "quarn::index_t) const");
}

vertex_t TreeDecomposition::introducedVertex(vertex_t node, index_t index, vertex_t child) const {
    return elementAt(introducedVertices(node, child), index,
                     "quarn::vertex_t quarn::TreeDecomposition::introducedVertex(quarn::vertex_t, "
                     "quarn::index_t, quarn::vertex_t) const");
}

bool TreeDecomposition::isIntroducedVertex(vertex_t node, vertex_t vertex) const {
    // Recomputes the set on each call; for many tests on one node, search a single
    // introducedVertices result instead.
    return containsSorted(introducedVertices(node), vertex);
}

bool TreeDecomposition::isIntroducedVertex(vertex_t node, vertex_t vertex, vertex_t child) const {
    return containsSorted(introducedVertices(node, child), vertex);
}

// Remembered vertices.

std::size_t TreeDecomposition::rememberedVertexCount(vertex_t node) const {
    // Together with introducedVertexCount this adds up to bagSize when the bags hold no
    // duplicates, because each bag vertex is either found below or not.
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::REMEMBERED, node, result,
                    "std::size_t quarn::TreeDecomposition::rememberedVertexCount(quarn::vertex_t) const");
    return result.size();
}

std::size_t TreeDecomposition::rememberedVertexCount(vertex_t node, vertex_t child) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::REMEMBERED, node, child, result,
                    "std::size_t quarn::TreeDecomposition::rememberedVertexCount(quarn::vertex_t, "
                    "quarn::vertex_t) const");
    return result.size();
}

ConstCollection<vertex_t> TreeDecomposition::rememberedVertices(vertex_t node) const {
    // Needs the vertex in the node's bag and in at least one child's bag, not in all of them. A
    // leaf gives an empty result.
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::REMEMBERED, node, result,
                    "quarn::ConstCollection<quarn::vertex_t> "
                    "quarn::TreeDecomposition::rememberedVertices(quarn::vertex_t) const");
    return collectionOf(std::move(result));
}

ConstCollection<vertex_t> TreeDecomposition::rememberedVertices(vertex_t node, vertex_t child) const {
    std::vector<vertex_t> result;
    appendVertexSet(VertexSet::REMEMBERED, node, child, result,
                    "quarn::ConstCollection<quarn::vertex_t> "
                    "quarn::TreeDecomposition::rememberedVertices(quarn::vertex_t, quarn::vertex_t) const");
    return collectionOf(std::move(result));
}

void TreeDecomposition::copyRememberedVerticesTo(std::vector<vertex_t> &target, vertex_t node) const {
    appendVertexSet(VertexSet::REMEMBERED, node, target,
                    "std::vector<quarn::vertex_t> quarn::TreeDecomposition::copyRememberedVerticesTo("
                    "std::vector<quarn::vertex_t> &, quarn::vertex_t) const");
}

void TreeDecomposition::copyRememberedVerticesTo(std::vector<vertex_t> &target, vertex_t node,
                                                 vertex_t child) const {
    appendVertexSet(VertexSet::REMEMBERED, node, child, target,
                    "std::vector<quarn::vertex_t> quarn::TreeDecomposition::copyRememberedVerticesTo("
                    "std::vector<quarn::vertex_t> &, quarn::vertex_t, quarn::vertex_t) const");
}

vertex_t TreeDecomposition::rememberedVertex(vertex_t node, index_t index) const {
    // Positions follow ascending vertex order and shift when the bag of the node or of a child
    // changes, so an index should not be kept across such changes.
    return elementAt(rememberedVertices(node), index,
                     "quarn::vertex_t quarn::TreeDecomposition::rememberedVertex(quarn::vertex_t, "
                     "quarn::index_t) const");
}

vertex_t TreeDecomposition::rememberedVertex(vertex_t node, index_t index, vertex_t child) const {
    return elementAt(rememberedVertices(node, child), index,
                     "quarn::vertex_t quarn::TreeDecomposition::rememberedVertex(quarn::vertex_t, "
                     "quarn::index_t, quarn::vertex_t) const");
}

bool TreeDecomposition::isRememberedVertex(vertex_t node, vertex_t vertex) const {
    return containsSorted(rememberedVertices(node), vertex);
}

bool TreeDecomposition::isRememberedVertex(vertex_t node, vertex_t vertex, vertex_t child) const {
    // The set is limited to the bag of the given child, so the answer can be false here and true
    // in the form without a child, if another child's bag holds the vertex.
    return containsSorted(rememberedVertices(node, child), vertex);
}

} // namespace quarn
