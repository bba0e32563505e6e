#pragma once

#include <string_view>
#include <vector>

#include "game/elements/powerups/altar/altar.h"
#include "game/systems/level/level_walking_altar.h"

/// An altar whose character walks across the screen: it comes in fast, slows to its normal pace, opens a
/// moment after it first shows, slows right down while a finger presses it and runs off closed when another
/// altar is pressed. It frees itself once it has spent its off-screen budget after showing (a fifth as fast
/// before), or once it is off screen without its object.
class AltarWalkAndOpen : public eng::Clones<AltarWalkAndOpen, Altar>, public LevelWalkingAltar {
public:
    /// The walking altar scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/powerups/altar/powerup_altar";

    /// How fast it wants to walk.
    enum class MovementMode { Normal, Turbo, Slow };

    float speed_normal = 2.5f;          ///< target speed in mode Normal
    float speed_slow = 0.75f;           ///< target speed in mode Slow
    float speed_turbo = 12.0f;          ///< target speed in mode Turbo, and the speed at start
    float speed_min_turbo = 3.0f;       ///< floor of the current speed when Turbo begins
    float acceleration_down = 15.0f;    ///< speed lost per second when above the target
    float acceleration_up = 6.0f;       ///< speed gained per second when below the target
    double time_to_open = 0.8;          ///< seconds on screen before the doors open
    double time_to_open_random = 0.15;  ///< range of the jitter added at each screen entry
    double time_outside_screen = 2.0;   ///< off-screen budget in seconds

    MovementMode currentMode = MovementMode::Normal;

    /// The walking altars in the scene.
    static std::vector<eng::Weak<AltarWalkAndOpen>> altars_in_game;

    AltarWalkAndOpen() { direction = eng::Vector3(0, 0, 1); }

    /// Every walking altar but `except` goes Turbo.
    static void run_away_all_altars(const AltarWalkAndOpen* except);
    /// Changes the mode; Turbo also shuts the doors at once and speeds up to at least `speed_min_turbo`.
    void set_mode(MovementMode mode);
    /// Puts the carried object beside the altar, under the altar's parent where it is in the world.
    void remove_carried();
    /// The current speed.
    float get_speed() const { return _speed; }
    bool is_on_screen() const { return _on_screen; }

    /// The screen notifier saw the altar come on screen.
    void _on_screen_entered();
    /// The screen notifier saw it leave.
    void _on_screen_exited() { _on_screen = false; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    // See Node::_process
    void _process(double delta) override;
    // See Altar::on_carried_pressed
    void on_carried_pressed(const Player::Touch& touch) override;
    // See Altar::on_carried_released
    void on_carried_released(const Player::Touch& touch) override;

private:
    float target_speed() const;

    float _speed = 0.0f;
    bool _on_screen = false;
};
