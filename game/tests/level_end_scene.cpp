/*
 * Plays a very short level to its end and shows what follows: the level-end menu, the credits and
 * a retry. LevelEndScene asks the LevelManager to open the level that the registrations at the
 * bottom provide, and EndLevel earns score until its commands run out. With a window, keys trigger
 * the player's death and the credits; without one, press_through works the menus itself. The
 * coroutines look up menu, player and credits again after each wait, because these may be freed in
 * the meantime.
 */
#include "game/tests/level_end_scene.h"

#include <memory>
#include <string>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/menus/credits_menu/credits_endgame.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/game/game.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"
#include "game/systems/level/level_transition.h"
#include "game/systems/score/score_info.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

// Ties the level info to the level: make_info stores this path and the registration below answers
// to it.
constexpr const char* LEVEL = "res://tests/level_end/lvl_end";
constexpr double LEVEL_SECONDS = 4.0;
// With awards of 70 points this comes to ten awards a second.
constexpr int SCORE_PER_SECOND = 700;
constexpr int CREDITS_LAYER = 60;
const eng::Vector3 EYE(0.0f, 9.0f, 9.0f);

// The level gains score while it runs, then finishes.
class EndLevel : public eng::Clones<EndLevel, Level> {
protected:
    void _ready() override {
        std::shared_ptr<LevelInfo> info = eng::load<LevelInfo>(LevelEndScene::LEVEL_INFO);
        cmd_array({cmd_show_level_info(info), cmd_wait_seconds(LEVEL_SECONDS)});
    }
    void _process(double delta) override {
        // The override replaces the base version, so the level's own per-frame work has to be
        // called explicitly.
        Level::_process(delta);
        ScoreManager* score = ScoreManager::instance.get();
        const Game* game = Game::instance.get();
        // Stops earning once the game is finished, so the score holds still behind the end menu.
        if (!score || !game || game->is_game_finished()) return;
        _earned += delta * SCORE_PER_SECOND;
        if (_earned < _score_info->score_value) return;
        // Keeps the remainder, and gives at most one award a frame. A frame of 0.25 s adds 175,
        // pays 70 and carries 105 into the next frames.
        _earned -= _score_info->score_value;
        score->gain_score(_score_info, nullptr);
    }

private:
    double _earned = 0.0;
    std::shared_ptr<ScoreInfo> _score_info = [] {
        auto info = std::make_shared<ScoreInfo>();
        info->score_value = 70;
        // The points come from the clock, not from a place in the level, which is why gain_score
        // gets a null source.
        info->world_positioned = false;
        // Keeps the steady trickle of points from building up a combo.
        info->adds_to_combo = false;
        return info;
    }();
};

std::unique_ptr<eng::Node> build_pack() {
    std::unique_ptr<eng::Node3D> pack = test_scenes::make_game_pack(EYE);
    pack->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    return pack;
}

std::unique_ptr<eng::Node> build_level() {
    auto level = std::make_unique<EndLevel>();
    level->set_name("EndLevel");
    // The pack is described by its builder function, just as the level itself is in the
    // registration below.
    level->_game_pack_scene = std::make_shared<eng::PackedScene>(build_pack);
    auto* environment = level->add_new<LevelEnvironment>("LevelEnvironment");
    auto* sun = environment->add_new<eng::DirectionalLight3D>();
    sun->set_rotation(eng::Vector3(-1.0f, 0.6f, 0.0f));
    auto* world = environment->add_new<eng::WorldEnvironment>();
    auto look = std::make_shared<eng::Environment>();
    look->set_background_mode(eng::Environment::BackgroundMode::Color);
    look->set_background_color(eng::Color(0.35f, 0.45f, 0.7f));
    look->set_ambient_light_color(eng::Color(0.35f, 0.45f, 0.7f));
    look->set_ambient_light_energy(0.4f);
    world->set_environment(look);
    // The environment node works on the light and world named in these fields; being its children
    // isn't enough.
    environment->_light = sun;
    environment->_environment = world;
    auto plane = std::make_shared<eng::PlaneMesh>();
    plane->set_size(eng::Vector2(30.0f, 30.0f));
    level->add_new<eng::MeshInstance3D>(plane)->set_material_override(
        std::make_shared<eng::StandardMaterial3D>(eng::Color(0.55f, 0.4f, 0.6f)));
    return level;
}

std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_end_test";
    // open_level hands the manager only this info, so the path is what leads it to the level.
    info->lvl_resource_path = LEVEL;
    info->lvl_color = eng::Color(0.55f, 0.25f, 0.6f);
    info->lvl_color_highlight = eng::Color(1.0f, 0.66f, 0.91f);
    info->lvl_icon = eng::load<eng::Texture2D>(StarInfo::ICON_STAR);
    const auto star = [](StarInfo::StarType type, int target, const char* id) {
        auto made = std::make_shared<StarInfo>();
        made->type = type;
        made->_target_value_int = target;
        made->set_star_id(id);
        return made;
    };
    // The targets give a mixed result: a four-second run is well within 60 seconds, but earns only
    // about 2800 base points, far short of 99999.
    info->star_list = {star(StarInfo::StarType::LevelComplete, 0, "lvl_end_test_complete"),
                       star(StarInfo::StarType::TargetTime, 60, "lvl_end_test_time"),
                       star(StarInfo::StarType::TargetScore, 99999, "lvl_end_test_score")};
    return info;
}

