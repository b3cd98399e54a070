#ifndef QUARN_MIN_FILL_ELIMINATION_HPP
#define QUARN_MIN_FILL_ELIMINATION_HPP

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include "EliminationGraph.hpp"
#include "Globals.hpp"

namespace quarn {

// One run of the minimum-fill heuristic with the candidate pool kept in
// order-statistic trees instead of a hash set, for graphs whose vertex ids
// fill distinct pool buckets. It makes the same choices, with the same stored
// fill values, as the plain form over hash containers.
//
// Pool order is the reverse order of insertion. A refill inserts the whole
// class of least stored fill F in remaining order; it can hold most vertices
// and is often cleared again after one elimination, so it is not copied.
// Instead the refilled class (the snapshot) stays in place inside the tree of
// remaining vertices, keyed (F, 0, degree, rank): while the snapshot is open a
// member keeps that key whatever its stored value becomes, and any other
// vertex whose value is F gets (F, 1, ...). Vertices inserted later by an
// offer sit in a second tree keyed (degree, newest first); they all come
// before the snapshot in pool order. Closing the snapshot (a clearing or the
// next refill) rekeys only the vertices touched since it opened.
class MinFillElimination {
public:
    // Bit sets serve eliminated neighbourhoods of up to bitSetLimit vertices,
    // merges of the sorted lists the larger ones.
    explicit MinFillElimination(EliminationGraph &graph, std::size_t bitSetLimit = 1024);

    void run(std::vector<vertex_t> &target);

private:
    using Key = std::tuple<std::size_t, std::uint32_t, std::size_t, std::uint32_t>; // fill, sub, degree, rank
    using ClassKey = std::pair<std::size_t, std::uint32_t>;                          // fill, sub
    // (degree << 32 | rank) of the members of one class.
    using DegreeTree = __gnu_pbds::tree<std::uint64_t, __gnu_pbds::null_type, std::less<std::uint64_t>,
                                        __gnu_pbds::rb_tree_tag, __gnu_pbds::tree_order_statistics_node_update>;
    // The remaining vertices filed under one key. Most classes are only ever
    // counted; a class gets its ordered tree when a snapshot first opens on it
    // and keeps it from then on.
    struct FillClass {
        std::vector<vertex_t> members; // unordered
        std::unique_ptr<DegreeTree> tree;
    };
    void file(vertex_t v, const Key &key);
    void unfile(vertex_t v);
    FillClass *snapshotClass();
    using LateKey = std::pair<std::size_t, std::uint64_t>; // degree, ~insertion stamp
    using LateTree = __gnu_pbds::tree<LateKey, vertex_t, std::less<LateKey>, __gnu_pbds::rb_tree_tag,
                                      __gnu_pbds::tree_order_statistics_node_update>;

    // A vertex's part of one scratch arena.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    struct Range {
        const vertex_t *first;
        const vertex_t *last;
        const vertex_t *begin() const { return first; }
        const vertex_t *end() const { return last; }
        std::size_t size() const { return static_cast<std::size_t>(last - first); }
        bool empty() const { return first == last; }
    };
    static Range of(const std::vector<vertex_t> &arena, Span span) {
        return Range{arena.data() + span.begin, arena.data() + span.end};
    }

    Key keyOf(vertex_t v) const;
    void refresh(vertex_t v);
    void refresh2(vertex_t v);
    bool inSnapshot(vertex_t v) const;
    void offer(vertex_t v, std::size_t value);
    void clearPool();
    void closeSnapshot();
    bool poolEmpty();
    vertex_t choose();
    void decompose(vertex_t s, vertex_t w);
    std::uint32_t bitsOf(const Range &members);
    // Pairs of common that eliminating s makes adjacent, of c = common[i] with later members.
    std::size_t madePairs(vertex_t c, const Range &common, std::size_t i, std::uint32_t commonBits) const;
    // Vertices gained by neighbour o that y shares with N[s].
    std::size_t gainedInCommon(vertex_t o, vertex_t y) const;
    std::size_t initialFill(vertex_t v);

    // Everything kept per vertex id, together for locality: eliminations
    // jump across the graph, so each touched vertex costs cache misses.
    struct VertexState {
        Key key;                    // its key in classes_, while remaining
        FillClass *cls = nullptr;   // the class it is filed in
        std::size_t position = 0;   // its place among the class members
        std::size_t fill = 0;       // stored fill value
        std::uint64_t stamp = 0;    // insertion stamp in late_, 0 when not there
        std::size_t lateDegree = 0; // the degree in its late_ key
        Span gained, outer, shared; // scratch lists of the current elimination
        std::uint32_t gainedBits = 0, sharedBits = 0;
        std::uint32_t place = 0;     // position in N[s]
        std::uint32_t touchedIn = 0; // snapshot number in which it was last touched
        unsigned char marks = 0;
        unsigned char isRemaining = 0;
    };

    EliminationGraph &graph_;
    std::vector<VertexState> state_;
    std::vector<unsigned char> inEliminated_; // member of the closed neighbourhood being eliminated
    std::vector<unsigned char> inW_;          // scratch marks of one neighbourhood
    // Per elimination, for each vertex within distance two: what it gains,
    // what only it has and what it shares with the eliminated neighbourhood
    // (the last two without the eliminated vertex). Emptied after each one.
    std::vector<vertex_t> gainedArena_, outerArena_, sharedArena_;
    // The same gained and shared lists as bit sets over places in N[s]
    // (words_ words each, none when N[s] is large).
    std::size_t words_ = 0;
    std::size_t bitSetLimit_;
    std::vector<std::uint64_t> bits_;
    std::vector<vertex_t> affected_;
    std::vector<vertex_t> merged_;

    std::map<ClassKey, FillClass> classes_;
    LateTree late_;
    std::uint64_t nextStamp_ = 1;

    std::size_t poolFill_;
    bool snapshotOpen_ = false;
    std::size_t snapshotFill_ = 0;
    std::vector<vertex_t> touched_;
    std::uint32_t snapshotNumber_ = 0;
};

} // namespace quarn

#endif
