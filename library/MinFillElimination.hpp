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
    explicit MinFillElimination(EliminationGraph &graph);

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

    EliminationGraph &graph_;
    std::vector<std::size_t> fill_;
    std::vector<unsigned char> marks_;
    std::vector<unsigned char> inEliminated_; // member of the closed neighbourhood being eliminated
    // Per elimination, for each vertex within distance two: what it gains,
    // what only it has and what it shares with the eliminated neighbourhood
    // (the last two without the eliminated vertex). Emptied after each one.
    std::vector<vertex_t> gainedArena_, outerArena_, sharedArena_;
    std::vector<Span> gainedAt_, outerAt_, sharedAt_;
    // The same gained and shared lists as bit sets over places in N[s]
    // (words_ words each, none when N[s] is large).
    std::size_t words_ = 0;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint32_t> gainedBitsAt_, sharedBitsAt_;
    std::vector<std::uint32_t> place_; // position in N[s] of its members
    std::vector<vertex_t> affected_;
    std::vector<vertex_t> merged_;

    std::map<ClassKey, FillClass> classes_;
    std::vector<Key> key_;          // each remaining vertex's key
    std::vector<FillClass *> class_; // and the class it is filed in
    std::vector<std::size_t> position_; // its place among the class members
    std::vector<char> isRemaining_;
    LateTree late_;
    std::vector<std::uint64_t> stamp_; // insertion stamp of a member of late_, 0 when not a member
    std::vector<std::size_t> lateDegree_; // the degree in its late_ key
    std::uint64_t nextStamp_ = 1;

    std::size_t poolFill_;
    bool snapshotOpen_ = false;
    std::size_t snapshotFill_ = 0;
    std::vector<vertex_t> touched_;
    std::vector<std::uint32_t> touchedIn_; // snapshot number in which the vertex was last touched
    std::uint32_t snapshotNumber_ = 0;
};

} // namespace quarn

#endif
