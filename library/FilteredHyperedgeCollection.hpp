#ifndef QUARN_FILTERED_HYPEREDGE_COLLECTION_HPP
#define QUARN_FILTERED_HYPEREDGE_COLLECTION_HPP

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "Globals.hpp"
#include "Hyperedge.hpp"

namespace quarn {

// Read-only view of some hyperedges of a shared hyperedge list: the list and
// the positions of the members. Copies share the list and own a copy of the
// positions, so narrowing one collection never changes another; iterators
// share both. Positions are checked only when a member is read.
class FilteredHyperedgeCollection {
public:
    class FilteredHyperedgeCollectionConstIterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Hyperedge;
        using difference_type = std::ptrdiff_t;
        using pointer = const Hyperedge *;
        using reference = const Hyperedge &;

        FilteredHyperedgeCollectionConstIterator() = default;
        FilteredHyperedgeCollectionConstIterator(const FilteredHyperedgeCollection &collection,
                                                 std::size_t index);
        FilteredHyperedgeCollectionConstIterator(const FilteredHyperedgeCollectionConstIterator &other) =
            default;
        FilteredHyperedgeCollectionConstIterator(FilteredHyperedgeCollectionConstIterator &&other) noexcept;
        // Also serves rvalues: the source keeps its lists.
        FilteredHyperedgeCollectionConstIterator &
        operator=(const FilteredHyperedgeCollectionConstIterator &other) = default;
        ~FilteredHyperedgeCollectionConstIterator() = default;

        FilteredHyperedgeCollectionConstIterator &operator++();
        FilteredHyperedgeCollectionConstIterator &operator--();
        FilteredHyperedgeCollectionConstIterator operator++(int);
        FilteredHyperedgeCollectionConstIterator operator--(int);
        FilteredHyperedgeCollectionConstIterator &operator+=(std::size_t n);
        FilteredHyperedgeCollectionConstIterator &operator-=(std::size_t n);

        // Both throw std::out_of_range for an index or position out of range.
        const Hyperedge &operator*() const;
        const Hyperedge *operator->() const;

        // Throws std::logic_error unless both view the same lists.
        std::size_t operator-(const FilteredHyperedgeCollectionConstIterator &other) const;

        bool operator==(const FilteredHyperedgeCollectionConstIterator &other) const;
        bool operator!=(const FilteredHyperedgeCollectionConstIterator &other) const;

    private:
        std::shared_ptr<std::vector<Hyperedge>> hyperedges_;
        std::shared_ptr<std::vector<std::size_t>> positions_;
        std::size_t index_ = 0;
    };

    FilteredHyperedgeCollection();
    FilteredHyperedgeCollection(const std::vector<Hyperedge> &hyperedges,
                                const std::vector<std::size_t> &positions);
    FilteredHyperedgeCollection(std::vector<Hyperedge> &&hyperedges, std::vector<std::size_t> &&positions);
    FilteredHyperedgeCollection(std::shared_ptr<std::vector<Hyperedge>> hyperedges,
                                const std::vector<std::size_t> &positions);
    FilteredHyperedgeCollection(std::shared_ptr<std::vector<Hyperedge>> hyperedges,
                                std::vector<std::size_t> &&positions);
    FilteredHyperedgeCollection(const FilteredHyperedgeCollection &other);
    FilteredHyperedgeCollection(FilteredHyperedgeCollection &&other) noexcept;
    FilteredHyperedgeCollection &operator=(const FilteredHyperedgeCollection &other);
    FilteredHyperedgeCollection &operator=(FilteredHyperedgeCollection &&other) noexcept;
    virtual ~FilteredHyperedgeCollection() = default;

    std::size_t size() const;

    FilteredHyperedgeCollectionConstIterator begin() const;
    FilteredHyperedgeCollectionConstIterator end() const;

    // Keeps the members whose vertices all lie in the allowed vertices, which
    // must be ascending. Throws std::out_of_range at a position outside the
    // hyperedge list, leaving the positions tested so far compacted.
    void restrictTo(const std::vector<vertex_t> &vertices);

    // Identity of the shared lists, not equality of their contents.
    bool operator==(const FilteredHyperedgeCollection &other) const;
    bool operator!=(const FilteredHyperedgeCollection &other) const;

private:
    std::shared_ptr<std::vector<Hyperedge>> hyperedges_;
    std::shared_ptr<std::vector<std::size_t>> positions_;
};

} // namespace quarn

#endif
