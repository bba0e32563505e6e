#pragma once

#include <string_view>

/// The goalkeeper's match in a level of its own, for `kv7 --level res://tests/boss_goalkeeper`: a set whose
/// parent is a plain arena level (the gameplay pack, a plain environment with a boss look, the blue hold
/// and tap weapons) and whose only sub-level is the goalkeeper's. With the mouse as finger 0 a person
/// strikes the ball; while no finger is down a scripted finger 0, immune to harm, strikes it toward the
/// side of the goal Ju is not on. S skips the approach, K drains Ju.
namespace boss_goalkeeper_scene {

/// The level description.
inline constexpr std::string_view INFO_PATH = "res://tests/boss_goalkeeper";
/// Its level set.
inline constexpr std::string_view SET_PATH = "res://tests/boss_goalkeeper/lvl_boss_goalkeeper";

}  // namespace boss_goalkeeper_scene
