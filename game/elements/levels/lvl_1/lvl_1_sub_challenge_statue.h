#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Enemy_Statue_Ivo;

/// The statue challenge of the first story level: a sub-level that, once ready, turns the environment to
/// its boss look, lays the arena on the road, sets the statue at its far end and runs the statue's fight;
/// then the daylight look comes back and the sub-level ends. It starts from wherever the road stands, so
/// it also works as the first sub-level played.
class LevelChallengeEstatua : public eng::Clones<LevelChallengeEstatua, Level> {
public:
    /// The sub-level scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_1/lvl_1_sub_challenge_statue";
    /// The arena: a plaza long enough for the statue and the three columns in front of it.
    static constexpr std::string_view ARENA_PIECE_PATH =
        "res://elements/levels/lvl_1/stage_piece_statue_arena";
    /// The environment looks it sets.
    static constexpr std::string_view BOSS_STATE = "boss";
    static constexpr std::string_view DAY_STATE = "day";

    std::shared_ptr<eng::PackedScene> arena_piece_scene;
    std::shared_ptr<eng::PackedScene> statue_scene;
    /// The statue's stage grid point, beyond the columns seen from the player.
    eng::Vector2 statue_grid{0.0f, -12.0f};

    /// The statue, once placed.
    Enemy_Statue_Ivo* get_statue() const { return _statue.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
    void place_arena_and_statue();

    eng::Weak<Enemy_Statue_Ivo> _statue;
};
