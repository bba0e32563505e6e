/*
 * Tests animations as plain data, without a player or a scene: tracks are filled with keys and
 * sampled at chosen times. Copying an animation must give it tracks of its own.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"

using namespace eng;

// Times outside the keys return the nearest end value. Halfway between 1 and 4, linear gives 2.5,
// while cubic also uses the outer keys 0 and 9 and gives 2.25, which is 1.5 squared.
TEST(Animation, ValueTrackSamplesByItsInterpolationAndHoldsItsEnds) {
    struct Case {
        Interpolation interpolation;
        double time;
        float expected;
    };
    // Keys 0 -> 0, 1 -> 1, 2 -> 4, 3 -> 9 (y = t^2): cubic follows the curve closer than linear.
    const Case cases[] = {
        {Interpolation::Step, -1.0, 0.0f},  {Interpolation::Step, 1.5, 1.0f},
        {Interpolation::Step, 9.0, 9.0f},   {Interpolation::Linear, 0.5, 0.5f},
        {Interpolation::Linear, 1.5, 2.5f}, {Interpolation::Linear, 3.0, 9.0f},
        {Interpolation::Cubic, 1.0, 1.0f},  {Interpolation::Cubic, 1.5, 2.25f},
        {Interpolation::Cubic, 2.0, 4.0f},
    };
    for (const Case& c : cases) {
        Animation animation(3.0);
        auto& track = animation.add_value_track("Body", prop::position_x, c.interpolation);
        // Keys go in from last to first, so sampling is right only if the track sorts them by
        // time.
        for (int t = 3; t >= 0; --t) track.insert_key(t, float(t * t));
        EXPECT_NEAR(track.sample(c.time), c.expected, 1e-5) << int(c.interpolation) << " at " << c.time;
    }
}

// Four insertions leave three keys, because the second one at 1.0 overwrites the first. Booleans
// hold their value up to the next key, so 0.99 still reads the key at 0.5.
TEST(Animation, BooleansStepAndAKeyAtAnExistingTimeReplacesIt) {
    Animation animation;
    auto& track = animation.add_value_track(".", prop::visible);
    track.insert_key(0.0, false).insert_key(1.0, true).insert_key(1.0, false).insert_key(0.5, true);
    EXPECT_EQ(track.get_key_count(), 3);
    EXPECT_FALSE(track.sample(0.4));
    EXPECT_TRUE(track.sample(0.99));
    EXPECT_FALSE(track.sample(1.0));
}

TEST(Animation, DuplicateCopiesTracksSoTheOriginalStaysAsItWas) {
    auto original = std::make_shared<Animation>(2.0);
    original->set_loop(true);
    original->add_value_track("A", prop::scale).insert_key(0.0, Vector3(1, 1, 1));
    auto copy = std::static_pointer_cast<Animation>(original->duplicate());
    copy->add_method_track("A");
    EXPECT_EQ(copy->get_track_count(), 2);
    EXPECT_EQ(original->get_track_count(), 1);
    EXPECT_TRUE(copy->has_loop());
    EXPECT_EQ(copy->get_length(), 2.0);
    // Distinct track addresses show that the copy is deep; with shared tracks, editing one
    // animation would alter the other.
    EXPECT_NE(&copy->get_track(0), &original->get_track(0));
}
