#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callable.h"
#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/ui/timed_button.h"

class PlayerWeapon;

/// A prize held on screen until it completes: more health, or a weapon, dressed in the prize's colours.
/// Completing the hold gives the prize.
class ChallengePrizeButton : public eng::Clones<ChallengePrizeButton, TimedButton> {
public:
    static constexpr std::string_view TEXT_ID_POWERUP_HEALTH_TITLE = "powerup_health_title";
    static constexpr std::string_view TEXT_ID_POWERUP_HOLD_TITLE = "powerup_hold_title";
    static constexpr std::string_view TEXT_ID_POWERUP_TAP_TITLE = "powerup_tap_title";
    static constexpr std::string_view ICON_HEALTH = "res://elements/icons/icon_health";

    // styles
    std::shared_ptr<eng::Texture2D> bg_general;  ///< behind the icon of a health prize
    std::shared_ptr<eng::Texture2D> bg_hold;     ///< behind the icon of a hold weapon
    std::shared_ptr<eng::Texture2D> bg_tap;      ///< behind the icon of a tap weapon
    eng::Weak<eng::TextureRect> _icon;           ///< the prize's icon
    eng::Weak<eng::TextureRect> _bg_icon;        ///< the background behind it
    eng::Weak<eng::Label> _title;                ///< what kind of prize it is
    eng::Weak<eng::Label> _text;                 ///< the prize itself

    /// A prize of `increase` more hit points (the maximum rises with them).
    void set_prize_health(int increase = 1);
    /// A prize of the weapon the scene makes; anything else is reported and freed.
    void set_prize_scene(const std::shared_ptr<eng::PackedScene>& weapon_scene);
    /// A prize of the weapon; a weapon that no longer exists hides the button.
    void set_prize_weapon(PlayerWeapon* weapon);
    /// Tints the button dark, the background dark and the icon and texts light.
    void set_visuals(const std::string& title, const std::string& text,
                     const std::shared_ptr<eng::Texture2D>& icon, eng::Color color_light,
                     eng::Color color_dark, const std::shared_ptr<eng::Texture2D>& bg);

protected:
    // See Node::_ready
    void _ready() override;

private:
    void give_prize();

    eng::Callable<void()> _prize;
};
