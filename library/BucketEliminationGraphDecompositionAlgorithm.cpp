#include "BucketEliminationGraphDecompositionAlgorithm.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "GraphDecompositionFactory.hpp"
#include "Hyperedge.hpp"
#include "ILabelCollection.hpp"
#include "ILabelingCollection.hpp"
#include "IOrderingAlgorithm.hpp"
#include "OrderingAlgorithmFactory.hpp"

namespace quarn {

namespace {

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

const index_t NO_POSITION = std::numeric_limits<index_t>::max();

// Strict position lookups: a vertex without a position throws as a hash map's at() would.
struct MapPositions {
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
        if (vertex >= positions.size() || positions[vertex] == NO_POSITION) {
            throw std::out_of_range(MISSING);
        }
        return positions[vertex];
    }
};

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

// Whether the ascending vector holds every vertex of the ascending subset.
// A small subset is searched for instead of merged, so testing a short
// hyperedge against a large bucket stays cheap.
bool contains(const std::vector<vertex_t> &set, const std::vector<vertex_t> &subset) {
    if (subset.size() > set.size()) {
        return false;
    }
    if (set.size() <= 8 * subset.size()) {
        return std::includes(set.begin(), set.end(), subset.begin(), subset.end());
    }
    auto from = set.begin();
    for (vertex_t vertex : subset) {
        from = std::lower_bound(from, set.end(), vertex);
        if (from == set.end() || *from != vertex) {
            return false;
        }
        ++from;
    }
    return true;
}

template <typename Decomposition>
void labelNode(Decomposition &decomposition, vertex_t node, const ILabelingFunction &function) {
    std::unique_ptr<ILabelCollection> labels(decomposition.labelings().exportVertexLabelCollection(node));
    ILabel *label = function.computeLabel(decomposition.bagContentVector(node), *labels);
    labels.reset();
    decomposition.setVertexLabel(function.name(), node, label);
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
    }

    void run(IMutableGraphDecomposition &decomposition) {
        createBuckets();
        assignHyperedges();
        eliminate();
        contract(decomposition);
        distributeHyperedges();
        label(decomposition);
    }

private:
    struct HalfEdge {
        vertex_t target = 0;
        std::uint32_t previous = 0;
        std::uint32_t next = 0;
        std::uint32_t twin = 0;
    };

    index_t position(vertex_t vertex) const { return VectorPositions{position_}(vertex); }

    void createBuckets() {
        for (std::size_t t = 0; t < ordering_.size(); ++t) {
            vertex_t vertex = ordering_[t];
            position_[vertex] = t;
            superset_[vertex] = vertex;
            bucket_[vertex].push_back(vertex);
        }
    }

    // Buckets collect their hyperedges unsorted here and are sorted once at the end.
    void assignHyperedges() {
        ConstCollection<Hyperedge> hyperedges = graph_.hyperedges();
        target_.reserve(hyperedges.size());
        for (const Hyperedge &hyperedge : hyperedges) {
            const std::vector<vertex_t> &elements = hyperedge.sortedElements();
            vertex_t owner;
            if (elements.size() == 1) {
                position(elements[0]);
                owner = elements[0];
            } else if (elements.size() == 2) {
                index_t first = position(elements[0]);
                index_t second = position(elements[1]);
                owner = first < second ? elements[0] : elements[1];
                bucket_[owner].push_back(first < second ? elements[1] : elements[0]);
            } else {
                owner = minimumVertex(elements, VectorPositions{position_});
                bucket_[owner].insert(bucket_[owner].end(), elements.begin(), elements.end());
            }
            target_.push_back(owner);
        }
        for (vertex_t vertex : ordering_) {
            std::vector<vertex_t> &bucket = bucket_[vertex];
            if (bucket.size() > 1) {
                std::sort(bucket.begin(), bucket.end());
                bucket.erase(std::unique(bucket.begin(), bucket.end()), bucket.end());
            }
        }
    }

