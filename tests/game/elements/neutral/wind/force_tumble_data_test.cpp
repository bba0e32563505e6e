/*
 * Checks the arithmetic that turns a force or a hit into tumble, without a scene tree or a
 * tumbler. ForceTumbleData holds the settings and stays const, while everything that changes lives
 * in a Moment that the caller passes in, so one set of data can serve many moments. The tests step
 * a moment by hand with a fixed frame and compare its velocity, tumble and flutter.
 */
#include "game/elements/neutral/wind/force_tumble_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node_3d.h"

namespace {

const eng::Vector3 UNIT_SCALE(1.0f, 1.0f, 1.0f);
constexpr double FRAME = 1.0 / 60.0;

TEST(ForceTumbleData, MomentWithoutRandomStrengthHasPlainMultipliers) {
    const ForceTumbleData::Moment plain;
    for (float m :
         {plain.random_mult1, plain.random_mult2, plain.random_mult3, plain.random_mult4, plain.random_mult5})
        EXPECT_EQ(m, 1.0f);
    // A random strength of 0.5 spreads the multipliers over 1 ± 0.5; without one they are exactly
    // 1.
    const ForceTumbleData::Moment shaken(0.5f);
    for (float m : {shaken.random_mult1, shaken.random_mult2, shaken.random_mult3, shaken.random_mult4,
                    shaken.random_mult5}) {
        EXPECT_GE(m, 0.5f);
        EXPECT_LE(m, 1.5f);
    }
}

TEST(ForceTumbleData, LeastSpeedComesBeforeTheDampingAndOnlyAlongTheForce) {
    const ForceTumbleData data;
    struct Case {
        eng::Vector3 force;
        eng::Vector3 velocity_before;
        float tumble_x;    // after one step
        float velocity_x;  // after one step
    };
    // A force of 5 drives 5 × 48 / 4 = 60 per second², 1 in a frame: below the least speed of 2.
    const float damped = 1.0f - 2.0f / 60.0f;
    // In the first case the speed of 1 is raised to 2, the tumble moves by 2/60, and then the
    // damping leaves about 1.93. A force of 4 gives 0.8, which is not raised. In the last, -1.5 +
    // 1 = -0.5 still runs against the force and is not raised either.
    for (const Case c :
         {Case{eng::Vector3(5, 0, 0), eng::Vector3(), 2.0f / 60.0f, 2.0f * damped},
          Case{eng::Vector3(4, 0, 0), eng::Vector3(), 0.8f / 60.0f, 0.8f * damped},
          Case{eng::Vector3(5, 0, 0), eng::Vector3(-1.5f, 0, 0), -0.5f / 60.0f, -0.5f * damped}}) {
        ForceTumbleData::Moment moment;
        moment.current_tumble_velocity = c.velocity_before;
        const float share = data.change_data(moment, c.force, UNIT_SCALE, FRAME);
        // The returned share measures the force against 10, whatever the velocity does.
        EXPECT_FLOAT_EQ(share, c.force.length() / 10.0f);
        EXPECT_NEAR(moment.current_tumble.x, c.tumble_x, 1e-5f);
        EXPECT_NEAR(moment.current_tumble_velocity.x, c.velocity_x, 1e-4f);
    }
}

TEST(ForceTumbleData, HitWithoutOriginAddsOnlyFlutter) {
    const ForceTumbleData data;
    eng::Node3D hitted;
    hitted.set_position(eng::Vector3(0, 0, 3));
    eng::Node3D origin;
    struct Case {
        eng::Node3D* from;
        eng::Vector3 tumble;
    };
    // With the origin at zero and the hit node at z = 3 the knock goes away from the origin, 0.1
    // along +z. Without an origin there is no direction, so the tumble stays zero while the
    // flutter rises to 0.8 all the same.
    for (const Case c : {Case{nullptr, eng::Vector3()}, Case{&origin, eng::Vector3(0, 0, 0.1f)}}) {
        ForceTumbleData::Moment moment;
        data.hit(std::make_shared<Health::DamageData>(1.0f, c.from), hitted, moment);
        EXPECT_NEAR((moment.current_tumble - c.tumble).length(), 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(moment.vibration_influence, 0.8f);
    }
}

TEST(ForceTumbleData, FlutterStandsStillWithoutWindAndGrowsWithTheTumble) {
    const ForceTumbleData data;
    ForceTumbleData::Moment moment;
    // The start value is read from the moment, so the test does not depend on what it is.
    const float phase = moment.count;
    data.change_and_tumble_process(moment, eng::Vector3(), UNIT_SCALE, FRAME);
    EXPECT_FLOAT_EQ(moment.count, phase);
    // Half a second of steady force is enough for the flutter to advance and gain influence.
    for (int i = 0; i < 30; ++i)
        data.change_and_tumble_process(moment, eng::Vector3(8, 0, 0), UNIT_SCALE, FRAME);
    EXPECT_GT(moment.count, phase);
    EXPECT_GT(moment.vibration_influence, 0.0f);
    // The recorded maximum may never fall behind the current tumble.
    EXPECT_GE(moment.max_tumble_length, moment.current_tumble.length());
}

}  // namespace
