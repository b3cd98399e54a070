/*
 * Turns a hypergraph into a graph decomposition by bucket elimination along a vertex ordering.
 * computeMutableDecomposition() fetches the ordering and hands it to a one-shot BucketElimination,
 * whose run() fills one bucket per vertex, merges buckets towards later vertices, contracts
 * subsumed buckets out of the resulting forest and spreads the hyperedges over the remaining
 * nodes. computeDecomposition() then applies the stored and the passed operations, and after them
 * the labeling functions. Vertex id 0, node id 0 and half-edge index 0 all mean none, so real ones
 * have to start at 1.
 */
#include "BucketEliminationGraphDecompositionAlgorithm.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "GraphDecompositionFactory.hpp"
#include "NodeLabeling.hpp"
#include "Hyperedge.hpp"
#include "IOrderingAlgorithm.hpp"
#include "OrderingAlgorithmFactory.hpp"

namespace quarn {

namespace {

// Exception texts. COMPUTE_MUTABLE serves two failures, a missing ordering algorithm and a hub
// without a containing neighbour, so the text alone does not tell them apart.
const char *const COMPUTE_MUTABLE = "quarn::IMutableGraphDecomposition * "
                                    "quarn::BucketEliminationGraphDecompositionAlgorithm::computeMutableDecomposition("
                                    "const quarn::IHypergraph &) const";
const char *const MINIMUM = "quarn::BucketEliminationGraphDecompositionAlgorithm::getMinimumVertex(const "
                            "quarn::Collection<quarn::vertex_t> &, const std::unordered_map<quarn::vertex_t, "
                            "quarn::index_t> &) const";
const char *const MINIMUM_EXCLUDED = "quarn::BucketEliminationGraphDecompositionAlgorithm::getMinimumVertex(const "
                                     "quarn::Collection<quarn::vertex_t> &, const "
                                     "std::unordered_map<quarn::vertex_t, quarn::index_t> &, quarn::vertex_t) const";
const char *const MISSING = "_Map_base::at";

// Marks a vertex id that the ordering does not mention. Real positions are indices into the
// ordering and stay below it.
const index_t NO_POSITION = std::numeric_limits<index_t>::max();

// Strict position lookups: a vertex without a position throws as a hash map's at() would.
struct MapPositions {
    // Held by reference, so the map must outlive this object.
    const std::unordered_map<vertex_t, index_t> &positions;
    index_t operator()(vertex_t vertex) const {
        auto it = positions.find(vertex);
        if (it == positions.end()) {
            throw std::out_of_range(MISSING);
        }
        return it->second;
    }
};

struct VectorPositions {
    const std::vector<index_t> &positions;
    index_t operator()(vertex_t vertex) const {
        // The size test comes first because a hyperedge may name an id above the largest one in
        // the ordering: with ids 1 to 5 the array has 6 entries, and id 7 lies outside it.
        if (vertex >= positions.size() || positions[vertex] == NO_POSITION) {
            throw std::out_of_range(MISSING);
        }
        return positions[vertex];
    }
};

// The vertex that comes earliest in the ordering. A single vertex is returned without a position
// lookup, so it does not throw even when it has no position; from two on, each is looked up. On
// equal positions the one listed first wins. An empty list throws.
template <typename Positions> vertex_t minimumVertex(const std::vector<vertex_t> &vertices, const Positions &position) {
    if (vertices.size() == 1) {
        return vertices[0];
    }
    if (vertices.empty()) {
        throw std::out_of_range(MINIMUM);
    }
    if (vertices.size() == 2) {
        return position(vertices[1]) < position(vertices[0]) ? vertices[1] : vertices[0];
    }
    vertex_t best = vertices[0];
    index_t bestPosition = position(best);
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        index_t current = position(vertices[i]);
        if (current < bestPosition) {
            best = vertices[i];
            bestPosition = current;
        }
    }
    return best;
}

// As above, but passes over the excluded vertex. It throws when the list is empty or holds the
// excluded vertex alone. Longer lists are expected to hold distinct vertices, so that another one
// is left to return.
template <typename Positions>
vertex_t minimumVertex(const std::vector<vertex_t> &vertices, const Positions &position, vertex_t excluded) {
    if (vertices.size() == 1) {
        if (vertices[0] != excluded) {
            return vertices[0];
        }
        throw std::out_of_range(MINIMUM_EXCLUDED);
    }
    if (vertices.empty()) {
        throw std::out_of_range(MINIMUM_EXCLUDED);
    }
    if (vertices.size() == 2) {
        if (vertices[0] == excluded) {
            return vertices[1];
        }
        if (vertices[1] == excluded) {
            return vertices[0];
        }
        return minimumVertex(vertices, position);
    }
    vertex_t best = 0;
    index_t bestPosition = NO_POSITION;
    // Lets the first candidate win whatever its position, since a caller's map could hold
    // NO_POSITION as an ordinary value.
    bool found = false;
    for (vertex_t vertex : vertices) {
        if (vertex == excluded) {
            continue;
        }
        index_t current = position(vertex);
        if (!found || current < bestPosition) {
            best = vertex;
            bestPosition = current;
            found = true;
        }
    }
    return best;
}

// A view of an ascending run of vertices.
struct Span {
    const vertex_t *first;
    const vertex_t *last;
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

Span span(const std::vector<vertex_t> &vertices) { return {vertices.data(), vertices.data() + vertices.size()}; }

// Whether the ascending set holds every vertex of the ascending subset. A
// small subset is searched for instead of merged, so testing a short
// hyperedge against a large bucket stays cheap.
bool contains(Span set, Span subset) {
    if (subset.size() == 0) {
        return true;
    }
    // The size test must run first: past it both sets hold at least one vertex, so their first and
    // last elements can be read. The end comparisons then reject cheaply, for example {3, 9}
    // against {4, 5, 9}, because 3 < 4.
    if (subset.size() > set.size() || *subset.first < *set.first || set.last[-1] < subset.last[-1]) {
        return false;
    }
    // For a subset of 2, a set of up to 16 vertices is merged and one of 17 or more is searched.
    if (set.size() <= 8 * subset.size()) {
        return std::includes(set.first, set.last, subset.first, subset.last);
    }
    const vertex_t *from = set.first;
    for (const vertex_t *it = subset.first; it != subset.last; ++it) {
        from = std::lower_bound(from, set.last, *it);
        if (from == set.last || *from != *it) {
            return false;
        }
        // The vertices are distinct and ascending, so the next one can only lie behind this match.
        ++from;
    }
    return true;
}

// The working data of one decomposition, indexed by vertex id.
//
// The elimination forest is kept as doubly linked lists of half-edges, each
// with a link to its twin in the other end's list, so that contracting a
// vertex replaces, removes and moves list entries in constant time and in
// the lists' order; a vertex that many subsumed buckets hang off is then not
// rescanned for each of them.
//
// A bucket takes its hyperedges and its children's buckets in one union when
// its owner is eliminated (all children come earlier in the ordering), which
// gives the same set as merging them one at a time but costs one pass
// instead of one per child.
class BucketElimination {
public:
    // Sizes the per-vertex arrays by the largest id plus one, so that an id is its own index. The
    // graph is kept by reference and must outlive the object.
    BucketElimination(const IMultiHypergraph &graph, std::vector<vertex_t> &&ordering)
        : graph_(graph), ordering_(std::move(ordering)) {
        vertex_t largest = 0;
        for (vertex_t vertex : ordering_) {
            largest = std::max(largest, vertex);
        }
        std::size_t size = static_cast<std::size_t>(largest) + 1;
        position_.assign(size, NO_POSITION);
        bucket_.resize(size);
        superset_.assign(size, 0);
        childHead_.assign(size, 0);
        nextSibling_.assign(size, 0);
        lastChild_.assign(size, 0);
        head_.assign(size, 0);
        tail_.assign(size, 0);
        degree_.assign(size, 0);
        node_.assign(size, 0);
        halfEdges_.emplace_back(); // index 0 stands for no entry
        // Each vertex adds at most one edge to a parent, which takes two half-edges; the unused
        // entry 0 makes one more.
        halfEdges_.reserve(2 * ordering_.size() + 1);
        edges_.reserve(ordering_.size());
    }

