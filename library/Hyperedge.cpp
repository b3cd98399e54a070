/*
 * Builds, copies and edits a vertex list together with a second list that holds its distinct
 * vertices in ascending order. The constructors that take vertices fill the first list and then
 * derive the second with computeSortedElements(). Copies receive only the two pointers, so erase()
 * may have to detach from the shared lists first. It then changes both lists, because
 * containsVertex() searches the ascending one while the comparisons read the given-order one.
 */
#include "Hyperedge.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quarn {

Hyperedge::Hyperedge(id_t id, vertex_t vertex1, vertex_t vertex2)
    : writable_(true), id_(id), elements_(std::make_shared<std::vector<vertex_t>>()),
      sortedElements_(std::make_shared<std::vector<vertex_t>>()) {
    elements_->reserve(2);
    elements_->push_back(vertex1);
    elements_->push_back(vertex2);
    computeSortedElements();
}

Hyperedge::Hyperedge(id_t id, const std::vector<vertex_t> &elements)
    : writable_(true), id_(id), elements_(std::make_shared<std::vector<vertex_t>>(elements)),
      sortedElements_(std::make_shared<std::vector<vertex_t>>()) {
    computeSortedElements();
}

// Takes over the caller's buffer instead of copying the vertices, and leaves the caller's vector
// empty.
Hyperedge::Hyperedge(id_t id, std::vector<vertex_t> &&elements)
    : writable_(true), id_(id), elements_(std::make_shared<std::vector<vertex_t>>(std::move(elements))),
      sortedElements_(std::make_shared<std::vector<vertex_t>>()) {
    elements.clear();
    // The adopted buffer still has the caller's spare capacity; this asks the library to give it
    // back.
    elements_->shrink_to_fit();
    computeSortedElements();
}

Hyperedge::Hyperedge(id_t id, const ConstCollection<vertex_t> &elements)
    : writable_(true), id_(id), elements_(std::make_shared<std::vector<vertex_t>>()),
      sortedElements_(std::make_shared<std::vector<vertex_t>>()) {
    elements_->reserve(elements.size());
    ConstIterator<vertex_t> it = elements.begin();
    const ConstIterator<vertex_t> end = elements.end();
    for (; it != end; ++it) {
        elements_->push_back(*it);
    }
    elements_->shrink_to_fit();
    computeSortedElements();
}

Hyperedge::Hyperedge(const Hyperedge &other)
    : writable_(false), id_(other.id_), elements_(other.elements_), sortedElements_(other.sortedElements_) {}

// The source is left with null list pointers, so its vertices must not be read or erased until it
// is assigned a new value.
Hyperedge::Hyperedge(Hyperedge &&other) noexcept
    : writable_(other.writable_), id_(other.id_), elements_(std::move(other.elements_)),
      sortedElements_(std::move(other.sortedElements_)) {}

Hyperedge &Hyperedge::operator=(const Hyperedge &other) {
    // Without this test a self-assignment would clear writable_ and force a needless copy in the
    // next erase().
    if (this != &other) {
        elements_ = other.elements_;
        sortedElements_ = other.sortedElements_;
        id_ = other.id_;
        writable_ = false;
    }
    return *this;
}

Hyperedge &Hyperedge::operator=(Hyperedge &&other) noexcept {
    if (this != &other) {
        id_ = other.id_;
        writable_ = other.writable_;
        elements_ = std::move(other.elements_);
        sortedElements_ = std::move(other.sortedElements_);
    }
    return *this;
}

// Expects sortedElements_ to be empty, since the cases for one and two vertices append to it.
void Hyperedge::computeSortedElements() {
    const std::vector<vertex_t> &elements = *elements_;
    std::vector<vertex_t> &sorted = *sortedElements_;
    sorted.reserve(elements.size());
    switch (elements.size()) {
    case 0:
        break;
    case 1:
        sorted.push_back(elements[0]);
        break;
    // {7, 3} gives {3, 7}, while {4, 4} gives just {4}.
    case 2:
        sorted.push_back(std::min(elements[0], elements[1]));
        if (elements[0] != elements[1]) {
            sorted.push_back(std::max(elements[0], elements[1]));
        }
        break;
    // {5, 2, 5, 1} is sorted to {1, 2, 5, 5}, then cut to {1, 2, 5}; std::unique needs equal
    // values side by side.
    default:
        sorted.assign(elements.begin(), elements.end());
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        break;
    }
}

bool Hyperedge::containsVertex(vertex_t vertex) const {
    return std::binary_search(sortedElements_->begin(), sortedElements_->end(), vertex);
}

void Hyperedge::erase(vertex_t vertex) {
    // The source of a copy keeps its flag, so the holder count decides as well.
    if (!writable_ || elements_.use_count() > 1 || sortedElements_.use_count() > 1) {
        // References and iterators taken from this object earlier still point into the old lists.
        elements_ = std::make_shared<std::vector<vertex_t>>(*elements_);
        sortedElements_ = std::make_shared<std::vector<vertex_t>>(*sortedElements_);
        writable_ = true;
    }
    // The given-order list may hold the vertex several times, the ascending one at most once:
    // erasing 4 from {4, 2, 4} leaves {2}, and {2, 4} becomes {2}.
    elements_->erase(std::remove(elements_->begin(), elements_->end(), vertex), elements_->end());
    auto position = std::lower_bound(sortedElements_->begin(), sortedElements_->end(), vertex);
    if (position != sortedElements_->end() && *position == vertex) {
        sortedElements_->erase(position);
    }
}

const vertex_t &Hyperedge::operator[](std::size_t index) const {
    if (index >= elements_->size()) {
        throw std::out_of_range("vector::_M_range_check");
    }
    return (*elements_)[index];
}

// {1, 2} comes before {1, 3} whatever their ids are; two hyperedges are equivalent here exactly
// when operator== holds.
bool Hyperedge::operator<(const Hyperedge &other) const {
    if (*elements_ != *other.elements_) {
        return *elements_ < *other.elements_;
    }
    return id_ < other.id_;
}

bool Hyperedge::operator>(const Hyperedge &other) const { return other < *this; }

bool Hyperedge::operator==(const Hyperedge &other) const {
    return id_ == other.id_ && *elements_ == *other.elements_;
}

bool Hyperedge::operator!=(const Hyperedge &other) const { return !(*this == other); }

} // namespace quarn
