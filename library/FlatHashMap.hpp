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
// probing in Robin Hood order (an entry never sits farther from its home slot
// than the entry it passed) and deletion by backward shift, so there are no
// tombstones and no allocation per entry. Robin Hood order lets an erasure
// stop at the first entry in its home slot: a run of consecutive ids is one
// long run of slots, and plain linear probing would scan all of it for every
// erasure. The labelings and namings of a large input hold one
// entry per hyperedge; a node-based map costs an allocation, a free and a
// cache miss more for each. The capacity is a power of two and at least twice
// the size. Keys and values must be default-constructible and moving them must
// not throw (a failed growth then leaves the map as it was). Pointers to values
// stay valid until the next insertion or erasure.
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
        if (!slots_.empty()) {
            std::size_t slot = locate(key);
            if (slot != NONE) {
                return {&slots_[slot].value, false};
            }
        }
        Key newKey(key);
        Value newValue(value);
        if (2 * (size_ + 1) > slots_.size()) {
            grow();
        }
        const std::size_t slot = place(slots_, bits_, std::move(newKey), std::move(newValue));
        ++size_;
        return {&slots_[slot].value, true};
    }

    // Removes the entry of the key; false when there is none.
    bool erase(const Key &key) {
        std::size_t hole = locate(key);
        if (hole == NONE) {
            return false;
        }
        // Shift back the later entries of the run up to the first one that
        // sits in its home slot.
        std::size_t next = (hole + 1) & mask();
        while (slots_[next].used && home(slots_[next].key) != next) {
            slots_[hole].key = std::move(slots_[next].key);
            slots_[hole].value = std::move(slots_[next].value);
            hole = next;
            next = (next + 1) & mask();
        }
        slots_[hole].used = false;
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
            if (slot.used) {
                f(slot.key, slot.value);
            }
        }
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    std::size_t mask() const { return slots_.size() - 1; }

    std::size_t home(const Key &key) const { return slotOf(Hash()(key), bits_); }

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
        for (std::size_t slot = home(key);; slot = (slot + 1) & mask()) {
            if (!slots_[slot].used) {
                return NONE;
            }
            if (Equal()(slots_[slot].key, key)) {
                return slot;
            }
        }
    }

    // Stores a new entry in Robin Hood order: it takes the slot of the first
    // entry that is nearer its home than the new one is to its own, which then
    // moves on in its place. Answers the slot of the new entry. Only moves, so
    // it does not throw.
    static std::size_t place(std::vector<Slot> &slots, unsigned bits, Key &&key, Value &&value) {
        static_assert(std::is_nothrow_swappable<Key>::value && std::is_nothrow_swappable<Value>::value,
                      "entries swap while they are placed");
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = slotOf(Hash()(key), bits);
        std::size_t distance = 0;
        std::size_t placed = NONE;
        while (slots[slot].used) {
            const std::size_t resident = (slot - slotOf(Hash()(slots[slot].key), bits)) & mask;
            if (resident < distance) {
                using std::swap;
                swap(slots[slot].key, key);
                swap(slots[slot].value, value);
                if (placed == NONE) {
                    placed = slot;
                }
                distance = resident;
            }
            slot = (slot + 1) & mask;
            ++distance;
        }
        slots[slot].key = std::move(key);
        slots[slot].value = std::move(value);
        slots[slot].used = true;
        return placed == NONE ? slot : placed;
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
        static_assert(std::is_nothrow_move_assignable<Key>::value &&
                          std::is_nothrow_move_assignable<Value>::value,
                      "entries move during growth");
        std::vector<Slot> fresh(capacity);
        unsigned freshBits = 0;
        for (std::size_t c = capacity; c > 1; c /= 2) {
            ++freshBits;
        }
        for (Slot &slot : slots_) {
            if (slot.used) {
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
