#include "game/elements/levels/level_structure/game_pack.h"

#include <memory>

#include "engine/audio/sound_bank_node.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/camera_shaker.h"
#include "game/systems/vibration/vibration_manager.h"

namespace {

// The playing area the stage places things in: a screen's width of road, a screen's length and more.
const eng::Vector3 STAGE_SIZE(9.5f, 0.0f, 25.0f);

// The rig as every camera script expects it: the camera under the shaker, under the nudge, under the
// dynamic offsets, with the aim marker at the centre of the screen.
void add_camera_rig(eng::Node& pack) {
    auto* rig = pack.add_new<LevelCameraController>("CameraRig");
    auto* dynamic = rig->add_new<eng::Node3D>("Dynamic Position");
    dynamic->set_unique_name_in_owner(true);
    dynamic->add_new<eng::Node3D>("CenterOfScreen")->add_new<eng::Node3D>("AimReference");
    auto* manual = dynamic->add_new<eng::Node3D>("Manual Control");
    auto* shaker = manual->add_new<CameraShaker>("CameraShaker");
    auto* camera = shaker->add_new<eng::Camera3D>("Camera");
    camera->set_unique_name_in_owner(true);
    camera->look_at_from_position(eng::Vector3(0.0f, game_pack::CAMERA_HEIGHT, game_pack::CAMERA_BACK),
                                  eng::Vector3(0.0f, 0.0f, game_pack::CAMERA_LOOK_AHEAD));
    shaker->camera_transform = camera;
}

// The player of every level starts with the blue hold weapon in place of the touch-only one.
std::unique_ptr<eng::Node> make_player() {
    std::unique_ptr<Player> player =
        eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>();
    if (auto* touch_only = player->find_child_of_type<PlayerWeaponHold>(false))
        player->remove_child(touch_only);
    player->add_child(eng::load<eng::PackedScene>(player_shot_scenes::WEAPON_HOLD_BLUE)->instantiate());
    return player;
}

std::unique_ptr<eng::Node> build_pack() {
    auto pack = std::make_unique<eng::Node3D>();
    pack->set_name("GamePack");
    auto* bank = pack->add_new<eng::SoundBankNode>("LevelSounds");
    bank->bank = std::string(game_pack::LEVEL_BANK);
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
    add_camera_rig(*pack);
    pack->add_new<LevelStageController>("Stage")->set_stage_size(STAGE_SIZE);
    pack->add_new<LevelObjectsController>("Objects");
    pack->add_new<ScoreManager>("ScoreManager");
    pack->add_new<VibrationManager>("VibrationManager");
    pack->add_child(make_player());
    auto* game = pack->add_new<Game>("Game");
    game->_level_clear_scene = eng::load<eng::PackedScene>(GameOverMenu::LEVEL_CLEAR_SCENE_PATH);
    game->_game_over_scene = eng::load<eng::PackedScene>(GameOverMenu::GAME_OVER_SCENE_PATH);
    pack->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    // Over the level, under the heads-up display that moves above the level's viewport.
    auto* challenges = pack->add_new<eng::CanvasLayer>("ChallengeLayer");
    challenges->add_child(eng::load<eng::PackedScene>(ChallengeController::SCENE_PATH)->instantiate());
    return pack;
}

}  // namespace

std::shared_ptr<eng::PackedScene> game_pack::gameplay() {
    static const std::shared_ptr<eng::PackedScene> pack = std::make_shared<eng::PackedScene>(build_pack);
    return pack;
}
