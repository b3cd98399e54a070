#include "MinFillElimination.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "Helpers.hpp"

namespace quarn {

namespace {

const std::size_t UNSET = std::numeric_limits<std::size_t>::max();

std::uint64_t packed(std::size_t degree, std::uint32_t rank) {
    return (static_cast<std::uint64_t>(degree) << 32) | rank;
}

// The number of entries common to two ascending ranges.
template <typename A, typename B> std::size_t commonCount(A a, A aEnd, B b, B bEnd) {
    std::size_t count = 0;
    while (a != aEnd && b != bEnd) {
        if (*a < *b) {
            ++a;
        } else if (*b < *a) {
            ++b;
        } else {
            ++count;
            ++a;
            ++b;
        }
    }
    return count;
}

// Replaces `from` in the ascending list by `to`, which it does not hold.
void replaceSorted(std::vector<vertex_t> &list, vertex_t from, vertex_t to) {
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

MinFillElimination::MinFillElimination(EliminationGraph &graph) : graph_(graph), poolFill_(UNSET) {
    const std::size_t size = static_cast<std::size_t>(graph.largestId()) + 1;
    fill_.assign(size, 0);
    marks_.assign(size, 0);
    gainedAt_.resize(size);
    outerAt_.resize(size);
    sharedAt_.resize(size);
    key_.resize(size);
    class_.assign(size, nullptr);
    position_.assign(size, 0);
    isRemaining_.assign(size, 0);
    stamp_.assign(size, 0);
    touchedIn_.assign(size, 0);
    inEliminated_.assign(size, 0);
    place_.assign(size, 0);
    gainedBitsAt_.assign(size, 0);
    sharedBitsAt_.assign(size, 0);
    affected_.reserve(graph.vertexCount());
}

std::size_t MinFillElimination::initialFill(vertex_t v) {
    const std::vector<vertex_t> &vs = graph_.neighborhood(v);
    std::size_t edges = 0;
    for (std::size_t i = 0; i < vs.size(); ++i) {
        const std::vector<vertex_t> &ni = graph_.neighborhood(vs[i]);
        edges += commonCount(std::upper_bound(ni.begin(), ni.end(), vs[i]), ni.end(),
                             vs.begin() + static_cast<std::ptrdiff_t>(i) + 1, vs.end());
    }
    const std::size_t k = vs.size();
    return k * (k - 1) / 2 - edges;
}

bool MinFillElimination::inSnapshot(vertex_t v) const {
    return snapshotOpen_ && isRemaining_[v] != 0 && std::get<0>(key_[v]) == snapshotFill_ &&
           std::get<1>(key_[v]) == 0;
}

MinFillElimination::Key MinFillElimination::keyOf(vertex_t v) const {
    const std::size_t degree = graph_.degree(v);
    const std::uint32_t rank = graph_.rank(v);
    if (!snapshotOpen_) {
        return Key(fill_[v], 0, degree, rank);
    }
    if (inSnapshot(v)) {
        return Key(snapshotFill_, 0, degree, rank);
    }
    return Key(fill_[v], fill_[v] == snapshotFill_ ? 1 : 0, degree, rank);
}

void MinFillElimination::refresh(vertex_t v) {
    if (isRemaining_[v] == 0) {
        return;
    }
    const Key key = keyOf(v);
    if (key != key_[v]) {
        if (std::get<0>(key) == std::get<0>(key_[v]) && std::get<1>(key) == std::get<1>(key_[v])) {
            // Same class, new degree.
            FillClass &same = *class_[v];
            if (same.tree) {
                same.tree->erase(packed(std::get<2>(key_[v]), std::get<3>(key_[v])));
                same.tree->insert(packed(std::get<2>(key), std::get<3>(key)));
            }
            key_[v] = key;
        } else {
            unfile(v);
            file(v, key);
        }
    }
    if (stamp_[v] != 0) {
        const std::size_t degree = graph_.degree(v);
        const auto it = late_.find(LateKey(lateDegree_[v], ~stamp_[v]));
        if (lateDegree_[v] != degree) {
            late_.erase(it);
            late_.insert({LateKey(degree, ~stamp_[v]), v});
            lateDegree_[v] = degree;
        }
    }
    if (snapshotOpen_ && touchedIn_[v] != snapshotNumber_) {
        touchedIn_[v] = snapshotNumber_;
        touched_.push_back(v);
    }
}

void MinFillElimination::closeSnapshot() {
    if (!snapshotOpen_) {
        return;
    }
    snapshotOpen_ = false;
    for (vertex_t v : touched_) {
        refresh(v);
    }
    touched_.clear();
}

void MinFillElimination::clearPool() {
    for (const auto &entry : late_) {
        stamp_[entry.second] = 0;
    }
    late_.clear();
    closeSnapshot();
}

void MinFillElimination::offer(vertex_t v, std::size_t value) {
    if (value < poolFill_) {
        clearPool();
        poolFill_ = value;
    }
    if (value <= poolFill_ && stamp_[v] == 0 && !inSnapshot(v)) {
        stamp_[v] = nextStamp_++;
        lateDegree_[v] = graph_.degree(v);
        late_.insert({LateKey(lateDegree_[v], ~stamp_[v]), v});
    }
}

void MinFillElimination::file(vertex_t v, const Key &key) {
    FillClass &target = classes_[ClassKey(std::get<0>(key), std::get<1>(key))];
    key_[v] = key;
    class_[v] = &target;
    position_[v] = target.members.size();
    target.members.push_back(v);
    if (target.tree) {
        target.tree->insert(packed(std::get<2>(key), std::get<3>(key)));
    }
}

void MinFillElimination::unfile(vertex_t v) {
    FillClass &source = *class_[v];
    const Key &key = key_[v];
    if (source.tree) {
        source.tree->erase(packed(std::get<2>(key), std::get<3>(key)));
    }
    const vertex_t last = source.members.back();
    source.members[position_[v]] = last;
    position_[last] = position_[v];
    source.members.pop_back();
    class_[v] = nullptr;
    if (source.members.empty()) {
        classes_.erase(ClassKey(std::get<0>(key), std::get<1>(key)));
    }
}

MinFillElimination::FillClass *MinFillElimination::snapshotClass() {
    if (!snapshotOpen_) {
        return nullptr;
    }
    const auto it = classes_.find(ClassKey(snapshotFill_, 0));
    return it == classes_.end() ? nullptr : &it->second;
}

bool MinFillElimination::poolEmpty() {
    return late_.empty() && snapshotClass() == nullptr;
}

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

void MinFillElimination::decompose(vertex_t s, vertex_t w) {
    const std::vector<vertex_t> &second = graph_.neighborhood(w);
    sharedAt_[w].begin = static_cast<std::uint32_t>(sharedArena_.size());
    if (inEliminated_[w] == 0) {
        // Beyond the neighbours only the common part is ever read.
        for (vertex_t v : second) {
            if (inEliminated_[v] != 0 && v != s)
                sharedArena_.push_back(v);
        }
        sharedAt_[w].end = static_cast<std::uint32_t>(sharedArena_.size());
        gainedAt_[w] = Span();
        outerAt_[w] = Span();
        sharedBitsAt_[w] = bitsOf(of(sharedArena_, sharedAt_[w]));
        return;
    }
    const std::vector<vertex_t> &first = graph_.neighborhood(s);
    gainedAt_[w].begin = static_cast<std::uint32_t>(gainedArena_.size());
    outerAt_[w].begin = static_cast<std::uint32_t>(outerArena_.size());
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        if (*a < *b) {
            if (*a != s)
                gainedArena_.push_back(*a);
            ++a;
        } else if (*b < *a) {
            if (*b != s)
                outerArena_.push_back(*b);
            ++b;
        } else {
            if (*a != s)
                sharedArena_.push_back(*a);
            ++a;
            ++b;
        }
    }
    for (; a != first.end(); ++a)
        if (*a != s)
            gainedArena_.push_back(*a);
    for (; b != second.end(); ++b)
        if (*b != s)
            outerArena_.push_back(*b);
    gainedAt_[w].end = static_cast<std::uint32_t>(gainedArena_.size());
    outerAt_[w].end = static_cast<std::uint32_t>(outerArena_.size());
    sharedAt_[w].end = static_cast<std::uint32_t>(sharedArena_.size());
    sharedBitsAt_[w] = bitsOf(of(sharedArena_, sharedAt_[w]));
    gainedBitsAt_[w] = bitsOf(of(gainedArena_, gainedAt_[w]));
}

std::uint32_t MinFillElimination::bitsOf(const Range &members) {
    if (words_ == 0) {
        return 0;
    }
    const std::uint32_t at = static_cast<std::uint32_t>(bits_.size());
    bits_.resize(bits_.size() + words_, 0);
    for (vertex_t v : members) {
        const std::uint32_t place = place_[v];
        bits_[at + place / 64] |= std::uint64_t(1) << (place % 64);
    }
    return at;
}

std::size_t MinFillElimination::madePairs(vertex_t c, const Range &common, std::size_t i,
                                          std::uint32_t commonBits) const {
    if (words_ == 0) {
        const Range made = of(gainedArena_, gainedAt_[c]);
        return commonCount(common.begin() + static_cast<std::ptrdiff_t>(i) + 1, common.end(), made.begin(),
                           made.end());
    }
    // The members of common after c are those at higher places.
    const std::uint64_t *gained = bits_.data() + gainedBitsAt_[c];
    const std::uint64_t *members = bits_.data() + commonBits;
    const std::uint32_t place = place_[c];
    std::size_t word = place / 64;
    const unsigned shift = place % 64;
    const std::uint64_t above = shift == 63 ? 0 : ~std::uint64_t(0) << (shift + 1);
    std::size_t count = static_cast<std::size_t>(__builtin_popcountll(gained[word] & members[word] & above));
    for (++word; word < words_; ++word) {
        count += static_cast<std::size_t>(__builtin_popcountll(gained[word] & members[word]));
    }
    return count;
}

std::size_t MinFillElimination::gainedInCommon(vertex_t o, vertex_t y) const {
    const Range gained = of(gainedArena_, gainedAt_[o]);
    if (words_ == 0) {
        const Range common = of(sharedArena_, sharedAt_[y]);
        return commonCount(gained.begin(), gained.end(), common.begin(), common.end());
    }
    const std::uint64_t *a = bits_.data() + gainedBitsAt_[o];
    const std::uint64_t *b = bits_.data() + sharedBitsAt_[y];
    std::size_t count = 0;
    for (std::size_t word = 0; word < words_; ++word) {
        count += static_cast<std::size_t>(__builtin_popcountll(a[word] & b[word]));
    }
    return count;
}

void MinFillElimination::run(std::vector<vertex_t> &target) {
    lateDegree_.assign(fill_.size(), 0);
    for (vertex_t v : graph_.byRank()) {
        fill_[v] = initialFill(v);
    }
    for (vertex_t v : graph_.byRank()) {
        isRemaining_[v] = 1;
        file(v, keyOf(v));
    }
    for (std::size_t remainingCount = graph_.vertexCount(); remainingCount > 0; --remainingCount) {
        if (poolEmpty()) {
            // Offering every remaining vertex leaves exactly the class of least value.
            closeSnapshot();
            poolFill_ = classes_.begin()->first.first;
            snapshotOpen_ = true;
            snapshotFill_ = poolFill_;
            ++snapshotNumber_;
            FillClass &snapshot = classes_.begin()->second;
            if (!snapshot.tree) {
                snapshot.tree = std::make_unique<DegreeTree>();
                for (vertex_t v : snapshot.members) {
                    snapshot.tree->insert(packed(graph_.degree(v), graph_.rank(v)));
                }
            }
        }
        const vertex_t s = choose();
        if (stamp_[s] != 0) {
            late_.erase(LateKey(lateDegree_[s], ~stamp_[s]));
            stamp_[s] = 0;
        }
        unfile(s);
        isRemaining_[s] = 0;
        marks_[s] = 4;
        affected_.clear();
        std::vector<vertex_t> &ns = graph_.neighborhood(s);
        if (fill_[s] == 0) {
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
            words_ = ns.size() <= 1024 ? (ns.size() + 63) / 64 : 0;
            for (std::size_t place = 0; place < ns.size(); ++place) {
                inEliminated_[ns[place]] = 1;
                place_[ns[place]] = static_cast<std::uint32_t>(place);
            }
            for (vertex_t o : ns) {
                if (o == s)
                    continue;
                if (marks_[o] == 0)
                    decompose(s, o);
                marks_[o] |= 1;
                for (vertex_t w : graph_.neighborhood(o)) {
                    if (marks_[w] <= 1) {
                        if (marks_[w] == 0)
                            decompose(s, w);
                        affected_.push_back(w);
                        marks_[w] |= 2;
                    }
                }
            }
            for (vertex_t o : ns) {
                if (o == s)
                    continue;
                const Range gained = of(gainedArena_, gainedAt_[o]);
                const Range outer = of(outerArena_, outerAt_[o]);
                std::size_t g = fill_[o];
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
                    marks_[o] = 0;
                } else if (outer.empty()) {
                    marks_[o] = 0;
                    offer(o, 0);
                    fill_[o] = 0;
                } else if (gained.empty()) {
                    const Range common = of(sharedArena_, sharedAt_[o]);
                    for (std::size_t i = 0; i < common.size() && g > outer.size(); ++i) {
                        g -= madePairs(common.begin()[i], common, i, sharedBitsAt_[o]);
                    }
                    g -= outer.size();
                    marks_[o] = 0;
                    offer(o, g);
                    fill_[o] = g;
                } else {
                    for (vertex_t y : outer) {
                        g += gained.size() - 1 - gainedInCommon(o, y);
                    }
                    marks_[o] &= static_cast<unsigned char>(~1U);
                    fill_[o] = g;
                }
                refresh(o);
            }
            for (vertex_t w : affected_) {
                if (marks_[w] != 2)
                    continue;
                std::size_t g = fill_[w];
                const bool noOuter = inEliminated_[w] != 0
                                         ? outerAt_[w].begin == outerAt_[w].end
                                         : graph_.neighborhood(w).size() == sharedAt_[w].end - sharedAt_[w].begin;
                if (noOuter || g == 0) {
                    offer(w, 0);
                    fill_[w] = 0;
                } else {
                    const Range common = of(sharedArena_, sharedAt_[w]);
                    for (std::size_t i = 0; i < common.size(); ++i) {
                        g -= madePairs(common.begin()[i], common, i, sharedBitsAt_[w]);
                        if (g == 0)
                            break;
                    }
                    offer(w, g);
                    fill_[w] = g;
                }
                refresh(w);
            }
            for (vertex_t x : ns) {
                inEliminated_[x] = 0;
            }
            for (vertex_t w : affected_) {
                if (marks_[w] == 2) {
                    marks_[w] = 0;
                }
            }
            gainedArena_.clear();
            outerArena_.clear();
            sharedArena_.clear();
            bits_.clear();
        }
        std::vector<vertex_t>().swap(ns);
        target.push_back(s);
    }
}

} // namespace quarn
