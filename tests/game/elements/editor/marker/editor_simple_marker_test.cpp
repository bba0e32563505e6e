/*
 * Checks that colouring one marker leaves other markers and the material they were given
 * untouched, and that a marker without a mesh accepts a colour quietly.
 */
#include "game/elements/editor/marker/editor_simple_marker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"

namespace {

TEST(Editor_SimpleMarker, EachMarkerColoursACopyOfItsMaterial) {
    auto shared = std::make_shared<eng::StandardMaterial3D>(eng::Color(1, 1, 1));
    auto mesh = std::make_shared<eng::SphereMesh>();
    Editor_SimpleMarker first;
    Editor_SimpleMarker second;
    // Both meshes get the same material object, so a marker that coloured it in place would also
    // change the other marker and the white original.
    for (Editor_SimpleMarker* marker : {&first, &second})
        marker->add_new<eng::MeshInstance3D>("Ball", mesh)->set_material_override(shared);

    first.set_ball_color(eng::Color(1, 0, 0));
    second.set_ball_color(eng::Color(0, 0, 1));
    // Colouring a second time must replace the first colour on this marker's copy, still without
    // reaching the other one.
    first.set_ball_color(eng::Color(0, 1, 0));
    const auto colour_of = [](Editor_SimpleMarker& marker) {
        auto material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(
            marker.find_child_of_type<eng::MeshInstance3D>()->get_active_material(0));
        return material ? material->get_albedo() : eng::Color();
    };
    EXPECT_EQ(colour_of(first), eng::Color(0, 1, 0));
    EXPECT_EQ(colour_of(second), eng::Color(0, 0, 1));
    EXPECT_EQ(shared->get_albedo(), eng::Color(1, 1, 1));
}

TEST(Editor_SimpleMarker, WithoutAMeshNothingHappens) {
    Editor_SimpleMarker marker;
    marker.set_ball_color(eng::Color(1, 0, 0));
    EXPECT_EQ(marker.get_child_count(), 0);
}

}  // namespace
