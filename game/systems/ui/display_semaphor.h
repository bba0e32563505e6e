#pragma once

#include <string>
#include <string_view>

#include "engine/core/callable.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/systems/level/level.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The hold-to-start semaphore's display on the heads-up layer: its text, a bar that fills while the player
/// arms it, a light that is on while the condition holds, and a shake while it is armed and held.
class DisplaySemaphor : public eng::Clones<DisplaySemaphor, eng::Control> {
public:
    /// The display scene.
    static constexpr std::string_view SCENE = "res://elements/challenge/challenge_display_semaphor";

    eng::Weak<eng::Label> label_id;                               ///< shows the text, a translation key
    eng::Weak<eng::Control> shaked;                               ///< the part that shakes
    float shake_force = 2.25f;                                    ///< twice the largest shake, in pixels
    eng::Weak<eng::ProgressBar> progress_bar;                     ///< fills while arming
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> switch_light;  ///< on while the condition holds

    /// The semaphore command with this display: see `Level_Cmd_Utils::cmd_show_semaphor`.
    static Level::CmdRef cmd_semaphor(Level* level, std::string text, eng::Callable<bool()> condition_on,
                                      Level::CmdRef if_ends_then_semaphor_success, Level::CmdRef success_cmd,
                                      Level::CmdRef fail_cmd, double onDurationNeeded = 1.0);

    /// Sets the label's text.
    void set_display_id(const std::string& id);
    /// Sets the label's font colour.
    void set_diplay_color(eng::Color color);
    /// Shows `value01` on the bar, whose range is 0 to 1.
    void set_display_progress(double value01);
    /// Armed and held: the display shakes.
    void set_inside_semaphor(bool inside);
    /// Turns the light on or off.
    void set_condition(bool condition_met);

    double get_progress() const { return _progress; }
    bool is_inside() const { return _inside; }
    bool get_condition() const { return _condition; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    double _progress = 0.0;
    bool _inside = false;
    bool _condition = false;
    eng::Vector2 _shaked_rest;
};
