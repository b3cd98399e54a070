#ifndef QUARN_HYPEREDGE_HPP
#define QUARN_HYPEREDGE_HPP

#include <cstddef>
#include <memory>
#include <vector>

#include "ConstCollection.hpp"
#include "Globals.hpp"

namespace quarn {

// One hyperedge: an id and its vertices in the given order (repeats kept),
// plus the distinct vertices ascending for binary search. Copies share both
// lists; erase() copies them first when they may be shared (copy on change),
// so a hyperedge behaves as a value.
class Hyperedge {
public:
    Hyperedge(id_t id, vertex_t vertex1, vertex_t vertex2);
    Hyperedge(id_t id, const std::vector<vertex_t> &elements);
    Hyperedge(id_t id, std::vector<vertex_t> &&elements);
    Hyperedge(id_t id, const ConstCollection<vertex_t> &elements);

    Hyperedge(const Hyperedge &other);
    Hyperedge(Hyperedge &&other) noexcept;
    Hyperedge &operator=(const Hyperedge &other);
    Hyperedge &operator=(Hyperedge &&other) noexcept;
    ~Hyperedge() = default;

    id_t id() const { return id_; }

    void setId(id_t id) { id_ = id; }

    const std::vector<vertex_t> &elements() const { return *elements_; }

    const std::vector<vertex_t> &sortedElements() const { return *sortedElements_; }

    bool empty() const { return elements_->empty(); }

    std::size_t size() const { return elements_->size(); }

    bool containsVertex(vertex_t vertex) const;

    // Removes every occurrence of the vertex; the id stays.
    void erase(vertex_t vertex);

    std::vector<vertex_t>::const_iterator begin() const { return elements_->cbegin(); }

    std::vector<vertex_t>::const_iterator end() const { return elements_->cend(); }

    // Throws std::out_of_range when the index is not below size().
    const vertex_t &operator[](std::size_t index) const;

    // Lexicographic on the given-order lists; the id decides between equal lists.
    bool operator<(const Hyperedge &other) const;
    bool operator>(const Hyperedge &other) const;

    // Equal ids and equal given-order lists.
    bool operator==(const Hyperedge &other) const;
    bool operator!=(const Hyperedge &other) const;

private:
    bool writable_; // false while the lists may be shared with another hyperedge
    id_t id_;
    std::shared_ptr<std::vector<vertex_t>> elements_;
    std::shared_ptr<std::vector<vertex_t>> sortedElements_;

    void computeSortedElements();
};

} // namespace quarn

#endif
