#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/ui/base_button.h"
#include "game/elements/ui/menus/credits_menu/credits_menu.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The credits at the end of the game: the list scrolls up the screen until its finish marker has passed
/// the middle marker, with pause, back, play and fast-forward buttons. The scroll speed eases toward the
/// selected one; going back past the start pauses. Once finished it stays finished.
class CreditsEndgame : public eng::Clones<CreditsEndgame, CreditsMenu> {
public:
    /// The end-game credits of the game's record.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/ui/menus/credits_menu/scenes/credits_endgame";
    /// The speeds the buttons select.
    static constexpr float SPEED_PAUSE = 0.0f;
    static constexpr float SPEED_BACK = -1.0f;
    static constexpr float SPEED_NORMAL = 1.0f;
    static constexpr float SPEED_FFW = 5.0f;

    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation;          ///< shows the whole credits
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _buttons_animation;  ///< shows the buttons
    eng::Weak<eng::Control> _control_to_scroll;                         ///< the moving list
    eng::Weak<eng::Control> _middle_marker;
    eng::Weak<eng::Control> _finish_marker;  ///< the end of the list
    float _base_scroll_speed = 2.0f;         ///< pixels per second at speed ratio 1
    float _acceleration_speed = 5.0f;        ///< speed-ratio units per second
    eng::Weak<eng::BaseButton> _button_pause;
    eng::Weak<eng::BaseButton> _button_back;
    eng::Weak<eng::BaseButton> _button_play;
    eng::Weak<eng::BaseButton> _button_ffw;

    /// Set once the finish marker has passed the middle marker while going forward; never cleared.
    bool finished = false;
    float _target_speed_ratio = 0.0f;
    float _current_speed_ratio = 0.0f;

    /// Runs the credits once: from the start, shown, the buttons shown, at normal speed, until finished,
    /// then hidden. Without the list or its markers it reports an error and returns at once.
    eng::Coro<> play_credits();

    void set_speed_normal() { select_speed(SPEED_NORMAL, _button_play.get()); }
    void set_speed_pause() { select_speed(SPEED_PAUSE, _button_pause.get()); }
    void set_speed_ffw() { select_speed(SPEED_FFW, _button_ffw.get()); }
    void set_speed_back() { select_speed(SPEED_BACK, _button_back.get()); }
    /// The target ratio becomes minus `speed`, so forward speeds move the list up the screen.
    void set_speed_ratio_target(float speed) { _target_speed_ratio = -speed; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    // Targets the speed and shows its button pressed, without a signal.
    void select_speed(float speed, eng::BaseButton* button);
};
