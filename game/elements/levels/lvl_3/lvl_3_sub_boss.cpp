/*
 * Runs the train fight as a list of queued level commands. Once the level is ready,
 * `queue_when_ready` lays the road and queues the opening: the wall and Adao are made, the list
 * waits for the wall to go, Adao converses, the environment changes and `start_train` makes the
 * train. `start_train` then queues the train's own fight. The steps share the actors through
 * `_wall` and `_adao`, which may be empty by the time a later step reads them.
 */
#include "game/elements/levels/lvl_3/lvl_3_sub_boss.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bosses/trem/adao/boss_3_adao_sidekick.h"
#include "game/elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall.h"
#include "game/elements/enemy/bosses/trem/boss_trem.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/stage_pieces/fabrica/stage_piece_fabrica.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"

namespace {

// The groups its actors are made in.
const std::string ACTORS_GROUP = "boss_intro";
const std::string BOSS_GROUP = "boss";

}  // namespace

void LevelBossTrem::_ready() {
    eng::start(queue_when_ready());
}

eng::Coro<> LevelBossTrem::queue_when_ready() {
    co_await await_for_level_ready();
    std::vector<std::string_view> road(stage_piece_fabrica::PIECES.begin(),
                                       stage_piece_fabrica::PIECES.end());
    lay_road_under_camera(*this, road);
    // An empty `_wall` counts as broken, so the list moves on instead of waiting for ever if the
    // wall could not be made. For the same reason the wait must come after the command that places
    // the wall.
    const auto wall_gone = [this] { return eng::Variant(_wall.get() == nullptr); };
    cmd_array({
        cmd_music_event(ZK::EVENTS::MUSIC_LEVEL4_GAMEPLAY_END),
        cmd_callable(eng::Callable<void()>(this, &LevelBossTrem::place_wall_and_adao, "place_wall_and_adao")),
        cmd_wait_callable(eng::Callable<eng::Variant()>::bind(this, wall_gone, "wall broken")),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &LevelBossTrem::converse, "converse"),
                                 this),
        cmd_level_environment(std::string(BOSS_STATE)),
        cmd_callable(eng::Callable<void()>(this, &LevelBossTrem::start_train, "start_train")),
    });
}

void LevelBossTrem::place_wall_and_adao() {
    LevelObjectsController* objects = objs();
    if (!objects) {
        eng::push_error("[BOSS] The train's sub-level needs an objects controller");
        return;
    }
    const LevelCameraController* rig = cam();
    // Without a rig the actors are placed from the world's origin.
    const eng::Vector3 point = rig ? rig->get_pos() : eng::Vector3();
    // Reads the second coordinate as a distance forward, along negative z: (2, 9) lands 2 to the
    // side of the camera's point and 9 ahead of it.
    const auto ahead = [point](eng::Vector2 at) { return point + eng::Vector3(at.x, 0.0f, -at.y); };
    _wall =
        dynamic_cast<Boss_Trem_AdaoWall*>(objects->create_object(wall_scene, ACTORS_GROUP, ahead(wall_at)));
    _adao = dynamic_cast<Boss_Trem_AdaoSidekick*>(
        objects->create_object(adao_scene, ACTORS_GROUP, ahead(adao_at)));
    if (!_wall.get() || !_adao.get())
        eng::push_error("[BOSS] The train's sub-level could not make its wall or Adao");
}

// Adao may already be gone; then there is nothing to wait for.
eng::Coro<> LevelBossTrem::converse() {
    if (Boss_Trem_AdaoSidekick* adao = _adao.get()) co_await adao->converse();
}

// Makes the train and sets the camera moving. If the controller, the rig or the train is missing
// it logs and returns early, with no boss life shown, the camera's speed untouched and no fight
// queued.
void LevelBossTrem::start_train() {
    LevelObjectsController* objects = objs();
    LevelCameraController* rig = cam();
    if (!objects || !rig) {
        eng::push_error("[BOSS] The train's sub-level needs an objects controller and a camera rig");
        return;
    }
    auto* train = dynamic_cast<Boss_Trem*>(objects->create_object(
        train_scene, BOSS_GROUP, rig->get_pos_with_dynamic() - eng::Vector3(0.0f, 0.0f, train_distance)));
    if (!train) {
        eng::push_error("[BOSS] The train's sub-level could not make its train");
        return;
    }
    _train = train;
    train->follow_camera = true;
    // The same speed the rig is brought up to below, so the two have to stay in step.
    train->max_camera_speed = camera_speed;
    if (HUD* hud = HUD::instance.get())
        hud->show_boss_life(eng::load<BossInfo>(BossInfo::BOSS_3),
                            boss_fight::life_getter(train->get_health()));
    add_endless_road(*this, road_pieces);
    // Negative because ahead is toward negative z.
    rig->tween_speed(-camera_speed, camera_speed_up_seconds);
    // Queued only here because the train does not exist yet when `queue_when_ready` makes its
    // list.
    cmd(train->cmd_boss());
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelBossTrem>();
    level->set_name("lvl_3_sub_boss");
    level->wall_scene = eng::load<eng::PackedScene>(Boss_Trem_AdaoWall::SCENE_PATH);
    level->adao_scene = eng::load<eng::PackedScene>(Boss_Trem_AdaoSidekick::SCENE_PATH);
    level->train_scene = eng::load<eng::PackedScene>(Boss_Trem::SCENE_PATH);
    // The endless road takes loaded scenes, while the first road is laid from the same pieces'
    // names.
    for (std::string_view piece : stage_piece_fabrica::PIECES)
        level->road_pieces.push_back(eng::load<eng::PackedScene>(piece));
    return level;
}

const eng::SceneRegistration registration{LevelBossTrem::SCENE_PATH, build_scene};

}  // namespace
