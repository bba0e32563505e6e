#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_switch.h"
#include "engine/ui/label.h"
#include "engine/ui/vbox_container.h"

/// One star of the stars line: its target under it and an animation of its state ("off", "on", "new")
/// with the matching sound.
class GameOverLineStarAllGroup : public eng::Clones<GameOverLineStarAllGroup, eng::VBoxContainer> {
public:
    /// The state the star shows: not won, won before, won now.
    enum class AnimStyle { Off, On, New };
    /// How much faster a skipped star plays.
    static constexpr double SKIP_SPEED = 20.0;

    std::shared_ptr<eng::SoundEvent> _sfx_star;              ///< posted when it animates, or none
    std::shared_ptr<eng::SoundSwitch> _sfx_star_switch_off;  ///< set before an "off" animation, or none
    std::shared_ptr<eng::SoundSwitch> _sfx_star_switch_on;   ///< set before an "on" animation, or none
    std::shared_ptr<eng::SoundSwitch> _sfx_star_switch_new;  ///< set before a "new" animation, or none
    eng::Weak<eng::AnimationPlayer> _anim;                   ///< plays "off", "on" and "new"
    eng::Weak<eng::Label> _text;                             ///< the star's target

    /// Writes the target and keeps the state to show.
    void set_value(const std::string& text, AnimStyle style);
    /// Plays the animation of its state with its sound switch and sound.
    void animate();
    /// Plays the animation of its state at `SKIP_SPEED` times the speed, which stays so.
    void skip();
    /// Whether its animation plays.
    bool is_animating() const;
    AnimStyle get_style() const { return _style; }

private:
    AnimStyle _style = AnimStyle::Off;
};
