/*
 * Sweeps a sphere through a scene of boxes and checks the list of hits, which can hold several
 * objects per cast. Forced updates cover the moving sweep, while a tree step covers the enabled
 * node with no motion. The first test reuses one cast node, changing its mask, limit, place and
 * parent between casts. The second checks which settings pass to a duplicate.
 */
#include "engine/physics/shape_cast_3d.h"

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
// The position is the centre of the box, so its faces lie half the size away on each axis.
StaticBody3D* add_box(Node* parent, Vector3 position, Vector3 size) {
    auto* box = parent->add_new<StaticBody3D>();
    box->add_new<CollisionShape3D>(std::make_shared<BoxShape3D>(size));
    box->set_position(position);
    return box;
}
}  // namespace

TEST(ShapeCast3D, ReportsEveryObjectOnItsWayNearestFirst) {
    SceneTree tree;
    // Half a unit down with a height of 1 puts the ground's top face at y = 0. The crate then
    // rests on it, spanning y from 0 to 2 and z from -5 to -3.
    auto* ground = add_box(tree.get_root(), Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    auto* crate = add_box(tree.get_root(), Vector3(0, 1, -4), Vector3(2, 2, 2));
    // Placed like a touch ray: at a camera, aimed far ahead and down through the crate to the ground.
    auto* cast = tree.get_root()->add_new<ShapeCast3D>();
    cast->set_shape(std::make_shared<SphereShape3D>(0.1f));
    cast->set_position(Vector3(0, 10, 0));
    // The target is an offset from the node. The sphere touches the crate when its centre is at y
    // = 2.1, which is 0.395 of the way, at z = -3.16 and so over the crate. It meets the ground at
    // about z = -3.96, beneath the crate, so the sweep must carry on through the first hit.
    cast->set_target_position(Vector3(0, -20, -8));
    cast->set_enabled(false);
    cast->force_shapecast_update();
    ASSERT_EQ(cast->get_collision_count(), 2);
    EXPECT_EQ(cast->get_collider(0), crate);
    EXPECT_EQ(cast->get_collider(1), ground);
    EXPECT_NEAR(cast->get_collision_point(0).y, 2.0f, 0.02f);  // the crate's top
    EXPECT_TRUE(cast->get_collision_normal(0).is_equal_approx(Vector3(0, 1, 0)))
        << cast->get_collision_normal(0);
    EXPECT_EQ(cast->get_collider(2), nullptr);  // an error, not a crash

    cast->set_max_results(1);
    // Moving the crate to the layer this mask selects leaves the ground filtered out, as its
    // default layer does not match.
    cast->set_collision_mask(0b10);
    crate->set_collision_layer(0b10);
    cast->force_shapecast_update();
    ASSERT_EQ(cast->get_collision_count(), 1);
    EXPECT_EQ(cast->get_collider(0), crate);

    // Without a target it tests the overlap where it stands; a collision object parent is left out.
    cast->set_collision_mask(0b11);
    cast->set_target_position(Vector3());
    cast->set_max_results(8);
    cast->set_position(Vector3(0, 0, 0));
    cast->reparent(crate, false);
    // Relative to the crate at (0, 1, -4), this puts the sphere at (0, 0, -4), where the crate's
    // bottom meets the ground's top. It overlaps both, yet only the ground may be reported.
    cast->set_position(Vector3(0, -1, 0));
    cast->set_enabled(true);
    tree.step(1.0 / 60);
    ASSERT_EQ(cast->get_collision_count(), 1);
    EXPECT_EQ(cast->get_collider(0), ground);
}

TEST(ShapeCast3D, ACopyTakesEverySettingButNeitherTheExceptionsNorTheResults) {
    SceneTree tree;
    auto* ground = add_box(tree.get_root(), Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    auto* cast = tree.get_root()->add_new<ShapeCast3D>();
    // Kept in a variable so that the copy's shape can be compared by pointer: the duplicate shares
    // the shape object and does not clone it.
    auto sphere = std::make_shared<SphereShape3D>(0.1f);
    cast->set_shape(sphere);
    cast->set_position(Vector3(0, 5, 0));
    cast->set_target_position(Vector3(0, -10, 0));
    cast->set_margin(0.05f);
    cast->set_max_results(3);
    cast->set_collision_mask(0b101);
    cast->set_exclude_parent(false);
    cast->set_collide_with_areas(true);
    cast->force_shapecast_update();
    ASSERT_EQ(cast->get_collision_count(), 1);
    // Added only after the cast has found the ground, so the original has a result and an
    // exception that the copy must lack.
    cast->add_exception(ground);
    cast->set_enabled(false);

    auto* copy = static_cast<ShapeCast3D*>(tree.get_root()->add_child(cast->duplicate()));
    EXPECT_FALSE(copy->is_colliding());
    EXPECT_FALSE(copy->is_enabled());
    EXPECT_EQ(copy->get_shape(), sphere);
    EXPECT_EQ(copy->get_target_position(), Vector3(0, -10, 0));
    // Exact equality is fine for this float, because the value is stored and read back without
    // arithmetic.
    EXPECT_EQ(copy->get_margin(), 0.05f);
    EXPECT_EQ(copy->get_max_results(), 3);
    EXPECT_EQ(copy->get_collision_mask(), 0b101u);
    EXPECT_FALSE(copy->get_exclude_parent());
    EXPECT_TRUE(copy->is_collide_with_areas_enabled());
    EXPECT_TRUE(copy->is_collide_with_bodies_enabled());
    // The copy is disabled like its original, so it needs a forced update to cast.
    copy->force_shapecast_update();
    ASSERT_EQ(copy->get_collision_count(), 1);
    EXPECT_EQ(copy->get_collider(0), ground);
}
