#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node.h"

class CreditsEndgame;

/// A test scene of the level end: a test level through the level manager whose gameplay root shows the
/// level-clear menu after a few seconds (time, coins, score against the record, stars, one of them new),
/// revealed by clicks. G kills the player (the game-over menu in a paused tree), C plays the end-game
/// credits of the game's record. Without a window the scene presses for itself: it reveals the clear,
/// plays the credits at full speed, retries, dies and retries again.
class LevelEndScene : public eng::Clones<LevelEndScene, eng::Node> {
public:
    static constexpr std::string_view SCENE_PATH = "res://tests/level_end";
    static constexpr std::string_view LEVEL_INFO = "res://tests/level_end/lvl_info_end";

    /// Plays the end-game credits over everything; nothing while they play.
    void play_credits();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> open_level();
    eng::Coro<> run_credits();
    eng::Coro<> press_through();

    eng::Weak<CreditsEndgame> _credits;
};
