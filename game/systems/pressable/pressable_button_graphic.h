#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/physics/area_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/texture_2d.h"
#include "game/systems/qor3d.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The look of a world push button: its icon and colours, read and written through the override materials
/// of its meshes, the area fingers touch, and an on/off switch whose animations show the pressed state.
/// Without a mesh or its material a setter changes nothing and a getter gives none or black.
class PressableButtonGraphic : public eng::Clones<PressableButtonGraphic, QOR3D> {
public:
    // Config
    eng::Weak<eng::MeshInstance3D> _icon_mesh;                                ///< mesh of the icon
    eng::Weak<eng::MeshInstance3D> _button_mesh;                              ///< mesh of the button
    eng::Weak<eng::Area3D> _area_3d;                                          ///< the area fingers touch
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _on_off_animation_player;  ///< shows the pressed state

    /// The area fingers touch, or null.
    eng::Area3D* get_area_3d() const { return _area_3d.get(); }
    /// Shows `texture` on the icon mesh, hiding the mesh without one.
    void set_icon(std::shared_ptr<eng::Texture2D> texture);
    std::shared_ptr<eng::Texture2D> get_icon() const;
    /// The albedo colour of the icon's material.
    void set_icon_color(eng::Color color = eng::Color::WHITE);
    eng::Color get_icon_color() const;
    /// The albedo colour of the button's material.
    void set_button_color(eng::Color color);
    eng::Color get_button_color() const;
    /// The button material's detail colour, held as a 1×1 texture.
    void set_button_highlight_color(eng::Color color);
    eng::Color get_button_highlight_color() const;
    /// Sets the button's colours, its icon and the icon's colour at once.
    void set_look(eng::Color button, eng::Color highlight, std::shared_ptr<eng::Texture2D> icon,
                  eng::Color icon_color = eng::Color::WHITE);
    /// Turns the switch on (pressed) or off.
    void set_graphic_pressed(bool pressed);

    /// The switch finished turning on.
    eng::Signal<> graphic_turned_on;
    /// The switch finished turning off.
    eng::Signal<> graphic_turned_off;

protected:
    // See Node::_ready
    void _ready() override;
};
