#pragma once

#include <string_view>

/// The train fight in a level of its own, for `kv7 --level res://tests/boss_train`: a set whose parent is
/// a plain arena level (the gameplay pack, a plain environment with a boss look, the blue hold and tap
/// weapons) and whose only sub-level is the train's. The mouse as finger 0 breaks the wall and shoots the
/// faces; K drains the train while it lies open. With no finger of a person down, a scripted finger
/// holds under the wall and then under each opened face, so a headless run plays the fight too.
namespace boss_train_scene {

/// The level description.
inline constexpr std::string_view INFO_PATH = "res://tests/boss_train";
/// Its level set.
inline constexpr std::string_view SET_PATH = "res://tests/boss_train/lvl_boss_train";

}  // namespace boss_train_scene
