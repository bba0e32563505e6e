/*
 * Checks the direct queries of a physics space: rays, shape casts and shape overlaps. Each test
 * adds static boxes or areas to a tree, fetches the space through the root node and queries it
 * without stepping, so objects must be findable as soon as they are placed. A query carries a
 * filter that narrows the candidates by mask, by an exclusion list and by whether areas count.
 */
#include "engine/physics/physics_space_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/concave_polygon_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// Makes static bodies unless told otherwise; one test passes Area3D to get an area of the same
// form.
template <class T = StaticBody3D>
T* add_box(Node* parent, Vector3 position, Vector3 size = Vector3(1, 1, 1)) {
    auto* box = parent->add_new<T>();
    box->template add_new<CollisionShape3D>(std::make_shared<BoxShape3D>(size));
    box->set_position(position);
    return box;
}

}  // namespace

TEST(PhysicsSpace3D, ARayHitsTheNearestObjectItMayHit) {
    SceneTree tree;
    Node* root = tree.get_root();
    auto* far = add_box(root, Vector3(0, -2, -6));
    auto* near = add_box(root, Vector3(0, 0, -3));
    auto* area = add_box<Area3D>(root, Vector3(0, 2, -1.5f));
    PhysicsSpace3D& space = *PhysicsSpace3D::of(*root);

    // From a camera-like point above and behind, looking down at the boxes.
    PhysicsSpace3D::RayQuery ray{.from = Vector3(0, 4, 1), .to = Vector3(0, -4, -9)};
    std::optional<PhysicsSpace3D::RayHit> hit = space.intersect_ray(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_TRUE(hit->position.is_equal_approx(Vector3(0, 0.5f, -3.375f))) << hit->position;
    EXPECT_TRUE(hit->normal.is_equal_approx(Vector3(0, 1, 0))) << hit->normal;

    // With the nearer box excluded the ray goes on to the one behind it.
    ray.filter.exclude = {near};
    hit = space.intersect_ray(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    ray.filter.exclude.clear();
    ray.filter.areas = true;
    hit = space.intersect_ray(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, area);
    // None of the objects was moved off its default layer, and that layer has no bit in common
    // with 0b10, so even the area is no longer hit.
    ray.filter.mask = 0b10;
    EXPECT_FALSE(space.intersect_ray(ray));
}

TEST(PhysicsSpace3D, ARayStartingInsideAShapeSkipsItUnlessAsked) {
    SceneTree tree;
    auto* outer = add_box(tree.get_root(), Vector3(), Vector3(2, 2, 2));
    auto* beyond = add_box(tree.get_root(), Vector3(0, 0, -5));
    PhysicsSpace3D& space = *PhysicsSpace3D::of(*tree.get_root());
    // Starts at the centre of the outer box, which spans -1 to 1, and leaves through it towards
    // the box whose face is at z = -4.5.
    PhysicsSpace3D::RayQuery ray{.from = Vector3(0, 0, 0), .to = Vector3(0, 0, -10)};
    ASSERT_TRUE(space.intersect_ray(ray));
    EXPECT_EQ(space.intersect_ray(ray)->collider, beyond);
    // What it starts inside is passed through besides what the query excludes.
    ray.filter.exclude = {beyond};
    EXPECT_FALSE(space.intersect_ray(ray));
    ray.hit_from_inside = true;
    std::optional<PhysicsSpace3D::RayHit> hit = space.intersect_ray(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, outer);
    // There is no surface crossed at the starting point, so the normal is zero. Callers must not
    // treat it as a direction.
    EXPECT_EQ(hit->normal, Vector3());
}

TEST(PhysicsSpace3D, AShapeCastReportsWhatItMeetsNearestFirst) {
    SceneTree tree;
    Node* root = tree.get_root();
    // Added out of order along the cast.
    auto* second = add_box(root, Vector3(0, 0, -5));
    auto* third = add_box(root, Vector3(0, 0, -8));
    auto* first = add_box(root, Vector3(0, 0, -2));
    add_box(root, Vector3(3, 0, -5));  // beside the path
    PhysicsSpace3D& space = *PhysicsSpace3D::of(*root);
    // The sphere's front leads its centre by 0.25, so it touches the face at z = -1.5 after 1.25
    // of 10, a fraction of 0.125. The box at x = 3 starts at 2.5, well clear of the path.
    PhysicsSpace3D::ShapeQuery cast{.shape = std::make_shared<SphereShape3D>(0.25f),
                                    .motion = Vector3(0, 0, -10)};
    std::vector<PhysicsSpace3D::ShapeHit> hits = space.cast_shape(cast);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
    EXPECT_EQ(hits[2].collider, third);
    EXPECT_NEAR(hits[0].fraction, 0.125f, 0.01f);  // touches the first box's face at z = -1.5 after 1.25
    EXPECT_NEAR(hits[0].point.z, -1.5f, 0.01f);
    EXPECT_TRUE(hits[0].normal.is_equal_approx(Vector3(0, 0, 1))) << hits[0].normal;

    // The limit stays in force for the cast below as well.
    cast.max_results = 2;
    EXPECT_EQ(space.cast_shape(cast).size(), 2u);
    // Starting inside the second box: it comes first, at fraction 0.
    cast.transform.origin = Vector3(0, 0, -5);
    hits = space.cast_shape(cast);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, second);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[1].collider, third);
}

TEST(PhysicsSpace3D, AShapeOverlapListsWhatItTouchesInWorldOrder) {
    SceneTree tree;
    Node* root = tree.get_root();
    // The boxes end at x = -0.1 and start at x = 0.1, so the probe of radius 0.2 at the origin
    // dips 0.1 into each of them.
    auto* a = add_box(root, Vector3(-0.6f, 0, 0));
    auto* b = add_box(root, Vector3(0.6f, 0, 0));
    add_box(root, Vector3(5, 0, 0));
    PhysicsSpace3D& space = *PhysicsSpace3D::of(*root);
    PhysicsSpace3D::ShapeQuery probe{.shape = std::make_shared<SphereShape3D>(0.2f)};
    std::vector<PhysicsSpace3D::ShapeHit> hits = space.intersect_shape(probe);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, b);
    probe.filter.exclude = {a};
    EXPECT_EQ(space.intersect_shape(probe).size(), 1u);

    // Bad queries are errors with empty answers.
    probe.shape = nullptr;
    EXPECT_TRUE(space.intersect_shape(probe).empty());
    // A concave shape may be an obstacle but not the shape that is cast, so the query is refused
    // and returns an empty list.
    probe.shape =
        std::make_shared<ConcavePolygonShape3D>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    EXPECT_TRUE(space.cast_shape(probe).empty());
}
