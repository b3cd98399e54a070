/*
 * Computes a minimum-fill elimination ordering in which ties are broken by degree and then by one
 * std::rand() call per vertex. run() stores each vertex's count of missing pairs, then repeatedly
 * takes a vertex from a candidate pool, turns its neighbours into a clique and adjusts the counts
 * of the vertices near it from the pairs that changed. The pool has two parts: the fill class that
 * was least at the last refill, and the vertices offered since. state_ records where each vertex
 * is filed, so a change of fill or degree must be followed by refresh().
 */
#include "MinFillElimination.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "Helpers.hpp"

namespace quarn {

namespace {

const std::size_t UNSET = std::numeric_limits<std::size_t>::max();

// Orders by degree first and rank second, provided the degree fits in 32 bits. Every key of degree
// 3 is below packed(4, 0), which is how choose() counts the keys of one degree.
std::uint64_t packed(std::size_t degree, std::uint32_t rank) {
    return (static_cast<std::uint64_t>(degree) << 32) | rank;
}

// set_intersection_size for two ascending vectors' ranges, searching the longer one
// when the other is much shorter: a hub's neighbourhood meets every one of
// its neighbours' short lists.
std::size_t commonCountSkewed(const vertex_t *a, const vertex_t *aEnd, const vertex_t *b, const vertex_t *bEnd) {
    if ((aEnd - a) < (bEnd - b)) {
        std::swap(a, b);
        std::swap(aEnd, bEnd);
    }
    // With 10 entries against 1000, 160 is less than 1000 and the 10 are searched for one by one;
    // against 160 entries the two are merged.
    if ((bEnd - b) * 16 >= (aEnd - a)) {
        return set_intersection_size(a, aEnd, b, bEnd);
    }
    std::size_t count = 0;
    for (; b != bEnd && a != aEnd; ++b) {
        a = std::lower_bound(a, aEnd, *b);
        if (a != aEnd && *a == *b) {
            ++count;
            ++a;
        }
    }
    return count;
}

// Replaces `from` in the ascending list by `to`, which it does not hold.
void replaceSorted(std::vector<vertex_t> &list, vertex_t from, vertex_t to) {
    // Requires from to be in the list. Only the entries between the two places move: replacing 2
    // by 7 in 2, 5, 9 rotates to 5, 2, 9 and then writes 5, 7, 9.
    auto at = std::lower_bound(list.begin(), list.end(), from);
    auto target = std::lower_bound(list.begin(), list.end(), to);
    if (at < target) {
        std::rotate(at, at + 1, target);
        *(target - 1) = to;
    } else {
        std::rotate(target, at, at + 1);
        *target = to;
    }
}

} // namespace

MinFillElimination::MinFillElimination(EliminationGraph &graph, std::size_t bitSetLimit)
    : graph_(graph), bitSetLimit_(bitSetLimit), poolFill_(UNSET) {
    const std::size_t size = static_cast<std::size_t>(graph.largestId()) + 1;
    state_.resize(size);
    inEliminated_.assign(size, 0);
    inW_.assign(size, 0);
    affected_.reserve(graph.vertexCount());
}

std::size_t MinFillElimination::initialFill(vertex_t v) {
    const std::vector<vertex_t> &vs = graph_.neighborhood(v);
    std::size_t edges = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const std::vector<vertex_t> &ni = graph_.neighborhood(vs[i]);
        // Looks only at larger ids on both sides, so an edge inside the neighbourhood is counted
        // once, from its smaller end.
        const vertex_t *later = std::upper_bound(ni.data(), ni.data() + ni.size(), vs[i]);
        edges += commonCountSkewed(later, ni.data() + ni.size(), vs.data() + i + 1, vs.data() + vs.size());
    }
    const std::size_t k = vs.size();
    return k * (k - 1) / 2 - edges;
}

// Membership is read from the stored key, not from the current fill, so a vertex filed in the
// snapshot remains a candidate when its fill changes.
bool MinFillElimination::inSnapshot(vertex_t v) const {
    return snapshotOpen_ && state_[v].isRemaining != 0 && std::get<0>(state_[v].key) == snapshotFill_ &&
           std::get<1>(state_[v].key) == 0;
}

MinFillElimination::Key MinFillElimination::keyOf(vertex_t v) const {
    const std::size_t degree = graph_.degree(v);
    const std::uint32_t rank = graph_.rank(v);
    if (!snapshotOpen_) {
        return Key(state_[v].fill, 0, degree, rank);
    }
    if (inSnapshot(v)) {
        return Key(snapshotFill_, 0, degree, rank);
    }
    // A vertex that reaches the snapshot's fill after the refill gets second component 1, which
    // keeps it from slipping into the snapshot class as if it had been there from the start.
    return Key(state_[v].fill, state_[v].fill == snapshotFill_ ? 1 : 0, degree, rank);
}