    void eliminate() {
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
                        if (member != child && seen[member] != vertex) {
                            seen[member] = vertex;
                            merged.push_back(member);
                        }
                    }
                }
                if (merged.size() > bucket.size()) {
                    std::sort(merged.begin(), merged.end());
                    bucket.swap(merged);
                }
                // The last child decides whether the bucket stands for itself.
                vertex_t last = lastChild_[vertex];
                superset_[vertex] = bucket.size() + 1 > bucket_[last].size() ? vertex : superset_[last];
            }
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
            append(vertex, forward);
            append(parent, backward);
        }
    }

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
            if (contains(bucket_[halfEdges_[entry].target], bucket)) {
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
            std::uint32_t next = halfEdges_[entry].next;
            if (entry != chosen) {
                vertex_t neighbor = halfEdges_[entry].target;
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

    void distributeHyperedges() {
        induced_.resize(bucket_.size());
        lastMark_.assign(bucket_.size(), std::numeric_limits<std::uint32_t>::max());
        ConstCollection<Hyperedge> hyperedges = graph_.hyperedges();
        std::size_t i = 0;
        for (const Hyperedge &hyperedge : hyperedges) {
            distributeEdge(i, hyperedge.sortedElements(), superset_[target_[i]]);
            ++i;
        }
    }

    // Records the hyperedge at every kept vertex whose bucket contains it and
    // that is joined to start through such vertices.
    void distributeEdge(std::size_t i, const std::vector<vertex_t> &elements, vertex_t start) {
        std::uint32_t mark = static_cast<std::uint32_t>(i);
        lastMark_[start] = mark;
        induced_[start].push_back(i);
        pushCovering(start, elements, mark);
        while (!stack_.empty()) {
            vertex_t current = stack_.back();
            stack_.pop_back();
            lastMark_[current] = mark;
            induced_[current].push_back(i);
            pushCovering(current, elements, mark);
        }
    }

    // Vertices with more neighbours than this get an index of their
    // neighbours by bucket member.
    static constexpr std::uint32_t HUB_DEGREE = 16;

    // The neighbours of a hub, listed per bucket member in list order.
    struct HubIndex {
        std::vector<std::pair<vertex_t, vertex_t>> entries; // (bucket member, neighbour)
    };

    void pushCovering(vertex_t vertex, const std::vector<vertex_t> &elements, std::uint32_t mark) {
        if (degree_[vertex] <= HUB_DEGREE) {
            for (std::uint32_t entry = head_[vertex]; entry != 0; entry = halfEdges_[entry].next) {
                vertex_t neighbor = halfEdges_[entry].target;
                if (lastMark_[neighbor] != mark && contains(bucket_[neighbor], elements)) {
                    stack_.push_back(neighbor);
                }
            }
            return;
        }
        // Only neighbours holding the hyperedge's rarest vertex can cover it;
        // they come in list order, as in the scan above.
        const HubIndex &index = hubIndex(vertex);
        auto below = [](const std::pair<vertex_t, vertex_t> &entry, vertex_t member) { return entry.first < member; };
        auto above = [](vertex_t member, const std::pair<vertex_t, vertex_t> &entry) { return member < entry.first; };
        auto from = index.entries.end();
        auto to = index.entries.end();
        std::size_t fewest = std::numeric_limits<std::size_t>::max();
        for (vertex_t member : elements) {
            auto first = std::lower_bound(index.entries.begin(), index.entries.end(), member, below);
            auto last = std::upper_bound(first, index.entries.end(), member, above);
            std::size_t count = static_cast<std::size_t>(last - first);
            if (count < fewest) {
                fewest = count;
                from = first;
                to = last;
                if (count == 0) {
                    break;
                }
            }
        }
        for (auto it = from; it != to; ++it) {
            vertex_t neighbor = it->second;
            if (lastMark_[neighbor] != mark && contains(bucket_[neighbor], elements)) {
                stack_.push_back(neighbor);
            }
        }
    }

    const HubIndex &hubIndex(vertex_t vertex) {
        auto found = hubs_.find(vertex);
        if (found != hubs_.end()) {
            return found->second;
        }
        HubIndex &index = hubs_[vertex];
        for (std::uint32_t entry = head_[vertex]; entry != 0; entry = halfEdges_[entry].next) {
            vertex_t neighbor = halfEdges_[entry].target;
            for (vertex_t member : bucket_[neighbor]) {
                index.entries.emplace_back(member, neighbor);
            }
        }
        std::stable_sort(index.entries.begin(), index.entries.end(),
                         [](const std::pair<vertex_t, vertex_t> &a, const std::pair<vertex_t, vertex_t> &b) {
                             return a.first < b.first;
                         });
        return index;
    }

    void label(IMutableGraphDecomposition &decomposition) {
        ConstCollection<vertex_t> nodes = decomposition.vertices();
        for (vertex_t node : nodes) {
            vertex_t vertex = vertexOfNode_.at(node);
            decomposition.setBagContent(node, std::move(bucket_[vertex]));
            decomposition.setInducedHyperedges(node, graph_.hyperedgesAtPositions(induced_[vertex]));
        }
    }

    // The node of a kept vertex, created on first mention.
    vertex_t node(vertex_t vertex, IMutableGraphDecomposition &decomposition) {
        vertex_t &known = node_[vertex];
        if (known == 0) {
            known = decomposition.addVertex();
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
        if (edges_.insert((high << 32) | low).second) {
            decomposition.addEdge(first, second);
        }
    }

    std::uint32_t newHalfEdge(vertex_t target) {
        halfEdges_.emplace_back();
        halfEdges_.back().target = target;
        return static_cast<std::uint32_t>(halfEdges_.size() - 1);
    }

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
    std::vector<vertex_t> target_;   // per hyperedge position: the bucket that took it
    std::vector<vertex_t> childHead_, nextSibling_, lastChild_;
    std::vector<HalfEdge> halfEdges_;
    std::vector<std::uint32_t> head_, tail_, degree_;
    std::vector<vertex_t> node_;         // vertex -> node, 0 before its first mention
    std::vector<vertex_t> vertexOfNode_; // node -> vertex
    std::unordered_set<std::uint64_t> edges_;
    std::vector<std::vector<index_t>> induced_;
    std::vector<std::uint32_t> lastMark_; // position of the last hyperedge recorded at the vertex
    std::vector<vertex_t> stack_;
    std::unordered_map<vertex_t, HubIndex> hubs_;
};

} // namespace

BucketEliminationGraphDecompositionAlgorithm::BucketEliminationGraphDecompositionAlgorithm() = default;

BucketEliminationGraphDecompositionAlgorithm::BucketEliminationGraphDecompositionAlgorithm(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    setManipulationOperations(manipulationOperations);
}

BucketEliminationGraphDecompositionAlgorithm::BucketEliminationGraphDecompositionAlgorithm(
    const BucketEliminationGraphDecompositionAlgorithm &other)
    : IGraphDecompositionAlgorithm(other), operations_(other.operations_) {}

BucketEliminationGraphDecompositionAlgorithm::~BucketEliminationGraphDecompositionAlgorithm() = default;

IGraphDecomposition *BucketEliminationGraphDecompositionAlgorithm::computeDecomposition(const IMultiHypergraph &graph) const {
    return computeDecomposition(graph, std::vector<IDecompositionManipulationOperation *>());
}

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
        std::vector<ILabelingFunction *> functions(operations_.labelingFunctions());
        functions.insert(functions.end(), localFunctions.begin(), localFunctions.end());
        for (const ILabelingFunction *function : functions) {
            ConstCollection<vertex_t> nodes = decomposition->vertices();
            for (vertex_t node : nodes) {
                labelNode(*decomposition, node, *function);
            }
        }
    }
    return decomposition.release();
}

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
    if (graph.vertexCount() == 0) {
        return decomposition.release();
    }
    std::vector<vertex_t> ordering;
    {
        std::unique_ptr<IOrderingAlgorithm> orderingAlgorithm(OrderingAlgorithmFactory::instance().getOrderingAlgorithm());
        if (!orderingAlgorithm) {
            throw std::logic_error(COMPUTE_MUTABLE);
        }
        orderingAlgorithm->writeOrderingTo(graph, ordering);
    }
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
