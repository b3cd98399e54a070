/*
 * Stores hyperedges over numbered vertices and answers questions about incidence, neighbours and
 * connectivity from caches derived from the hyperedge list. Additions and removals update
 * whichever caches exist: per-vertex counters, hyperedge ids and sorted neighbour lists. Counters
 * and lists are first made by a call that needs them, and later neighbour changes wait in
 * per-vertex queues until they are merged into the list. Const queries may therefore write the
 * caches, and a neighbour list has to be read through settled, a counter through counts. Ids start
 * at 1, a vertex's data sits at index id - 1, and removing a vertex retires its id.
 */
#include "MultiHypergraph.hpp"

#include "Collection.hpp"
#include "VectorAdapter.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace quarn {

namespace {

// Exception messages, each the signature of a method that rejects a call. A two-entry list is
// handed on to the pair form of addEdge, so it fails with ADD_PAIR whichever form was called.
const char *const ADD_PAIR = "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::vertex_t, quarn::vertex_t)";
const char *const ADD_VECTOR = "quarn::id_t quarn::MultiHypergraph::addEdge(std::vector<quarn::vertex_t> &&)";
const char *const ADD_MOVED_EDGE = "quarn::id_t quarn::MultiHypergraph::addEdge(quarn::Hyperedge &&)";
const char *const ADD_EDGE = "quarn::id_t quarn::MultiHypergraph::addEdge(const quarn::Hyperedge &)";
const char *const VERTEX_AT =
    "quarn::vertex_t quarn::MultiHypergraph::vertexAtPosition(quarn::index_t) const";
const char *const ISOLATED_AT =
    "quarn::vertex_t quarn::MultiHypergraph::isolatedVertexAtPosition(quarn::index_t) const";
const char *const NEIGHBOR_AT =
    "quarn::vertex_t quarn::MultiHypergraph::neighborAtPosition(quarn::vertex_t, quarn::index_t) const";
const char *const EDGE_COUNT = "std::size_t quarn::MultiHypergraph::edgeCount(quarn::vertex_t) const";
const char *const EDGE_AT =
    "const quarn::Hyperedge & quarn::MultiHypergraph::hyperedgeAtPosition(quarn::index_t) const";
const char *const VERTEX_EDGE_AT = "const quarn::Hyperedge & "
                                   "quarn::MultiHypergraph::hyperedgeAtPosition(quarn::index_t, "
                                   "quarn::vertex_t) const";
const char *const EDGE_BY_ID =
    "const quarn::Hyperedge & quarn::MultiHypergraph::hyperedge(quarn::id_t) const";
const char *const NEIGHBORS =
    "quarn::ConstCollection<quarn::vertex_t> quarn::MultiHypergraph::neighbors(quarn::vertex_t) const";
const char *const COPY_NEIGHBORS =
    "void quarn::MultiHypergraph::copyNeighborsTo(std::vector<quarn::vertex_t> &, quarn::vertex_t) const";
const char *const VERTEX_EDGES =
    "quarn::ConstCollection<quarn::Hyperedge> quarn::MultiHypergraph::hyperedges(quarn::vertex_t) const";
const char *const COPY_VERTEX_EDGES =
    "void quarn::MultiHypergraph::copyHyperedgesTo(std::vector<quarn::Hyperedge> &, quarn::vertex_t) const";

// Queues may grow to about the settled list's size before they are folded in, which keeps the
// fold amortised O(log d) per entry.
constexpr std::size_t MIN_QUEUE = 32;

// A dropped entry that removes the neighbour whatever its count (the neighbour is gone).
constexpr uint32_t ALL = UINT32_MAX;

// Building the lists buckets this many neighbour entries at a time at most.
constexpr std::size_t BUILD_CHUNK = std::size_t(1) << 24;

template <typename T> std::vector<T> toVector(const ConstCollection<T> &collection) {
    std::vector<T> result;
    result.reserve(collection.size());
    ConstIterator<T> it = collection.begin();
    ConstIterator<T> end = collection.end();
    for (; it != end; ++it)
        result.push_back(*it);
    return result;
}

// Moves the vector into the adapter, so a result put together inside a method is not copied on
// that step.
template <typename T> ConstCollection<T> owned(std::vector<T> &&values) {
    VectorAdapter<T> adapter;
    adapter.values() = std::move(values);
    return ConstCollection<T>::getInstance(adapter);
}

} // namespace

// Numbering from 1 leaves 0 free to mean no vertex. Neither counters nor neighbour lists are
// marked as made, so filling a new graph costs no upkeep for them until something asks for them.
MultiHypergraph::MultiHypergraph()
    : createdCount_(0), nextEdgeId_(1), nextVertexId_(1), vertices_(), deleted_(10),
      edges_(std::make_shared<std::vector<Hyperedge>>()), neighborhoods_(), incidence_(), self_(),
      countersValid_(false), ascendingIds_(true), built_(false), counted_(false) {}

MultiHypergraph::MultiHypergraph(std::size_t initialSize) : MultiHypergraph() { addVertices(initialSize); }

// The hyperedge list sits behind a shared pointer and is cloned into a new object; copying the
// pointer would make a change in one graph show up in the other. The caches travel together with
// their flags, since a flag without its data would let queries read wrong counts.
MultiHypergraph::MultiHypergraph(const MultiHypergraph &other)
    : createdCount_(other.createdCount_), nextEdgeId_(other.nextEdgeId_), nextVertexId_(other.nextVertexId_),
      vertices_(other.vertices_), deleted_(other.deleted_),
      edges_(std::make_shared<std::vector<Hyperedge>>(*other.edges_)), neighborhoods_(other.neighborhoods_),
      incidence_(other.incidence_), self_(other.self_), countersValid_(other.countersValid_),
      ascendingIds_(other.ascendingIds_), built_(other.built_), counted_(other.counted_) {}

// The delegated constructor runs first because the assignment clears the list through edges_,
// which must already point at one.
MultiHypergraph::MultiHypergraph(const IMultiHypergraph &other) : MultiHypergraph() {
    MultiHypergraph::operator=(other);
}

MultiHypergraph::~MultiHypergraph() = default;