// Brings the filing of v in line with its current fill and degree, both in its class and in late_.
// Until this call the trees still hold v under its old values, which is why the erasures use the
// stored key and lateDegree.
void MinFillElimination::refresh(vertex_t v) {
    if (state_[v].isRemaining == 0) {
        return;
    }
    const Key key = keyOf(v);
    if (key != state_[v].key) {
        if (std::get<0>(key) == std::get<0>(state_[v].key) && std::get<1>(key) == std::get<1>(state_[v].key)) {
            // Same class, new degree.
            FillClass &same = *state_[v].cls;
            if (same.tree) {
                same.tree->erase(packed(std::get<2>(state_[v].key), std::get<3>(state_[v].key)));
                same.tree->insert(packed(std::get<2>(key), std::get<3>(key)));
            }
            state_[v].key = key;
        } else {
            unfile(v);
            file(v, key);
        }
    }
    if (state_[v].stamp != 0) {
        const std::size_t degree = graph_.degree(v);
        const auto it = late_.find(LateKey(state_[v].lateDegree, ~state_[v].stamp));
        if (state_[v].lateDegree != degree) {
            late_.erase(it);
            late_.insert({LateKey(degree, ~state_[v].stamp), v});
            state_[v].lateDegree = degree;
        }
    }
    // Notes each vertex once per snapshot, as its key may hide its true fill until the snapshot
    // closes.
    if (snapshotOpen_ && state_[v].touchedIn != snapshotNumber_) {
        state_[v].touchedIn = snapshotNumber_;
        touched_.push_back(v);
    }
}

void MinFillElimination::closeSnapshot() {
    if (!snapshotOpen_) {
        return;
    }
    // Has to come before the loop: with the flag down keyOf() gives plain fill keys, and refresh()
    // does not append to touched_ while it is being walked.
    snapshotOpen_ = false;
    for (vertex_t v : touched_) {
        refresh(v);
    }
    touched_.clear();
}

// The stamps are reset before the snapshot closes because refresh() would otherwise look up
// entries that late_ no longer has.
void MinFillElimination::clearPool() {
    for (const auto &entry : late_) {
        state_[entry.second].stamp = 0;
    }
    late_.clear();
    closeSnapshot();
}

// A value below the pool's empties both parts first, a higher one has no effect, and a vertex
// already in either part is not added twice. The degree is read here, so the list of v must be up
// to date; callers store the new fill after this and then call refresh().
void MinFillElimination::offer(vertex_t v, std::size_t value) {
    if (value < poolFill_) {
        clearPool();
        poolFill_ = value;
    }
    if (value <= poolFill_ && state_[v].stamp == 0 && !inSnapshot(v)) {
        state_[v].stamp = nextStamp_++;
        state_[v].lateDegree = graph_.degree(v);
        late_.insert({LateKey(state_[v].lateDegree, ~state_[v].stamp), v});
    }
}

void MinFillElimination::file(vertex_t v, const Key &key) {
    FillClass &target = classes_[ClassKey(std::get<0>(key), std::get<1>(key))];
    state_[v].key = key;
    state_[v].cls = &target;
    state_[v].position = target.members.size();
    target.members.push_back(v);
    if (target.tree) {
        target.tree->insert(packed(std::get<2>(key), std::get<3>(key)));
    }
}

// Fills the gap with the last member instead of shifting the rest, so the order within members
// carries no meaning. When v is the last member itself, it is simply popped.
void MinFillElimination::unfile(vertex_t v) {
    FillClass &source = *state_[v].cls;
    const Key &key = state_[v].key;
    if (source.tree) {
        source.tree->erase(packed(std::get<2>(key), std::get<3>(key)));
    }
    const vertex_t last = source.members.back();
    source.members[state_[v].position] = last;
    state_[last].position = state_[v].position;
    source.members.pop_back();
    state_[v].cls = nullptr;
}

MinFillElimination::FillClass *MinFillElimination::snapshotClass() {
    if (!snapshotOpen_) {
        return nullptr;
    }
    const auto it = classes_.find(ClassKey(snapshotFill_, 0));
    return it == classes_.end() || it->second.members.empty() ? nullptr : &it->second;
}

bool MinFillElimination::poolEmpty() {
    return late_.empty() && snapshotClass() == nullptr;
}

