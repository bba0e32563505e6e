/*
 * Drives a ray node through a real scene tree and reads back what it hit. A result comes either
 * from a tree step, which casts enabled rays, or from a forced update, and it stays stored until
 * the next cast. One test walks a single ray through exclusion, disabling, movement and freeing,
 * so each phase starts from the state the previous one left. The other duplicates a configured ray
 * and casts with the copy.
 */
#include "engine/physics/ray_cast_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {
// Builds a body with a box of side 1, so a box placed at y = 0 has its top face at y = 0.5. The
// tree owns the body and the returned pointer is only borrowed.
StaticBody3D* add_box(Node* parent, Vector3 position) {
    auto* box = parent->add_new<StaticBody3D>();
    box->add_new<CollisionShape3D>(std::make_shared<BoxShape3D>(Vector3(1, 1, 1)));
    box->set_position(position);
    return box;
}
}  // namespace

TEST(RayCast3D, FollowsTheWorldOnEveryPhysicsStepAndSkipsItsParent) {
    SceneTree tree;
    auto* holder = add_box(tree.get_root(), Vector3(0, 5, 0));
    auto* ray = holder->add_new<RayCast3D>();
    ray->set_target_position(Vector3(0, -10, 0));
    auto* ground = add_box(tree.get_root(), Vector3(0, 0, 0));
    EXPECT_FALSE(ray->is_colliding());  // nothing cast yet
    tree.step(1.0 / 60);
    ASSERT_TRUE(ray->is_colliding());
    EXPECT_EQ(ray->get_collider(), ground);
    EXPECT_TRUE(ray->get_collision_point().is_equal_approx(Vector3(0, 0.5f, 0)))
        << ray->get_collision_point();
    EXPECT_TRUE(ray->get_collision_normal().is_equal_approx(Vector3(0, 1, 0)));

    ray->add_exception(ground);
    // The ground is now an exception and the parent is skipped by default, so nothing is left to
    // hit.
    tree.step(1.0 / 60);
    EXPECT_FALSE(ray->is_colliding());
    ray->clear_exceptions();
    ray->set_exclude_parent(false);
    ray->force_raycast_update();  // starts inside its parent, which it does not see from inside
    EXPECT_EQ(ray->get_collider(), ground);

    // A moved target is seen at the next step; a freed one leaves no dangling collider.
    ground->set_position(Vector3(3, 0, 0));
    // The ground now spans x from 2.5 to 3.5, clear of the ray at x = 0. A disabled ray is not
    // recast by the step, so it still reports the old hit until it is enabled again.
    ray->set_enabled(false);
    tree.step(1.0 / 60);
    EXPECT_EQ(ray->get_collider(), ground);
    ray->set_enabled(true);
    tree.step(1.0 / 60);
    EXPECT_FALSE(ray->is_colliding());
    ground->set_position(Vector3(0, 0, 0));
    // Brings the hit back first, so that freeing the ground has a stored collider to invalidate.
    ray->force_raycast_update();
    ground->queue_free();
    tree.step(1.0 / 60);
    EXPECT_EQ(ray->get_collider(), nullptr);
}

TEST(RayCast3D, ACopyTakesEverySettingButNeitherTheExceptionsNorTheResult) {
    SceneTree tree;
    auto* ground = add_box(tree.get_root(), Vector3(0, 0, 0));
    auto* ray = tree.get_root()->add_new<RayCast3D>();
    ray->set_position(Vector3(0, 5, 0));
    ray->set_target_position(Vector3(0, -10, 0));
    ray->set_collision_mask(0b101);
    ray->set_exclude_parent(false);
    ray->set_collide_with_areas(true);
    ray->set_hit_from_inside(true);
    ray->force_raycast_update();
    ASSERT_EQ(ray->get_collider(), ground);
    // The exception comes after the cast, so at the time of copying the original holds both a hit
    // and an exception.
    ray->add_exception(ground);
    ray->set_enabled(false);

    auto* copy = static_cast<RayCast3D*>(tree.get_root()->add_child(ray->duplicate()));
    EXPECT_FALSE(copy->is_colliding());
    EXPECT_FALSE(copy->is_enabled());
    EXPECT_EQ(copy->get_target_position(), Vector3(0, -10, 0));
    EXPECT_EQ(copy->get_collision_mask(), 0b101u);
    EXPECT_FALSE(copy->get_exclude_parent());
    EXPECT_TRUE(copy->is_collide_with_areas_enabled());
    EXPECT_TRUE(copy->is_collide_with_bodies_enabled());
    EXPECT_TRUE(copy->is_hit_from_inside_enabled());
    // A forced update works on a disabled ray. Reaching the ground here proves that the exception
    // stayed behind.
    copy->force_raycast_update();
    EXPECT_EQ(copy->get_collider(), ground);
}
