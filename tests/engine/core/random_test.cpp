/*
 * Pins name hashes and seeded random values to exact numbers, and runs equally seeded generators
 * side by side to show that their sequences agree.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace eng;

TEST(Random, SoundIdentifiersAreFnv1OfTheLowerCasedName) {
    static_assert(fnv1_32_lower("MUSIC_STOP") == 3227181061u);
    EXPECT_EQ(fnv1_32_lower("music_stop"), fnv1_32_lower("MUSIC_STOP"));
    // With no characters to mix in, the FNV offset basis comes back unchanged.
    EXPECT_EQ(fnv1_32_lower(""), 2166136261u);
}

TEST(Random, StringHashIsFixed) {
    static_assert(string_hash("") == 5381u);
    // One step multiplies by 33 and adds the character: 5381 * 33 + 97 = 177670.
    static_assert(string_hash("a") == 5381u * 33u + 'a');
    EXPECT_NE(string_hash("slot_1"), string_hash("slot_2"));
}

TEST(Random, RandfIsTheNext32BitValueOver4294967295) {
    RandomNumberGenerator a(42);
    RandomNumberGenerator b(42);
    for (int i = 0; i < 100; ++i) {
        std::uint32_t v = a.randi();
        EXPECT_FLOAT_EQ(b.randf(), static_cast<float>(v / 4294967295.0));
    }
}

TEST(Random, SameSeedSameSequenceAndRangesAreInclusive) {
    RandomNumberGenerator a(7);
    RandomNumberGenerator b(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(a.randi(), b.randi());
        // The bounds are given in reverse, and the result must still lie between 1 and 3.
        std::int64_t r = a.randi_range(3, 1);
        // Draws from b as well, or the two generators would be out of step at the next randi
        // comparison.
        b.randi_range(3, 1);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Random, SeededFunctionIsAPureMapFromSeedToValueAndNextSeed) {
    SeededValue first = rand_from_seed(128);
    SeededValue again = rand_from_seed(128);
    EXPECT_EQ(first.value, again.value);
    EXPECT_EQ(first.next_seed, again.next_seed);
    EXPECT_NE(first.next_seed, 128u);
    EXPECT_NE(rand_from_seed(129).value, first.value);
    // Fixed values: a change here changes every named random stream of saved games and tests.
    EXPECT_EQ(rand_from_seed(0).value, 3894649422u);
}
