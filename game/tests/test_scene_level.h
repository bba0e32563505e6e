#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

class DamageArea;
class Game;
class LevelEnvironment;

/// Helpers for test scenes that are their own current level.
namespace test_scenes {

/// The scene's "elements" node for loose spawned objects: `elements` while it is in the tree, else one
/// made afresh under `scene` (and kept in `elements`).
eng::Node3D* elements_node(eng::Node3D& scene, eng::Weak<eng::Node3D>& elements);

/// The screen point of a world point seen by the current camera rig; the origin without a rig.
eng::Vector2 screen_of(eng::Vector3 world);

/// A translucent red box at `at` that takes one hit point of a finger in it, scoring nothing.
DamageArea* add_hurt_box(eng::Node3D& root, eng::Vector3 at, eng::Vector3 size);

/// The gameplay pack test levels share: the camera rig looking from `eye` at the origin, the player, a
/// score manager and the gameplay root with the game's level-clear and game-over menus.
std::unique_ptr<eng::Node3D> make_game_pack(eng::Vector3 eye);
/// The pack of a boss test level: `make_game_pack`'s with the stage and objects controllers and the
/// heads-up display.
std::unique_ptr<eng::Node> make_boss_pack(eng::Vector3 eye);

/// A look of a boss test level: the animation `name` turns the sun to `sun_angle` about x.
struct ArenaLook {
    std::string name;
    float sun_angle;
};
/// Gives a boss test level its environment "LevelEnvironment": a sun at `sun_angle` about x over a plain
/// `sky`, and an animation player "Looks" with one animation for each of `looks`.
LevelEnvironment* add_arena_environment(eng::Node& level, eng::Color sky, float sun_angle,
                                        const std::vector<ArenaLook>& looks);

/// The gameplay root of such a pack.
Game* game_of(eng::Node3D& pack);

/// Whether the player has finger `index` down.
bool finger_down(int index);

/// A finger that a test level's script puts down, drags and lifts through the input layer, at world points
/// seen by the current camera rig.
struct ScriptedFinger {
    int index = 0;
    bool down = false;
    eng::Vector3 at;

    void touch(bool now_down, eng::Vector3 where);
    void drag_to(eng::Vector3 where);
};

}  // namespace test_scenes
