/*
 * Hands the chosen texture to a material that the mesh instance must already have. Both setters
 * store the texture before calling apply_texture(), so it stays readable through get_texture()
 * even when applying it fails with an error; nothing here tries again later.
 */
#include "game/systems/element_scene_structure/exposable_node_3d_texture.h"

#include "engine/core/log.h"
#include "engine/render/standard_material_3d.h"

namespace {

const char* const TEXTURE_PROPERTY = "texture";

}  // namespace

void ExposableNode3DTexture::set_texture(std::shared_ptr<eng::Texture2D> texture) {
    _texture = std::move(texture);
    apply_texture();
}

void ExposableNode3DTexture::apply_texture() {
    eng::MeshInstance3D* mesh_instance = _mesh_instance_3D.get();
    std::shared_ptr<eng::Mesh> mesh = mesh_instance ? mesh_instance->get_mesh() : nullptr;
    // The mesh is tested first because the surface count comes from it. With two surfaces, the
    // indexes 0 and 1 are accepted and 2 is refused.
    if (!mesh || _uv_index < 0 || _uv_index >= mesh->get_surface_count()) {
        eng::push_error("No way to get the material!");
        return;
    }
    // A scene whose surface has another kind of material (or none) is a data fault, not a reason to stop.
    auto material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(
        mesh_instance->get_surface_override_material(_uv_index));
    if (!material) {
        eng::push_error("Material is required!");
        return;
    }
    // Changes the override material itself, not a copy, so anything else that shares this material
    // is affected too.
    material->set_albedo_texture(_texture);
}

std::shared_ptr<eng::Resource> ExposableNode3DTexture::get_slot_property(const std::string& property) const {
    return property == TEXTURE_PROPERTY ? _texture : nullptr;
}

void ExposableNode3DTexture::set_slot_property(const std::string& property,
                                               std::shared_ptr<eng::Resource> value) {
    // A value of another kind is stored as null; under an unknown property name the current
    // texture is simply applied again.
    if (property == TEXTURE_PROPERTY) _texture = slot_value_as<eng::Texture2D>(value, "textures");
    apply_texture();
}