// Needs a non-empty pool, since the number of candidates is a divisor. Both parts are sorted by
// degree, so the candidates are the leading entries of each. Late ones come first, the newest at
// the front because the stamp is stored inverted. With 2 late and 3 snapshot candidates, position
// 3 gives index 3 - 1 - 1 = 1 in the tree, the middle rank.
vertex_t MinFillElimination::choose() {
    const std::size_t lateLeast = late_.empty() ? UNSET : late_.begin()->first.first;
    std::size_t snapshotLeast = UNSET;
    FillClass *snapshot = snapshotClass();
    if (snapshot != nullptr) {
        snapshotLeast = static_cast<std::size_t>(*snapshot->tree->begin() >> 32);
    }
    const std::size_t least = std::min(lateLeast, snapshotLeast);
    const std::size_t lateCount = lateLeast == least ? late_.order_of_key(LateKey(least + 1, 0)) : 0;
    std::size_t snapshotEnd = 0;
    std::size_t snapshotCount = 0;
    if (snapshotLeast == least) {
        snapshotEnd = snapshot->tree->order_of_key(packed(least + 1, 0));
        snapshotCount = snapshotEnd;
    }
    const int r = std::rand();
    const std::size_t position = static_cast<std::size_t>(r) % (lateCount + snapshotCount);
    if (position < lateCount) {
        return late_.find_by_order(position)->second;
    }
    // The snapshot follows in descending rank.
    const std::uint64_t key = *snapshot->tree->find_by_order(snapshotEnd - 1 - (position - lateCount));
    return graph_.byRank()[static_cast<std::uint32_t>(key)];
}

namespace {

// Appends the entries of [first, last) that pass, without branching on them.
template <typename Keep>
void appendIf(std::vector<vertex_t> &arena, const std::vector<vertex_t> &from, Keep keep) {
    // Makes room for the whole input, then writes each entry but steps forward only for a kept
    // one, so a rejected entry is overwritten by the next or cut off at the end.
    const std::size_t at = arena.size();
    arena.resize(at + from.size());
    vertex_t *out = arena.data() + at;
    std::size_t kept = 0;
    for (vertex_t v : from) {
        out[kept] = v;
        kept += keep(v) ? 1 : 0;
    }
    arena.resize(at + kept);
}

} // namespace

// Splits N[s] and N[w] by the marks of N[s] (and of N[w] for a neighbour)
// rather than by a merge: the lists are short and a merge mispredicts.
void MinFillElimination::decompose(vertex_t s, vertex_t w) {
    const std::vector<vertex_t> &second = graph_.neighborhood(w);
    const unsigned char *inS = inEliminated_.data();
    state_[w].shared.begin = static_cast<std::uint32_t>(sharedArena_.size());
    appendIf(sharedArena_, second, [inS, s](vertex_t v) { return (inS[v] != 0) & (v != s); });
    state_[w].shared.end = static_cast<std::uint32_t>(sharedArena_.size());
    state_[w].sharedBits = bitsOf(of(sharedArena_, state_[w].shared));
    if (inEliminated_[w] == 0) {
        // Beyond the neighbours only the common part is ever read.
        state_[w].gained = Span();
        state_[w].outer = Span();
        return;
    }
    state_[w].outer.begin = static_cast<std::uint32_t>(outerArena_.size());
    appendIf(outerArena_, second, [inS](vertex_t v) { return inS[v] == 0; });
    state_[w].outer.end = static_cast<std::uint32_t>(outerArena_.size());
    for (vertex_t v : second)
        inW_[v] = 1;
    const unsigned char *inW = inW_.data();
    state_[w].gained.begin = static_cast<std::uint32_t>(gainedArena_.size());
    appendIf(gainedArena_, graph_.neighborhood(s), [inW, s](vertex_t v) { return (inW[v] == 0) & (v != s); });
    state_[w].gained.end = static_cast<std::uint32_t>(gainedArena_.size());
    for (vertex_t v : second)
        inW_[v] = 0;
    state_[w].gainedBits = bitsOf(of(gainedArena_, state_[w].gained));
}

std::uint32_t MinFillElimination::bitsOf(const Range &members) {
    if (words_ == 0) {
        return 0;
    }
    const std::uint32_t at = static_cast<std::uint32_t>(bits_.size());
    // Each set takes words_ words, one bit per place in N[s]; place 70 is bit 6 of word 1. An
    // offset is returned because bits_ may move when it grows.
    bits_.resize(bits_.size() + words_, 0);
    for (vertex_t v : members) {
        const std::uint32_t place = state_[v].place;
        bits_[at + place / 64] |= std::uint64_t(1) << (place % 64);
    }
    return at;
}

