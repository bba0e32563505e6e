#pragma once

#include <string_view>

/// The lollipop fight in a level of its own, for `kv7 --level res://tests/boss_lollipop`: a set whose
/// parent is a plain arena level (the gameplay pack, a plain environment with a boss look, the blue hold
/// and tap weapons, the unused laser hand aiming at the nearest finger at one side) and whose only
/// sub-level is the first level's boss level. With the mouse as finger 0 a person fights the boss; K
/// drains it. While no finger is down a scripted finger 0 plays: it sweeps under each wave, holds in front
/// of the boss and lifts and touches again now and then, to the wreck.
namespace boss_lollipop_scene {

/// The level description.
inline constexpr std::string_view INFO_PATH = "res://tests/boss_lollipop";
/// Its level set.
inline constexpr std::string_view SET_PATH = "res://tests/boss_lollipop/lvl_boss_lollipop";
/// The scripted finger's index.
inline constexpr int SCRIPT_FINGER = 0;

}  // namespace boss_lollipop_scene
