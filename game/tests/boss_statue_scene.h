#pragma once

#include <string_view>

/// The statue fight in a level of its own, for `kv7 --level res://tests/boss_statue`: a set whose parent
/// is a plain arena level (the gameplay pack, a plain environment with a boss and a day look, a flat road,
/// the blue hold and tap weapons, the "editor" feature on so that S skips the intro) and whose only
/// sub-level is the statue challenge. With the mouse as finger 0 a person fights the statue; K drains it.
namespace boss_statue_scene {

/// The level description.
inline constexpr std::string_view INFO_PATH = "res://tests/boss_statue";
/// Its level set.
inline constexpr std::string_view SET_PATH = "res://tests/boss_statue/lvl_boss_statue";

}  // namespace boss_statue_scene
