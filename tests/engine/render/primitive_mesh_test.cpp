#include "engine/render/primitive_mesh.h"

#include <gtest/gtest.h>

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
        ASSERT_EQ(mesh->get_surface_count(), 1) << c.name;
        EXPECT_TRUE(mesh->get_aabb().is_equal_approx(c.box)) << c.name << " " << mesh->get_aabb().position.x;
        const MeshArrays& a = mesh->get_surface(0)->get_arrays();
        ASSERT_EQ(a.indices.size() % 3, 0u) << c.name;
        // Counter-clockwise seen from outside: every face's winding agrees with its vertex normals.
        for (std::size_t i = 0; i < a.indices.size(); i += 3) {
            const Vector3 p0 = a.positions[a.indices[i]];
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
    const auto first = box->get_surface(0);
    box->set_size(Vector3(2, 4, 6));
    const auto second = box->get_surface(0);
    EXPECT_NE(first->get_id(), second->get_id());
    EXPECT_EQ(box->get_aabb().size, Vector3(2, 4, 6));
    EXPECT_EQ(box->surface_get_material(0), material);
    auto copy = std::static_pointer_cast<BoxMesh>(box->duplicate());
    EXPECT_EQ(copy->get_size(), Vector3(2, 4, 6));
}
