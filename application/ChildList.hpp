/*
 * Stores child pointers either inside the object or in a malloc'ed array, with the capacity
 * telling which of the two is active. All element access goes through data(), which makes that
 * choice, so the other methods need not know where the pointers are. Appending and reserving may
 * switch to the array; nothing switches back, since removal leaves the capacity alone.
 */
#ifndef TDQSAT_CHILDLIST_HPP
#define TDQSAT_CHILDLIST_HPP

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

class Computation;

// The ordered children of a computation node: a vector of pointers that keeps a single child in
// place of the array pointer. Most nodes of a nested computation have one child (or none), so
// they cost no allocation of their own. Does not own what it points to.
class ChildList {
public:
    using value_type = Computation*;
    using iterator = Computation**;
    using const_iterator = Computation* const*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ChildList() noexcept : one_(nullptr) {}
    ~ChildList() {
        if (onHeap())
            std::free(many_);
    }
    // A member-wise copy would share the heap array, and both destructors would free it.
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Iterators die when the list grows; while the child is stored inline they point into the list
    // object itself.
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    Computation*& operator[](std::size_t i) {
        assert(i < size_);
        return data()[i];
    }
    Computation* operator[](std::size_t i) const {
        assert(i < size_);
        return data()[i];
    }
    Computation*& front() { return (*this)[0]; }
    Computation* front() const { return (*this)[0]; }
    // On an empty list the index wraps to 4294967295, which the assertion in operator[] catches in
    // debug builds.
    Computation*& back() { return (*this)[size_ - 1]; }
    Computation* back() const { return (*this)[size_ - 1]; }

    void push_back(Computation* child) {
        // Capacity runs 1, 2, 4, 8, so the second child causes the first allocation.
        if (size_ == capacity_)
            grow(static_cast<std::size_t>(capacity_) * 2);
        data()[size_++] = child;
    }
    // Neither deletes the child nor allocates, which the teardown in ~Computation depends on.
    void pop_back() {
        assert(size_ > 0);
        --size_;
    }
    iterator erase(iterator position) {
        assert(position >= begin() && position < end());
        // Erasing index 1 of 4 moves two pointers down; the returned position then holds the next
        // child, or equals end() if the last was erased.
        std::memmove(position, position + 1, static_cast<std::size_t>(end() - position - 1) * sizeof(Computation*));
        --size_;
        return position;
    }
    // Keeps the capacity, as std::vector does.
    void clear() { size_ = 0; }
    void reserve(std::size_t capacity) {
        if (capacity > capacity_)
            grow(capacity);
    }

private:
    bool onHeap() const { return capacity_ > 1; }
    Computation** data() { return onHeap() ? many_ : &one_; }
    Computation* const* data() const { return onHeap() ? many_ : &one_; }

    void grow(std::size_t capacity) {
        // Doubling is done in size_t, so 2^31 becomes 2^32 and is refused here instead of wrapping
        // to 0 in the 32-bit field.
        if (capacity > UINT32_MAX)
            throw std::bad_alloc();
        auto* array = static_cast<Computation**>(std::malloc(capacity * sizeof(Computation*)));
        if (array == nullptr)
            throw std::bad_alloc();
        // Copy first, then free, then set many_: it shares storage with one_, so an earlier write
        // would destroy an inline child. A failed allocation leaves the list unchanged.
        if (size_ > 0)
            std::memcpy(array, data(), size_ * sizeof(Computation*));
        if (onHeap())
            std::free(many_);
        many_ = array;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    union {
        Computation* one_;   // capacity 1: the child itself
        Computation** many_; // larger capacity: the array
    };
    // 32-bit counters keep the list at 16 bytes on 64-bit platforms, helping Computation fit its
    // 32-byte pool slot.
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 1;
};

#endif
