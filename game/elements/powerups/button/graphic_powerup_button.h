#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/pressable/holdable_button_graphic.h"

class Powerup_Graphic_Info;
class Task_AddWeapon;

/// The look of a powerup button, dressed from what it gives when it becomes ready: the weapon's icon,
/// colours and shape when it gives a weapon; else the look its graphic info describes; else the defaults.
/// Its label shows while the button is full.
class Graphic_Powerup_Button : public eng::Clones<Graphic_Powerup_Button, HoldableButtonGraphic> {
public:
    /// The shape of the button.
    enum class Style {
        RoundCornersOut,  ///< hold weapons
        RoundcornersIn,   ///< tap weapons
        Octagon,          ///< anything else
    };

    eng::Weak<Task_AddWeapon> _task_add_weapon;  ///< gives the weapon whose look the button takes (optional)
    // Default Powerup Style
    Style default_style = Style::Octagon;
    std::shared_ptr<eng::Texture2D> default_icon;
    eng::Color default_color = KV7Colors::BLACK;
    eng::Color default_color_highlight = KV7Colors::BUTTON_ICON;
    std::shared_ptr<Powerup_Graphic_Info> powerup_style;  ///< the described look (optional)
    // Config
    eng::Weak<eng::Node3D> _hold_mesh_container;   ///< the RoundCornersOut shape
    eng::Weak<eng::Node3D> _tap_mesh_container;    ///< the RoundcornersIn shape
    eng::Weak<eng::Node3D> _other_mesh_container;  ///< the Octagon shape
    eng::Weak<eng::Node3D> _label;                 ///< shown while full

    /// Shows exactly the shape of `type`, which takes the colours from now on.
    void set_style(Style type);
    Style get_style() const { return _style; }
    // See HoldableButtonGraphic::set_full_graphic
    void set_full_graphic(bool is_full) override;

protected:
    // See Node::_ready
    void _ready() override;

private:
    Style _style = Style::Octagon;
};