MultiHypergraph &MultiHypergraph::operator=(const MultiHypergraph &other) {
    if (this == &other)
        return *this;
    // Build the copies first so that a failed allocation leaves this graph as it was.
    auto edges = std::make_shared<std::vector<Hyperedge>>(*other.edges_);
    std::vector<vertex_t> vertices(other.vertices_);
    std::unordered_set<vertex_t> deleted(other.deleted_);
    std::vector<Neighborhood> neighborhoods(other.neighborhoods_);
    std::vector<Incidence> incidence(other.incidence_);
    std::vector<bool> self(other.self_);
    // Only number copies, swaps and a pointer move remain from here on. edges_ gets a new list
    // object, not new contents, so a holder of the old shared pointer still sees the old
    // hyperedges.
    createdCount_ = other.createdCount_;
    nextEdgeId_ = other.nextEdgeId_;
    nextVertexId_ = other.nextVertexId_;
    vertices_.swap(vertices);
    deleted_.swap(deleted);
    edges_ = std::move(edges);
    neighborhoods_.swap(neighborhoods);
    incidence_.swap(incidence);
    self_.swap(self);
    countersValid_ = other.countersValid_;
    ascendingIds_ = other.ascendingIds_;
    built_ = other.built_;
    counted_ = other.counted_;
    return *this;
}

MultiHypergraph &MultiHypergraph::operator=(const IMultiHypergraph &other) {
    if (static_cast<const IMultiHypergraph *>(this) == &other)
        return *this;
    createdCount_ = 0;
    nextEdgeId_ = 1;
    nextVertexId_ = 1;
    vertices_.clear();
    deleted_.clear();
    edges_->clear();
    neighborhoods_.clear();
    incidence_.clear();
    self_.clear();
    countersValid_ = false;
    ascendingIds_ = true;
    built_ = false;
    counted_ = false;

    // Ids missing from the other graph's numbering stay retired here too.
    ConstCollection<vertex_t> otherVertices = other.vertices();
    vertices_.reserve(otherVertices.size());
    for (ConstIterator<vertex_t> it = otherVertices.begin(), end = otherVertices.end(); it != end; ++it) {
        vertex_t vertex = *it;
        // Relies on the other graph listing its vertices in ascending order, since each id takes
        // the next slot at index id - 1. For vertices 2 and 5, the ids 1, 3 and 4 are retired with
        // empty slots, createdCount_ becomes 5, nextVertexId_ 6 and vertexCount() 5 - 3 = 2.
        for (vertex_t id = nextVertexId_; id < vertex; ++id) {
            deleted_.insert(id);
            neighborhoods_.emplace_back();
            incidence_.emplace_back();
            self_.push_back(false);
            ++createdCount_;
        }
        neighborhoods_.emplace_back();
        incidence_.emplace_back();
        self_.push_back(false);
        vertices_.push_back(vertex);
        ++createdCount_;
        nextVertexId_ = vertex + 1;
    }

    // Every hyperedge keeps its id. New ones continue after the highest id, which is the last
    // one unless the other graph lists its hyperedges out of id order; then continuing after the
    // last would hand out ids that are taken.
    std::size_t highest = 0;
    ConstCollection<Hyperedge> otherEdges = other.hyperedges();
    for (ConstIterator<Hyperedge> it = otherEdges.begin(), end = otherEdges.end(); it != end; ++it) {
        // storeEdge numbers from nextEdgeId_, so setting it before each call is what carries the
        // id over. A hyperedge naming a vertex that was not listed makes addEdge throw and leaves
        // this graph filled up to that point.
        nextEdgeId_ = it->id();
        highest = std::max<std::size_t>(highest, it->id());
        addEdge(*it);
    }
    // With ids 7 and then 3, the loop leaves nextEdgeId_ at 4 and highest at 7, so numbering goes
    // on at 8. Without hyperedges both sides are 1.
    nextEdgeId_ = std::max(nextEdgeId_, highest + 1);
    return *this;
}

MultiHypergraph *MultiHypergraph::clone() const { return new MultiHypergraph(*this); }

// ---- vertices

bool MultiHypergraph::isLive(vertex_t vertex) const {
    // Passing this test means the id was handed out and not retired, so callers may index the
    // per-vertex arrays at id - 1 afterwards.
    return vertex != 0 && vertex < nextVertexId_ && deleted_.find(vertex) == deleted_.end();
}

std::size_t MultiHypergraph::vertexCount() const { return createdCount_ - deleted_.size(); }

ConstCollection<vertex_t> MultiHypergraph::vertices() const {
    return ConstCollection<vertex_t>::getInstance(vertices_);
}

vertex_t MultiHypergraph::vertexAtPosition(index_t index) const {
    if (index >= vertices_.size())
        throw std::out_of_range(VERTEX_AT);
    return vertices_[index];
}

bool MultiHypergraph::allLive(const std::vector<vertex_t> &elements) const {
    // An empty list passes, which is why the addEdge forms test for emptiness separately.
    for (vertex_t vertex : elements)
        if (!isLive(vertex))
            return false;
    return true;
}

bool MultiHypergraph::isVertex(vertex_t vertex) const { return isLive(vertex); }

vertex_t MultiHypergraph::addVertex() {
    // The new id is the highest so far, so appending keeps vertices_ ascending for the binary
    // search in removeVertex. The per-vertex containers must grow together to keep index id - 1
    // valid in each. Zero counters and an empty list are correct for a vertex without hyperedges,
    // so existing caches stay valid.
    vertex_t vertex = nextVertexId_;
    neighborhoods_.emplace_back();
    incidence_.emplace_back();
    self_.push_back(false);
    vertices_.push_back(vertex);
    ++nextVertexId_;
    ++createdCount_;
    return vertex;
}

