#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_Trem;
class Boss_Trem_AdaoSidekick;
class Boss_Trem_AdaoWall;

/// The train fight that ends the third story level, a sub-level: a wall bars the road with Adao behind it;
/// when the fingers break it he has his say and runs off; then the environment turns to its boss look,
/// the train comes up the road, the boss bar shows, the camera sets off along an endless road with the
/// train keeping pace, and the train's fight runs to its end.
class LevelBossTrem : public eng::Clones<LevelBossTrem, Level> {
public:
    /// The sub-level scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_3/lvl_3_sub_boss";
    /// The environment look of the fight.
    static constexpr std::string_view BOSS_STATE = "boss";

    std::shared_ptr<eng::PackedScene> wall_scene;
    std::shared_ptr<eng::PackedScene> adao_scene;
    std::shared_ptr<eng::PackedScene> train_scene;
    /// The stage pieces of the endless road.
    std::vector<std::shared_ptr<eng::PackedScene>> road_pieces;
    /// Where the wall and Adao stand, from the camera's point (x across, z ahead).
    eng::Vector2 wall_at{0.0f, 9.0f};
    eng::Vector2 adao_at{-1.5f, 12.0f};
    /// How far ahead of the camera the train appears, along z.
    float train_distance = 31.0f;
    /// The camera's forward speed during the fight, units per second, and the seconds it takes to reach it.
    float camera_speed = 1.5f;
    double camera_speed_up_seconds = 2.0;

    Boss_Trem* get_train() const { return _train.get(); }
    Boss_Trem_AdaoSidekick* get_adao() const { return _adao.get(); }
    Boss_Trem_AdaoWall* get_wall() const { return _wall.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
    void place_wall_and_adao();
    eng::Coro<> converse();
    void start_train();

    eng::Weak<Boss_Trem_AdaoWall> _wall;
    eng::Weak<Boss_Trem_AdaoSidekick> _adao;
    eng::Weak<Boss_Trem> _train;
};
