/*
 * Checks the hash map by running the same random inserts, erases and lookups on it and on a
 * std::map, and comparing the two after each step. Key patterns that are hard on a hash table are
 * produced by a stride and a hash that changes nothing. A second test covers string keys, reserve
 * and clear with fixed steps.
 */
#include "FlatHashMap.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <unordered_map>

using quarn::FlatHashMap;

namespace {

// Identity hash: keys that are multiples of the capacity would all share one
// home without the spreading multiplication.
struct IdentityHash {
    std::size_t operator()(std::uint32_t key) const { return key; }
};

// Collects into an ordered map, so the visiting order of forEach does not matter. The emplace
// check catches a key that is visited twice.
template <typename Map> std::map<std::uint32_t, int> contents(const Map &map) {
    std::map<std::uint32_t, int> result;
    map.forEach([&](std::uint32_t key, int value) { EXPECT_TRUE(result.emplace(key, value).second); });
    return result;
}

} // namespace

TEST(FlatHashMapTest, AgreesWithAStandardMapUnderRandomChanges) {
    for (std::uint32_t range : {8u, 100u, 5000u}) {
        // Strides change the key pattern but not the number of distinct keys: multiplying by an
        // odd stride modulo 2^32 is one-to-one, and 4999 * 1024 does not overflow.
        for (std::uint32_t stride : {1u, 1024u, 2654435761u}) {
            SCOPED_TRACE("range " + std::to_string(range) + ", stride " + std::to_string(stride));
            // The seed depends on the loop values alone, so a failing combination can be repeated.
            std::mt19937 random(range + stride);
            FlatHashMap<std::uint32_t, int, IdentityHash> flat;
            std::map<std::uint32_t, int> reference;
            for (int step = 0; step < 20000; ++step) {
                std::uint32_t key = (random() % range) * stride;
                // Two of three steps insert, so in the long run a key is present about two thirds
                // of the time. With range 8 that is five or six keys, and many inserts meet an
                // existing one.
                switch (random() % 3) {
                case 0:
                case 1: {
                    int value = static_cast<int>(random() % 1000);
                    // Like emplace, an insert for an existing key must keep the old value and
                    // return a pointer to it with false.
                    auto inserted = flat.insert(key, value);
                    auto expected = reference.emplace(key, value);
                    ASSERT_EQ(expected.second, inserted.second);
                    ASSERT_EQ(expected.first->second, *inserted.first);
                    break;
                }
                default:
                    ASSERT_EQ(reference.erase(key) == 1, flat.erase(key));
                }
                ASSERT_EQ(reference.size(), flat.size());
                std::uint32_t probe = (random() % range) * stride;
                // The cast selects the const form of find; on a non-const map find returns a
                // pointer that can be written through.
                const int *found =
                    static_cast<const FlatHashMap<std::uint32_t, int, IdentityHash> &>(flat).find(probe);
                auto it = reference.find(probe);
                ASSERT_EQ(it != reference.end(), found != nullptr);
                ASSERT_EQ(it != reference.end(), flat.contains(probe));
                if (found != nullptr) {
                    ASSERT_EQ(it->second, *found);
                }
            }
            EXPECT_EQ(reference, contents(flat));
        }
    }
}

TEST(FlatHashMapTest, StringKeysClearAndReserve) {
    FlatHashMap<std::string, std::uint32_t> names;
    EXPECT_TRUE(names.empty());
    // Lookup and erase must also work before the first insert.
    EXPECT_EQ(nullptr, names.find("x"));
    EXPECT_FALSE(names.erase("x"));
    names.reserve(1000);
    for (std::uint32_t i = 0; i < 1000; ++i) {
        ASSERT_TRUE(names.insert("name " + std::to_string(i), i).second);
    }
    EXPECT_FALSE(names.insert("name 7", 99).second);
    EXPECT_EQ(7u, *names.find("name 7"));
    *names.find("name 7") = 70;
    EXPECT_EQ(70u, *names.find("name 7"));
    EXPECT_TRUE(names.erase("name 7"));
    EXPECT_FALSE(names.contains("name 7"));
    EXPECT_EQ(999u, names.size());
    names.clear();
    EXPECT_EQ(0u, names.size());
    // The key was present before clear, so this shows that the entries are gone and not just the
    // count.
    EXPECT_FALSE(names.contains("name 8"));
    EXPECT_TRUE(names.insert("again", 1).second);
}
