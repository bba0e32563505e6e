#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/node.h"

/// The explosion effects: a flash ball that swells and fades with a burst of sparks, played by a
/// `SimpleVFX`.
namespace vfx_explosion {

/// The small explosion, scattered in numbers.
inline constexpr std::string_view SCENE_PATH = "res://elements/vfx/vfx_explosion/vfx_explosion";
/// The final blast of a boss.
inline constexpr std::string_view BOSS_SCENE_PATH = "res://elements/vfx/vfx_boss_explosion";

/// How one explosion looks.
struct Look {
    const char* name;   ///< of the scene's root
    float radius;       ///< of the flash ball at its largest
    double seconds;     ///< of the flash
    int sparks;         ///< particles of the burst
    float spark_speed;  ///< units per second of the fastest spark
    eng::Color color;   ///< of the flash and the sparks
};

/// An explosion scene's tree.
std::unique_ptr<eng::Node> build(const Look& look);

}  // namespace vfx_explosion