ConstCollection<vertex_t> MultiHypergraph::addVertices(std::size_t count) {
    std::vector<vertex_t> added;
    added.reserve(count);
    neighborhoods_.reserve(neighborhoods_.size() + count);
    incidence_.reserve(incidence_.size() + count);
    self_.reserve(self_.size() + count);
    vertices_.reserve(vertices_.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        added.push_back(addVertex());
    return owned(std::move(added));
}

void MultiHypergraph::removeVertex(vertex_t vertex) {
    if (!isLive(vertex))
        return;
    Neighborhood &own = neighborhoods_[vertex - 1];
    // The queues are folded in first because own.list must name every current neighbour below; one
    // still waiting in added would keep this vertex in its own list after the removal.
    if (built_)
        settle(own, vertex);

    std::vector<Hyperedge> &edges = *edges_;
    bool emptied = false;
    for (Hyperedge &edge : edges) {
        if (!edge.containsVertex(vertex))
            continue;
        bool wasLarge = edge.size() > 1;
        edge.erase(vertex);
        // A hyperedge that shrinks to one entry stops being large for the vertex left in it: {4,
        // 9} without 9 is {4}, so 4 loses one from largeEdges but keeps its edges count. {4, 4, 9}
        // becomes {4, 4} and stays large.
        if (countersValid_ && wasLarge && edge.size() == 1)
            --incidence_[edge.elements()[0] - 1].largeEdges;
        emptied = emptied || edge.empty();
    }
    // Only a hyperedge made up of this vertex alone can become empty, so no other vertex's edgeIds
    // names it. remove_if keeps the order of the rest, so ascending ids stay ascending.
    if (emptied)
        edges.erase(
            std::remove_if(edges.begin(), edges.end(), [](const Hyperedge &edge) { return edge.empty(); }),
            edges.end());

    deleted_.insert(vertex);
    // ALL is queued instead of a number because a neighbour may share several hyperedges with the
    // vertex and the lists may carry no counts. Skipping the vertex itself also keeps own.list
    // unchanged while it is being walked, since a call may settle the list it queues for.
    if (built_)
        for (vertex_t neighbor : own.list)
            if (neighbor != vertex)
                enqueueDropped(neighbor, vertex, ALL);
    // The slots are emptied, not erased: erasing would shift index id - 1 for every later vertex.
    own = Neighborhood();
    incidence_[vertex - 1] = Incidence();
    self_[vertex - 1] = false;
    vertices_.erase(std::lower_bound(vertices_.begin(), vertices_.end(), vertex));
}

// ---- neighbourhood upkeep

void MultiHypergraph::enqueueAdded(vertex_t vertex, vertex_t neighbor) {
    Neighborhood &neighborhood = neighborhoods_[vertex - 1];
    neighborhood.added.push_back(neighbor);
    neighborhood.dirty = true;
    // The fold happens once the queue exceeds both 32 entries and twice the settled list: with 10
    // settled neighbours at the 33rd entry, with 100 at the 201st. That bounds the queue when many
    // hyperedges are added without a query in between.
    if (neighborhood.added.size() > std::max(MIN_QUEUE, 2 * neighborhood.list.size()))
        settle(neighborhood, vertex);
}

void MultiHypergraph::enqueueDropped(vertex_t vertex, vertex_t neighbor, uint32_t count) {
    Neighborhood &neighborhood = neighborhoods_[vertex - 1];
    // The count is the number of shared hyperedges lost, or ALL. The limit here is the list's size
    // taken once, so with 100 settled neighbours the 101st entry starts the fold.
    neighborhood.dropped.emplace_back(neighbor, count);
    neighborhood.dirty = true;
    if (neighborhood.dropped.size() > std::max(MIN_QUEUE, neighborhood.list.size()))
        settle(neighborhood, vertex);
}

// Accounts for a hyperedge just stored at the end of the list.
void MultiHypergraph::link(const Hyperedge &edge) {
    // distinct names each vertex once, while entries includes repeats. {3, 3} has two entries and
    // one distinct vertex, so it adds one to both counters of 3; {3} adds only to edges.
    const std::vector<vertex_t> &distinct = edge.sortedElements();
    std::size_t entries = edge.size();
    if (countersValid_) {
        for (vertex_t vertex : distinct) {
            Incidence &incidence = incidence_[vertex - 1];
            ++incidence.edges;
            if (entries > 1)
                ++incidence.largeEdges;
        }
    }
    // Appending keeps edgeIds in the order of the hyperedge list, so unlink can search it by
    // bisection as long as ids ascend.
    if (built_)
        for (vertex_t vertex : distinct)
            neighborhoods_[vertex - 1].edgeIds.push_back(edge.id());
    // Exactly two equal entries make a vertex its own neighbour; {3} and {3, 3, 3} do not. The
    // mark is set even before the lists exist, because build takes the self entry from self_ and
    // not from the hyperedges.
    if (entries == 2 && distinct.size() == 1) {
        if (!self_[distinct[0] - 1]) {
            self_[distinct[0] - 1] = true;
            neighborhoods_[distinct[0] - 1].dirty = true;
        }
        return;
    }
    if (!built_ || distinct.size() < 2)
        return;
    // Both directions are queued, so d distinct vertices make d(d - 1) entries: {1, 2, 5} queues
    // six. A neighbour may be queued again and again; settle sums the repeats into the shared
    // count.
    for (vertex_t vertex : distinct)
        for (vertex_t neighbor : distinct)
            if (neighbor != vertex)
                enqueueAdded(vertex, neighbor);
}

// Undoes link for a hyperedge that has left the list; the counters are valid, and the lists,
// if built, carry counts by now. Every pair of the hyperedge's current vertices was counted for
// it; pairs with vertices erased since were dropped with those vertices.
void MultiHypergraph::unlink(const Hyperedge &edge) {
    const std::vector<vertex_t> &distinct = edge.sortedElements();
    bool large = edge.size() > 1;
    for (vertex_t vertex : distinct) {
        Incidence &incidence = incidence_[vertex - 1];
        --incidence.edges;
        if (large)
            --incidence.largeEdges;
        // The self mark lasts as long as the vertex has hyperedges and goes with the last one.
        // Setting dirty makes the next settle take the entry out of the list, even with empty
        // queues.
        if (incidence.edges == 0 && self_[vertex - 1]) {
            self_[vertex - 1] = false;
            neighborhoods_[vertex - 1].dirty = true;
        }
        if (!built_)
            continue;
        std::vector<id_t> &ids = neighborhoods_[vertex - 1].edgeIds;
        // The id must be present, since erase needs a valid position; link or build has recorded
        // it. Bisection is right only while ids ascend.
        auto it = ascendingIds_ ? std::lower_bound(ids.begin(), ids.end(), edge.id())
                                : std::find(ids.begin(), ids.end(), edge.id());
        ids.erase(it);
        // Each pair loses one from its count, not the neighbour itself: vertices 2 and 5 sharing
        // two hyperedges stay neighbours after one is removed.
        for (vertex_t neighbor : distinct)
            if (neighbor != vertex)
                enqueueDropped(vertex, neighbor, 1);
    }
}

// Folds the queues into the list: the counts of old entries and queued entries are summed (an
// uncounted entry counts as present), and entries that drop to zero or are dropped ALL go.
void MultiHypergraph::settle(Neighborhood &neighborhood, vertex_t vertex) const {
    if (!neighborhood.dirty)
        return;
    std::vector<vertex_t> &added = neighborhood.added;
    auto &dropped = neighborhood.dropped;
    // Sorting lets the loop merge three ascending sequences. The order in which additions and
    // drops arrived does not matter: counts are summed, and a vertex dropped with ALL cannot come
    // back, as its id is retired.
    std::sort(added.begin(), added.end());
    std::sort(dropped.begin(), dropped.end());

    const std::vector<vertex_t> &oldList = neighborhood.list;
    const std::vector<uint32_t> &oldShared = neighborhood.shared;
    std::vector<vertex_t> list;
    std::vector<uint32_t> shared;
    list.reserve(oldList.size() + added.size() + 1);
    if (counted_)
        shared.reserve(oldList.size() + added.size() + 1);

    std::size_t i = 0, j = 0, k = 0;
    // The vertex's own entry is not carried over from the old list but placed anew from self_, so
    // a changed mark takes effect here. Starting as true means there is nothing to place.
    bool selfPlaced = !self_[vertex - 1];
    auto place = [&](vertex_t entry, uint32_t count) {
        list.push_back(entry);
        if (counted_)
            shared.push_back(count);
    };
    // Each round takes the smallest id at the head of the three sequences. With list {2, 5}
    // counted {1, 2}, added 3 5 and dropped (2, 1), the rounds give 2 the count 1 - 1 = 0, 3 the
    // count 1 and 5 the count 2 + 1 = 3, so the result is {3, 5} counted {1, 3}.
    for (;;) {
        while (i < oldList.size() && oldList[i] == vertex)
            ++i;
        vertex_t next = 0;
        bool any = false;
        auto consider = [&](vertex_t candidate) {
            if (!any || candidate < next)
                next = candidate;
            any = true;
        };
        if (i < oldList.size())
            consider(oldList[i]);
        if (j < added.size())
            consider(added[j]);
        if (k < dropped.size())
            consider(dropped[k].first);
        if (!any)
            break;
        // Signed, so that the assertion below can see a count that fell under zero.
        int64_t count = 0;
        if (i < oldList.size() && oldList[i] == next) {
            count += counted_ ? oldShared[i] : 1;
            ++i;
        }
        while (j < added.size() && added[j] == next) {
            ++count;
            ++j;
        }
        bool gone = false;
        while (k < dropped.size() && dropped[k].first == next) {
            gone = gone || dropped[k].second == ALL;
            // ALL works through gone and is not subtracted, as its value would push the count far
            // below zero and trip the assertion.
            count -= dropped[k].second == ALL ? 0 : dropped[k].second;
            ++k;
        }
        assert(count >= 0 && "a neighbour lost more hyperedges than it shared");
        // Neither queue holds the vertex itself, so its entry belongs right before the first
        // larger id. Its count is 0 because it stands for the mark, not for hyperedges shared with
        // another vertex.
        if (!selfPlaced && vertex < next) {
            place(vertex, 0);
            selfPlaced = true;
        }
        if (count > 0 && !gone)
            place(next, static_cast<uint32_t>(count));
    }
    // Reached when no id is larger, which includes a list that is otherwise empty.
    if (!selfPlaced)
        place(vertex, 0);
    // The reservation allows for every entry surviving, so repeats and drops leave spare room.
    // With 100 survivors the vectors shrink once the capacity exceeds 100 + 25 + 8 = 133.
    if (list.capacity() > list.size() + list.size() / 4 + 8) {
        list.shrink_to_fit();
        shared.shrink_to_fit();
    }
    neighborhood.list.swap(list);
    neighborhood.shared.swap(shared);
    added.clear();
    dropped.clear();
    neighborhood.dirty = false;
}

// Counts, for every vertex, the stored hyperedges that contain it, and those with several
// entries. Filling a graph leaves this to the first query that needs it.
void MultiHypergraph::ensureCounters() const {
    // Once valid, the counters are kept current by link, unlink and removeVertex, so the scan is
    // not repeated for each change.
    if (countersValid_)
        return;
    for (Incidence &incidence : incidence_)
        incidence = Incidence();
    for (const Hyperedge &edge : *edges_) {
        bool large = edge.size() > 1;
        for (vertex_t vertex : edge.sortedElements()) {
            Incidence &incidence = incidence_[vertex - 1];
            ++incidence.edges;
            if (large)
                ++incidence.largeEdges;
        }
    }
    countersValid_ = true;
}

const MultiHypergraph::Incidence &MultiHypergraph::counts(vertex_t vertex) const {
    ensureCounters();
    return incidence_[vertex - 1];
}

// Builds every neighbour list from the hyperedges. Each hyperedge with two or more distinct
// vertices puts every one of them into the bucket of every other; stamping a bucket yields the
// vertex's distinct neighbours and how often each occurs, which sorted make its list. Each
// vertex writes only its own list: appending it to its neighbours' lists instead would save
// the sort but touch them at random. Buckets are filled for a range of vertices at a time to
// bound the memory this takes. The hyperedges' vertex sets are first copied into one array:
// every pass reads them from there instead of following two pointers per hyperedge.
void MultiHypergraph::build(bool withCounts) const {
    const std::vector<Hyperedge> &edges = *edges_;
    std::vector<vertex_t> members;
    // start[e] and start[e + 1] delimit hyperedge e in members. For {1, 2, 3} and {2, 3}, members
    // is 1 2 3 2 3 and start is 0 3 5.
    std::vector<std::size_t> start(edges.size() + 1, 0);
    std::vector<bool> large(edges.size(), false);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const std::vector<vertex_t> &distinct = edges[e].sortedElements();
        members.insert(members.end(), distinct.begin(), distinct.end());
        start[e + 1] = members.size();
        large[e] = edges[e].size() > 1;
    }
    auto first = [&](std::size_t e) { return members.data() + start[e]; };
    auto last = [&](std::size_t e) { return members.data() + start[e + 1]; };
    // The counters come before the lists because the reservation of edgeIds below reads them.
    if (!countersValid_) {
        for (Incidence &incidence : incidence_)
            incidence = Incidence();
        for (std::size_t e = 0; e < edges.size(); ++e)
            for (const vertex_t *v = first(e); v != last(e); ++v) {
                Incidence &incidence = incidence_[*v - 1];
                ++incidence.edges;
                if (large[e])
                    ++incidence.largeEdges;
            }
        countersValid_ = true;
    }
    // Holds the number of entries each vertex will receive, repeats included. For {1, 2, 3} and
    // {2, 3}, vertex 1 gets 2, and vertices 2 and 3 get 2 + 1 = 3 each.
    std::vector<std::size_t> bucket(createdCount_ + 1, 0);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const std::size_t size = start[e + 1] - start[e];
        if (size >= 2)
            for (const vertex_t *v = first(e); v != last(e); ++v)
                bucket[*v] += size - 1;
    }
    for (std::size_t vertex = 1; vertex <= createdCount_; ++vertex) {
        Neighborhood &neighborhood = neighborhoods_[vertex - 1];
        // Swapping with an empty temporary gives the storage back, which clear() would not, so a
        // rebuild does not hold old and new lists together. Queued changes can be discarded
        // because the hyperedge list already reflects them.
        std::vector<vertex_t>().swap(neighborhood.list);
        std::vector<uint32_t>().swap(neighborhood.shared);
        std::vector<vertex_t>().swap(neighborhood.added);
        std::vector<std::pair<vertex_t, uint32_t>>().swap(neighborhood.dropped);
        std::vector<id_t>().swap(neighborhood.edgeIds);
        neighborhood.edgeIds.reserve(incidence_[vertex - 1].edges);
        neighborhood.dirty = false;
    }

    for (std::size_t e = 0; e < edges.size(); ++e)
        for (const vertex_t *v = first(e); v != last(e); ++v)
            neighborhoods_[*v - 1].edgeIds.push_back(edges[e].id());

    // stamp holds the last vertex that met a neighbour, so it needs no reset between vertices, and
    // the initial 0 matches none. slot is the neighbour's index in entries and is read only when
    // the stamp matches.
    std::vector<vertex_t> stamp(createdCount_ + 1, 0);
    std::vector<uint32_t> slot(createdCount_ + 1, 0);
    std::vector<std::size_t> fill(createdCount_ + 1, 0);
    std::vector<vertex_t> flat;
    std::vector<std::pair<vertex_t, uint32_t>> entries;
    std::size_t low = 1;
    while (low <= createdCount_) {
        std::size_t high = low;
        std::size_t total = 0;
        // Takes vertices while their buckets fit in BUILD_CHUNK, but at least one, so a vertex
        // with a bigger bucket gets a pass of its own and the loop still advances. fill starts as
        // the bucket's offset in flat.
        while (high <= createdCount_ && (high == low || total + bucket[high] <= BUILD_CHUNK)) {
            fill[high] = total;
            total += bucket[high];
            ++high;
        }
        flat.resize(total);
        for (std::size_t e = 0; e < edges.size(); ++e) {
            const vertex_t *begin = first(e);
            const vertex_t *end = last(e);
            // The vertices of a hyperedge ascend, so the first and last tell whether it can reach
            // into the range from low up to high.
            if (end - begin < 2 || end[-1] < low || *begin >= high)
                continue;
            for (const vertex_t *v = begin; v != end; ++v)
                if (*v >= low && *v < high)
                    for (const vertex_t *w = begin; w != end; ++w)
                        if (*w != *v)
                            flat[fill[*v]++] = *w;
        }
        for (std::size_t vertex = low; vertex < high; ++vertex) {
            entries.clear();
            // Filling moved fill[vertex] forward by bucket[vertex], so it now marks the bucket's
            // end. For {1, 2, 3} and {2, 3}, the bucket of vertex 2 holds 1 3 3 and yields the
            // entries (1, 1) and (3, 2).
            for (std::size_t i = fill[vertex] - bucket[vertex]; i < fill[vertex]; ++i) {
                vertex_t neighbor = flat[i];
                if (stamp[neighbor] != vertex) {
                    stamp[neighbor] = static_cast<vertex_t>(vertex);
                    slot[neighbor] = static_cast<uint32_t>(entries.size());
                    entries.emplace_back(neighbor, 1);
                } else {
                    ++entries[slot[neighbor]].second;
                }
            }
            // No bucket holds its own vertex, so the self entry is added from the mark, with count
            // 0 as in settle.
            if (self_[vertex - 1])
                entries.emplace_back(static_cast<vertex_t>(vertex), 0);
            std::sort(entries.begin(), entries.end());
            Neighborhood &own = neighborhoods_[vertex - 1];
            own.list.reserve(entries.size());
            if (withCounts)
                own.shared.reserve(entries.size());
            for (const auto &entry : entries) {
                own.list.push_back(entry.first);
                if (withCounts)
                    own.shared.push_back(entry.second);
            }
        }
        low = high;
    }
    built_ = true;
    counted_ = withCounts;
}

