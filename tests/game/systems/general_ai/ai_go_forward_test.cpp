/*
 * Steps a scene tree frame by frame and checks where a mover carries a separate walker node, first
 * along a path and then, once the path is used up, straight on along the walker's own z axis.
 */
#include "game/systems/general_ai/ai_go_forward.h"

#include <gtest/gtest.h>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

// A straight path of `length` along world +x, and a walker facing world +z.
struct GoForwardTest : testing::Test {
    explicit GoForwardTest(float length = 10.0f) {
        path = tree.get_root()->add_new<eng::Path3D>("Path");
        path->get_curve()->add_point(eng::Vector3(0, 0, 0));
        path->get_curve()->add_point(eng::Vector3(length, 0, 0));
        walker = tree.get_root()->add_new<eng::Node3D>("Walker");
        mover = tree.get_root()->add_new<AI_GoForward>("Mover");
        mover->walker = walker;
        mover->velocity = 4.0f;
    }
    // The tree owns the three nodes below, so these pointers only borrow them.
    eng::SceneTree tree;
    eng::Path3D* path = nullptr;
    eng::Node3D* walker = nullptr;
    AI_GoForward* mover = nullptr;
};

TEST_F(GoForwardTest, WalksThePathThenStraightOnAlongItsOwnZ) {
    mover->set_path(path);
    tree.step_frames(60);
    EXPECT_NEAR(walker->get_position().x, 4.0f, 1e-3f);
    // 180 frames at 4 units/s make 12 units: 10 use up the path along x, and the other 2 go along
    // z.
    tree.step_frames(120);
    EXPECT_NEAR(walker->get_position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(walker->get_position().z, 2.0f, 1e-3f);
    EXPECT_TRUE(walker->get_rotation().is_zero_approx());
}

TEST_F(GoForwardTest, StartingLaterInTimePlacesTheWalkerAtOnce) {
    mover->set_path(path, 1.0f);
    EXPECT_NEAR(walker->get_position().x, 4.0f, 1e-3f);
}

TEST_F(GoForwardTest, WithoutAPathItGoesStraightAlongItsTurnedAxis) {
    // A quarter turn about y takes local +z to world +x, so 0.5 s at 4 units/s ends at x = 2.
    walker->set_rotation(eng::Vector3(0, 3.14159265f / 2.0f, 0));
    mover->walk(0.5);
    EXPECT_TRUE(walker->get_position().is_equal_approx(eng::Vector3(2, 0, 0)));
}

}  // namespace
