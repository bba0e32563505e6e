#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_Pirulito;

/// The end of the first story level: a sub-level that, once ready, starts the boss's music and look, lays
/// the square at the avenue's end, sets the lollipop boss on it, moves the camera in front of it and, 3 s
/// later, runs the boss's fight. Nothing follows: the sub-level ends with the fight.
class LevelSubBossPirulito : public eng::Clones<LevelSubBossPirulito, Level> {
public:
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_1/lvl_1_sub_boss";
    static constexpr std::string_view BOSS_STATE = "boss";
    /// Stage grid points, counted from the square's far end toward the player: the boss, and where the
    /// camera stops in front of it.
    static constexpr eng::Vector2 BOSS_GRID{0.0f, 12.0f};
    static constexpr eng::Vector2 CAMERA_GRID{0.0f, 22.0f};
    static constexpr double CAMERA_SECONDS = 3.0;

    /// The object group the boss is made in.
    std::string _wait_group = "WaitGroup";
    std::shared_ptr<eng::PackedScene> piece_scene;
    std::shared_ptr<eng::PackedScene> boss_scene;

    /// The boss, once placed.
    Boss_Pirulito* get_boss() const { return _boss.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
    void place_square_and_boss();

    eng::Weak<Boss_Pirulito> _boss;
};
