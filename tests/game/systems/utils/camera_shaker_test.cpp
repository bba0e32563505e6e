/*
 * Sends shakes to shakers in a tree and checks the force they build up and the offset they take
 * from it. A recipe reaches the shakers in the static list and drives current_force to a peak and
 * back to zero, while constant shakes are kept by name in static storage and added on top. The
 * position is then drawn at random within half the summed amplitude. The recipes here are linear,
 * so that the force after a number of frames can be worked out by hand.
 */
#include "game/systems/utils/camera_shaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/screen/camera_shake_data.h"
#include "tests/support/log_capture.h"

namespace {

struct CameraShakerTest : testing::Test {
    eng::SceneTree tree;
    // The tree must be declared first, because this initializer uses it. The tree owns the shaker.
    CameraShaker* shaker = tree.get_root()->add_new<CameraShaker>();

    // constant_value is static and outlives the fixture, so a name left in it would shake later
    // tests.
    ~CameraShakerTest() override { CameraShaker::constant_value.clear(); }

    static CameraShakeData recipe(eng::Vector3 strength, double in, double out) {
        CameraShakeData data;
        data.absolute_strength = strength;
        data.durationIn = in;
        data.durationOut = out;
        data.transIn = data.transOut = eng::Trans::Linear;
        return data;
    }
};

TEST_F(CameraShakerTest, ARecipeRisesToItsPeakAndDiesAway) {
    const CameraShakeData data = recipe(eng::Vector3(2, 4, 0), 0.5, 0.5);
    data.screen_shake();
    // The rise takes 30 frames, so after 15 the force is 4 * 15 / 30 = 2. The fall takes 30 more.
    tree.step_frames(15);
    EXPECT_NEAR(shaker->current_force.y, 2.0f, 1e-4f);
    tree.step_frames(15);
    EXPECT_NEAR(shaker->current_force.y, 4.0f, 1e-4f);
    tree.step_frames(30);
    EXPECT_EQ(shaker->current_force, eng::Vector3());
}

TEST_F(CameraShakerTest, TheOffsetStaysWithinHalfTheAmplitudeOnEitherSide) {
    // A fixed seed gives the same 200 offsets on each run.
    eng::global_rng().set_seed(7);
    shaker->current_force = eng::Vector3(2, -4, 0);
    CameraShaker::change_constant_shake("train", eng::Vector3(0, 0, 1));
    float widest_y = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        tree.step_frames(1);
        const eng::Vector3 at = shaker->get_position();
        // The summed amplitude is (2, -4, 1), with z from the constant shake. Half its size bounds
        // each axis, whatever its sign.
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_LE(std::abs(at.y), 2.0f);
        EXPECT_LE(std::abs(at.z), 0.5f);
        widest_y = std::max(widest_y, std::abs(at.y));
    }
    // The bounds alone would also hold for a shaker standing still, so y must come near its limit
    // of 2.
    EXPECT_GT(widest_y, 1.8f);
}

TEST_F(CameraShakerTest, TheSecondRecipeOfAFrameWinsRisingFromTheAmplitudeBeforeBoth) {
    shaker->current_force = eng::Vector3(1, 0, 0);
    const CameraShakeData first = recipe(eng::Vector3(9, 9, 9), 0.5, 0.5);
    const CameraShakeData second = recipe(eng::Vector3(3, 0, 0), 0.0, 1.0);
    first.screen_shake();
    second.screen_shake();
    tree.step_frames(1);
    // The second recipe has no rise: it falls from 3 over 60 frames and loses 3 / 60 in the first.
    // Nothing of the first recipe's 9 shows in y.
    EXPECT_NEAR(shaker->current_force.x, 3.0f - 3.0f / 60.0f, 1e-4f);
    EXPECT_EQ(shaker->current_force.y, 0.0f);
}

TEST_F(CameraShakerTest, EachShakerTurnsTheWorldStrengthByItsOwnCamera) {
    auto* turned_camera = tree.get_root()->add_new<eng::Node3D>();
    turned_camera->rotate_y(eng::PI / 2);
    auto* second = tree.get_root()->add_new<CameraShaker>();
    second->camera_transform = turned_camera;
    // A fall of 10 s takes only 1/600 off in one frame, which the tolerance of 0.01 covers.
    CameraShakeData data = recipe(eng::Vector3(), 0.0, 10.0);
    data.rotated_strength = eng::Vector3(1, 0, 0);
    data.screen_shake();
    tree.step_frames(1);
    EXPECT_NEAR(shaker->current_force.x, 1.0f, 0.01f);
    // Seen from a camera turned a quarter about y, world x lies along z; the check leaves the sign
    // open. The first shaker was given no camera and keeps x.
    EXPECT_NEAR(second->current_force.x, 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(second->current_force.z), 1.0f, 0.01f);
}

TEST_F(CameraShakerTest, NamedConstantShakesAddUntilRemoved) {
    CameraShaker::change_constant_shake("train", eng::Vector3(0.1f, 0, 0));
    CameraShaker::change_constant_shake("boss", eng::Vector3(0, 0.2f, 0));
    // A name used again replaces its old value, so x comes to 0.15 and not 0.25.
    CameraShaker::change_constant_shake("train", eng::Vector3(0.15f, 0, 0));
    EXPECT_EQ(CameraShaker::_get_constant_shake(), eng::Vector3(0.15f, 0.2f, 0));
    EXPECT_TRUE(CameraShaker::remove_constant_shake("train"));
    EXPECT_FALSE(CameraShaker::remove_constant_shake("train"));
    EXPECT_EQ(CameraShaker::_get_constant_shake(), eng::Vector3(0, 0.2f, 0));
}

TEST_F(CameraShakerTest, WithoutARecipeItWarnsAndTheRunningShakeGoesOn) {
    recipe(eng::Vector3(6, 0, 0), 0.0, 1.0).screen_shake();
    tree.step_frames(1);
    LogCapture log;
    CameraShaker::screen_shake(nullptr);
    EXPECT_EQ(log.count("Tried to shake but can't without data!"), 2);
    tree.step_frames(1);
    // The fall takes off 6 a second, so two frames leave 6 - 12 / 60 = 5.8. A shake stopped by the
    // null call would have stayed at 5.9.
    EXPECT_NEAR(shaker->current_force.x, 6.0f - 12.0f / 60.0f, 1e-3f);
}

TEST_F(CameraShakerTest, OnlyShakersInTheTreeShake) {
    // detach hands over ownership, so out keeps the shaker alive for the look at its tween below.
    std::unique_ptr<eng::Node> out = shaker->detach();
    EXPECT_TRUE(CameraShaker::shakers.empty());
    recipe(eng::Vector3(1, 1, 1), 0.0, 1.0).screen_shake();
    EXPECT_EQ(static_cast<CameraShaker&>(*out).tween, nullptr);
}

}  // namespace