const std::vector<vertex_t> &MultiHypergraph::settled(vertex_t vertex) const {
    // The first use builds without counts, which only the removal of a hyperedge needs; removeEdge
    // rebuilds with them. The returned reference follows the stored list, so its contents can
    // change when the vertex is settled again.
    if (!built_)
        build(false);
    Neighborhood &neighborhood = neighborhoods_[vertex - 1];
    settle(neighborhood, vertex);
    return neighborhood.list;
}

// Both vertices live and distinct: whether some hyperedge holds both. Reads the list of the
// vertex with less to settle.
bool MultiHypergraph::sharesEdge(vertex_t vertex1, vertex_t vertex2) const {
    // A vertex in no hyperedge has no neighbours, which the counters tell without building any
    // list.
    if (counts(vertex1).edges == 0 || counts(vertex2).edges == 0)
        return false;
    const Neighborhood &first = neighborhoods_[vertex1 - 1];
    const Neighborhood &second = neighborhoods_[vertex2 - 1];
    // The relation is symmetric, so the arguments may trade places. Sizes are compared before
    // settling, since settling both would defeat the purpose.
    if (first.list.size() + first.added.size() > second.list.size() + second.added.size())
        std::swap(vertex1, vertex2);
    const std::vector<vertex_t> &list = settled(vertex1);
    return std::binary_search(list.begin(), list.end(), vertex2);
}

