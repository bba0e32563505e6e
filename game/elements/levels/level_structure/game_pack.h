#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/packed_scene.h"

/// The shared gameplay scene that every played level names as its game pack (the first level in the tree
/// instantiates it): the gameplay root with its level-clear and game-over menus, the camera rig with its
/// shaker, the stage and objects controllers, the score manager, the heads-up display, the challenge
/// controller, the player with the blue hold weapon and no tap weapon, the vibration manager and the bank of
/// the level sounds.
namespace game_pack {

/// The one gameplay pack every level shares. It has no path of its own: it is no scene to play by itself.
std::shared_ptr<eng::PackedScene> gameplay();
/// The sound bank the gameplay pack loads while a level runs.
inline constexpr std::string_view LEVEL_BANK = "SFX_LEVEL";

/// Where the rig's camera stands above the point it frames, and the point it looks at, relative to the rig.
inline constexpr float CAMERA_HEIGHT = 18.0f;
inline constexpr float CAMERA_BACK = 8.0f;
inline constexpr float CAMERA_LOOK_AHEAD = -3.0f;

}  // namespace game_pack
