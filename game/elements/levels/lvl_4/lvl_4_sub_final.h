#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_Final;
class Boss_Final_Ivo_Scenery;

/// The final fight of the last story level: once ready it lays the chase road under the camera (pieces
/// that carry pillars, coming for as long as the camera travels), puts Ivo ahead with his lab around him,
/// runs the whole fight to the end of its ending, marks the level being played complete and writes the
/// slot (so that a player who leaves during the credits keeps it), then plays the end credits and ends.
class LevelBossIvo : public eng::Clones<LevelBossIvo, Level> {
public:
    /// The sub-level scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_4/lvl_4_sub_final";
    /// The chase road's piece: the lair's machine hall with a pillar at each side.
    static constexpr std::string_view CHASE_PIECE = "res://elements/levels/lvl_4/stage_piece_lair_chase";

    std::shared_ptr<eng::PackedScene> boss_scene;
    std::shared_ptr<eng::PackedScene> scenery_scene;
    /// The end credits; without them the level ends after the fight, with a warning.
    std::shared_ptr<eng::PackedScene> credits_scene;
    std::vector<std::shared_ptr<eng::PackedScene>> road_pieces;
    /// How far ahead of the camera's point Ivo lies, near the top of the screen.
    float boss_ahead = 9.0f;

    Boss_Final* get_boss() const { return _boss.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
    bool place();
    eng::Coro<> play_credits();
    eng::Coro<> save_completion();

    eng::Weak<Boss_Final> _boss;
    eng::Weak<Boss_Final_Ivo_Scenery> _scenery;
};
