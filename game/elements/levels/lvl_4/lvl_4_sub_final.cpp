/*
 * Builds the final fight's level and its chase road piece, registers both as scenes, and runs the
 * fight from start to credits. _ready only starts the queue_when_ready coroutine, which waits for
 * the level, lays road, calls place and then queues the fight, the save and the credits in that
 * order. place leaves the boss and his scenery in weak members, and the queued boss command takes
 * both from there, so it has to succeed before anything is queued.
 */
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery.h"
#include "game/elements/enemy/bosses/ivo/boss_element_lair_chase_pillar.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/stage_pieces/covil/stage_piece_covil.h"
#include "game/elements/ui/menus/credits_menu/credits_endgame.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_objects_controller.h"

namespace {

const std::string BOSS_GROUP = "boss";
// The chase piece's pillars stand beside the road between its edge and the cabinets, one each side,
// staggered.
constexpr float PILLAR_X = 5.75f;
constexpr float PILLAR_Z = 3.0f;
// The credits draw above the ending's dark cover.
constexpr int CREDITS_LAYER = 40;

// Takes the last of the INSIDE pieces, which must not be empty, and adds two pillars to a new
// instance of it. The side factor flips both x and z, so the pillars land at (-5.75, 0, -3) and
// (5.75, 0, 3).
std::unique_ptr<eng::Node> build_chase_piece() {
    auto piece = eng::load<eng::PackedScene>(stage_piece_covil::INSIDE.back())->instantiate();
    piece->set_name("stage_piece_lair_chase");
    const auto pillar = eng::load<eng::PackedScene>(Boss_Ivo_Pillar::SCENE_PATH);
    for (const float side : {-1.0f, 1.0f}) {
        auto* placed = piece->add_child(pillar->instantiate_as<Boss_Ivo_Pillar>());
        placed->set_position(eng::Vector3(side * PILLAR_X, 0.0f, side * PILLAR_Z));
    }
    return piece;
}

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelBossIvo>();
    level->set_name("lvl_4_sub_final");
    level->boss_scene = eng::load<eng::PackedScene>(Boss_Final::SCENE_PATH);
    level->scenery_scene = eng::load<eng::PackedScene>(Boss_Final_Ivo_Scenery::SCENE_PATH);
    level->credits_scene = eng::load<eng::PackedScene>(CreditsEndgame::SCENE_PATH);
    level->road_pieces = {eng::load<eng::PackedScene>(LevelBossIvo::CHASE_PIECE)};
    return level;
}

// Registered under its own path, so build_scene and the road laying can name the built piece like
// any other scene.
const eng::SceneRegistration chase_piece{LevelBossIvo::CHASE_PIECE, build_chase_piece};
const eng::SceneRegistration registration{LevelBossIvo::SCENE_PATH, build_scene};

}  // namespace

void LevelBossIvo::_ready() {
    eng::start(queue_when_ready());
}

// Creates the boss and his scenery at the same point and returns false, after logging an error,
// when there is no objects controller or either object is not of the expected type.
bool LevelBossIvo::place() {
    LevelObjectsController* objects = objs();
    if (!objects) {
        eng::push_error("[BOSS] The final fight needs an objects controller");
        return false;
    }
    const LevelCameraController* rig = cam();
    // Ahead is towards negative z: with the default distance of 9, a camera point at z = -40 puts
    // both at z = -49. Without a camera the origin stands in for its point.
    const eng::Vector3 at = (rig ? rig->get_pos() : eng::Vector3()) - eng::Vector3(0.0f, 0.0f, boss_ahead);
    auto* boss = dynamic_cast<Boss_Final*>(objects->create_object(boss_scene, BOSS_GROUP, at));
    auto* lab = dynamic_cast<Boss_Final_Ivo_Scenery*>(objects->create_object(scenery_scene, "", at));
    if (!boss || !lab) {
        eng::push_error("[BOSS] The final fight could not make Ivo or his lab");
        return false;
    }
    _boss = boss;
    _scenery = lab;
    // The road keeps coming ahead of the camera for as long as the chase lasts.
    add_endless_road(*this, road_pieces);
    return true;
}

// If place fails, the coroutine ends here with nothing queued: no fight, no completion and no
// credits.
eng::Coro<> LevelBossIvo::queue_when_ready() {
    co_await await_for_level_ready();
    lay_road_under_camera(*this, {CHASE_PIECE});
    if (!place()) co_return;
    Boss_Final* boss = _boss.get();
    cmd_array(
        {boss->cmd_boss(this, _scenery.get()),
         cmd_await_async_callable(
             eng::Callable<eng::Coro<>()>(this, &LevelBossIvo::save_completion, "save_completion"), this),
         cmd_await_async_callable(
             eng::Callable<eng::Coro<>()>(this, &LevelBossIvo::play_credits, "play_credits"), this)},
        false);
}

// The completion mark is set before the save, so the slot is written with it. With no current
// level info the mark is skipped but the save still runs.
eng::Coro<> LevelBossIvo::save_completion() {
    const LevelManager* manager = LevelManager::instance.get();
    if (const LevelInfo* info = manager ? manager->current_level_info.get() : nullptr) info->set_complete();
    if (SaveManager* saves = SaveManager::instance.get()) co_await saves->save();
}

// Without a credits scene it returns at once, which lets the queued command finish. Otherwise it
// waits until the credits have played.
eng::Coro<> LevelBossIvo::play_credits() {
    if (!credits_scene) {
        eng::push_warning("[BOSS] No end credits after the final fight");
        co_return;
    }
    auto* layer = add_new<eng::CanvasLayer>("CreditsLayer", CREDITS_LAYER);
    eng::Weak<CreditsEndgame> credits = layer->add_child(credits_scene->instantiate_as<CreditsEndgame>());
    if (CreditsEndgame* c = credits.get()) co_await c->play_credits();
}
