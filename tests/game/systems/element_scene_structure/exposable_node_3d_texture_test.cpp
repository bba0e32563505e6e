/*
 * Checks how a texture slot hands its texture to a mesh's override material, and what it reports
 * when it can't. The slot looks the material up when a property is set, so a material swapped in
 * later receives the stored texture at the next call. TexturedBox wires a mesh and a slot
 * together, and both tests change one part of that wiring.
 */
#include "game/systems/element_scene_structure/exposable_node_3d_texture.h"

#include <gtest/gtest.h>

#include "engine/render/box_mesh.h"
#include "engine/render/image_texture.h"
#include "engine/render/shader_material.h"
#include "engine/render/standard_material_3d.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

// A slot aimed at a one-surface box whose override material is `material`.
struct TexturedBox {
    // Members are initialised in the order they are declared, and the root creates the mesh and
    // the slot, so it has to come first.
    Node3D root;
    MeshInstance3D* mesh = root.add_new<MeshInstance3D>(std::make_shared<BoxMesh>());
    ExposableNode3DTexture* slot = root.add_new<ExposableNode3DTexture>();
    explicit TexturedBox(std::shared_ptr<Material> material) {
        mesh->set_surface_override_material(0, std::move(material));
        slot->set_name("Decal");
        slot->_mesh_instance_3D = mesh;
    }
};

}  // namespace

TEST(ExposableNode3DTexture, TextureGoesToTheOverrideMaterialOfTheChosenSurfaceAfterEveryCall) {
    auto material = std::make_shared<StandardMaterial3D>();
    TexturedBox box(material);
    auto texture = ImageTexture::create_filled(1, 1, Color::WHITE);
    box.slot->set_slot_property("texture", texture);
    EXPECT_EQ(material->get_albedo_texture(), texture);
    EXPECT_EQ(box.slot->get_slot_property("texture"), texture);

    auto swapped = std::make_shared<StandardMaterial3D>();
    box.mesh->set_surface_override_material(0, swapped);
    // The null passed under this name does not replace the stored texture: the call only makes the
    // slot look up the material again, and the new one gets the texture.
    box.slot->set_slot_property("colour", nullptr);
    EXPECT_EQ(swapped->get_albedo_texture(), texture) << "any property name hands the texture on again";
    EXPECT_EQ(box.slot->get_slot_property("colour"), nullptr);

    LogCapture log;
    box.slot->set_slot_property("texture", std::make_shared<StandardMaterial3D>());
    EXPECT_EQ(log.count("Slot Decal holds textures only."), 1) << log.last();
    EXPECT_EQ(swapped->get_albedo_texture(), nullptr) << "a value of another kind empties the slot";
}

TEST(ExposableNode3DTexture, MissingOrUnfitMaterialIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<Material> material;
        bool aimed;
        int uv_index;
        const char* error;
    };
    // The first three rows fail while looking for a material: the box has one surface, so 1 and -1
    // are out of range. The last two get past that but find no StandardMaterial3D, which has its
    // own error.
    const Case cases[] = {
        {"no mesh instance", std::make_shared<StandardMaterial3D>(), false, 0, "No way to get the material!"},
        {"surface out of range", std::make_shared<StandardMaterial3D>(), true, 1,
         "No way to get the material!"},
        {"negative surface", std::make_shared<StandardMaterial3D>(), true, -1, "No way to get the material!"},
        {"no override material", nullptr, true, 0, "Material is required!"},
        {"another kind of material", std::make_shared<ShaderMaterial>(), true, 0, "Material is required!"},
    };
    for (const Case& c : cases) {
        TexturedBox box(c.material);
        if (!c.aimed) box.slot->_mesh_instance_3D = nullptr;
        box.slot->_uv_index = c.uv_index;
        // Started after the box is built, so the count covers set_texture alone.
        LogCapture log;
        box.slot->set_texture(ImageTexture::create_filled(1, 1, Color::WHITE));
        EXPECT_EQ(log.count(c.error), 1) << c.what;
        // The cast gives null for the empty and the shader material, so this check runs for the
        // rows where a standard material exists and must have stayed untouched.
        if (auto standard = std::dynamic_pointer_cast<StandardMaterial3D>(c.material)) {
            EXPECT_EQ(standard->get_albedo_texture(), nullptr) << c.what;
        }
    }
}