    // The order is fixed. contract() needs the supersets that eliminate() settles,
    // distributeHyperedges() reads the forest that contract() leaves, and label() moves the
    // buckets away and so comes last. Call it once per object, as the steps append to arrays that
    // only the constructor sets up.
    void run(IMutableGraphDecomposition &decomposition) {
        createBuckets();
        assignHyperedges();
        eliminate();
        contract(decomposition);
        distributeHyperedges();
        label(decomposition);
    }

private:
    // One direction of a forest edge, kept in the list of the vertex it leaves. The links are
    // indices into halfEdges_ instead of pointers, so growth of the array does not invalidate
    // them.
    struct HalfEdge {
        vertex_t target = 0;
        std::uint32_t previous = 0;
        std::uint32_t next = 0;
        std::uint32_t twin = 0;
    };

    index_t position(vertex_t vertex) const { return VectorPositions{position_}(vertex); }

    // Starts each vertex with a bucket that holds only itself and stands for itself. The ordering
    // must list a vertex once: a second occurrence would overwrite its position and enter it into
    // its bucket twice.
    void createBuckets() {
        for (std::size_t t = 0; t < ordering_.size(); ++t) {
            vertex_t vertex = ordering_[t];
            position_[vertex] = t;
            superset_[vertex] = vertex;
            bucket_[vertex].push_back(vertex);
        }
    }

