#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/texture_2d.h"
#include "game/systems/element_scene_structure/exposable_node_3d.h"

/// A slot that chooses the albedo texture of one surface's override material of a mesh instance.
class ExposableNode3DTexture : public eng::Clones<ExposableNode3DTexture, ExposableNode3D> {
public:
    /// The mesh instance whose override material gets the texture.
    eng::Weak<eng::MeshInstance3D> _mesh_instance_3D;
    /// The surface of `_mesh_instance_3D` whose override material gets the texture.
    int _uv_index = 0;

    /// The chosen texture (null: none).
    const std::shared_ptr<eng::Texture2D>& get_texture() const { return _texture; }
    /// Chooses the texture and hands it to the material.
    void set_texture(std::shared_ptr<eng::Texture2D> texture);

    // See ExposableNode3D::get_slot_property
    std::shared_ptr<eng::Resource> get_slot_property(const std::string& property) const override;
    // See ExposableNode3D::set_slot_property
    void set_slot_property(const std::string& property, std::shared_ptr<eng::Resource> value) override;

private:
    void apply_texture();

    std::shared_ptr<eng::Texture2D> _texture;
};