// Counts the members of common after c that c was not adjacent to, which are pairs the elimination
// of s creates. Taking only later members counts a pair once. The bit form works because places
// follow the ascending order of N[s].
std::size_t MinFillElimination::madePairs(vertex_t c, const Range &common, std::size_t i,
                                          std::uint32_t commonBits) const {
    if (words_ == 0) {
        const Range made = of(gainedArena_, state_[c].gained);
        return set_intersection_size(common.begin() + static_cast<std::ptrdiff_t>(i) + 1, common.end(),
                                     made.begin(), made.end());
    }
    // The members of common after c are those at higher places.
    const std::uint64_t *gained = bits_.data() + state_[c].gainedBits;
    const std::uint64_t *members = bits_.data() + commonBits;
    const std::uint32_t place = state_[c].place;
    std::size_t word = place / 64;
    const unsigned shift = place % 64;
    // Masks out c and the places below it: for place 5, bits 0 to 5 are cleared. At 63 no bit is
    // left, and a shift by 64 would be undefined.
    const std::uint64_t above = shift == 63 ? 0 : ~std::uint64_t(0) << (shift + 1);
    std::size_t count = static_cast<std::size_t>(__builtin_popcountll(gained[word] & members[word] & above));
    for (++word; word < words_; ++word) {
        count += static_cast<std::size_t>(__builtin_popcountll(gained[word] & members[word]));
    }
    return count;
}

std::size_t MinFillElimination::gainedInCommon(vertex_t o, vertex_t y) const {
    const Range gained = of(gainedArena_, state_[o].gained);
    if (words_ == 0) {
        const Range common = of(sharedArena_, state_[y].shared);
        return set_intersection_size(gained.begin(), gained.end(), common.begin(), common.end());
    }
    const std::uint64_t *a = bits_.data() + state_[o].gainedBits;
    const std::uint64_t *b = bits_.data() + state_[y].sharedBits;
    std::size_t count = 0;
    for (std::size_t word = 0; word < words_; ++word) {
        count += static_cast<std::size_t>(__builtin_popcountll(a[word] & b[word]));
    }
    return count;
}