    // Each bucket takes the vertices of its hyperedges in one pass: the
    // additions are first counted per owner and laid out in one array, so a
    // bucket is allocated and sorted once, however many hyperedges it takes.
    void assignHyperedges() {
        graph_.copyHyperedgesTo(hyperedges_);
        target_.resize(hyperedges_.size());
        std::vector<std::size_t> offset(bucket_.size() + 1, 0);
        for (std::size_t i = 0; i < hyperedges_.size(); ++i) {
            const std::vector<vertex_t> &elements = hyperedges_[i].sortedElements();
            vertex_t owner;
            if (elements.size() == 1) {
                // Called only for its exception: there is nothing to compare, but a vertex outside
                // the ordering must fail here, before its id is used as an index.
                position(elements[0]);
                owner = elements[0];
            } else if (elements.size() == 2) {
                owner = position(elements[0]) < position(elements[1]) ? elements[0] : elements[1];
                // The owner is in its bucket already, so a pair adds just the other vertex. Longer
                // hyperedges count all their vertices, the owner included, and std::unique drops
                // the repetition later.
                ++offset[owner];
            } else {
                // An empty hyperedge ends up here too and throws std::out_of_range.
                owner = minimumVertex(elements, VectorPositions{position_});
                offset[owner] += elements.size();
            }
            target_[i] = owner;
        }
        std::size_t total = 0;
        // Counts become start offsets and the spare last entry becomes the total: 0, 1, 4, 0 turns
        // into 0, 0, 1, 5, so owner 2 has the slots 1 to 4.
        for (std::size_t &entry : offset) {
            std::size_t count = entry;
            entry = total;
            total += count;
        }
        std::vector<vertex_t> added(total);
        // A copy that the filling loop advances, while offset keeps the range limits for the pass
        // after it.
        std::vector<std::size_t> fill(offset.begin(), offset.end() - 1);
        for (std::size_t i = 0; i < hyperedges_.size(); ++i) {
            const std::vector<vertex_t> &elements = hyperedges_[i].sortedElements();
            vertex_t owner = target_[i];
            if (elements.size() == 2) {
                added[fill[owner]++] = elements[0] == owner ? elements[1] : elements[0];
            } else if (elements.size() > 2) {
                for (vertex_t vertex : elements) {
                    added[fill[owner]++] = vertex;
                }
            }
        }
        for (vertex_t vertex : ordering_) {
            std::size_t from = offset[vertex];
            std::size_t to = offset[vertex + 1];
            if (from == to) {
                continue;
            }
            std::vector<vertex_t> &bucket = bucket_[vertex];
            bucket.reserve(bucket.size() + (to - from));
            bucket.insert(bucket.end(), added.begin() + static_cast<std::ptrdiff_t>(from),
                          added.begin() + static_cast<std::ptrdiff_t>(to));
            // Buckets have to be ascending and free of repetitions, because contains() and the
            // intersections in hubIndex() rely on it. Vertex 2 with the hyperedges {2, 5} and {2,
            // 3, 7} gathers 2, 5, 2, 3, 7 and keeps 2, 3, 5, 7.
            std::sort(bucket.begin(), bucket.end());
            bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
        }
    }

    // Completes each bucket from its children, then hangs the vertex below the earliest other
    // member of the bucket. Those members all come later in the ordering than the owner, so a
    // bucket is complete before its parent reads it.
    void eliminate() {
        // Holds the vertex whose merge last met each member. Stamping with the current vertex
        // saves clearing the array between merges.
        std::vector<vertex_t> seen(bucket_.size(), 0);
        std::vector<vertex_t> merged;
        for (vertex_t vertex : ordering_) {
            std::vector<vertex_t> &bucket = bucket_[vertex];
            if (childHead_[vertex] != 0) {
                merged.clear();
                for (vertex_t member : bucket) {
                    seen[member] = vertex;
                    merged.push_back(member);
                }
                for (vertex_t child = childHead_[vertex]; child != 0; child = nextSibling_[child]) {
                    for (vertex_t member : bucket_[child]) {
                        // The child is eliminated and does not pass into its parent's bucket.
                        if (member != child && seen[member] != vertex) {
                            seen[member] = vertex;
                            merged.push_back(member);
                        }
                    }
                }
                // merged begins as a copy of the bucket, so an equal size means that the children
                // brought nothing new and the sorted bucket can stay.
                if (merged.size() > bucket.size()) {
                    std::sort(merged.begin(), merged.end());
                    bucket.swap(merged);
                }
                // The last child decides whether the bucket stands for itself.
                vertex_t last = lastChild_[vertex];
                // The bucket holds at least the last child's members without the child itself. If
                // it holds no more, it lies inside the child's bucket: vertex 3 with {3, 5} after
                // child 1 with {1, 3, 5} gives 2 + 1 > 3, which is false, so whatever stands for
                // the child stands for 3 as well. With {3, 5, 6} the vertex would stand for
                // itself.
                superset_[vertex] = bucket.size() + 1 > bucket_[last].size() ? vertex : superset_[last];
            }
            // Only the owner is left, so the vertex becomes a root of the forest.
            if (bucket.size() < 2) {
                continue;
            }
            vertex_t parent = minimumVertex(bucket, VectorPositions{position_}, vertex);
            nextSibling_[vertex] = childHead_[parent];
            childHead_[parent] = vertex;
            lastChild_[parent] = vertex;
            std::uint32_t forward = newHalfEdge(parent);
            std::uint32_t backward = newHalfEdge(vertex);
            halfEdges_[forward].twin = backward;
            halfEdges_[backward].twin = forward;
            // Children come earlier in the ordering, so a vertex's list holds its children in
            // elimination order and its parent last. contract() walks the lists in that order.
            append(vertex, forward);
            append(parent, backward);
        }
    }

