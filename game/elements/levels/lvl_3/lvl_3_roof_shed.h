#pragma once

#include <string_view>

/// A shed beside the factory road whose roof blows off the first time it comes into view: brick walls, and
/// a steel roof under an exploder with the roof trigger, hidden once its main burst has gone off.
namespace lvl_3_roof_shed {

/// The shed scene.
inline constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_3/lvl_3_roof_shed";

}  // namespace lvl_3_roof_shed
