/*
 * Checks the extra balls a held finger gathers: when they appear, which finger's ring they circle,
 * how they fire and how they leave. The fixture swaps the manager's projectile for a simple ball
 * scene and sets the level to 3, then tests hold and lift fingers and count frames. A level node
 * behind a provider receives the pellets, which are counted there by name. Two tests do without
 * the held finger: one asks a bare manager for its rates, the other drives a ball directly.
 */
#include "game/elements/player/player_extra_shot_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/cpu_particles_3d.h"
#include "game/elements/player/projectiles/projectile_player_extra.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/systems/utils/children_in_circle_moving.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"

namespace {

using Ball = Projectile_Player_Extra;

// A ball whose particles last half a second and whose shots are plain nodes named "Pellet".
std::shared_ptr<eng::PackedScene> ball_scene(double own_shots) {
    // The lambda runs for each instantiation and makes a new ball. It holds own_shots by value,
    // because it outlives this function call.
    return std::make_shared<eng::PackedScene>([own_shots]() -> std::unique_ptr<eng::Node> {
        auto ball = std::make_unique<Ball>();
        ball->set_name("Ball");
        ball->time_between_shots = own_shots;
        ball->add_new<eng::Node3D>("Visuals");
        ball->add_new<eng::CPUParticles3D>("Particles")->set_lifetime(0.5);
        ball->shot = std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
            auto pellet = std::make_unique<eng::Node3D>();
            pellet->set_name("Pellet");
            return pellet;
        });
        return ball;
    });
}

struct ExtraShotTest : testing::Test, FingerWorld {
    LogCapture log;
    // Must stay above provider, which takes this pointer when it is built.
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    Player_ExtraShotManager* manager = nullptr;

    ExtraShotTest() {
        manager = player->find_child_of_type<Player_ExtraShotManager>(false);
        // Set before a finger goes down, so the balls that are gained come from this scene.
        manager->projectile = ball_scene(0.0);
        player->currentState->extra_shot_level = 3;
    }
    std::vector<Ball*> balls() const {
        std::vector<Ball*> live;
        // The entries are weak, so those whose ball is gone are skipped.
        for (const auto& shot : manager->shots)
            if (Ball* ball = shot.get()) live.push_back(ball);
        return live;
    }
    // A ball that is turned off stays listed until its particles end, so this can be lower than
    // current_power().
    int balls_on() const {
        int on = 0;
        for (const Ball* ball : balls()) on += ball->is_on() ? 1 : 0;
        return on;
    }
    int pellets() {
        int count = 0;
        // Matches names that begin with "Pellet", so a suffix added to tell siblings apart does
        // not matter.
        for (const eng::Node* child : provider.get_topmost_node()->get_children())
            count += child->get_name().rfind("Pellet", 0) == 0 ? 1 : 0;
        return count;
    }
    float ring_speed(std::size_t nth = 0) const {
        return token(nth)->get_extra_projectile_positions()->velocity_degrees;
    }
    // Holds until the manager lists `n` balls (at most `limit` frames); the frame it took.
    int frames_until(int n, int limit = 400) {
        // Steps before it looks, so the result is at least 1, and -1 marks a timeout. Callers
        // check for more than 0.
        for (int frame = 1; frame <= limit; ++frame) {
            step();
            if (manager->current_power() >= n) return frame;
        }
        return -1;
    }
};

