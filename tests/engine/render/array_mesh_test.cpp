/*
 * Adds surfaces to a mesh from plain vertex arrays and checks what is filled in, refused or
 * blended. Normals and colours that are left out are generated when the surface is added, and bad
 * arrays leave the mesh unchanged and log an error. The blend shape test reads a mixed surface
 * computed from weights.
 */
#include "engine/render/array_mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace eng;

namespace {

// Only positions are set, wound counter-clockwise seen from +Z, so the face normal is X cross Y =
// +Z.
MeshArrays triangle() {
    MeshArrays a;
    a.positions = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    return a;
}

}  // namespace

TEST(ArrayMesh, SurfaceWithoutNormalsGetsFaceNormalsAndWhiteColours) {
    ArrayMesh mesh;
    // Returns the index of the new surface, or -1 when the arrays are refused.
    ASSERT_EQ(mesh.add_surface_from_arrays(MeshSurface::Primitive::Triangles, triangle()), 0);
    const MeshArrays& a = mesh.get_surface(0)->get_arrays();
    for (const Vector3& n : a.normals) EXPECT_TRUE(n.is_equal_approx(Vector3(0, 0, 1)));
    EXPECT_EQ(a.colors, std::vector<Color>(3, Color::WHITE));
}

TEST(ArrayMesh, StripNormalsFollowTheAlternatingWinding) {
    MeshArrays a;
    // Four vertices make two triangles. The first, 0-1-2, faces -Z, but 1-2-3 taken in plain order
    // would face +Z. Every second triangle must be flipped, or the normals of the shared vertices
    // 1 and 2 would cancel out.
    a.positions = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(1, 1, 0)};
    ArrayMesh mesh;
    mesh.add_surface_from_arrays(MeshSurface::Primitive::TriangleStrip, a);
    const auto surface = mesh.get_surface(0);
    EXPECT_EQ(surface->get_primitive_count(), 2u);
    for (const Vector3& n : surface->get_arrays().normals) EXPECT_TRUE(n.is_equal_approx(Vector3(0, 0, -1)));
}

TEST(ArrayMesh, BadArraysAreRefusedWithAnError) {
    std::vector<std::string> errors;
    const int listener = Log::add_listener([&](const LogLine& line) { errors.push_back(line.text); });
    ArrayMesh mesh;
    MeshArrays bad_index = triangle();
    // Index 7 is out of range for three vertices; the second case below has one UV for three
    // positions.
    bad_index.indices = {0, 1, 7};
    MeshArrays short_uvs = triangle();
    short_uvs.uvs = {Vector2()};
    EXPECT_EQ(mesh.add_surface_from_arrays(MeshSurface::Primitive::Triangles, bad_index), -1);
    EXPECT_EQ(mesh.add_surface_from_arrays(MeshSurface::Primitive::Triangles, short_uvs), -1);
    EXPECT_EQ(mesh.get_surface_count(), 0);
    mesh.surface_set_material(3, nullptr);
    Log::remove_listener(listener);
    // Stops here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(errors.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The next check makes sure no format placeholder was left unfilled.
        EXPECT_EQ(errors[i].rfind("[render] Cannot add the mesh surface: ", 0), 0u) << errors[i];
        EXPECT_EQ(errors[i].find('{'), std::string::npos) << errors[i];
    }
    EXPECT_EQ(errors[2], "[render] No surface 3 in a mesh of 0");
}

TEST(ArrayMesh, BlendShapesMixPositionsByWeight) {
    ArrayMesh mesh;
    mesh.add_blend_shape("up");
    // These are full target positions, not offsets. Vertex 2 goes from y = 1 towards y = 3, and
    // half the weight gives 2; adding half of the 3 as an offset would give 2.5.
    std::vector<Vector3> up = {Vector3(0, 2, 0), Vector3(1, 2, 0), Vector3(0, 3, 0)};
    mesh.add_surface_from_arrays(MeshSurface::Primitive::Triangles, triangle(), {up});
    // With all weights at zero the original surface itself is returned, not an equal copy.
    EXPECT_EQ(mesh.get_blended_surface(0, {0.0f}), mesh.get_surface(0));
    const auto half = mesh.get_blended_surface(0, {0.5f});
    EXPECT_TRUE(half->get_arrays().positions[2].is_equal_approx(Vector3(0, 2, 0)));
}
