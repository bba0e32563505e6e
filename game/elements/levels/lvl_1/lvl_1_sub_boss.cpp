/*
 * Runs the boss sub-level as one queue of commands. The builder loads the piece and boss scenes;
 * after the level is ready, the queue changes music and environment, places the square and the
 * boss, waits, and then issues the fight. The placing step and the fight step share only the weak
 * _boss handle, so placing must come first.
 */
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

// Equals CAMERA_SECONDS, the time given to the camera move that the placing step issues just
// before this wait; change the two together.
constexpr double BEFORE_FIGHT = 3.0;

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelSubBossPirulito>();
    level->set_name("lvl_1_sub_boss");
    level->piece_scene = eng::load<eng::PackedScene>(stage_piece_velmora::P7);
    level->boss_scene = eng::load<eng::PackedScene>(Boss_Pirulito::SCENE_PATH);
    return level;
}

const eng::SceneRegistration registration{LevelSubBossPirulito::SCENE_PATH, build_scene};

}  // namespace

void LevelSubBossPirulito::_ready() {
    eng::start(queue_when_ready());
}

eng::Coro<> LevelSubBossPirulito::queue_when_ready() {
    co_await await_for_level_ready();
    eng::Weak<LevelSubBossPirulito> self(this);
    cmd_array({cmd_music_event(ZK::EVENTS::MUSIC_LEVEL2_GAMEPLAY_END),
               cmd_level_environment(std::string(BOSS_STATE)),
               cmd_callable(eng::Callable<void()>(this, &LevelSubBossPirulito::place_square_and_boss,
                                                  "place_square_and_boss")),
               cmd_wait_seconds(BEFORE_FIGHT),
               cmd_callable(eng::Callable<void()>(
                   [self] {
                       // The boss is looked up when this step runs, because it does not exist yet
                       // while the array is being built. If the level or the boss is gone, or the
                       // boss was never made, no fight is issued.
                       LevelSubBossPirulito* level = self.get();
                       Boss_Pirulito* boss = level ? level->get_boss() : nullptr;
                       if (boss) level->cmd(boss->cmd_boss(level));
                   },
                   "cmd_boss"))},
              false);
}

void LevelSubBossPirulito::place_square_and_boss() {
    LevelStageController* road = stage();
    LevelObjectsController* objects = objs();
    if (!road || !objects) {
        eng::push_error("[BOSS] The lollipop's level needs a stage and an objects controller");
        return;
    }
    road->create_piece_and_attach(piece_scene);
    // Clear the offset and repivot before stage_grid() is called below, since the boss's position
    // is worked out from the stage grid.
    road->set_pivot_offset(eng::Vector3());
    road->repivot();
    auto* boss = dynamic_cast<Boss_Pirulito*>(
        objects->create_object(boss_scene, _wait_group, stage_grid(BOSS_GRID.x, BOSS_GRID.y)));
    // A failed boss is only logged: the camera still moves, and the later fight step finds an
    // empty handle and does nothing.
    if (!boss) eng::push_error("[BOSS] The lollipop's level could not make its boss");
    _boss = boss;
    cmd(cmd_camera_go_to_pivot0(CAMERA_SECONDS, false, CAMERA_GRID));
}
