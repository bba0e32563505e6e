#pragma once

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"

/// An animation player that is an on/off switch: it plays a turning-on animation and then a steady "on"
/// one, or a turning-off animation and then a steady "off" one, and reports when a turn has finished.
///
/// It starts (on or off as `switch_starts` says, at the final pose of the matching turn, without a signal)
/// when it becomes ready, or at its first request if that comes earlier.
class Switch_Oning_Offing_AnimationPlayer
    : public eng::Clones<Switch_Oning_Offing_AnimationPlayer, eng::AnimationPlayer> {
public:
    /// Where the switch is.
    enum class State { Undefined, On, Off, Oning, Offing };

    /// A switch that has not started yet.
    Switch_Oning_Offing_AnimationPlayer() = default;
    /// Copies the settings; the copy starts anew, as its connection to the player is not copied.
    Switch_Oning_Offing_AnimationPlayer(const Switch_Oning_Offing_AnimationPlayer& other) = default;

    // Animations
    std::string on_animation = "on";          ///< steady animation while on
    std::string off_animation = "off";        ///< steady animation while off
    std::string oning_animation = "oning";    ///< turning-on animation
    std::string offing_animation = "offing";  ///< turning-off animation
    bool switch_starts = false;               ///< starts on (true) or off (false)

    /// Turns on or off with the turning animation. Unless `force`, a request for the state the switch is
    /// in or turning to does nothing; a turn the other way is replaced.
    void set_switch(bool is_on, bool force = false);
    /// The same, but goes straight to the steady animation; the signal is emitted before it returns.
    void set_switch_immediate(bool is_on, bool force = false);
    /// On or turning on.
    bool is_set_to_on() const { return *_state == State::On || *_state == State::Oning; }
    /// Off or turning off.
    bool is_set_to_off() const { return *_state == State::Off || *_state == State::Offing; }
    /// Not started yet.
    bool is_not_set_yet() const { return *_state == State::Undefined; }
    /// The current state.
    State get_state() const { return *_state; }
    /// Returns once the switch is off, testing every frame, or once the switch is gone.
    eng::Coro<> await_turned_off();
    /// Ends a turn in progress; the player's finished report runs it.
    void on_animation_finished(const std::string& anim_name);

    /// Emitted when a turn off has finished.
    eng::Signal<> turned_off;
    /// Emitted when a turn on has finished.
    eng::Signal<> turned_on;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void start();
    // Asks for a request: false when it is ignored.
    bool begin_turn(bool is_on, bool force);
    // Plays an animation, warning first when it does not exist; returns whether it exists.
    bool play_checked(const std::string& name);

    eng::RunState<State> _state;
};
