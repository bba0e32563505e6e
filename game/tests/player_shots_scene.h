#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/events/input_event.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

/// A test scene of the player's shots: a level through the level manager with a row of target dummies that
/// come back after they break, a box that hurts fingers, and the player with extra shots 3, missiles 2,
/// revenge 3 and the emergency heal. Keys 1-4 equip the hold weapons (blue, yellow, green, red), 5-8 the
/// tap weapons; H sets the hit points to 1 so that two fingers (mouse, and Shift for a second) show the
/// heal. A label names the weapons. Without a window the scene holds and taps with every weapon in turn.
class PlayerShotsScene : public eng::Clones<PlayerShotsScene, eng::Node> {
public:
    static constexpr std::string_view SCENE_PATH = "res://tests/player_shots";
    static constexpr std::string_view LEVEL_INFO = "res://tests/player_shots/lvl_info_player_shots";

    /// Equips the colour weapon of that number: 0-3 hold, 4-7 tap.
    static void equip(int weapon);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> open_level();
    eng::Coro<> play_script();

    eng::Weak<eng::Label> _status;
};