std::size_t MultiHypergraph::isolatedVertexCount() const {
    std::size_t count = 0;
    for (vertex_t vertex : vertices_)
        if (settled(vertex).empty())
            ++count;
    return count;
}

ConstCollection<vertex_t> MultiHypergraph::isolatedVertices() const {
    std::vector<vertex_t> isolated;
    // largeEdges counts hyperedges with several entries, so a vertex is isolated when it has none
    // at all or only ones like {4}; {4, 4} ends that.
    for (vertex_t vertex : vertices_)
        if (counts(vertex).largeEdges == 0)
            isolated.push_back(vertex);
    return owned(std::move(isolated));
}

vertex_t MultiHypergraph::isolatedVertexAtPosition(index_t index) const {
    // index drops only at isolated vertices, because && skips the decrement elsewhere. With index
    // 1, the first isolated vertex lowers it to 0 and the second is returned.
    for (vertex_t vertex : vertices_)
        if (counts(vertex).largeEdges == 0 && index-- == 0)
            return vertex;
    throw std::out_of_range(ISOLATED_AT);
}

bool MultiHypergraph::isIsolatedVertex(vertex_t vertex) const {
    return isLive(vertex) && counts(vertex).largeEdges == 0;
}

std::size_t MultiHypergraph::neighborCount(vertex_t vertex) const {
    // A vertex that is not live has 0 neighbours here, whereas neighbors and copyNeighborsTo throw
    // for it.
    return isLive(vertex) ? settled(vertex).size() : 0;
}

ConstCollection<vertex_t> MultiHypergraph::neighbors(vertex_t vertex) const {
    if (!isLive(vertex))
        throw std::logic_error(NEIGHBORS);
    return ConstCollection<vertex_t>::getInstance(settled(vertex));
}

