#pragma once

#include <string_view>

/// The goalkeeper's sub-level of the second story level: a `Boss_Goleiro_Level` on a football arena of
/// two measures (the approach and the field), with Ju before her goal, the ball, the two goals and the
/// cover that hides Ju until the reveal. The allied goal's task after a goal hits Ju on the head.
namespace lvl_2_sub_boss {

/// The sub-level scene.
inline constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_2/lvl_2_sub_boss";

}  // namespace lvl_2_sub_boss
