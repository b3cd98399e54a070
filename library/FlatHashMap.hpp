#ifndef QUARN_FLATHASHMAP_HPP
#define QUARN_FLATHASHMAP_HPP

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarn {

// A hash map that keeps its entries in one array: open addressing with linear
// probing and deletion by backward shift, so there are no tombstones and no
// allocation per entry. The labelings and namings of a large input hold one
// entry per hyperedge; a node-based map costs an allocation, a free and a
// cache miss more for each. The capacity is a power of two and at least twice
// the size. Keys and values must be default-constructible and moving them must
// not throw (a failed growth then leaves the map as it was). Pointers to values
// stay valid until the next insertion or erasure.
//
// Entries are kept in Robin Hood order: no entry sits further from its home
// slot than an entry it has passed on the way. A lookup can then stop at the
// first entry nearer its home than the key would be, and a deletion at the
// first entry that sits at its home. With plain linear probing a deletion runs
// to the end of the cluster; a run of consecutive ids is one cluster, and
// erasing it entry by entry would take quadratic time.
template <typename Key, typename Value, typename Hash = std::hash<Key>, typename Equal = std::equal_to<Key>>
class FlatHashMap {
public:
    FlatHashMap() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    Value *find(const Key &key) {
        std::size_t slot = locate(key);
        return slot == NONE ? nullptr : &slots_[slot].value;
    }

    const Value *find(const Key &key) const {
        std::size_t slot = locate(key);
        return slot == NONE ? nullptr : &slots_[slot].value;
    }

    bool contains(const Key &key) const { return locate(key) != NONE; }

    // Stores the entry unless the key is present; returns the value stored
    // under the key and whether the entry was new. On an exception the map
    // is unchanged.
    std::pair<Value *, bool> insert(const Key &key, const Value &value) {
        std::size_t found = locate(key);
        if (found != NONE) {
            return {&slots_[found].value, false};
        }
        Key ownKey(key);
        Value ownValue(value);
        if (2 * (size_ + 1) > slots_.size()) {
            grow();
        }
        std::size_t slot = place(slots_, bits_, std::move(ownKey), std::move(ownValue));
        ++size_;
        return {&slots_[slot].value, true};
    }

    // Removes the entry of the key; false when there is none.
    bool erase(const Key &key) {
        std::size_t hole = locate(key);
        if (hole == NONE) {
            return false;
        }
        // Move the following entries back by one until one is at its home.
        std::size_t next = (hole + 1) & mask();
        while (slots_[next].probe > 1) {
            slots_[hole].key = std::move(slots_[next].key);
            slots_[hole].value = std::move(slots_[next].value);
            slots_[hole].probe = slots_[next].probe - 1;
            hole = next;
            next = (next + 1) & mask();
        }
        slots_[hole].probe = FREE;
        slots_[hole].key = Key();
        slots_[hole].value = Value();
        --size_;
        return true;
    }

    void clear() {
        std::vector<Slot>().swap(slots_);
        size_ = 0;
    }

    void reserve(std::size_t count) {
        if (2 * count > slots_.size()) {
            rehash(capacityFor(count));
        }
    }

    // Calls f(key, value) for every entry, in no particular order.
    template <typename F> void forEach(F &&f) const {
        for (const Slot &slot : slots_) {
            if (slot.probe != FREE) {
                f(slot.key, slot.value);
            }
        }
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        std::uint32_t probe = FREE; // distance from the home slot + 1; FREE when unused
    };

    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    static constexpr std::uint32_t FREE = 0;

    std::size_t mask() const { return slots_.size() - 1; }

    // Stores an entry whose key is absent into an array with a free slot and
    // returns the slot it lands in: an entry on the way that sits nearer its
    // home gives up its slot and moves on in the new entry's place.
    static std::size_t place(std::vector<Slot> &slots, unsigned bits, Key &&key, Value &&value) {
        static_assert(std::is_nothrow_move_constructible<Key>::value && std::is_nothrow_move_assignable<Key>::value &&
                          std::is_nothrow_move_constructible<Value>::value &&
                          std::is_nothrow_move_assignable<Value>::value,
                      "entries move while an entry is placed");
        std::size_t slotMask = slots.size() - 1;
        std::size_t slot = slotOf(Hash()(key), bits);
        std::uint32_t probe = 1;
        std::size_t landed = NONE;
        while (slots[slot].probe != FREE) {
            if (slots[slot].probe < probe) {
                std::swap(key, slots[slot].key);
                std::swap(value, slots[slot].value);
                std::swap(probe, slots[slot].probe);
                if (landed == NONE) {
                    landed = slot;
                }
            }
            slot = (slot + 1) & slotMask;
            ++probe;
        }
        slots[slot].key = std::move(key);
        slots[slot].value = std::move(value);
        slots[slot].probe = probe;
        return landed == NONE ? slot : landed;
    }

    // The hash's low bits with every higher group of bits folded in: ids below
    // the capacity keep their own slot, so a run of ids fills the array in
    // order (and is visited in order), while ids that differ only in high bits
    // still part.
    static std::size_t slotOf(std::size_t hash, unsigned bits) {
        assert(bits > 0); // only asked once the array exists
        std::uint64_t folded = static_cast<std::uint64_t>(hash);
        for (unsigned shift = bits; shift < 64; shift += bits) {
            folded ^= static_cast<std::uint64_t>(hash) >> shift;
        }
        return static_cast<std::size_t>(folded & ((std::uint64_t(1) << bits) - 1));
    }

    std::size_t locate(const Key &key) const {
        if (size_ == 0) {
            return NONE;
        }
        std::uint32_t probe = 1;
        for (std::size_t slot = slotOf(Hash()(key), bits_);; slot = (slot + 1) & mask(), ++probe) {
            // The key would have taken the slot of an entry nearer its home.
            if (slots_[slot].probe < probe) {
                return NONE;
            }
            if (slots_[slot].probe == probe && Equal()(slots_[slot].key, key)) {
                return slot;
            }
        }
    }

    static std::size_t capacityFor(std::size_t count) {
        std::size_t capacity = 16;
        while (capacity < 2 * count) {
            capacity *= 2;
        }
        return capacity;
    }

    void grow() { rehash(slots_.empty() ? 16 : 2 * slots_.size()); }

    void rehash(std::size_t capacity) {
        std::vector<Slot> fresh(capacity);
        unsigned freshBits = 0;
        for (std::size_t c = capacity; c > 1; c /= 2) {
            ++freshBits;
        }
        for (Slot &slot : slots_) {
            if (slot.probe != FREE) {
                place(fresh, freshBits, std::move(slot.key), std::move(slot.value));
            }
        }
        slots_.swap(fresh);
        bits_ = freshBits;
    }

    std::vector<Slot> slots_; // empty, or a power of two in size
    std::size_t size_ = 0;
    unsigned bits_ = 0; // log2 of the capacity
};

} // namespace quarn

#endif
