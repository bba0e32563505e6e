/*
 * Times the spirit's growth and follows its flight into a target. The world counts seconds as it
 * steps and its callbacks note when the warning and the completion arrive. Growth begins with
 * self_create and flight with tween_to_something, after which the spirit frees itself, so the
 * flight test watches it through a weak pointer.
 */
#include "game/elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct SpiritWorld {
    SpiritWorld() {
        spirit = tree.get_root()->add_child(eng::load<eng::PackedScene>(Projectile_IvoSpirit::SCENE_PATH)
                                                ->instantiate_as<Projectile_IvoSpirit>());
        // The time is moved on after each frame, so a signal raised inside a frame is stamped with
        // that frame's start. The tests allow two frames for this, and -1 means the signal never
        // came.
        spirit->warned.connect(eng::Callable<void()>([this] { warned_at = seconds; }));
        spirit->created.connect(eng::Callable<void()>([this] { created_at = seconds; }));
    }
    void step_until(double until) {
        while (seconds < until) {
            tree.step_frames(1);
            seconds += kFrame;
        }
    }
    eng::SceneTree tree;
    SoundPosts sounds{tree, "SFX_Enemy"};
    Projectile_IvoSpirit* spirit = nullptr;
    double seconds = 0.0;
    double warned_at = -1.0;
    double created_at = -1.0;
};

struct GrowthCase {
    float time;
    double warned;
    double created;
};

class SpiritGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(SpiritGrowth, WarnsAShortWhileBeforeItIsComplete) {
    SpiritWorld world;
    // Equal bounds leave the random growth time a single possible value.
    world.spirit->create_time_min = world.spirit->create_time_max = GetParam().time;
    world.spirit->self_create();
    EXPECT_NEAR(world.spirit->get_growth(), 0.3375f, 1e-5f);
    world.step_until(GetParam().created + 0.1);
    EXPECT_NEAR(world.warned_at, GetParam().warned, 2 * kFrame);
    EXPECT_NEAR(world.created_at, GetParam().created, 2 * kFrame);
    EXPECT_NEAR(world.spirit->get_growth(), 1.0f, 1e-4f);
}

// Both cases warn 0.65 s before completion: 3 - 2.35 and 6 - 5.35.
INSTANTIATE_TEST_SUITE_P(Times, SpiritGrowth,
                         ::testing::Values(GrowthCase{3.0f, 2.35, 3.0}, GrowthCase{6.0f, 5.35, 6.0}));

TEST(Projectile_IvoSpirit, AWarningLongerThanTheGrowthIsReportedAndStartsAtOnce) {
    SpiritWorld world;
    LogCapture log;
    // A lead of 0.65 s does not fit into 0.4 s, as it would have to begin at -0.25 s. The growth
    // still completes on time.
    world.spirit->create_time_min = world.spirit->create_time_max = 0.4f;
    world.spirit->self_create();
    world.step_until(0.5);
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_NEAR(world.warned_at, 0.1, 2 * kFrame);
    EXPECT_NEAR(world.created_at, 0.4, 2 * kFrame);
}

struct FlightCase {
    bool target_freed;
    int calls;
};

class SpiritFlight : public ::testing::TestWithParam<FlightCase> {};

// A target freed on the way is no longer followed: the spirit lands where it last was, calls nothing
// and frees itself all the same.
TEST_P(SpiritFlight, FliesIntoItsTargetAndFreesItself) {
    SpiritWorld world;
    eng::seed(3);
    auto* robot = world.tree.get_root()->add_new<eng::Node3D>("Robot");
    robot->set_position(eng::Vector3(4.0f, 0.0f, 0.0f));
    int calls = 0;
    eng::Weak<Projectile_IvoSpirit> spirit(world.spirit);
    world.spirit->tween_to_something(robot, eng::Callable<void()>([&] { ++calls; }));
    world.step_until(0.2);
    // The target moves in mid-flight, so the spirit has to follow it rather than fly to the place
    // it had at the start.
    robot->set_position(eng::Vector3(6.0f, 0.0f, 0.0f));
    if (GetParam().target_freed) robot->queue_free();
    // The position is read before the flight ends, while the raw pointer still leads to a living
    // spirit.
    world.step_until(0.39);
    const eng::Vector3 mid = world.spirit->get_global_position();
    EXPECT_GT(mid.x, 0.0f);
    world.step_until(1.1);
    EXPECT_FALSE(spirit.get());
    EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Targets, SpiritFlight, ::testing::Values(FlightCase{false, 1}, FlightCase{true, 0}));

}  // namespace
