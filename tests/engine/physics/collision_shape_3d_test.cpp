/*
 * Checks that collision shapes overlap exactly where their geometry lies and that edits to a
 * geometry reach the objects using it. A small spherical area serves as the probe: it is placed,
 * the tree is stepped to refresh overlaps, and the probe is asked about a given body.
 */
#include "engine/physics/collision_shape_3d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/capsule_shape_3d.h"
#include "engine/physics/concave_polygon_shape_3d.h"
#include "engine/physics/convex_polygon_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

// Outside points must clear the surface by more than the probe's radius of 0.05. Some are chosen
// to tell similar kinds apart: (0.45, 1.4, 0) is inside the cylinder, whose flat end is at 1.5,
// but about 0.6 from the centre of the capsule's rounded end at y = 1, beyond its radius of 0.5.
TEST(CollisionShape3D, EveryShapeKindOverlapsWhereItsGeometryIs) {
    // A floor square of two triangles at y = 0, two by two.
    std::vector<Vector3> floor = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    std::vector<Vector3> tetra = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    struct Case {
        const char* name;
        std::shared_ptr<Shape3D> shape;
        Vector3 inside;
        Vector3 outside;
    };
    const Case cases[] = {
        {"box", std::make_shared<BoxShape3D>(Vector3(2, 4, 2)), Vector3(0, 1.9f, 0), Vector3(0, 2.2f, 0)},
        {"sphere", std::make_shared<SphereShape3D>(1.0f), Vector3(0.6f, 0.6f, 0), Vector3(0.8f, 0.8f, 0)},
        {"capsule", std::make_shared<CapsuleShape3D>(0.5f, 3.0f), Vector3(0, 1.4f, 0),
         Vector3(0.45f, 1.4f, 0)},
        {"cylinder", std::make_shared<CylinderShape3D>(0.5f, 3.0f), Vector3(0.45f, 1.4f, 0),
         Vector3(0.45f, 1.6f, 0.3f)},
        {"convex", std::make_shared<ConvexPolygonShape3D>(tetra), Vector3(0.2f, 0.2f, 0.2f),
         Vector3(0.5f, 0.5f, 0.5f)},
        {"concave", std::make_shared<ConcavePolygonShape3D>(floor), Vector3(0.5f, 0.0f, 0.5f),
         Vector3(0.5f, 0.1f, 0.5f)},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto* holder = tree.get_root()->add_new<StaticBody3D>();
        holder->add_new<CollisionShape3D>(c.shape);
        auto* probe = tree.get_root()->add_new<Area3D>();
        probe->add_new<CollisionShape3D>(std::make_shared<SphereShape3D>(0.05f));
        probe->set_position(c.inside);
        tree.step(1.0 / 60);
        EXPECT_TRUE(probe->overlaps_body(holder)) << c.name;
        // The same probe is moved rather than rebuilt, so this also needs the overlap found above
        // to end.
        probe->set_position(c.outside);
        tree.step(1.0 / 60);
        EXPECT_FALSE(probe->overlaps_body(holder)) << c.name;
    }
}

TEST(CollisionShape3D, ChangingTheSharedGeometryReshapesEveryUser) {
    SceneTree tree;
    auto box = std::make_shared<BoxShape3D>(Vector3(1, 1, 1));
    auto* a = tree.get_root()->add_new<StaticBody3D>();
    a->add_new<CollisionShape3D>(box);
    auto* b = tree.get_root()->add_new<StaticBody3D>();
    b->add_new<CollisionShape3D>(box);
    b->set_position(Vector3(0, 0, 10));
    auto* probe_a = tree.get_root()->add_new<Area3D>();
    probe_a->add_new<CollisionShape3D>(std::make_shared<SphereShape3D>(0.1f));
    probe_a->set_position(Vector3(1.5f, 0, 0));
    // The duplicate brings its own sphere child, so only its position needs setting to test the
    // second body.
    auto* probe_b = static_cast<Area3D*>(tree.get_root()->add_child(probe_a->duplicate()));
    probe_b->set_position(Vector3(1.5f, 0, 10));
    tree.step(1.0 / 60);
    EXPECT_FALSE(probe_a->overlaps_body(a));
    // The box's face moves from x = 0.5 to 2, past the probes at 1.5. One call on the shared shape
    // must reach both bodies.
    box->set_size(Vector3(4, 1, 1));
    tree.step(1.0 / 60);
    EXPECT_TRUE(probe_a->overlaps_body(a));
    EXPECT_TRUE(probe_b->overlaps_body(b));
    // Replaces the shape of the first body alone; the shared box itself is left untouched. The
    // sphere ends at 0.5, short of the probe, whose near side is at 1.4.
    static_cast<CollisionShape3D*>(a->get_child(0))->set_shape(std::make_shared<SphereShape3D>(0.5f));
    tree.step(1.0 / 60);
    EXPECT_FALSE(probe_a->overlaps_body(a));
}
