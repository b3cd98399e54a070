#include "MinFillElimination.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Helpers.hpp"

namespace quarn {

namespace {

const std::size_t UNSET = std::numeric_limits<std::size_t>::max();

// The number of entries common to two ascending ranges.
std::size_t commonCount(std::vector<vertex_t>::const_iterator a, std::vector<vertex_t>::const_iterator aEnd,
                        std::vector<vertex_t>::const_iterator b, std::vector<vertex_t>::const_iterator bEnd) {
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
    gained_.resize(size);
    outer_.resize(size);
    shared_.resize(size);
    key_.resize(size);
    isRemaining_.assign(size, 0);
    stamp_.assign(size, 0);
    touchedIn_.assign(size, 0);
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
        remaining_.erase(key_[v]);
        remaining_.insert(key);
        key_[v] = key;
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

bool MinFillElimination::poolEmpty() const {
    if (!late_.empty()) {
        return false;
    }
    if (!snapshotOpen_) {
        return true;
    }
    const auto it = remaining_.lower_bound(Key(snapshotFill_, 0, 0, 0));
    return it == remaining_.end() || std::get<0>(*it) != snapshotFill_ || std::get<1>(*it) != 0;
}

vertex_t MinFillElimination::choose() {
    const std::size_t lateLeast = late_.empty() ? UNSET : late_.begin()->first.first;
    std::size_t snapshotLeast = UNSET;
    if (snapshotOpen_) {
        const auto it = remaining_.lower_bound(Key(snapshotFill_, 0, 0, 0));
        if (it != remaining_.end() && std::get<0>(*it) == snapshotFill_ && std::get<1>(*it) == 0) {
            snapshotLeast = std::get<2>(*it);
        }
    }
    const std::size_t least = std::min(lateLeast, snapshotLeast);
    const std::size_t lateCount = lateLeast == least ? late_.order_of_key(LateKey(least + 1, 0)) : 0;
    std::size_t snapshotEnd = 0;
    std::size_t snapshotCount = 0;
    if (snapshotLeast == least) {
        snapshotEnd = remaining_.order_of_key(Key(snapshotFill_, 0, least + 1, 0));
        snapshotCount = snapshotEnd - remaining_.order_of_key(Key(snapshotFill_, 0, least, 0));
    }
    const int r = std::rand();
    const std::size_t position = static_cast<std::size_t>(r) % (lateCount + snapshotCount);
    if (position < lateCount) {
        return late_.find_by_order(position)->second;
    }
    // The snapshot follows in descending rank.
    const Key &key = *remaining_.find_by_order(snapshotEnd - 1 - (position - lateCount));
    return graph_.byRank()[std::get<3>(key)];
}

void MinFillElimination::decompose(vertex_t s, vertex_t w) {
    const std::vector<vertex_t> &first = graph_.neighborhood(s);
    const std::vector<vertex_t> &second = graph_.neighborhood(w);
    std::vector<vertex_t> &onlyFirst = gained_[w];
    std::vector<vertex_t> &onlySecond = outer_[w];
    std::vector<vertex_t> &common = shared_[w];
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        if (*a < *b) {
            if (*a != s)
                onlyFirst.push_back(*a);
            ++a;
        } else if (*b < *a) {
            if (*b != s)
                onlySecond.push_back(*b);
            ++b;
        } else {
            if (*a != s)
                common.push_back(*a);
            ++a;
            ++b;
        }
    }
    for (; a != first.end(); ++a)
        if (*a != s)
            onlyFirst.push_back(*a);
    for (; b != second.end(); ++b)
        if (*b != s)
            onlySecond.push_back(*b);
}

void MinFillElimination::clearScratch(vertex_t v) {
    gained_[v].clear();
    outer_[v].clear();
    shared_[v].clear();
}

void MinFillElimination::run(std::vector<vertex_t> &target) {
    lateDegree_.assign(fill_.size(), 0);
    for (vertex_t v : graph_.byRank()) {
        fill_[v] = initialFill(v);
    }
    for (vertex_t v : graph_.byRank()) {
        isRemaining_[v] = 1;
        key_[v] = keyOf(v);
        remaining_.insert(key_[v]);
    }
    for (std::size_t remainingCount = graph_.vertexCount(); remainingCount > 0; --remainingCount) {
        if (poolEmpty()) {
            // Offering every remaining vertex leaves exactly the class of least value.
            closeSnapshot();
            poolFill_ = std::get<0>(*remaining_.begin());
            snapshotOpen_ = true;
            snapshotFill_ = poolFill_;
            ++snapshotNumber_;
        }
        const vertex_t s = choose();
        if (stamp_[s] != 0) {
            late_.erase(LateKey(lateDegree_[s], ~stamp_[s]));
            stamp_[s] = 0;
        }
        remaining_.erase(key_[s]);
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
                const std::vector<vertex_t> &gained = gained_[o];
                const std::vector<vertex_t> &outer = outer_[o];
                std::size_t g = fill_[o];
                std::vector<vertex_t> &no = graph_.neighborhood(o);
                if (gained.empty()) {
                    no.erase(std::lower_bound(no.begin(), no.end(), s));
                } else if (gained.size() == 1) {
                    replaceSorted(no, s, gained[0]);
                } else {
                    merged_.clear();
                    set_union(no, gained, s, merged_);
                    no.swap(merged_);
                }
                if (g == 0 && gained.empty()) {
                    marks_[o] = 0;
                } else if (outer.empty()) {
                    marks_[o] = 0;
                    offer(o, 0);
                    fill_[o] = 0;
                } else if (gained.empty()) {
                    const std::vector<vertex_t> &common = shared_[o];
                    for (std::size_t i = 0; i < common.size() && g > outer.size(); ++i) {
                        const std::vector<vertex_t> &made = gained_[common[i]];
                        g -= commonCount(common.begin() + static_cast<std::ptrdiff_t>(i) + 1, common.end(),
                                         made.begin(), made.end());
                    }
                    g -= outer.size();
                    marks_[o] = 0;
                    offer(o, g);
                    fill_[o] = g;
                } else {
                    for (vertex_t y : outer) {
                        const std::vector<vertex_t> &common = shared_[y];
                        g += gained.size() - 1 -
                             commonCount(gained.begin(), gained.end(), common.begin(), common.end());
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
                if (outer_[w].empty() || g == 0) {
                    offer(w, 0);
                    fill_[w] = 0;
                } else {
                    const std::vector<vertex_t> &common = shared_[w];
                    for (std::size_t i = 0; i < common.size(); ++i) {
                        const std::vector<vertex_t> &made = gained_[common[i]];
                        g -= commonCount(common.begin() + static_cast<std::ptrdiff_t>(i) + 1, common.end(),
                                         made.begin(), made.end());
                        if (g == 0)
                            break;
                    }
                    offer(w, g);
                    fill_[w] = g;
                }
                refresh(w);
            }
            for (vertex_t x : ns)
                clearScratch(x);
            for (vertex_t w : affected_) {
                if (marks_[w] == 2) {
                    clearScratch(w);
                    marks_[w] = 0;
                }
            }
        }
        std::vector<vertex_t>().swap(ns);
        target.push_back(s);
    }
}

} // namespace quarn
