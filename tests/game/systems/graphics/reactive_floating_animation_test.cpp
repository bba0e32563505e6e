#include "game/systems/graphics/reactive_floating_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/basis.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

struct FloatingTest : ::testing::Test {
    SceneTree tree;
    ReactiveFloatingAnimation* balloon = tree.get_root()->add_new<ReactiveFloatingAnimation>();

    Vector3 up() const { return balloon->get_basis().y_axis(); }
};

}  // namespace

TEST_F(FloatingTest, AtRestItPointsAtTheLateDistanceAndMovingItLeansBack) {
    tree.step(1.0 / 60);
    EXPECT_TRUE(up().is_equal_approx(balloon->late_distance.normalized()));

    balloon->set_position(Vector3(0.5f, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_LT(up().x, -0.05f);

    // A far jump leaves the point no farther behind than the largest lag, before it catches up.
    balloon->set_position(Vector3(20, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_LE(balloon->get_position().distance_to(balloon->get_inertia_point()), 1.0f);
    // Overshooting, the point then trembles about the node by a frame's step of its absolute speed.
    tree.step_frames(300);
    EXPECT_GT(up().dot(balloon->late_distance.normalized()), 0.9999f);
}

TEST_F(FloatingTest, WithoutOvershootThePointStopsOnTheNode) {
    balloon->allow_inertia_to_overshoot = false;
    balloon->set_position(Vector3(0.8f, 0, 0));
    for (int i = 0; i < 120; ++i) {
        tree.step(1.0 / 60);
        EXPECT_LE(balloon->get_inertia_point().x, 0.8f + 1e-5f);
    }
    EXPECT_NEAR(balloon->get_inertia_point().x, 0.8f, 1e-4f);
}

TEST_F(FloatingTest, NoDirectionAndNoYawAxisKeepAnUprightValidFrame) {
    balloon->late_distance = Vector3();
    balloon->yaw_project = Vector3();
    balloon->yaw_multiplier = 1.0f;
    tree.step(1.0 / 60);
    EXPECT_TRUE(balloon->get_basis().is_equal_approx(Basis::IDENTITY));
}

TEST_F(FloatingTest, TheLagAlongTheYawAxisTurnsTheNodeAboutItsUpAxisUpToTheLimit) {
    auto* plain = tree.get_root()->add_new<ReactiveFloatingAnimation>();
    balloon->yaw_multiplier = 1.0f;
    struct Case {
        float x;
        float turn;  // radians
    };
    // A lag of 0.1 along x turns by 0.1; a lag of 1 by the 12 degrees of the limit.
    for (const Case& c : {Case{0.1f, 0.1f}, Case{50.0f, 12.0f * 3.14159265f / 180.0f}}) {
        for (ReactiveFloatingAnimation* node : {balloon, plain}) {
            node->set_position(Vector3());
            node->centralize();
            node->set_position(Vector3(c.x, 0, 0));
        }
        tree.step(1.0 / 60);
        // The yaw comes first, in the node's own frame: the two differ by a turn about the up axis.
        const Basis yaw = plain->get_basis().inverse() * balloon->get_basis();
        EXPECT_TRUE(yaw.y_axis().is_equal_approx(Vector3(0, 1, 0)));
        EXPECT_NEAR(std::atan2(yaw.x_axis().z, yaw.x_axis().x), -c.turn, 1e-4f);
    }
}
