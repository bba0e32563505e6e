#pragma once

#include <string_view>

/// The shared screen-shake recipes, loaded by path as `CameraShakeData`.
namespace camera_shake_recipes {

/// A short knock: finger taps and small hits.
inline constexpr std::string_view SMALL = "res://systems/screen/camera_shake_small";
/// The long rumble of a boss's death.
inline constexpr std::string_view BOSS_DEATH = "res://systems/screen/camera_shake_boss_death";

}  // namespace camera_shake_recipes