void MultiHypergraph::copyNeighborsTo(std::vector<vertex_t> &target, vertex_t vertex) const {
    if (!isLive(vertex))
        throw std::logic_error(COPY_NEIGHBORS);
    const std::vector<vertex_t> &list = settled(vertex);
    target.insert(target.end(), list.begin(), list.end());
}

vertex_t MultiHypergraph::neighborAtPosition(vertex_t vertex, index_t index) const {
    // 0 is no vertex id, so a caller can tell this answer from a neighbour. An index past the list
    // of a live vertex throws instead.
    if (!isLive(vertex))
        return 0;
    const std::vector<vertex_t> &list = settled(vertex);
    if (index >= list.size())
        throw std::out_of_range(NEIGHBOR_AT);
    return list[index];
}

bool MultiHypergraph::isNeighbor(vertex_t vertex1, vertex_t vertex2) const {
    if (!isLive(vertex1) || !isLive(vertex2))
        return false;
    // For a single vertex the hyperedge count decides, not its list: {4} makes 4 its own neighbour
    // here, while the list gets a self entry only from {4, 4}.
    if (vertex1 == vertex2)
        return counts(vertex1).edges > 0;
    return sharesEdge(vertex1, vertex2);
}

// ---- connectivity

// Breadth-first search over the neighbour lists (two vertices are neighbours exactly when a
// hyperedge joins them); returns the number of vertices reached, stopping once target is.
std::size_t MultiHypergraph::reach(vertex_t start, vertex_t target) const {
    // Indexed by id - 1 over all created ids, retired ones included, so no mapping to positions is
    // needed. Vertices are marked when first met, not when expanded, so each enters next at most
    // once.
    std::vector<bool> visited(createdCount_, false);
    std::vector<vertex_t> frontier{start};
    std::vector<vertex_t> next;
    visited[start - 1] = true;
    std::size_t reached = 1;
    while (!frontier.empty()) {
        next.clear();
        for (vertex_t vertex : frontier) {
            for (vertex_t neighbor : settled(vertex)) {
                if (visited[neighbor - 1])
                    continue;
                visited[neighbor - 1] = true;
                ++reached;
                // Tested only for newly visited vertices, so start itself does not match. A target
                // of 0 matches nothing and lets the search cover the whole component.
                if (neighbor == target)
                    return reached;
                next.push_back(neighbor);
            }
        }
        frontier.swap(next);
    }
    return reached;
}

// A graph all of whose vertices were removed counts as not connected, like a new one.
bool MultiHypergraph::isConnected() const {
    if (vertices_.empty())
        return false;
    // The lists name only live vertices, so reaching as many as vertices_ holds means reaching
    // them all. A single vertex counts as connected.
    return reach(vertices_.front(), 0) == vertices_.size();
}

bool MultiHypergraph::isConnected(vertex_t vertex1, vertex_t vertex2) const {
    if (!isLive(vertex1) || !isLive(vertex2))
        return false;
    if (vertex1 == vertex2)
        return true;
    // The search ends as soon as vertex2 appears in a list, so the lists of vertices further out
    // need not be settled.
    std::vector<bool> visited(createdCount_, false);
    std::vector<vertex_t> frontier{vertex1};
    std::vector<vertex_t> next;
    visited[vertex1 - 1] = true;
    while (!frontier.empty()) {
        next.clear();
        for (vertex_t vertex : frontier) {
            for (vertex_t neighbor : settled(vertex)) {
                if (neighbor == vertex2)
                    return true;
                if (!visited[neighbor - 1]) {
                    visited[neighbor - 1] = true;
                    next.push_back(neighbor);
                }
            }
        }
        frontier.swap(next);
    }
    return false;
}

// ---- hyperedge lookup

