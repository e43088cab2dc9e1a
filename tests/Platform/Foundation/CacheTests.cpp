/*
 * Checks which entries a bounded cache drops when a limit on count or total cost is passed, that
 * its bookkeeping stays right after replacing and removing, and that two threads may use it at
 * once.
 */
#include "Platform/Foundation/Cache.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

TEST(Cache, EvictsTheLeastRecentlyUsedByCount) {
    Cache<int, char> cache({.count = 2});
    cache.insert(1, 'a');
    cache.insert(2, 'b');
    // Looking a key up counts as using it, so 2 is now the oldest and makes way for 3.
    cache.find(1);
    cache.insert(3, 'c');
    EXPECT_EQ(cache.find(2), std::nullopt);
    EXPECT_EQ(cache.find(1), 'a');
    // A lower limit takes effect at once. Key 1 was looked up last, so 3 goes.
    cache.setLimits({.count = 1});
    EXPECT_EQ(cache.find(3), std::nullopt);
    EXPECT_EQ(cache.find(1), 'a');
}

TEST(Cache, EvictsByCostAndForgetsTheCostOfWhatItDrops) {
    Cache<int, char> cache({.totalCost = 10});
    cache.insert(1, 'a', 6);
    // The new cost replaces the old: 5 + 5 = 10 just fits, whereas a kept 6 would make 16.
    cache.insert(1, 'b', 5);
    cache.insert(2, 'c', 5);
    EXPECT_EQ(cache.find(1), 'b');
    // The total would be 11, so 2 goes, being used less recently than 1, and 6 remains. Removing 1
    // leaves 1, and the 9 that follows fits exactly.
    cache.insert(3, 'd', 1);
    EXPECT_EQ(cache.find(2), std::nullopt);
    cache.remove(1);
    cache.insert(4, 'e', 9);
    EXPECT_EQ(cache.count(), 2u);
    cache.removeAll();
    cache.insert(5, 'f', 10);
    EXPECT_EQ(cache.count(), 1u);
}

TEST(Cache, EvictsKeysThatDoNotEqualThemselves) {
    Cache<double, int> cache({.count = 2});
    // NaN equals nothing, itself included, so each insert adds an entry that no lookup by key
    // could find again. Eviction has to work without one.
    for (int i = 0; i < 5; ++i)
        cache.insert(NAN, i);
    EXPECT_EQ(cache.count(), 2u);
}

TEST(CacheThreads, StaysConsistentUnderContention) {
    Cache<int, std::string> cache({.count = 8});
    const auto churn = [&] {
        for (int i = 0; i < 2000; ++i) {
            cache.insert(i % 20, std::to_string(i % 20));
            // The other thread may have evicted the key, so a miss is accepted, but a hit must
            // hold the key's own text.
            EXPECT_EQ(cache.find(i % 7).value_or(std::to_string(i % 7)), std::to_string(i % 7));
        }
    };
    std::thread other(churn);
    churn();
    other.join();
    EXPECT_EQ(cache.count(), 8u);
}

} // namespace
} // namespace platform