void MinFillElimination::run(std::vector<vertex_t> &target) {
    for (vertex_t v : graph_.byRank()) {
        state_[v].fill = initialFill(v);
    }
    for (vertex_t v : graph_.byRank()) {
        state_[v].isRemaining = 1;
        file(v, keyOf(v));
    }
    for (std::size_t remainingCount = graph_.vertexCount(); remainingCount > 0; --remainingCount) {
        if (poolEmpty()) {
            // Offering every remaining vertex leaves exactly the class of least value.
            closeSnapshot();
            // Emptied classes stay until here, to spare their allocations.
            while (classes_.begin()->second.members.empty()) {
                // At least one vertex remains, so a non-empty class exists and the loop ends.
                // Closing the snapshot has put the touched vertices under their true fill, so the
                // first such class holds the least value.
                classes_.erase(classes_.begin());
            }
            poolFill_ = classes_.begin()->first.first;
            snapshotOpen_ = true;
            snapshotFill_ = poolFill_;
            ++snapshotNumber_;
            FillClass &snapshot = classes_.begin()->second;
            // A class gets its degree tree when it first becomes the snapshot; from then on
            // file(), unfile() and refresh() maintain it, so a later snapshot can reuse it.
            if (!snapshot.tree) {
                snapshot.tree = std::make_unique<DegreeTree>();
                for (vertex_t v : snapshot.members) {
                    snapshot.tree->insert(packed(graph_.degree(v), graph_.rank(v)));
                }
            }
        }
        const vertex_t s = choose();
        if (state_[s].stamp != 0) {
            late_.erase(LateKey(state_[s].lateDegree, ~state_[s].stamp));
            state_[s].stamp = 0;
        }
        unfile(s);
        // s may still be in touched_; with this cleared, refresh() skips it and does not file it
        // again.
        state_[s].isRemaining = 0;
        state_[s].marks = 4;
        affected_.clear();
        std::vector<vertex_t> &ns = graph_.neighborhood(s);
        if (state_[s].fill == 0) {
            // The neighbours keep their stored values, now too high by the
            // pairs they formed with s.
            for (vertex_t o : ns) {
                if (o == s)
                    continue;
                std::vector<vertex_t> &no = graph_.neighborhood(o);
                no.erase(std::lower_bound(no.begin(), no.end(), s));
                refresh(o);
            }
        } else {
            // Bit sets over the places in N[s] pay off while N[s] is small.
            words_ = ns.size() <= bitSetLimit_ ? (ns.size() + 63) / 64 : 0;
            for (std::size_t place = 0; place < ns.size(); ++place) {
                inEliminated_[ns[place]] = 1;
                state_[ns[place]].place = static_cast<std::uint32_t>(place);
            }
            // The lists and states read below lie anywhere in memory: ask for them all at
            // once rather than wait for each in turn.
            for (vertex_t o : ns) {
                for (vertex_t w : graph_.neighborhood(o)) {
                    __builtin_prefetch(&state_[w]);
                    __builtin_prefetch(graph_.neighborhood(w).data());
                }
            }
            for (vertex_t o : ns) {
                if (o == s)
                    continue;
                // All splitting is done in this pass, so the arenas no longer grow when the next
                // one takes ranges into them, and the lists read are still those from before the
                // merges.
                if (state_[o].marks == 0)
                    decompose(s, o);
                state_[o].marks |= 1;
                for (vertex_t w : graph_.neighborhood(o)) {
                    if (state_[w].marks <= 1) {
                        if (state_[w].marks == 0)
                            decompose(s, w);
                        affected_.push_back(w);
                        state_[w].marks |= 2;
                    }
                }
            }
            for (vertex_t o : ns) {
                if (o == s)
                    continue;
                const Range gained = of(gainedArena_, state_[o].gained);
                const Range outer = of(outerArena_, state_[o].outer);
                std::size_t g = state_[o].fill;
                std::vector<vertex_t> &no = graph_.neighborhood(o);
                if (gained.empty()) {
                    no.erase(std::lower_bound(no.begin(), no.end(), s));
                } else if (gained.size() == 1) {
                    replaceSorted(no, s, *gained.begin());
                } else {
                    merged_.clear();
                    filtered_set_union(no.begin(), no.end(), gained.begin(), gained.end(), s,
                                       std::back_inserter(merged_));
                    no.swap(merged_);
                }
                if (g == 0 && gained.empty()) {
                    state_[o].marks = 0;
                } else if (outer.empty()) {
                    state_[o].marks = 0;
                    offer(o, 0);
                    state_[o].fill = 0;
                } else if (gained.empty()) {
                    const Range common = of(sharedArena_, state_[o].shared);
                    // o gains no neighbour here. Suppose s has neighbours o, c and d, and o is
                    // also adjacent to c, d and y, with no other edges. The fill of o is 4;
                    // joining c and d takes off 1 and the vanished pair of s and y another,
                    // leaving 2, the pairs c-y and d-y.
                    for (std::size_t i = 0; i < common.size() && g > outer.size(); ++i) {
                        g -= madePairs(common.begin()[i], common, i, state_[o].sharedBits);
                    }
                    g -= outer.size();
                    state_[o].marks = 0;
                    offer(o, g);
                    state_[o].fill = g;
                } else {
                    // The missing pair of s and y disappears, and each gained vertex not adjacent
                    // to y adds one. The term can wrap when y is adjacent to them all, but the
                    // unsigned sum comes out right.
                    for (vertex_t y : outer) {
                        g += gained.size() - 1 - gainedInCommon(o, y);
                    }
                    state_[o].marks &= static_cast<unsigned char>(~1U);
                    state_[o].fill = g;
                }
                refresh(o);
            }
            for (vertex_t w : affected_) {
                if (state_[w].marks != 2)
                    continue;
                std::size_t g = state_[w].fill;
                // For w beyond the neighbours the outer span was left empty and says nothing, so
                // the sizes are compared instead.
                const bool noOuter = inEliminated_[w] != 0
                                         ? state_[w].outer.begin == state_[w].outer.end
                                         : graph_.neighborhood(w).size() == state_[w].shared.end - state_[w].shared.begin;
                if (noOuter || g == 0) {
                    offer(w, 0);
                    state_[w].fill = 0;
                } else {
                    const Range common = of(sharedArena_, state_[w].shared);
                    for (std::size_t i = 0; i < common.size(); ++i) {
                        g -= madePairs(common.begin()[i], common, i, state_[w].sharedBits);
                        if (g == 0)
                            break;
                    }
                    offer(w, g);
                    state_[w].fill = g;
                }
                refresh(w);
            }
            for (vertex_t x : ns) {
                inEliminated_[x] = 0;
            }
            for (vertex_t w : affected_) {
                if (state_[w].marks == 2) {
                    state_[w].marks = 0;
                }
            }
            gainedArena_.clear();
            outerArena_.clear();
            sharedArena_.clear();
            bits_.clear();
        }
        // Swapping with an empty vector releases the list's memory, which clear() would keep; the
        // neighbours have already dropped s from their lists.
        std::vector<vertex_t>().swap(ns);
        target.push_back(s);
    }
}

} // namespace quarn
