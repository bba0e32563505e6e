/*
 * Compares random streams with the seeded function they are built on, and checks that a name leads
 * to one shared stream.
 */
#include "game/systems/random/randomizer.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace {

TEST(Randomizer, StreamsAreSharedByNameAndRepeatableBySeed) {
    Randomizer::RandomizerObject& first = Randomizer::get_randomizer("rand_test_a", 7);
    // The stream already exists, so the seed 99 has no effect.
    Randomizer::RandomizerObject& again = Randomizer::get_randomizer("rand_test_a", 99);
    EXPECT_EQ(&first, &again);
    Randomizer::RandomizerObject& twin = Randomizer::get_randomizer("rand_test_b", 7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first.randi(), twin.randi());
}

TEST(Randomizer, StepsTheSeededFunctionFromTheSeedPlusOne) {
    Randomizer::RandomizerObject stream(128);
    const eng::SeededValue start = eng::rand_from_seed(128);
    // Construction draws once from the seed itself; each later draw starts from the previous
    // next_seed plus one.
    EXPECT_EQ(stream.get_current_value(), start.value);
    EXPECT_EQ(stream.get_current_seed(), start.next_seed);
    const eng::SeededValue next = eng::rand_from_seed(start.next_seed + 1);
    EXPECT_EQ(stream.get_next_value(), next.value);
    const double f = stream.randf();
    // Dividing by 2^32 - 1 maps the largest value to exactly 1.0.
    EXPECT_DOUBLE_EQ(f, double(eng::rand_from_seed(next.next_seed + 1).value) / 4294967295.0);
    const double r = stream.randf_range(2.0, 4.0);
    EXPECT_GE(r, 2.0);
    EXPECT_LE(r, 4.0);
}

}  // namespace