    // Takes the subsumed vertices out of the forest and creates the nodes and edges of the
    // decomposition on the way. An edge is added once both its ends are kept vertices, either
    // while visiting one of them or when a contraction brings them together. Nodes are created in
    // the order of the node() calls, so swapping those calls can change which node a vertex gets.
    void contract(IMutableGraphDecomposition &decomposition) {
        for (vertex_t vertex : ordering_) {
            if (superset_[vertex] == vertex) {
                bool joined = false;
                for (std::uint32_t entry = head_[vertex]; entry != 0; entry = halfEdges_[entry].next) {
                    vertex_t neighbor = halfEdges_[entry].target;
                    if (superset_[neighbor] == neighbor) {
                        vertex_t second = node(neighbor, decomposition);
                        vertex_t first = node(vertex, decomposition);
                        join(first, second, decomposition);
                        joined = true;
                    }
                }
                // A kept vertex without a kept neighbour, such as an isolated one, still needs a
                // node for its bucket.
                if (!joined) {
                    node(vertex, decomposition);
                }
                continue;
            }
            switch (degree_[vertex]) {
            case 0:
                break;
            case 1: {
                const HalfEdge &only = halfEdges_[head_[vertex]];
                unlink(only.target, only.twin);
                break;
            }
            case 2: {
                const HalfEdge &first = halfEdges_[head_[vertex]];
                const HalfEdge &second = halfEdges_[first.next];
                vertex_t a = first.target;
                vertex_t b = second.target;
                std::uint32_t inA = first.twin;
                std::uint32_t inB = second.twin;
                // The two outer entries are pointed at each other and keep their places in their
                // lists: a - vertex - b becomes a - b, and the degrees of both ends stay the same.
                halfEdges_[inA].target = b;
                halfEdges_[inB].target = a;
                halfEdges_[inA].twin = inB;
                halfEdges_[inB].twin = inA;
                if (superset_[a] == a && superset_[b] == b) {
                    vertex_t nodeB = node(b, decomposition);
                    vertex_t nodeA = node(a, decomposition);
                    join(nodeA, nodeB, decomposition);
                }
                break;
            }
            default:
                contractHub(vertex, decomposition);
                break;
            }
            // With an empty list the contracted vertex counts no neighbours in
            // distributeHyperedges().
            head_[vertex] = 0;
            tail_[vertex] = 0;
            degree_[vertex] = 0;
        }
    }

    // A subsumed vertex with three or more neighbours hands them all to the
    // first neighbour whose bucket contains its own.
    void contractHub(vertex_t vertex, IMutableGraphDecomposition &decomposition) {
        const std::vector<vertex_t> &bucket = bucket_[vertex];
        std::uint32_t chosen = 0;
        for (std::uint32_t entry = head_[vertex]; entry != 0; entry = halfEdges_[entry].next) {
            // A subsumed neighbour may be chosen as well, since its bucket is still in place; it
            // is contracted itself when its turn comes.
            if (contains(span(bucket_[halfEdges_[entry].target]), span(bucket))) {
                chosen = entry;
                break;
            }
        }
        if (chosen == 0) {
            throw std::logic_error(COMPUTE_MUTABLE);
        }
        vertex_t taker = halfEdges_[chosen].target;
        unlink(taker, halfEdges_[chosen].twin);
        std::uint32_t entry = head_[vertex];
        while (entry != 0) {
            // Read now, because append() overwrites the link.
            std::uint32_t next = halfEdges_[entry].next;
            if (entry != chosen) {
                vertex_t neighbor = halfEdges_[entry].target;
                // The neighbour's entry now names the taker, and this entry moves to the end of
                // the taker's list with its target and twin unchanged. No half-edge is created, so
                // references and indices into the array stay valid.
                halfEdges_[halfEdges_[entry].twin].target = taker;
                append(taker, entry);
                if (superset_[taker] == taker && superset_[neighbor] == neighbor) {
                    vertex_t second = node(neighbor, decomposition);
                    vertex_t first = node(taker, decomposition);
                    join(first, second, decomposition);
                }
            }
            entry = next;
        }
    }

    // The walks run in rank space (a vertex's rank is its position in the
    // ordering): the forest, the kept buckets and the hyperedges' vertices
    // are laid out contiguously, the hyperedges grouped by the rank of their
    // start vertex, so that consecutive walks touch nearby memory. A region
    // does not depend on the order of the walks; each record (rank, hyperedge
    // position) goes to one array that is split per rank and sorted at the end.
    void distributeHyperedges() {
        const std::size_t n = ordering_.size();
        adjacencyStart_.assign(n + 1, 0);
        bucketStart_.assign(n + 1, 0);
        for (std::size_t r = 0; r < n; ++r) {
            vertex_t vertex = ordering_[r];
            adjacencyStart_[r] = degree_[vertex];
            // Subsumed vertices get an empty range, as the walks start at and pass through kept
            // vertices only.
            bucketStart_[r] = superset_[vertex] == vertex ? bucket_[vertex].size() : 0;
        }
        prefixSums(adjacencyStart_);
        prefixSums(bucketStart_);
        adjacency_.resize(adjacencyStart_[n]);
        bucketData_.resize(bucketStart_[n]);
        for (std::size_t r = 0; r < n; ++r) {
            vertex_t vertex = ordering_[r];
            std::size_t next = adjacencyStart_[r];
            for (std::uint32_t entry = head_[vertex]; entry != 0; entry = halfEdges_[entry].next) {
                adjacency_[next++] = static_cast<std::uint32_t>(position_[halfEdges_[entry].target]);
            }
            if (superset_[vertex] == vertex) {
                std::copy(bucket_[vertex].begin(), bucket_[vertex].end(), bucketData_.begin() + static_cast<std::ptrdiff_t>(bucketStart_[r]));
            }
        }
        // Swapping with a temporary gives the memory back, which clear() would not do. From here
        // on the forest is read from adjacency_.
        std::vector<HalfEdge>().swap(halfEdges_);

        // Hyperedges by the rank of their start vertex, their vertices copied in that order.
        std::vector<std::size_t> groupStart(n + 1, 0);
        for (vertex_t owner : target_) {
            // A walk starts at the kept vertex that stands for the owner, since its bucket
            // includes the owner's.
            ++groupStart[position_[superset_[owner]]];
        }
        prefixSums(groupStart);
        std::vector<std::size_t> byStart(target_.size());
        for (std::size_t i = 0; i < target_.size(); ++i) {
            // This uses up groupStart, which is not read again. Hyperedges with the same start
            // keep their ascending order.
            byStart[groupStart[position_[superset_[target_[i]]]]++] = i;
        }
        std::vector<std::size_t> elementStart(byStart.size() + 1, 0);
        for (std::size_t k = 0; k < byStart.size(); ++k) {
            elementStart[k] = hyperedges_[byStart[k]].sortedElements().size();
        }
        prefixSums(elementStart);
        std::vector<vertex_t> elements(elementStart[byStart.size()]);
        {
            // The inverse of byStart. It lets the copy read the hyperedges in their stored order
            // and still write each one to its place by start rank.
            std::vector<std::size_t> slot(target_.size());
            for (std::size_t k = 0; k < byStart.size(); ++k) {
                slot[byStart[k]] = k;
            }
            for (std::size_t i = 0; i < hyperedges_.size(); ++i) {
                const std::vector<vertex_t> &members = hyperedges_[i].sortedElements();
                std::copy(members.begin(), members.end(),
                          elements.begin() + static_cast<std::ptrdiff_t>(elementStart[slot[i]]));
            }
        }

        // The largest 32-bit value means that no hyperedge has been recorded yet, so hyperedge
        // positions have to stay below it.
        lastMark_.assign(n, std::numeric_limits<std::uint32_t>::max());
        for (std::size_t k = 0; k < byStart.size(); ++k) {
            std::size_t i = byStart[k];
            Span edge{elements.data() + elementStart[k], elements.data() + elementStart[k + 1]};
            distributeEdge(i, edge, static_cast<std::uint32_t>(position_[superset_[target_[i]]]));
        }

        inducedStart_.assign(n + 1, 0);
        for (const auto &record : records_) {
            ++inducedStart_[record.first];
        }
        prefixSums(inducedStart_);
        // A second copy of the offsets to advance, as inducedStart_ must keep the range limits for
        // the sorting here and for label().
        std::vector<std::size_t> fill(inducedStart_.begin(), inducedStart_.end() - 1);
        induced_.resize(records_.size());
        for (const auto &record : records_) {
            induced_[fill[record.first]++] = record.second;
        }
        std::vector<std::pair<std::uint32_t, index_t>>().swap(records_);
        for (std::size_t r = 0; r < n; ++r) {
            // Walks run by start rank and not by hyperedge position, so the positions collected at
            // one rank can arrive out of order.
            std::sort(induced_.begin() + static_cast<std::ptrdiff_t>(inducedStart_[r]),
                      induced_.begin() + static_cast<std::ptrdiff_t>(inducedStart_[r + 1]));
        }
    }

