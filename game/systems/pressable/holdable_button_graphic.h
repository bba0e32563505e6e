#pragma once

#include <memory>

#include "engine/anim/tween.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sprite_3d.h"
#include "engine/render/texture_2d.h"
#include "game/systems/qor3d.h"

/// The look of a hold button: its icon, its colours and the squash of its button on press and release.
/// The powerup button graphic derives from it and shows its label in `set_full_graphic`.
class HoldableButtonGraphic : public eng::Clones<HoldableButtonGraphic, QOR3D> {
public:
    // Config
    eng::Weak<eng::Node3D> _button_parent;      ///< scaled by the squash
    eng::Weak<eng::Node3D> _mesh_container;     ///< holds the coloured button meshes
    eng::Weak<eng::Sprite3D> _icon_sprite;      ///< shows the icon
    eng::Weak<eng::MeshInstance3D> _icon_mesh;  ///< shows the icon on a mesh
    // optional
    std::shared_ptr<eng::Material> _material_to_set_colors;  ///< coloured instead of a searched one

    /// Shows `texture` on the sprite (tinted with the button-icon colour) and on the icon mesh in `color`.
    void set_icon(std::shared_ptr<eng::Texture2D> texture, eng::Color color = eng::Color::WHITE);
    /// Colours the button: `base` as albedo, `highlight` as emission (when on) and as a 1×1 detail.
    void set_colors(eng::Color base_color, eng::Color highlight_color);
    /// The press squash.
    void btn_graphic_press();
    /// The release squash.
    void btn_graphic_unpress();
    /// Makes `node` follow the squash: a remote transform under the squashed node drives it from where it is.
    void btn_graphic_add_remote_transform(eng::Node3D* node);
    /// Shows or hides what marks a full button; the base has none.
    virtual void set_full_graphic(bool is_full);

private:
    void squash(eng::Vector3 from, eng::Vector3 to, double seconds);

    std::shared_ptr<eng::Tween> _squash;
};
