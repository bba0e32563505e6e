/*
 * Drives a ball against static boxes with move_and_slide and checks where it stops, what velocity
 * is left and whether the contact counts as wall, floor or ceiling. The tests set the velocity and
 * call the move directly in a loop, without stepping the tree; each call advances the ball by a
 * sixtieth of a second.
 */
#include "engine/physics/character_body_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// The position is the box's centre, so a face lies half the size away from it.
StaticBody3D* add_box(Node* parent, Vector3 position, Vector3 size) {
    auto* box = parent->add_new<StaticBody3D>();
    box->add_new<CollisionShape3D>(std::make_shared<BoxShape3D>(size));
    box->set_position(position);
    return box;
}

CharacterBody3D* add_ball(Node* parent, Vector3 position) {
    auto* ball = parent->add_new<CharacterBody3D>();
    ball->add_new<CollisionShape3D>(std::make_shared<SphereShape3D>(0.5f));
    ball->set_position(position);
    return ball;
}

}  // namespace

TEST(CharacterBody3D, SlidingAlongAWallKeepsTheMotionAlongIt) {
    SceneTree tree;
    add_box(tree.get_root(), Vector3(0, 0, -1.5f), Vector3(20, 4, 1));  // its face at z = -1
    CharacterBody3D* ball = add_ball(tree.get_root(), Vector3(0, 0, 0));
    // Half a second of steps pushing into the wall, as a player holding a direction would.
    for (int i = 0; i < 30; ++i) {
        // Set again on each pass because the move strips the part pointing into the wall: after
        // the loop the velocity's z is near 0 while x is still 3.
        ball->set_velocity(Vector3(3, 0, -3));
        ball->move_and_slide();
    }
    // The ball's radius of 0.5 keeps its centre that far from the face at z = -1. Along x it
    // covers 30 * 3 / 60 = 1.5, the full unhindered distance.
    EXPECT_NEAR(ball->get_position().z, -0.5f, 0.01f);
    EXPECT_NEAR(ball->get_position().x, 1.5f, 0.06f);
    EXPECT_TRUE(ball->is_on_wall());
    EXPECT_FALSE(ball->is_on_floor());
    EXPECT_TRUE(ball->get_wall_normal().is_equal_approx(Vector3(0, 0, 1)));
    EXPECT_NEAR(ball->get_velocity().z, 0.0f, 1e-3f);
    EXPECT_NEAR(ball->get_velocity().x, 3.0f, 1e-3f);
}

TEST(CharacterBody3D, TellsFloorAndCeilingApart) {
    SceneTree tree;
    add_box(tree.get_root(), Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    add_box(tree.get_root(), Vector3(0, 2.5f, 0), Vector3(20, 1, 20));  // underside at y = 2
    CharacterBody3D* ball = add_ball(tree.get_root(), Vector3(0, 0.6f, 0));
    for (int i = 0; i < 10; ++i) {
        // One call drops the ball by 6 / 60 = 0.1, just the gap under it, so later calls press on
        // the floor while x keeps advancing.
        ball->set_velocity(Vector3(1, -6, 0));
        ball->move_and_slide();
    }
    EXPECT_TRUE(ball->is_on_floor());
    EXPECT_FALSE(ball->is_on_ceiling());
    EXPECT_TRUE(ball->get_floor_normal().is_equal_approx(Vector3(0, 1, 0)));
    EXPECT_NEAR(ball->get_position().y, 0.5f, 0.01f);
    EXPECT_GT(ball->get_position().x, 0.1f);
    EXPECT_GE(ball->get_slide_collision_count(), 1);
    ASSERT_TRUE(ball->get_last_slide_collision());

    for (int i = 0; i < 20; ++i) {
        // At 0.2 per call the ball needs five calls to rise from 0.5 to 1.5, where its top meets
        // the ceiling; the remaining calls keep it pressed there. The floor state must be cleared
        // along the way.
        ball->set_velocity(Vector3(0, 12, 0));
        ball->move_and_slide();
    }
    EXPECT_TRUE(ball->is_on_ceiling());
    EXPECT_FALSE(ball->is_on_floor());
    EXPECT_NEAR(ball->get_position().y, 1.5f, 0.01f);
}