    // Turns counts into start offsets; the last entry becomes the total.
    static void prefixSums(std::vector<std::size_t> &counts) {
        std::size_t total = 0;
        for (std::size_t &entry : counts) {
            std::size_t count = entry;
            entry = total;
            total += count;
        }
    }

    // Reading rank + 1 is valid for the last rank too, because bucketStart_ has one entry more
    // than there are ranks.
    Span keptBucket(std::uint32_t rank) const {
        return {bucketData_.data() + bucketStart_[rank], bucketData_.data() + bucketStart_[rank + 1]};
    }

    // Records the hyperedge at every kept vertex whose bucket contains it and
    // that is joined to the start through such vertices.
    void distributeEdge(std::size_t i, Span edge, std::uint32_t start) {
        std::uint32_t mark = static_cast<std::uint32_t>(i);
        // The start is recorded without a containment test: its bucket includes the owner's, which
        // took in all vertices of the hyperedge.
        lastMark_[start] = mark;
        records_.emplace_back(start, i);
        pushCovering(start, edge, mark);
        while (!stack_.empty()) {
            std::uint32_t current = stack_.back();
            stack_.pop_back();
            // Marking on removal from the stack is enough. In a forest a walk reaches a vertex
            // over one edge only, so none is pushed twice, and the mark just stops the walk from
            // turning back.
            lastMark_[current] = mark;
            records_.emplace_back(current, i);
            pushCovering(current, edge, mark);
        }
    }

    // Vertices with more neighbours than this get an index of their neighbours.
    static constexpr std::size_t HUB_DEGREE = 16;

    // The neighbours of a hub grouped by separator (the part of their bucket
    // that the hub's bucket holds too). A hyperedge inside the hub's bucket
    // lies in a neighbour's bucket exactly when it lies in its separator, so
    // one test per separator decides a whole group, and only separators
    // holding the hyperedge's rarest vertex need a test.
    struct HubIndex {
        std::vector<std::size_t> separatorStart; // separator k: separatorData[separatorStart[k] ..]
        std::vector<vertex_t> separatorData;
        std::vector<std::size_t> groupStart; // neighbours of separator k: group[groupStart[k] ..]
        std::vector<std::uint32_t> group;
        std::vector<std::pair<vertex_t, std::uint32_t>> byMember; // (member, separator), sorted

        Span separator(std::size_t k) const {
            return {separatorData.data() + separatorStart[k], separatorData.data() + separatorStart[k + 1]};
        }
    };

    bool covers(std::uint32_t neighbor, Span edge, std::uint32_t mark) const {
        // The mark is compared first because it costs less than the containment test, and it
        // rejects the vertex that the walk came from.
        return lastMark_[neighbor] != mark && contains(keptBucket(neighbor), edge);
    }

