/*
 * Checks the geometry that the built-in shapes generate: their bounds, the winding of their
 * triangles, the rebuild after a size change and the coarser copies that round shapes carry.
 * Tables of cases pair a function that makes a mesh with what is expected of it, and one loop runs
 * the same checks on each. For the coarser copies, the gap functions give the exact shape to
 * measure against, so they must match the default sizes of the meshes.
 */
#include "engine/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/box_mesh.h"
#include "engine/render/capsule_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/prism_mesh.h"
#include "engine/render/quad_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/torus_mesh.h"

using namespace eng;

namespace {

struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<PrimitiveMesh>()> make;
    AABB box;
};

}  // namespace

TEST(PrimitiveMesh, EveryShapeFillsItsBoxAndFacesOutwards) {
    const ShapeCase cases[] = {
        {"box", [] { return std::make_shared<BoxMesh>(); },
         AABB(Vector3(-0.5f, -0.5f, -0.5f), Vector3(1, 1, 1))},
        {"sphere", [] { return std::make_shared<SphereMesh>(); },
         AABB(Vector3(-0.5f, -0.5f, -0.5f), Vector3(1, 1, 1))},
        {"cylinder", [] { return std::make_shared<CylinderMesh>(); },
         AABB(Vector3(-0.5f, -1, -0.5f), Vector3(1, 2, 1))},
        {"capsule", [] { return std::make_shared<CapsuleMesh>(); },
         AABB(Vector3(-0.5f, -1, -0.5f), Vector3(1, 2, 1))},
        {"plane", [] { return std::make_shared<PlaneMesh>(); }, AABB(Vector3(-1, 0, -1), Vector3(2, 0, 2))},
        {"quad", [] { return std::make_shared<QuadMesh>(); },
         AABB(Vector3(-0.5f, -0.5f, 0), Vector3(1, 1, 0))},
        {"prism", [] { return std::make_shared<PrismMesh>(); },
         AABB(Vector3(-0.5f, -0.5f, -0.5f), Vector3(1, 1, 1))},
        {"torus", [] { return std::make_shared<TorusMesh>(); },
         AABB(Vector3(-1, -0.25f, -1), Vector3(2, 0.5f, 2))},
    };
    for (const ShapeCase& c : cases) {
        auto mesh = c.make();
        // An assertion, since the loop below reads surface 0 and a mesh without one has nothing to
        // read.
        ASSERT_EQ(mesh->get_surface_count(), 1) << c.name;
        EXPECT_TRUE(mesh->get_aabb().is_equal_approx(c.box)) << c.name << " " << mesh->get_aabb().position.x;
        const MeshArrays& a = mesh->get_surface(0)->get_arrays();
        ASSERT_EQ(a.indices.size() % 3, 0u) << c.name;
        // Counter-clockwise seen from outside: every face's winding agrees with its vertex normals.
        for (std::size_t i = 0; i < a.indices.size(); i += 3) {
            const Vector3 p0 = a.positions[a.indices[i]];
            // The cross product of two edges points to the side from which the corners run
            // counter-clockwise, so its dot product with the summed corner normals is positive for
            // a face turned outwards. A triangle without area gives zero and passes; the small
            // negative bound allows for rounding.
            const Vector3 face =
                (a.positions[a.indices[i + 1]] - p0).cross(a.positions[a.indices[i + 2]] - p0);
            const Vector3 n =
                a.normals[a.indices[i]] + a.normals[a.indices[i + 1]] + a.normals[a.indices[i + 2]];
            EXPECT_GE(face.dot(n), -1e-6f) << c.name << " triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMesh, ChangingASizeRebuildsTheSurfaceAndKeepsTheMaterial) {
    auto box = std::make_shared<BoxMesh>();
    auto material = std::make_shared<StandardMaterial3D>();
    box->set_material(material);
    // Holding the first surface keeps it alive beside the second, so the two ids compared belong
    // to two existing objects.
    const auto first = box->get_surface(0);
    box->set_size(Vector3(2, 4, 6));
    const auto second = box->get_surface(0);
    EXPECT_NE(first->get_id(), second->get_id());
    EXPECT_EQ(box->get_aabb().size, Vector3(2, 4, 6));
    EXPECT_EQ(box->surface_get_material(0), material);
    // The cast is unchecked and relies on duplicate giving an object of the same class.
    auto copy = std::static_pointer_cast<BoxMesh>(box->duplicate());
    EXPECT_EQ(copy->get_size(), Vector3(2, 4, 6));
}

namespace {

// A null gap is allowed only where copies is 0, because the function is called once for each face
// of a copy.
struct CoarserCase {
    const char* name;
    std::function<std::shared_ptr<PrimitiveMesh>()> make;
    std::size_t copies;
    // Signed distance from the true shape.
    std::function<float(Vector3)> gap;
};

float sphere_gap(Vector3 p) {
    return p.length() - 0.5f;
}

// Clamping y gives the nearest point on the capsule's inner segment, which runs from -0.5 to 0.5.
// The tip (0, 1, 0) is 0.5 from the segment's end, so its gap is 0.
float capsule_gap(Vector3 p) {
    return (p - Vector3(0, std::clamp(p.y, -0.5f, 0.5f), 0)).length() - 0.5f;
}

// The larger of the distances past the side and past the caps. For (0.4, 0, 0) that is max(-0.1,
// -1) = -0.1, a tenth inside the side, while a point on a cap within the radius gives 0.
float cylinder_gap(Vector3 p) {
    return std::max(Vector2(p.x, p.z).length() - 0.5f, std::abs(p.y) - 1.0f);
}

}  // namespace

TEST(PrimitiveMesh, RoundShapesKeepCoarserCopiesThatStrayFromTheShapeNoMoreThanTheySay) {
    const CoarserCase cases[] = {
        {"sphere", [] { return std::make_shared<SphereMesh>(); }, 3, sphere_gap},
        {"capsule", [] { return std::make_shared<CapsuleMesh>(); }, 3, capsule_gap},
        {"cylinder", [] { return std::make_shared<CylinderMesh>(); }, 3, cylinder_gap},
        {"few rings",
         [] {
             auto s = std::make_shared<SphereMesh>();
             s->set_radial_segments(6);
             return s;
         },
         3, sphere_gap},
        {"coarsest sphere",
         [] {
             auto s = std::make_shared<SphereMesh>();
             s->set_radial_segments(4);
             s->set_rings(2);
             return s;
         },
         0, sphere_gap},
        {"three sides",
         [] {
             auto c = std::make_shared<CylinderMesh>();
             c->set_radial_segments(3);
             return c;
         },
         0, cylinder_gap},
        {"box", [] { return std::make_shared<BoxMesh>(); }, 0, nullptr},
    };
    for (const CoarserCase& c : cases) {
        auto mesh = c.make();
        const auto full = mesh->get_surface(0);
        const auto& copies = full->get_details();
        // Stops the test on a wrong count, so a box that had copies would never reach its empty
        // gap function.
        ASSERT_EQ(copies.size(), c.copies) << c.name;
        std::size_t triangles = full->get_primitive_count();
        // Starting at zero makes even the first copy state an error above zero. From copy to copy
        // the triangles must fall and the error must rise, so a later copy is always the cheaper
        // and rougher one.
        float error = 0.0f;
        for (const MeshSurface::Detail& copy : copies) {
            EXPECT_LT(copy.surface->get_primitive_count(), triangles) << c.name;
            EXPECT_GT(copy.error, error) << c.name;
            triangles = copy.surface->get_primitive_count();
            error = copy.error;
            // Every face's middle lies within the error of the true shape.
            const MeshArrays& a = copy.surface->get_arrays();
            float worst = 0.0f;
            for (std::size_t i = 0; i < a.indices.size(); i += 3) {
                const Vector3 mid = (a.positions[a.indices[i]] + a.positions[a.indices[i + 1]] +
                                     a.positions[a.indices[i + 2]]) /
                                    3.0f;
                // The absolute value counts both ways of straying, as the flat faces of a round
                // shape cut inside it.
                worst = std::max(worst, std::abs(c.gap(mid)));
            }
            EXPECT_LE(worst, copy.error + 1e-5f) << c.name << " at " << copy.surface->get_primitive_count();
        }
    }
}