// The level-end menu on screen, if any.
GameOverMenu* shown_menu() {
    LevelManager* manager = LevelManager::instance.get();
    return manager ? manager->find_child_of_type<GameOverMenu>(false) : nullptr;
}

bool buttons_on(const GameOverMenu& menu) {
    // The continue button stands for the whole group, and a missing button counts as not yet on.
    const eng::BaseButton* go = menu._continue_button.get();
    return go && !go->is_disabled();
}

// Waits for a level-end menu and presses its skip button until its buttons come on.
eng::Coro<> reveal_menu() {
    while (!shown_menu()) co_await eng::next_frame();
    // Ends when the buttons are on or when the menu has gone, so a menu closed by other means
    // doesn't hold the caller.
    while (shown_menu() && !buttons_on(*shown_menu())) {
        // The pause comes before each press, and the menu is fetched again afterwards because it
        // may have closed during the wait.
        co_await eng::seconds(0.4);
        if (GameOverMenu* menu = shown_menu(); menu && menu->_skip_button.get())
            menu->_skip_button.get()->pressed.emit();
    }
}

// Presses retry on the menu and waits until the level has been played again.
eng::Coro<> retry() {
    GameOverMenu* menu = shown_menu();
    if (!menu || !menu->_retry_button.get()) co_return;
    // Emitting the signal stands in for a click. Two waits follow: the first for the old menu to
    // go, the second for a game that exists and isn't finished, so the coroutine returns when the
    // new run is under way, not when it ends.
    menu->_retry_button.get()->pressed.emit();
    while (shown_menu()) co_await eng::next_frame();
    while (!Game::instance.get() || Game::instance.get()->is_game_finished()) co_await eng::next_frame();
}

std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<LevelEndScene>();
    scene->set_name("LevelEnd");
    // Keeps the scene processing while the tree is paused.
    scene->set_process_mode(eng::Node::ProcessMode::Always);
    return scene;
}

}  // namespace

void LevelEndScene::_ready() {
    test_scenes::start_accessibility(*get_tree());
    // _ready can't wait, so the opening runs on as a coroutine of its own.
    eng::start(open_level());
}

eng::Coro<> LevelEndScene::open_level() {
    // Lets the current frame finish, so that the level change doesn't begin in the middle of
    // _ready.
    co_await eng::next_frame();
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) co_return;
    co_await manager->change_with_transition(eng::load<eng::PackedScene>(LevelManager::LEVEL_TRANSITION),
                                             eng::load<LevelInfo>(LEVEL_INFO));
    // Without a window nobody can press keys, so the scene goes through the menus by itself.
    if (!eng::DisplayServer::get().has_window()) co_await press_through();
}

// Covers both endings in turn: first the completed level with the credits on top, then, after a
// retry, the player's death and a second retry.
eng::Coro<> LevelEndScene::press_through() {
    co_await reveal_menu();
    // Sets _credits before it returns, so the wait further down can't pass before the credits have
    // begun.
    play_credits();
    co_await eng::seconds(0.5);
    if (CreditsEndgame* credits = _credits.get()) credits->set_speed_ffw();
    while (_credits.get()) co_await eng::next_frame();
    co_await retry();
    // Must stay shorter than LEVEL_SECONDS, or the level would be completed before the death is
    // announced.
    co_await eng::seconds(1.0);
    if (Player* player = Player::instance.get()) player->dead.emit();
    co_await reveal_menu();
    co_await retry();
}

void LevelEndScene::play_credits() {
    // _credits doubles as the sign that credits are running, so pressing C again during them does
    // nothing.
    if (_credits.get()) return;
    auto* layer = add_new<eng::CanvasLayer>("CreditsLayer", CREDITS_LAYER);
    _credits = layer->add_child(
        eng::load<eng::PackedScene>(CreditsEndgame::SCENE_PATH)->instantiate_as<CreditsEndgame>());
    eng::start(run_credits());
}

eng::Coro<> LevelEndScene::run_credits() {
    // Checked again after the wait, since the credits may have been freed while they played.
    if (CreditsEndgame* credits = _credits.get()) co_await credits->play_credits();
    // Frees the layer made by play_credits and the credits with it. Once they are gone _credits is
    // empty, which ends the wait in press_through and allows another showing.
    if (CreditsEndgame* credits = _credits.get()) credits->get_parent()->queue_free();
}

void LevelEndScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::G) {
        // Emits the death signal directly, without dealing damage first.
        if (Player* player = Player::instance.get()) player->dead.emit();
    } else if (key->keycode == eng::Key::C) {
        play_credits();
    }
}

const eng::SceneRegistration registration{LevelEndScene::SCENE_PATH, build_scene};
// The path yields a level set whose parent level is built by build_level.
const eng::ResourceRegistration level{LEVEL, [] {
                                          auto set = std::make_shared<LevelSet>();
                                          set->parent_level = std::make_shared<eng::PackedScene>(build_level);
                                          return set;
                                      }};
// The same info is loaded by open_level for the transition and by EndLevel for its level sign.
const eng::ResourceRegistration level_info{LevelEndScene::LEVEL_INFO, make_info};
