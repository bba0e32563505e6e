#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "engine/math/easing.h"
#include "game/systems/qor3d.h"

/// The charge animation of a hold button: while pressed, its animation player "anim" plays
/// "button_pressed_feedback" pass after pass, each pass faster than the last, and reports every pass with
/// `looped`; on release the pass under way slows down and runs back to its start, where the feedback stops.
/// A press during the wind-back charges on from where the pass is.
///
/// Without "anim" or its two animations ("button_pressed_feedback" and the rest pose "RESET") it reports
/// one error naming itself and does nothing.
class HoldableChargingFeedback : public eng::Clones<HoldableChargingFeedback, QOR3D> {
public:
    /// The charging feedback scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/powerups/button/holdable_charging_feedback";

    float initial_speed = 1.55f;  ///< playing speed of the second pass, less `added_speed`
    float added_speed = 0.15f;    ///< every further pass plays this much faster

    // Charging Audio
    std::shared_ptr<eng::SoundEvent> _sfx_start;  ///< posted on the feedback when charging starts (required)
    std::shared_ptr<eng::SoundEvent> _sfx_stop;   ///< posted on the feedback when charging stops (required)

    /// Starts charging (true) or winds the pass under way back (false).
    void set_pressed(bool pressed);
    /// Stops at once: the rest pose, nothing playing, hidden.
    void finish_playing();
    /// Sets the playing speed to a slow idle.
    void set_neutral_speed_scale();
    /// Whether the feedback is playing (charging or winding back).
    bool is_playing() const { return _playing; }
    /// The passes finished since the press began.
    int get_loops() const { return _loops; }
    /// The playing speed now.
    double get_speed() const;

    /// A pass ended while charging; the next one has begun.
    eng::Signal<> looped;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void end_of_pass();
    // Tweens the playing speed to `to` over `seconds`, replacing the tween under way.
    void tween_speed(double to, double seconds, eng::Trans trans, eng::Ease ease);

    eng::Weak<eng::AnimationPlayer> _anim;
    std::shared_ptr<eng::Tween> _speed_tween;
    int _loops = 0;
    bool _playing = false;
    bool _pressing = false;
};
