/*
 * Reads selected hyperedges through two levels of lookup: an iterator holds an index into a list
 * of positions, and the position found there picks the hyperedge from the full list. Both lists
 * sit behind shared pointers that begin() and end() copy into the iterators, so an iterator can
 * outlive its collection. Building a collection or moving an iterator checks nothing; reads and
 * restrictTo go through member(), which tests both levels. Moving from a collection takes its
 * lists away, so it must be assigned to before its members are used again.
 */
#include "FilteredHyperedgeCollection.hpp"

#include <stdexcept>
#include <utility>

namespace quarn {

namespace {

const char *const RANGE_CHECK = "vector::_M_range_check";

// The order of the tests matters: positions[index] is read only once index is known to be in
// range. With positions {0, 5} and three hyperedges, index 0 gives the first hyperedge, index 1
// fails on position 5, and index 2 fails on the index itself.
const Hyperedge &member(const std::vector<Hyperedge> &hyperedges, const std::vector<std::size_t> &positions,
                        std::size_t index) {
    if (index >= positions.size() || positions[index] >= hyperedges.size()) {
        throw std::out_of_range(RANGE_CHECK);
    }
    return hyperedges[positions[index]];
}

// Merge walk: true when every vertex of the ascending hyperedge list occurs
// in the ascending allowed list.
bool isSubset(const std::vector<vertex_t> &hyperedge, const std::vector<vertex_t> &allowed) {
    // For {2, 4} against {1, 2, 3, 5}: 1 is skipped, 2 matches, 3 is skipped, and at 5 the answer
    // is false, since 4 can no longer turn up. An empty hyperedge gives true. A match advances
    // both sides, so a value repeated in the hyperedge must be repeated in the allowed list too.
    auto a = allowed.begin();
    auto b = hyperedge.begin();
    while (b != hyperedge.end()) {
        if (a == allowed.end() || *b < *a) {
            return false;
        }
        if (*b == *a) {
            ++b;
        }
        ++a;
    }
    return true;
}

} // namespace

using HyperedgeIterator = FilteredHyperedgeCollection::FilteredHyperedgeCollectionConstIterator;

HyperedgeIterator::FilteredHyperedgeCollectionConstIterator(const FilteredHyperedgeCollection &collection,
                                                            std::size_t index)
    : hyperedges_(collection.hyperedges_), positions_(collection.positions_), index_(index) {}

// Leaves the source without lists, so it must be assigned to before it is dereferenced again.
HyperedgeIterator::FilteredHyperedgeCollectionConstIterator(
    FilteredHyperedgeCollectionConstIterator &&other) noexcept
    : hyperedges_(std::move(other.hyperedges_)), positions_(std::move(other.positions_)),
      index_(other.index_) {}

HyperedgeIterator &HyperedgeIterator::operator++() {
    ++index_;
    return *this;
}

// At index 0 this wraps to the largest std::size_t, which member() rejects on a read; a following
// ++ returns to 0.
HyperedgeIterator &HyperedgeIterator::operator--() {
    --index_;
    return *this;
}

HyperedgeIterator HyperedgeIterator::operator++(int) {
    HyperedgeIterator old(*this);
    ++index_;
    return old;
}

HyperedgeIterator HyperedgeIterator::operator--(int) {
    HyperedgeIterator old(*this);
    --index_;
    return old;
}

HyperedgeIterator &HyperedgeIterator::operator+=(std::size_t n) {
    index_ += n;
    return *this;
}

HyperedgeIterator &HyperedgeIterator::operator-=(std::size_t n) {
    index_ -= n;
    return *this;
}

const Hyperedge &HyperedgeIterator::operator*() const { return member(*hyperedges_, *positions_, index_); }

const Hyperedge *HyperedgeIterator::operator->() const { return &member(*hyperedges_, *positions_, index_); }

// The result is unsigned, so the later iterator belongs on the left: end() - begin() gives size().
std::size_t HyperedgeIterator::operator-(const FilteredHyperedgeCollectionConstIterator &other) const {
    if (hyperedges_ != other.hyperedges_ || positions_ != other.positions_) {
        throw std::logic_error(
            "std::size_t quarn::FilteredHyperedgeCollection::FilteredHyperedgeCollectionConstIterator::"
            "operator-(const quarn::FilteredHyperedgeCollection::"
            "FilteredHyperedgeCollectionConstIterator &)");
    }
    return index_ - other.index_;
}

bool HyperedgeIterator::operator==(const FilteredHyperedgeCollectionConstIterator &other) const {
    return hyperedges_ == other.hyperedges_ && positions_ == other.positions_ && index_ == other.index_;
}

bool HyperedgeIterator::operator!=(const FilteredHyperedgeCollectionConstIterator &other) const {
    return !(*this == other);
}

FilteredHyperedgeCollection::FilteredHyperedgeCollection()
    : hyperedges_(std::make_shared<std::vector<Hyperedge>>()),
      positions_(std::make_shared<std::vector<std::size_t>>()) {}

FilteredHyperedgeCollection::FilteredHyperedgeCollection(const std::vector<Hyperedge> &hyperedges,
                                                         const std::vector<std::size_t> &positions)
    : hyperedges_(std::make_shared<std::vector<Hyperedge>>(hyperedges)),
      positions_(std::make_shared<std::vector<std::size_t>>(positions)) {}

FilteredHyperedgeCollection::FilteredHyperedgeCollection(std::vector<Hyperedge> &&hyperedges,
                                                         std::vector<std::size_t> &&positions)
    : hyperedges_(std::make_shared<std::vector<Hyperedge>>(std::move(hyperedges))),
      positions_(std::make_shared<std::vector<std::size_t>>(std::move(positions))) {}

// Shares the caller's hyperedge list instead of copying it, so later changes to that list show
// through this collection.
FilteredHyperedgeCollection::FilteredHyperedgeCollection(std::shared_ptr<std::vector<Hyperedge>> hyperedges,
                                                         const std::vector<std::size_t> &positions)
    : hyperedges_(std::move(hyperedges)), positions_(std::make_shared<std::vector<std::size_t>>(positions)) {}

FilteredHyperedgeCollection::FilteredHyperedgeCollection(std::shared_ptr<std::vector<Hyperedge>> hyperedges,
                                                         std::vector<std::size_t> &&positions)
    : hyperedges_(std::move(hyperedges)),
      positions_(std::make_shared<std::vector<std::size_t>>(std::move(positions))) {}

// The source must still hold its position list, which is read here. The new list is a separate
// object, so a copy compares unequal to its source.
FilteredHyperedgeCollection::FilteredHyperedgeCollection(const FilteredHyperedgeCollection &other)
    : hyperedges_(other.hyperedges_),
      positions_(std::make_shared<std::vector<std::size_t>>(*other.positions_)) {}

FilteredHyperedgeCollection::FilteredHyperedgeCollection(FilteredHyperedgeCollection &&other) noexcept
    : hyperedges_(std::move(other.hyperedges_)), positions_(std::move(other.positions_)) {}

FilteredHyperedgeCollection &
FilteredHyperedgeCollection::operator=(const FilteredHyperedgeCollection &other) {
    if (this == &other) {
        return *this;
    }
    hyperedges_ = other.hyperedges_;
    if (positions_ == nullptr) {
        // Moved from: no position list left to copy into.
        positions_ = std::make_shared<std::vector<std::size_t>>(*other.positions_);
    } else if (positions_ != other.positions_) {
        // Copy into the own list, so that earlier iterators see the new members.
        *positions_ = *other.positions_;
    }
    return *this;
}

FilteredHyperedgeCollection &
FilteredHyperedgeCollection::operator=(FilteredHyperedgeCollection &&other) noexcept {
    if (this != &other) {
        // Unlike copy assignment, this replaces the position list itself, so earlier iterators
        // stay on the old one.
        hyperedges_ = std::move(other.hyperedges_);
        positions_ = std::move(other.positions_);
    }
    return *this;
}

std::size_t FilteredHyperedgeCollection::size() const { return positions_->size(); }

HyperedgeIterator FilteredHyperedgeCollection::begin() const { return HyperedgeIterator(*this, 0); }

// The index is fixed here: once restrictTo shrinks the list, an end iterator taken earlier no
// longer equals a new end().
HyperedgeIterator FilteredHyperedgeCollection::end() const {
    return HyperedgeIterator(*this, positions_->size());
}

void FilteredHyperedgeCollection::restrictTo(const std::vector<vertex_t> &vertices) {
    std::vector<std::size_t> &positions = *positions_;
    const std::vector<Hyperedge> &hyperedges = *hyperedges_;
    std::size_t kept = 0;
    // Compacts in place: kept never exceeds i, so a write can't overwrite a position still to be
    // tested. With positions {4, 7, 9} where only 7 fails, 9 moves to slot 1 and the resize leaves
    // {4, 9}. Earlier iterators share this list but keep their index, so they may now read another
    // member.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (isSubset(member(hyperedges, positions, i).sortedElements(), vertices)) {
            positions[kept++] = positions[i];
        }
    }
    positions.resize(kept);
}

bool FilteredHyperedgeCollection::operator==(const FilteredHyperedgeCollection &other) const {
    return hyperedges_ == other.hyperedges_ && positions_ == other.positions_;
}

bool FilteredHyperedgeCollection::operator!=(const FilteredHyperedgeCollection &other) const {
    return !(*this == other);
}

} // namespace quarn
