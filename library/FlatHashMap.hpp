#ifndef QUARN_FLATHASHMAP_HPP
#define QUARN_FLATHASHMAP_HPP

#include <algorithm>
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
        const std::size_t hash = Hash()(key); // hashed once: a string key costs a pass over it
        if (size_ > 0) {
            std::size_t slot = locate(key, hash);
            if (slot != NONE) {
                return {&slots_[slot].value, false};
            }
        }
        if (2 * (size_ + 1) > slots_.size()) {
            grow();
        }
        std::size_t slot = slotOf(hash, bits_);
        while (slots_[slot].used) {
            slot = (slot + 1) & mask();
        }
        slots_[slot].key = key;
        slots_[slot].value = value;
        slots_[slot].used = true;
        ++size_;
        noteDisplacement(slot, slotOf(hash, bits_));
        return {&slots_[slot].value, true};
    }

    // Removes the entry of the key; false when there is none.
    bool erase(const Key &key) {
        std::size_t hole = locate(key);
        if (hole == NONE) {
            return false;
        }
        // Move back every later entry of the run that may sit in the hole. No
        // entry lies further from its home than maxDisplacement_, so the scan
        // stops there: a run of consecutive ids, each at home, would otherwise
        // be walked to its end on every erasure.
        std::size_t next = (hole + 1) & mask();
        while (slots_[next].used && ((next - hole) & mask()) <= maxDisplacement_) {
            std::size_t wanted = home(slots_[next].key);
            if (((next - wanted) & mask()) >= ((next - hole) & mask())) {
                slots_[hole].key = std::move(slots_[next].key);
                slots_[hole].value = std::move(slots_[next].value);
                hole = next;
            }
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
        maxDisplacement_ = 0;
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
        bool used = false; // beside the key: a 32-bit key and the flag share one word
        Value value{};
    };

    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    std::size_t mask() const { return slots_.size() - 1; }

    std::size_t home(const Key &key) const { return slotOf(Hash()(key), bits_); }

    void noteDisplacement(std::size_t slot, std::size_t homeSlot) {
        std::size_t displacement = (slot - homeSlot) & mask();
        if (displacement > maxDisplacement_) {
            maxDisplacement_ = displacement;
        }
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

    std::size_t locate(const Key &key) const { return size_ == 0 ? NONE : locate(key, Hash()(key)); }

    // The map is not empty.
    std::size_t locate(const Key &key, std::size_t hash) const {
        for (std::size_t slot = slotOf(hash, bits_);; slot = (slot + 1) & mask()) {
            if (!slots_[slot].used) {
                return NONE;
            }
            if (Equal()(slots_[slot].key, key)) {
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
        static_assert(std::is_nothrow_move_assignable<Key>::value &&
                          std::is_nothrow_move_assignable<Value>::value,
                      "entries move during growth");
        std::vector<Slot> fresh(capacity);
        unsigned freshBits = 0;
        for (std::size_t c = capacity; c > 1; c /= 2) {
            ++freshBits;
        }
        std::size_t freshMask = capacity - 1;
        std::size_t displacement = 0;
        for (Slot &slot : slots_) {
            if (!slot.used) {
                continue;
            }
            const std::size_t wanted = slotOf(Hash()(slot.key), freshBits);
            std::size_t target = wanted;
            while (fresh[target].used) {
                target = (target + 1) & freshMask;
            }
            fresh[target].key = std::move(slot.key);
            fresh[target].value = std::move(slot.value);
            fresh[target].used = true;
            displacement = std::max(displacement, (target - wanted) & freshMask);
        }
        slots_.swap(fresh);
        bits_ = freshBits;
        maxDisplacement_ = displacement;
    }

    std::vector<Slot> slots_; // empty, or a power of two in size
    std::size_t size_ = 0;
    unsigned bits_ = 0;               // log2 of the capacity
    std::size_t maxDisplacement_ = 0; // bound on any entry's distance from its home slot
};

} // namespace quarn

#endif