    // Pushes the unrecorded neighbours whose buckets hold the hyperedge. The
    // order of the pushes does not change the region that gets recorded.
    void pushCovering(std::uint32_t rank, Span edge, std::uint32_t mark) {
        const std::uint32_t *first = adjacency_.data() + adjacencyStart_[rank];
        const std::uint32_t *last = adjacency_.data() + adjacencyStart_[rank + 1];
        // Separators leave out what lies outside the hub's bucket, so the index can answer only
        // for hyperedges within it. Otherwise, or with at most 16 neighbours, each neighbour is
        // tested by itself.
        if (static_cast<std::size_t>(last - first) <= HUB_DEGREE || !contains(keptBucket(rank), edge)) {
            for (; first != last; ++first) {
                if (covers(*first, edge, mark)) {
                    stack_.push_back(*first);
                }
            }
            return;
        }
        const HubIndex &index = hubIndex(rank);
        // Both comparisons look at the member alone, so the two searches enclose all pairs of that
        // member whatever their separator number.
        auto below = [](const std::pair<vertex_t, std::uint32_t> &entry, vertex_t member) {
            return entry.first < member;
        };
        auto above = [](vertex_t member, const std::pair<vertex_t, std::uint32_t> &entry) {
            return member < entry.first;
        };
        auto from = index.byMember.end();
        auto to = index.byMember.end();
        std::size_t fewest = std::numeric_limits<std::size_t>::max();
        // Finds the member that occurs in the fewest separators. A separator that holds the whole
        // hyperedge must hold this member, so no other needs a test: if {4, 9} finds 4 in 30
        // separators and 9 in 2, only those 2 are tested.
        for (const vertex_t *member = edge.first; member != edge.last; ++member) {
            auto begin = std::lower_bound(index.byMember.begin(), index.byMember.end(), *member, below);
            auto end = std::upper_bound(begin, index.byMember.end(), *member, above);
            std::size_t count = static_cast<std::size_t>(end - begin);
            if (count < fewest) {
                fewest = count;
                from = begin;
                to = end;
                // A member found in no separator rules out all neighbours, and the empty range
                // makes the loop below push nothing.
                if (count == 0) {
                    break;
                }
            }
        }
        for (auto it = from; it != to; ++it) {
            std::size_t k = it->second;
            if (!contains(index.separator(k), edge)) {
                continue;
            }
            for (std::size_t g = index.groupStart[k]; g < index.groupStart[k + 1]; ++g) {
                // The group can include the neighbour that the walk came from, so the mark is
                // checked for each one.
                if (lastMark_[index.group[g]] != mark) {
                    stack_.push_back(index.group[g]);
                }
            }
        }
    }

    // Builds the index when a walk first needs it and keeps it for later hyperedges. References to
    // elements of std::unordered_map survive a rehash, so the result stays valid when further hubs
    // are added.
    const HubIndex &hubIndex(std::uint32_t rank) {
        auto found = hubs_.find(rank);
        if (found != hubs_.end()) {
            return found->second;
        }
        Span own = keptBucket(rank);
        std::vector<std::uint32_t> neighbors(adjacency_.begin() + static_cast<std::ptrdiff_t>(adjacencyStart_[rank]),
                                             adjacency_.begin() + static_cast<std::ptrdiff_t>(adjacencyStart_[rank + 1]));
        std::vector<std::size_t> cutStart(neighbors.size() + 1, 0);
        std::vector<vertex_t> cuts;
        for (std::size_t k = 0; k < neighbors.size(); ++k) {
            Span bucket = keptBucket(neighbors[k]);
            // Appends the separators back to back, with cutStart holding their limits. Spans into
            // cuts are taken only after this loop, since a growing vector may move its data.
            std::set_intersection(bucket.first, bucket.last, own.first, own.last, std::back_inserter(cuts));
            cutStart[k + 1] = cuts.size();
        }
        auto cut = [&](std::size_t k) {
            return Span{cuts.data() + cutStart[k], cuts.data() + cutStart[k + 1]};
        };
        std::vector<std::size_t> order(neighbors.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k] = k;
        }
        auto less = [&](std::size_t a, std::size_t b) {
            Span x = cut(a);
            Span y = cut(b);
            return std::lexicographical_compare(x.first, x.last, y.first, y.last);
        };
        // Sorting brings equal separators together, so a new group begins where one is strictly
        // greater than its predecessor. {2, 5}, {3}, {2, 5} are sorted to {2, 5}, {2, 5}, {3} and
        // give two groups, of 2 neighbours and of 1.
        std::sort(order.begin(), order.end(), less);