std::ptrdiff_t MultiHypergraph::positionOf(id_t edgeId) const {
    const std::vector<Hyperedge> &edges = *edges_;
    // Bisection needs ascending ids; once a hyperedge was stored out of order the list is scanned
    // instead. -1 means that no hyperedge has the id.
    if (ascendingIds_) {
        auto it = std::lower_bound(edges.begin(), edges.end(), edgeId,
                                   [](const Hyperedge &edge, id_t id) { return edge.id() < id; });
        return it != edges.end() && it->id() == edgeId ? it - edges.begin() : -1;
    }
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (edges[i].id() == edgeId)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// A hyperedge equal to the list can only exist when all its vertices are live and consecutive
// distinct entries are neighbours; that test spares the scan for lists that are new.
bool MultiHypergraph::mayBeEdge(const std::vector<vertex_t> &elements) const {
    if (elements.empty())
        return false;
    for (vertex_t vertex : elements)
        if (!isLive(vertex) || counts(vertex).edges == 0)
            return false;
    // Passing proves nothing yet: with {1, 2} and {2, 3} stored, the list 1 2 3 passes although no
    // hyperedge equals it.
    for (std::size_t i = 1; i < elements.size(); ++i)
        if (elements[i] != elements[i - 1] && !sharesEdge(elements[i - 1], elements[i]))
            return false;
    return true;
}

std::vector<id_t> MultiHypergraph::matchingIds(const std::vector<vertex_t> &elements, bool firstOnly) const {
    std::vector<id_t> ids;
    // Past this test the list is non-empty and its vertices are live, which elements[0] and the
    // indexing by id - 1 below depend on.
    if (!mayBeEdge(elements))
        return ids;
    if (indexed()) {
        // Only the hyperedges of the vertex in the fewest of them can match.
        vertex_t rarest = elements[0];
        for (vertex_t vertex : elements)
            if (neighborhoods_[vertex - 1].edgeIds.size() < neighborhoods_[rarest - 1].edgeIds.size())
                rarest = vertex;
        for (id_t id : neighborhoods_[rarest - 1].edgeIds) {
            // The vectors are compared entry by entry, so order and repeats count: a hyperedge
            // with entries 1 2 2 does not match 1 2.
            if (storedEdge(id).elements() == elements) {
                ids.push_back(id);
                if (firstOnly)
                    break;
            }
        }
        return ids;
    }
    for (const Hyperedge &edge : *edges_) {
        if (edge.elements() == elements) {
            ids.push_back(edge.id());
            if (firstOnly)
                break;
        }
    }
    return ids;
}

// A hyperedge that the per-vertex ids name; it is there by their upkeep.
const Hyperedge &MultiHypergraph::storedEdge(id_t edgeId) const {
    std::ptrdiff_t position = positionOf(edgeId);
    assert(position >= 0);
    return (*edges_)[position];
}

bool MultiHypergraph::isEdge(id_t edgeId) const { return positionOf(edgeId) >= 0; }

bool MultiHypergraph::isEdge(vertex_t vertex1, vertex_t vertex2) const {
    std::vector<vertex_t> pair{vertex1, vertex2};
    return isEdge(ConstCollection<vertex_t>::getInstance(pair));
}

bool MultiHypergraph::isEdge(const std::vector<vertex_t> &elements) const {
    return isEdge(ConstCollection<vertex_t>::getInstance(elements));
}

bool MultiHypergraph::isEdge(const ConstCollection<vertex_t> &elements) const {
    return !matchingIds(toVector(elements), true).empty();
}

ConstCollection<id_t> MultiHypergraph::associatedEdgeIds(vertex_t vertex1, vertex_t vertex2) const {
    return owned(matchingIds({vertex1, vertex2}, false));
}

ConstCollection<id_t> MultiHypergraph::associatedEdgeIds(const std::vector<vertex_t> &elements) const {
    return associatedEdgeIds(ConstCollection<vertex_t>::getInstance(elements));
}

ConstCollection<id_t> MultiHypergraph::associatedEdgeIds(const Collection<vertex_t> &elements) const {
    std::vector<vertex_t> list;
    Iterator<vertex_t> it = elements.begin();
    Iterator<vertex_t> end = elements.end();
    for (; it != end; ++it)
        list.push_back(*it);
    return owned(matchingIds(list, false));
}

ConstCollection<id_t> MultiHypergraph::associatedEdgeIds(const ConstCollection<vertex_t> &elements) const {
    return owned(matchingIds(toVector(elements), false));
}

std::size_t MultiHypergraph::edgeCount() const { return edges_->size(); }

ConstCollection<Hyperedge> MultiHypergraph::hyperedges() const {
    return ConstCollection<Hyperedge>::getInstance(*edges_);
}

void MultiHypergraph::copyHyperedgesTo(std::vector<Hyperedge> &target) const {
    target.insert(target.end(), edges_->begin(), edges_->end());
}

const Hyperedge &MultiHypergraph::hyperedge(id_t edgeId) const {
    std::ptrdiff_t position = positionOf(edgeId);
    if (position < 0)
        throw std::logic_error(EDGE_BY_ID);
    // The reference points into the hyperedge list, so adding or removing hyperedges can
    // invalidate it.
    return (*edges_)[position];
}

const Hyperedge &MultiHypergraph::hyperedgeAtPosition(index_t index) const {
    if (index >= edges_->size())
        throw std::out_of_range(EDGE_AT);
    return (*edges_)[index];
}

FilteredHyperedgeCollection
MultiHypergraph::hyperedgesAtPositions(const std::vector<index_t> &positions) const {
    // Passes the shared pointer and not the list, so no hyperedge is copied in this call.
    return FilteredHyperedgeCollection(edges_, positions);
}

std::size_t MultiHypergraph::edgeCount(vertex_t vertex) const {
    // This throws out_of_range where the other hyperedge queries for a vertex throw logic_error.
    // The first derives from the second, so a handler for logic_error takes both.
    if (!isLive(vertex))
        throw std::out_of_range(EDGE_COUNT);
    return counts(vertex).edges;
}

ConstCollection<Hyperedge> MultiHypergraph::hyperedges(vertex_t vertex) const {
    if (!isLive(vertex))
        throw std::logic_error(VERTEX_EDGES);
    std::vector<Hyperedge> result;
    // Knowing the number of matches lets the scan stop at the last one. edgeIds follows the order
    // of the hyperedge list, so both paths give the same sequence.
    std::size_t wanted = counts(vertex).edges;
    result.reserve(wanted);
    if (indexed()) {
        for (id_t id : neighborhoods_[vertex - 1].edgeIds)
            result.push_back(storedEdge(id));
        return owned(std::move(result));
    }
    for (auto it = edges_->begin(); result.size() < wanted && it != edges_->end(); ++it)
        if (it->containsVertex(vertex))
            result.push_back(*it);
    return owned(std::move(result));
}

void MultiHypergraph::copyHyperedgesTo(std::vector<Hyperedge> &target, vertex_t vertex) const {
    if (!isLive(vertex))
        throw std::logic_error(COPY_VERTEX_EDGES);
    if (indexed()) {
        for (id_t id : neighborhoods_[vertex - 1].edgeIds)
            target.push_back(storedEdge(id));
        return;
    }
    // Counted down instead of compared with target.size(), because target may already hold entries
    // from the caller.
    std::size_t wanted = counts(vertex).edges;
    for (auto it = edges_->begin(); wanted > 0 && it != edges_->end(); ++it) {
        if (it->containsVertex(vertex)) {
            target.push_back(*it);
            --wanted;
        }
    }
}

const Hyperedge &MultiHypergraph::hyperedgeAtPosition(index_t index, vertex_t vertex) const {
    if (!isLive(vertex))
        throw std::logic_error(VERTEX_EDGES);
    if (indexed() && index < neighborhoods_[vertex - 1].edgeIds.size())
        return storedEdge(neighborhoods_[vertex - 1].edgeIds[index]);
    // index drops only at hyperedges that contain the vertex, so index 2 returns the third of
    // them. Testing the range first spares a scan that could not succeed.
    if (!indexed() && index < counts(vertex).edges)
        for (const Hyperedge &edge : *edges_)
            if (edge.containsVertex(vertex) && index-- == 0)
                return edge;
    throw std::out_of_range(VERTEX_EDGE_AT);
}

// ---- adding and removing hyperedges

// Stores the hyperedge under the next id and accounts for it. Reads the stored copy, since
// the caller's hyperedge may live in the list that grows here.
id_t MultiHypergraph::storeEdge(Hyperedge &&edge) {
    // Replaces whatever id the hyperedge carried. Ids can go backwards only while an assignment
    // sets nextEdgeId_ itself; ascendingIds_ then turns false and lookups by id scan the list.
    id_t id = static_cast<id_t>(nextEdgeId_);
    edge.setId(id);
    if (!edges_->empty() && edges_->back().id() >= id)
        ascendingIds_ = false;
    edges_->push_back(std::move(edge));
    ++nextEdgeId_;
    link(edges_->back());
    return id;
}

id_t MultiHypergraph::addEdge(vertex_t vertex1, vertex_t vertex2) {
    // Both vertices are checked before anything is stored, so a rejected call leaves the graph as
    // it was. Equal vertices are allowed and give a hyperedge with two equal entries.
    if (!isLive(vertex1) || !isLive(vertex2))
        throw std::logic_error(ADD_PAIR);
    return storeEdge(Hyperedge(static_cast<id_t>(nextEdgeId_), vertex1, vertex2));
}

id_t MultiHypergraph::addEdge(const std::vector<vertex_t> &elements) {
    std::vector<vertex_t> copy(elements);
    return addEdge(std::move(copy));
}

id_t MultiHypergraph::addEdge(std::vector<vertex_t> &&elements) {
    if (elements.size() == 2)
        return addEdge(elements[0], elements[1]);
    if (elements.empty() || !allLive(elements))
        throw std::logic_error(ADD_VECTOR);
    return storeEdge(Hyperedge(static_cast<id_t>(nextEdgeId_), std::move(elements)));
}

id_t MultiHypergraph::addEdge(const ConstCollection<vertex_t> &elements) {
    return addEdge(toVector(elements));
}

id_t MultiHypergraph::addEdge(const Hyperedge &hyperedge) {
    const std::vector<vertex_t> &elements = hyperedge.elements();
    // A two-entry hyperedge is built anew from its vertices, while others are copied whole; either
    // way the id given is the next one here.
    if (elements.size() == 2)
        return addEdge(elements[0], elements[1]);
    if (elements.empty() || !allLive(elements))
        throw std::logic_error(ADD_EDGE);
    return storeEdge(Hyperedge(hyperedge));
}

id_t MultiHypergraph::addEdge(Hyperedge &&hyperedge) {
    const std::vector<vertex_t> &elements = hyperedge.elements();
    if (elements.size() == 2)
        return addEdge(elements[0], elements[1]);
    if (elements.empty() || !allLive(elements))
        throw std::logic_error(ADD_MOVED_EDGE);
    return storeEdge(std::move(hyperedge));
}

void MultiHypergraph::removeEdge(id_t edgeId) {
    std::ptrdiff_t position = positionOf(edgeId);
    // An unknown id is ignored, so removing the same hyperedge twice does no harm.
    if (position < 0)
        return;
    // Counters and counts must exist while the hyperedge is still in the list, because unlink
    // subtracts it from them. Without counts a list entry is worth 1, so losing one of two shared
    // hyperedges would drop the neighbour altogether.
    ensureCounters();
    if (built_ && !counted_)
        build(true);
    // Moved out before the erase, which fills or destroys the slot, because unlink still needs the
    // vertices.
    Hyperedge removed(std::move((*edges_)[position]));
    edges_->erase(edges_->begin() + position);
    unlink(removed);
}

// ---- checking

bool MultiHypergraph::checkInvariants() const {
    // Recomputes from the hyperedge list what the caches claim and returns false at the first
    // mismatch. It reads through counts and settled, so a check can itself build the caches and
    // fold the queues.
    if (createdCount_ + 1 != nextVertexId_ || neighborhoods_.size() != createdCount_ ||
        incidence_.size() != createdCount_)
        return false;
    std::vector<vertex_t> live;
    for (vertex_t vertex = 1; vertex < nextVertexId_; ++vertex)
        if (isLive(vertex))
            live.push_back(vertex);
    if (live != vertices_ || vertexCount() != live.size())
        return false;

    // Recount per vertex: hyperedges, those with several entries, and hyperedges shared with
    // every other vertex.
    std::vector<std::vector<std::pair<vertex_t, uint32_t>>> pairs(createdCount_);
    std::vector<uint32_t> edges(createdCount_, 0), largeEdges(createdCount_, 0);
    std::vector<std::vector<id_t>> edgeIds(createdCount_);
    id_t previous = 0;
    for (const Hyperedge &edge : *edges_) {
        if (edge.empty() || edge.id() >= nextEdgeId_)
            return false;
        // previous starts at 0 and numbering at 1, so the first hyperedge passes; equal ids fail
        // just like descending ones.
        if (ascendingIds_ && edge.id() <= previous)
            return false;
        previous = edge.id();
        const std::vector<vertex_t> &distinct = edge.sortedElements();
        for (vertex_t vertex : distinct) {
            if (!isLive(vertex))
                return false;
            ++edges[vertex - 1];
            edgeIds[vertex - 1].push_back(edge.id());
            if (edge.size() > 1)
                ++largeEdges[vertex - 1];
            for (vertex_t neighbor : distinct)
                if (neighbor != vertex)
                    pairs[vertex - 1].emplace_back(neighbor, 1);
        }
    }
    for (vertex_t vertex = 1; vertex < nextVertexId_; ++vertex) {
        const Neighborhood &neighborhood = neighborhoods_[vertex - 1];
        if (!isLive(vertex)) {
            if (!neighborhood.list.empty() || !neighborhood.added.empty() || !neighborhood.dropped.empty() ||
                counts(vertex).edges != 0 || self_[vertex - 1])
                return false;
            continue;
        }
        const Incidence &incidence = counts(vertex);
        // Tests the step-by-step upkeep only if the counters existed before; otherwise counts has
        // just derived them from the same list.
        if (incidence.edges != edges[vertex - 1] || incidence.largeEdges != largeEdges[vertex - 1])
            return false;
        if (self_[vertex - 1] && incidence.edges == 0)
            return false;
        if (built_ && neighborhood.edgeIds != edgeIds[vertex - 1])
            return false;
        std::vector<std::pair<vertex_t, uint32_t>> &expected = pairs[vertex - 1];
        // Sorting brings the repeats of a neighbour together, and each run becomes one entry with
        // the number of shared hyperedges: (5, 1) and (5, 1) turn into (5, 2).
        std::sort(expected.begin(), expected.end());
        std::vector<std::pair<vertex_t, uint32_t>> counted;
        for (const auto &entry : expected) {
            if (!counted.empty() && counted.back().first == entry.first)
                ++counted.back().second;
            else
                counted.push_back(entry);
        }
        // Inserted at its sorted place with count 0, the form in which build and settle store the
        // self entry.
        if (self_[vertex - 1])
            counted.insert(
                std::lower_bound(counted.begin(), counted.end(), std::make_pair(vertex, uint32_t(0))),
                std::make_pair(vertex, uint32_t(0)));
        // neighborhood refers to the slot that this call updates, so the reads below see the
        // folded list.
        settled(vertex);
        if (counted_ && neighborhood.shared.size() != neighborhood.list.size())
            return false;
        std::vector<std::pair<vertex_t, uint32_t>> actual;
        for (std::size_t i = 0; i < neighborhood.list.size(); ++i)
            actual.emplace_back(neighborhood.list[i], counted_ ? neighborhood.shared[i] : 0);
        // Without counts only the neighbour ids can be compared, so the expected counts become 0
        // like those in actual.
        if (!counted_)
            for (auto &entry : counted)
                entry.second = 0;
        if (actual != counted)
            return false;
    }
    return true;
}

} // namespace quarn
