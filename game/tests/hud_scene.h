#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/events/key.h"
#include "engine/math/vector2.h"
#include "engine/scene/node_3d.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/game/gameplay_root.h"
#include "game/systems/level/level_info.h"

class Player;

/// A scene that shows the heads-up display at work over a test level with the player: keys 1 to 5 play the
/// screen effects at the mouse, B shows a boss bar whose boss loses life over time and K its death, L the
/// level sign, C and V gain and spend coins on the counter, H hurts the player; a level card, a button held
/// by the mouse and a toggle pair sit in a safe-area container that S insets by 80 pixels. The player starts
/// with a hold and a tap weapon: W and T give the next ones, U, F, G and E raise the hold level, fire rate,
/// warm-up and extra shots, R fills the tap bar, H hurts and J heals. The scene is its own level clock with
/// a 60 s limit.
class HudTestScene : public eng::Clones<HudTestScene, eng::Node3D>, public GameplayRoot {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/hud";
    /// The scoring time limit of the scene, in seconds.
    static constexpr double SCORE_MAX_SECONDS = 60.0;

    std::shared_ptr<LevelInfo> level_info;  ///< shown by the sign and the card
    std::shared_ptr<BossInfo> boss_info;    ///< shown by the boss bar

    // See GameplayRoot::get_timer
    double get_timer() const override { return _timer; }
    // See GameplayRoot::get_score_max_seconds
    std::optional<double> get_score_max_seconds() const override { return SCORE_MAX_SECONDS; }
    /// The test boss's life, 0 to 1: it loses a tenth a second from the moment its bar shows.
    double get_boss_life() const { return _boss_life; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    void on_key(eng::Key key);
    void on_player_key(Player& player, eng::Key key);
    void give_weapon(Player& player, std::string_view scene);
    void toggle_inset();

    double _timer = 0.0;
    double _boss_life = 1.0;
    eng::Vector2 _mouse;
    bool _inset = false;
    int _hold_weapon = 0;
    int _tap_weapon = 0;
};
