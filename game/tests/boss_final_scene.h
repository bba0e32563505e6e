#pragma once

#include <string_view>

#include "game/tests/test_scene_level.h"

class Boss_Final;

/// The final fight in a level of its own, for `kv7 --level res://tests/boss_final`: a set whose parent is a
/// plain arena level (the gameplay pack, the last level's environment, the blue tap weapon and the blue hold
/// weapon raised all the way, the "editor" feature on) and whose only sub-level is the final fight. With the
/// mouse as finger 0 a person fights Ivo; K drains him, arrows and Enter drive the conveyor (with the
/// developer shortcuts on) and 7 plays the ending. Without a window a scripted finger 0 plays instead: it
/// holds fire just below Ivo, following him through the lab, the chase and the crash.
namespace boss_final_scene {

/// The fight's level description.
inline constexpr std::string_view INFO_PATH = "res://tests/boss_final";
/// Its level set.
inline constexpr std::string_view SET_PATH = "res://tests/boss_final/lvl_boss_final";

/// One frame of a scripted finger that holds fire just below Ivo, following him, while he fights and can be
/// hurt; otherwise it lifts. True while it holds fire.
bool shoot_ivo(Boss_Final* ivo, test_scenes::ScriptedFinger& finger);

}  // namespace boss_final_scene