TEST(ExtraShotRates, TheVolleyIntervalAndRingSpeedFallWithEveryBall) {
    Player_ExtraShotManager manager;
    // Each ball multiplies the ring speed by 0.75: 140, 105, 78.75 and so on. The interval shrinks
    // by a growing amount, 0.010 for the first ball and about 0.015 for the second.
    const struct {
        int balls;
        double interval;
        float ring;
    } cases[] = {
        {0, 0.35, 140.0f}, {1, 0.34, 105.0f}, {2, 0.3251, 78.75f}, {3, 0.3070, 59.06f}, {4, 0.2871, 44.30f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(manager.volley_interval(c.balls), c.interval, 1e-3) << c.balls;
        EXPECT_NEAR(manager.ring_speed(c.balls), c.ring, 0.01f) << c.balls;
    }
}

TEST_F(ExtraShotTest, AHeldFingerGainsABallEveryOneAndAHalfSecondsUpToTheLevel) {
    press(0, eng::Vector3::ZERO);
    const float speeds[] = {105.0f, 78.75f, 59.06f};
    int elapsed = 0;
    for (int n = 1; n <= 3; ++n) {
        // The frames add up over the loop, so ball 3 is measured from the press: 270 frames, or
        // 4.5 s.
        elapsed += frames_until(n);
        EXPECT_NEAR(elapsed / 60.0, 1.5 * n, 0.05) << "ball " << n;
        EXPECT_NEAR(ring_speed(), speeds[n - 1], 0.01f) << "ball " << n;
    }
    step(6);
    EXPECT_EQ(manager->current_power(), 3) << "4.6 s: no fourth above the level";
    EXPECT_GT(pellets(), 0) << "the balls fire in turn";
}

TEST_F(ExtraShotTest, ASecondFingerTakesOnlyTheBallsBeyondTheFirstFingersQuota) {
    press(0, eng::Vector3(-2, 0, 0));
    ASSERT_GT(frames_until(3), 0);
    // Kept from before the second press, to follow the same balls in their listed order.
    const std::vector<Ball*> before = balls();
    press(1, eng::Vector3(2, 0, 0));
    step();
    // A target's parent is the ring it circles on. Of three balls the first finger keeps two, and
    // it is the first listed ball that moves over.
    EXPECT_EQ(token(1)->get_extra_projectile_positions(), before[0]->get_target()->get_parent());
    EXPECT_EQ(token(0)->get_extra_projectile_positions(), before[1]->get_target()->get_parent());
    EXPECT_EQ(token(0)->get_extra_projectile_positions(), before[2]->get_target()->get_parent());
}

TEST_F(ExtraShotTest, LiftingTheLastFingerTurnsTheBallsOffOneByOneAndTheyGoBackToThePool) {
    press(0, eng::Vector3::ZERO);
    ASSERT_GT(frames_until(3), 0);
    lift(0);
    step();
    EXPECT_EQ(balls_on(), 2) << "the first at the next physics frame";
    // Fifteen frames since the lift: the next ball goes 0.25 s after the first, so it is still on
    // here and off two frames later.
    step(14);
    EXPECT_EQ(balls_on(), 2);
    step(2);
    EXPECT_EQ(balls_on(), 1) << "the next 0.25 s later";
    step(15);
    EXPECT_EQ(balls_on(), 0);
    // The particles last 0.5 s, or 30 frames, counted from the last ball's switch-off.
    step(31);
    EXPECT_EQ(manager->current_power(), 0) << "back in the pool after their particles";
}

TEST_F(ExtraShotTest, WithoutAHoldWeaponOrALevelNothingPowers) {
    for (const bool weapon : {false, true}) {
        if (!weapon) {
            player->equippedHold.reset();
        } else {
            player->equippedHold = player->find_child_of_type<PlayerWeaponHold>(false);
            player->currentState->extra_shot_level = 0;
        }
        press(0, eng::Vector3::ZERO);
        // Binds only the pass without a weapon; with one, the expression is true whatever
        // is_powering() returns.
        EXPECT_FALSE(manager->is_powering() && !weapon);
        // 200 frames are 3.3 s, time enough for two balls if powering went on.
        step(200);
        EXPECT_EQ(manager->current_power(), 0) << "weapon " << weapon;
        lift(0);
        step();
    }
}

TEST_F(ExtraShotTest, ALongFrameFiresTheBallsInTurn) {
    player->currentState->extra_shot_level = 2;
    press(0, eng::Vector3::ZERO);
    ASSERT_GT(frames_until(2), 0);
    // Starts the volley timing from zero, so the number of shots in the long step does not depend
    // on how long the balls took to gather.
    manager->shoot_count = 0.0;
    const int fired = pellets();
    // At one tick a second, the step below is a single physics frame of 1 s. With two balls,
    // volleys fall at 0.325, 0.650 and 0.975 s; a fourth would need 1.3 s.
    tree.set_physics_ticks_per_second(1);
    tree.step(1.0);
    EXPECT_EQ(pellets() - fired, 3) << "volleys 0.325 s apart in one 1 s step";
}

TEST_F(ExtraShotTest, AZeroTimePerBallIsReportedOnceAndMakesAtMostOneBallAFrame) {
    // With no time needed per ball, the frame itself becomes the limit: one ball after the first
    // step and two after the second, with a single problem logged for both.
    manager->level_up_time_absolute = 0.0;
    press(0, eng::Vector3::ZERO);
    step();
    EXPECT_EQ(manager->current_power(), 1);
    step();
    EXPECT_EQ(manager->current_power(), 2);
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(ExtraShotTest, ABallWithAMarkerAlsoFiresOnItsOwnAndTakesItsMarkerAlongWhenItGoes) {
    auto* marker = level->add_new<eng::Node3D>("Marker");
    marker->set_position(eng::Vector3(0, 0, -3));
    Ball* ball = level->add_child(ball_scene(1.5)->instantiate_as<Ball>());
    ball->set_target(marker);
    // The ball starts at the origin and the marker is at z -3, so a positive z speed points away
    // from it.
    EXPECT_GT(ball->get_speed().z, 0.0f) << "it starts backing away from its marker";
    // 89 frames are 1.48 s, just short of its own 1.5 s interval; two more bring 1.52 s and the
    // first pellet.
    step(89);
    EXPECT_EQ(pellets(), 0);
    step(2);
    EXPECT_EQ(pellets(), 1);
    EXPECT_NEAR(ball->get_global_position().z, -3.0f, 0.1f) << "on its marker";
    // Weak, because the marker is expected to be freed together with the ball.
    const eng::Weak<eng::Node3D> chased(marker);
    ball->queue_free();
    // queue_free() only marks the ball; it is removed during this frame.
    step();
    EXPECT_FALSE(chased.get());
}

}  // namespace