        HubIndex &index = hubs_[rank];
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k == 0 || less(order[k - 1], order[k])) {
                Span separator = cut(order[k]);
                index.separatorStart.push_back(index.separatorData.size());
                index.groupStart.push_back(index.group.size());
                for (const vertex_t *member = separator.first; member != separator.last; ++member) {
                    // separatorStart already includes the current separator, hence its number is
                    // the size minus one.
                    index.byMember.emplace_back(*member, static_cast<std::uint32_t>(index.separatorStart.size() - 1));
                }
                index.separatorData.insert(index.separatorData.end(), separator.first, separator.last);
            }
            index.group.push_back(neighbors[order[k]]);
        }
        // Closing entries, so that the last separator and the last group find their ends at k + 1
        // like the others.
        index.separatorStart.push_back(index.separatorData.size());
        index.groupStart.push_back(index.group.size());
        std::sort(index.byMember.begin(), index.byMember.end());
        return index;
    }

    // Fills each node with its bag and its hyperedges. The decomposition must hold no nodes other
    // than those made by node(), because vertexOfNode_ knows only these.
    void label(IMutableGraphDecomposition &decomposition) {
        ConstCollection<vertex_t> nodes = decomposition.vertices();
        for (vertex_t node : nodes) {
            vertex_t vertex = vertexOfNode_.at(node);
            std::size_t rank = position_[vertex];
            // Moves the bucket out, so bucket_ must not be read for this vertex afterwards.
            decomposition.setBagContent(node, std::move(bucket_[vertex]));
            std::vector<index_t> positions(induced_.begin() + static_cast<std::ptrdiff_t>(inducedStart_[rank]),
                                           induced_.begin() + static_cast<std::ptrdiff_t>(inducedStart_[rank + 1]));
            decomposition.setInducedHyperedges(node, graph_.hyperedgesAtPositions(positions));
        }
    }

    // The node of a kept vertex, created on first mention.
    vertex_t node(vertex_t vertex, IMutableGraphDecomposition &decomposition) {
        vertex_t &known = node_[vertex];
        if (known == 0) {
            known = decomposition.addVertex();
            // The decomposition chooses the ids, so the reverse table grows to whatever id it
            // returns.
            if (known >= vertexOfNode_.size()) {
                vertexOfNode_.resize(static_cast<std::size_t>(known) + 1, 0);
            }
            vertexOfNode_[known] = vertex;
        }
        return known;
    }

    // Adds the edge unless it was added before, in either direction.
    void join(vertex_t first, vertex_t second, IMutableGraphDecomposition &decomposition) {
        std::uint64_t low = std::min(first, second);
        std::uint64_t high = std::max(first, second);
        // The larger id goes into the upper half of the key: join(3, 7) and join(7, 3) both give 7
        // * 2^32 + 3. This matters because contract() meets an edge between two kept vertices from
        // both ends. Node ids have to fit in 32 bits for the keys to be distinct.
        if (edges_.insert((high << 32) | low).second) {
            decomposition.addEdge(first, second);
        }
    }

    // The new entry belongs to no list and has no twin yet; the caller links both.
    std::uint32_t newHalfEdge(vertex_t target) {
        halfEdges_.emplace_back();
        halfEdges_.back().target = target;
        return static_cast<std::uint32_t>(halfEdges_.size() - 1);
    }

    // Overwrites both links of the entry, so a list that still holds it must be given up, as
    // contractHub() does with the list of the contracted vertex.
    void append(vertex_t owner, std::uint32_t entry) {
        HalfEdge &added = halfEdges_[entry];
        added.previous = tail_[owner];
        added.next = 0;
        if (tail_[owner] != 0) {
            halfEdges_[tail_[owner]].next = entry;
        } else {
            head_[owner] = entry;
        }
        tail_[owner] = entry;
        ++degree_[owner];
    }

    // The owner must be the vertex whose list holds the entry, since its head, tail and degree are
    // adjusted. The twin is left as it is.
    void unlink(vertex_t owner, std::uint32_t entry) {
        HalfEdge &removed = halfEdges_[entry];
        if (removed.previous != 0) {
            halfEdges_[removed.previous].next = removed.next;
        } else {
            head_[owner] = removed.next;
        }
        if (removed.next != 0) {
            halfEdges_[removed.next].previous = removed.previous;
        } else {
            tail_[owner] = removed.previous;
        }
        removed.previous = 0;
        removed.next = 0;
        --degree_[owner];
    }

    const IMultiHypergraph &graph_;
    std::vector<vertex_t> ordering_;
    std::vector<index_t> position_;
    std::vector<std::vector<vertex_t>> bucket_;
    std::vector<vertex_t> superset_; // the vertex whose bucket stands for this one
    std::vector<Hyperedge> hyperedges_;
    std::vector<vertex_t> target_; // per hyperedge position: the bucket that took it
    // Children of a vertex, chained through nextSibling_ with the latest one first; 0 ends the
    // chain.
    std::vector<vertex_t> childHead_, nextSibling_, lastChild_;
    std::vector<HalfEdge> halfEdges_;
    // First entry, last entry and length of each vertex's half-edge list.
    std::vector<std::uint32_t> head_, tail_, degree_;
    std::vector<vertex_t> node_;         // vertex -> node, 0 before its first mention
    std::vector<vertex_t> vertexOfNode_; // node -> vertex
    // Keys of the node pairs that join() has already connected.
    std::unordered_set<std::uint64_t> edges_;
    // Distribution, indexed by rank.
    std::vector<std::size_t> adjacencyStart_; // the forest in list order
    std::vector<std::uint32_t> adjacency_;
    std::vector<std::size_t> bucketStart_; // the buckets of kept vertices
    std::vector<vertex_t> bucketData_;
    std::vector<std::pair<std::uint32_t, index_t>> records_; // (rank, hyperedge position) in walk order
    std::vector<std::size_t> inducedStart_;                 // the records split per rank, ascending
    std::vector<index_t> induced_;
    std::vector<std::uint32_t> lastMark_; // position of the last hyperedge recorded at the rank
    // Pending ranks of the current walk, empty again when distributeEdge() returns.
    std::vector<std::uint32_t> stack_;
    std::unordered_map<std::uint32_t, HubIndex> hubs_;
};

} // namespace

BucketEliminationGraphDecompositionAlgorithm::BucketEliminationGraphDecompositionAlgorithm() = default;

BucketEliminationGraphDecompositionAlgorithm::BucketEliminationGraphDecompositionAlgorithm(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    setManipulationOperations(manipulationOperations);
}

// clone() relies on this constructor to carry over the stored operations.
BucketEliminationGraphDecompositionAlgorithm::BucketEliminationGraphDecompositionAlgorithm(
    const BucketEliminationGraphDecompositionAlgorithm &other)
    : IGraphDecompositionAlgorithm(other), operations_(other.operations_) {}

