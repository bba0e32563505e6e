#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

class PlayerWeapon;
class Powerup_Graphic_Info;

/// A flat sign that shows a powerup's icon ("Icon") on a coloured background ("BG"): a graphic info's
/// look, or else a weapon's, the weapon made from its scene when the sign becomes ready.
class Powerup_Sign : public eng::Clones<Powerup_Sign, QOR3D> {
public:
    /// The sign scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/powerups/button/powerup_sign";

    std::shared_ptr<Powerup_Graphic_Info> powerup_graphic_info;  ///< the look to show (optional)
    eng::Weak<PlayerWeapon> powerup_on_ready;                    ///< the weapon to show (optional)
    std::shared_ptr<eng::PackedScene> powerup_scene;             ///< a weapon scene made into it (optional)

    /// Shows the weapon's icon in its highlight on its colour.
    void setup_powerup(const PlayerWeapon& weapon);
    /// Shows the info's icon in its icon colour on its normal colour.
    void setup_graphic_info(const Powerup_Graphic_Info& ginfo);
    /// Shows `texture` tinted with `highlight` on a background tinted with `main`.
    void setup(std::shared_ptr<eng::Texture2D> texture, eng::Color highlight, eng::Color main);

protected:
    // See Node::_ready
    void _ready() override;
};
