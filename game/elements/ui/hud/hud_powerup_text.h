#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/math/color.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

/// The pop-up text of a weapon panel: it announces a weapon change, an upgrade or a ready tap in the
/// weapon's colours and hides once its animation has played. It starts hidden; a new text replaces the one
/// on screen.
class HUDPowerupText : public eng::Clones<HUDPowerupText, eng::Control> {
public:
    /// What the text announces, which picks its animation.
    enum class Mode { WeaponPowerup, WeaponReady, WeaponChange };

    eng::Weak<eng::Label> _text_label;                      ///< the text
    std::vector<eng::Weak<eng::Control>> _to_set_color_fg;  ///< tinted with the foreground colour
    std::vector<eng::Weak<eng::Control>> _to_set_color_bg;  ///< tinted with the background colour
    eng::Weak<eng::AnimationPlayer> _animation;             ///< "RESET", "weapon_powerup", "weapon_change"

    /// Shows `text` (a translation key or a weapon title) in the two colours with the mode's animation.
    void play_text(const std::string& text, eng::Color fg_color, eng::Color bg_color,
                   Mode mode = Mode::WeaponPowerup);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    void on_animation_finished(const std::string& name);
};