BucketEliminationGraphDecompositionAlgorithm::~BucketEliminationGraphDecompositionAlgorithm() = default;

// Passes no extra operations; the stored ones still apply.
IGraphDecomposition *BucketEliminationGraphDecompositionAlgorithm::computeDecomposition(const IMultiHypergraph &graph) const {
    return computeDecomposition(graph, std::vector<IDecompositionManipulationOperation *>());
}

// Runs the stored operations first, then the passed ones. Labeling functions follow in the same
// order, after all operations, so that they see the final nodes. The caller owns the result; until
// release() the unique_ptr frees it if an operation throws.
IGraphDecomposition *BucketEliminationGraphDecompositionAlgorithm::computeDecomposition(
    const IMultiHypergraph &graph, const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) const {
    std::unique_ptr<IMutableGraphDecomposition> decomposition(computeMutableDecomposition(graph));
    std::vector<ILabelingFunction *> localFunctions;
    std::vector<IGraphDecompositionManipulationOperation *> localOperations;
    ManipulationOperationList<IGraphDecompositionManipulationOperation>::sort(manipulationOperations, localFunctions,
                                                                              localOperations);
    if (decomposition) {
        for (const IGraphDecompositionManipulationOperation *operation : operations_.operations()) {
            operation->apply(*decomposition);
        }
        for (const IGraphDecompositionManipulationOperation *operation : localOperations) {
            operation->apply(*decomposition);
        }
        // A copy, so that appending the passed functions leaves the stored list unchanged.
        std::vector<ILabelingFunction *> functions(operations_.labelingFunctions());
        functions.insert(functions.end(), localFunctions.begin(), localFunctions.end());
        for (const ILabelingFunction *function : functions) {
            ConstCollection<vertex_t> nodes = decomposition->vertices();
            for (vertex_t node : nodes) {
                applyLabelingFunction(*decomposition, node, *function);
            }
        }
    }
    return decomposition.release();
}

// Variable arguments carry no type, so each one has to be passed as an
// IDecompositionManipulationOperation pointer: a pointer to a derived class is not converted on
// the way. A count of zero or less reads none.
IGraphDecomposition *BucketEliminationGraphDecompositionAlgorithm::computeDecomposition(const IMultiHypergraph &graph,
                                                                                      int count, ...) const {
    std::vector<IDecompositionManipulationOperation *> manipulationOperations;
    if (count > 0) {
        va_list arguments;
        va_start(arguments, count);
        for (int i = 0; i < count; ++i) {
            manipulationOperations.push_back(va_arg(arguments, IDecompositionManipulationOperation *));
        }
        va_end(arguments);
    }
    return computeDecomposition(graph, manipulationOperations);
}

IMutableGraphDecomposition *
BucketEliminationGraphDecompositionAlgorithm::computeMutableDecomposition(const IMultiHypergraph &graph) const {
    std::unique_ptr<IMutableGraphDecomposition> decomposition(GraphDecompositionFactory::instance().getGraphDecomposition());
    // Without vertices there is nothing to order, so the factory's decomposition is returned as it
    // is and no ordering algorithm is requested.
    if (graph.vertexCount() == 0) {
        return decomposition.release();
    }
    std::vector<vertex_t> ordering;
    {
        // The enclosing block deletes the ordering algorithm before the elimination begins, so
        // both do not hold memory at once.
        std::unique_ptr<IOrderingAlgorithm> orderingAlgorithm(OrderingAlgorithmFactory::instance().getOrderingAlgorithm());
        if (!orderingAlgorithm) {
            throw std::logic_error(COMPUTE_MUTABLE);
        }
        orderingAlgorithm->writeOrderingTo(graph, ordering);
    }
    // The ordering must contain each vertex that occurs in a hyperedge, or the position lookup
    // throws std::out_of_range.
    BucketElimination(graph, std::move(ordering)).run(*decomposition);
    return decomposition.release();
}

void BucketEliminationGraphDecompositionAlgorithm::setManipulationOperations(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    operations_.set(manipulationOperations);
}

void BucketEliminationGraphDecompositionAlgorithm::addManipulationOperation(
    IDecompositionManipulationOperation *manipulationOperation) {
    operations_.add(manipulationOperation);
}

void BucketEliminationGraphDecompositionAlgorithm::addManipulationOperations(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    operations_.add(manipulationOperations);
}

BucketEliminationGraphDecompositionAlgorithm *BucketEliminationGraphDecompositionAlgorithm::clone() const {
    return new BucketEliminationGraphDecompositionAlgorithm(*this);
}

const std::vector<ILabelingFunction *> &BucketEliminationGraphDecompositionAlgorithm::labelingFunctions() const {
    return operations_.labelingFunctions();
}

const std::vector<IGraphDecompositionManipulationOperation *> &
BucketEliminationGraphDecompositionAlgorithm::manipulationOperations() const {
    return operations_.operations();
}

// Uses the same selection as the elimination, but with positions from the caller's map instead of
// an array indexed by vertex id.
vertex_t BucketEliminationGraphDecompositionAlgorithm::getMinimumVertex(
    const std::vector<vertex_t> &vertices, const std::unordered_map<vertex_t, index_t> &positions) const {
    return minimumVertex(vertices, MapPositions{positions});
}

vertex_t BucketEliminationGraphDecompositionAlgorithm::getMinimumVertex(
    const std::vector<vertex_t> &vertices, const std::unordered_map<vertex_t, index_t> &positions,
    vertex_t excluded) const {
    return minimumVertex(vertices, MapPositions{positions}, excluded);
}

} // namespace quarn
