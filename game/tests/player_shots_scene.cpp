/*
 * Opens a small level with breakable dummies and tries the player's weapons on them. _ready starts
 * open_level, which goes through LevelManager, raises the player's upgrades and equips one tap and
 * one hold weapon. Without a window, play_script then works through the weapon list; with one, the
 * number keys call the same equip. Scripted and Shift touches both go in as screen touch events.
 * The level is not a child built by the scene: it is found by path, through the resources
 * registered at the end.
 */
#include "game/tests/player_shots_scene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/input/input.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/display_server.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/game/game.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

using test_scenes::screen_of;

namespace {

// Used twice, as the path in make_info and as the key of the registered LevelSet, so that the info
// leads to the level built here.
constexpr const char* LEVEL = "res://tests/player_shots/lvl_player_shots";
const eng::Vector3 EYE(0.0f, 14.0f, 9.0f);
const eng::Color BACKGROUND(0.5f, 0.62f, 0.8f);
const eng::Color GROUND(0.36f, 0.42f, 0.36f);
const eng::Color DUMMY(0.8f, 0.75f, 0.6f);
constexpr int DUMMIES = 5;
constexpr float DUMMY_SPACING = 2.2f;
constexpr float DUMMY_ROW_Z = -7.0f;
constexpr float DUMMY_HEALTH = 6.0f;
constexpr double DUMMY_COMEBACK = 1.5;
const eng::Vector3 DUMMY_SIZE(1.0f, 1.2f, 1.0f);
const eng::Vector3 HURT_BOX_AT(4.5f, 0.5f, 2.5f);
const eng::Vector3 HURT_BOX_SIZE(1.5f, 1.0f, 1.5f);
constexpr int EXTRA_SHOTS = 3;
constexpr int MISSILES = 2;
constexpr int REVENGES = 3;

// The order matters: holds sit at 0 to 3 and taps at 4 to 7. The number keys, the help text in
// _process and the equip calls in open_level all count on it.
constexpr std::array<std::string_view, 8> WEAPONS{
    player_shot_scenes::WEAPON_HOLD_BLUE,  player_shot_scenes::WEAPON_HOLD_YELLOW,
    player_shot_scenes::WEAPON_HOLD_GREEN, player_shot_scenes::WEAPON_HOLD_RED,
    player_shot_scenes::WEAPON_TAP_BLUE,   player_shot_scenes::WEAPON_TAP_GREEN,
    player_shot_scenes::WEAPON_TAP_RED,    player_shot_scenes::WEAPON_TAP_YELLOW};

// The script: per weapon a hold swept across the field, then a tap.
const eng::Vector3 HOLD_FROM(-3.0f, 0.0f, 1.5f);
const eng::Vector3 HOLD_TO(3.0f, 0.0f, 1.5f);
const eng::Vector3 TAP_AT(0.0f, 0.0f, 1.0f);
constexpr int HOLD_FRAMES = 50;
// The first hold lasts long enough for an extra-shot ball.
constexpr int FIRST_HOLD_FRAMES = 100;
constexpr double TAP_SECONDS = 0.05;
constexpr double BETWEEN = 0.3;
constexpr int SCRIPT_FINGER = 5;
// Differs from SCRIPT_FINGER so that a Shift touch stands beside a scripted one and does not share
// its index.
constexpr int SECOND_FINGER = 6;

std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color c) {
    return std::make_shared<eng::StandardMaterial3D>(c);
}

// A target that breaks after a few hits and stands again a moment later.
class Dummy : public eng::Clones<Dummy, eng::StaticBody3D> {
protected:
    // The signal is connected here and not in a constructor because add_dummy adds the Health
    // child only after the dummy exists.
    void _ready() override {
        auto* health = find_child_of_type<Health>(false);
        if (!health) return;
        health->dead_parameterless.connect(this, [this] { eng::start(come_back()); });
    }

private:
    // Only the visibility changes while the dummy is down. Node, shape and groups stay as they
    // are, so nothing has to be built again for the comeback.
    eng::Coro<> come_back() {
        set_visible(false);
        // With process_always off the wait stands still while the tree is paused, so a dummy does
        // not return during a pause.
        co_await eng::seconds(DUMMY_COMEBACK, {.process_always = false});
        set_visible(true);
        // Looked up again after the wait, as a pointer taken before it could have gone stale.
        if (auto* health = find_child_of_type<Health>(false)) health->restore();
    }
};

void add_dummy(eng::Node3D& level, int index) {
    auto* dummy = level.add_new<Dummy>(eng::str("Dummy", index));
    // Centres the row on x 0: five dummies stand at -4.4, -2.2, 0, 2.2 and 4.4. Half the height as
    // y sets them on the ground, and odd indices stand one unit nearer, at z -6.
    dummy->set_position(eng::Vector3((float(index) - float(DUMMIES - 1) * 0.5f) * DUMMY_SPACING,
                                     DUMMY_SIZE.y * 0.5f, DUMMY_ROW_Z + float(index % 2)));
    dummy->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(DUMMY_SIZE));
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(DUMMY_SIZE);
    dummy->add_new<eng::MeshInstance3D>("Mesh", mesh)->set_material_override(paint(DUMMY));
    auto* health = dummy->add_new<Health>("Health");
    health->max_amount = DUMMY_HEALTH;
    health->use_default_sound = false;
    health->immunity_after_ready = 0.0f;
    health->add_to_group("enemy_healths");
    dummy->add_new<eng::Node3D>("Aim")->add_to_group("enemy_position");
}

std::unique_ptr<eng::Node> build_pack() {
    return test_scenes::make_game_pack(EYE);
}

std::unique_ptr<eng::Node> build_level() {
    auto level = std::make_unique<Level>();
    level->set_name("PlayerShotsLevel");
    // Wraps the build function, so the pack is described here without a scene file.
    level->_game_pack_scene = std::make_shared<eng::PackedScene>(build_pack);
    level->cmd(Level::CMD::NopEternally());
    add_background_and_sun(*level, BACKGROUND);
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(40, 40));
    level->add_new<eng::MeshInstance3D>("Ground", ground)->set_material_override(paint(GROUND));
    // The dummies are children of the level and therefore go away with it.
    for (int i = 0; i < DUMMIES; ++i) add_dummy(*level, i);
    test_scenes::add_hurt_box(*level, HURT_BOX_AT, HURT_BOX_SIZE);
    return level;
}

std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_player_shots";
    info->lvl_resource_path = LEVEL;
    return info;
}

// Takes a point in the world and converts it to the screen when called. Each press needs a later
// call with the same finger and down set to false, or the finger stays on the field.
void touch(int finger, eng::Vector3 at, bool down) {
    eng::Input::parse_input_event(eng::InputEventScreenTouch(finger, screen_of(at), down));
}

std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<PlayerShotsScene>();
    scene->set_name("PlayerShots");
    return scene;
}

}  // namespace

void PlayerShotsScene::equip(int weapon) {
    Player* player = Player::instance.get();
    // An index outside the list is ignored, as is a call made before a player exists.
    if (!player || weapon < 0 || weapon >= int(WEAPONS.size())) return;
    std::unique_ptr<PlayerWeapon> made =
        eng::load<eng::PackedScene>(WEAPONS[std::size_t(weapon)])->instantiate_as<PlayerWeapon>();
    if (!made) return;
    // The weapon waits under the player's level until the player takes it.
    PlayerWeapon* given = player->get_parent()->add_child(std::move(made));
    // The move left "made" empty and gave the weapon to the tree, so from here on only the pointer
    // returned by add_child is valid.
    player->add_weapon(given);
    // Fills the hold potential up to the current hold level, and the tap bar below, so that a
    // weapon can be tried at full strength without charging first.
    player->set_hold_potencial(player->get_hold_level());
    player->charge_tap_bar_fully();
}

void PlayerShotsScene::_ready() {
    test_scenes::start_accessibility(*get_tree());
    _status = add_new<eng::CanvasLayer>()->add_new<eng::Label>("Status", "");
    eng::start(open_level());
}

eng::Coro<> PlayerShotsScene::open_level() {
    // Gives the rest of the tree a frame to get ready before the manager is looked up.
    co_await eng::next_frame();
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) co_return;
    // The player is fetched only after this wait, so that the pointer belongs to the opened level
    // and not to whatever was there before.
    co_await manager->change_level_by_info(eng::load<LevelInfo>(LEVEL_INFO));
    Player* player = Player::instance.get();
    if (!player) co_return;
    Player::PlayerState& state = *player->currentState;
    state.extra_shot_level = EXTRA_SHOTS;
    state.tap_missile_level = MISSILES;
    state.revenge_level = REVENGES;
    state.emergency_heal_level = 1;
    // Has to come before the equip calls: equip copies the hold level into the potential, which
    // would otherwise be filled to the old level.
    player->set_hold_level(Player::get_max_hold_level());
    // Hold and tap are separate slots, so this tap weapon stays equipped when the hold weapon
    // follows.
    equip(4);
    equip(0);
    // With a window the field is left to the person at the keys; without one the script supplies
    // the input.
    if (!eng::DisplayServer::get().has_window()) co_await play_script();
}

// Keeps no player pointer across its waits; equip fetches the player anew for every weapon. Both
// gestures are played each time, so a new hold weapon is also seen with the tap weapon equipped
// before it, and the other way round.
eng::Coro<> PlayerShotsScene::play_script() {
    for (int weapon = 0; weapon < int(WEAPONS.size()); ++weapon) {
        equip(weapon);
        touch(SCRIPT_FINGER, HOLD_FROM, true);
        const int frames = weapon == 0 ? FIRST_HOLD_FRAMES : HOLD_FRAMES;
        for (int frame = 1; frame <= frames; ++frame) {
            co_await eng::next_frame();
            // The path is the same for either length, only the pace differs: 6 units in 50 frames
            // are 0.12 a frame, in 100 frames 0.06.
            const eng::Vector3 at = HOLD_FROM + (HOLD_TO - HOLD_FROM) * (float(frame) / float(frames));
            eng::Input::parse_input_event(
                eng::InputEventScreenDrag(SCRIPT_FINGER, screen_of(at), eng::Vector2()));
        }
        touch(SCRIPT_FINGER, HOLD_TO, false);
        // Separates the release from the next press, which uses the same finger index.
        co_await eng::seconds(BETWEEN);
        touch(SCRIPT_FINGER, TAP_AT, true);
        co_await eng::seconds(TAP_SECONDS);
        touch(SCRIPT_FINGER, TAP_AT, false);
        co_await eng::seconds(BETWEEN);
    }
}

void PlayerShotsScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // A key held down repeats, and each repeat would press the second finger again or equip
    // another copy of the weapon.
    if (!key || key->echo) return;
    // Handled before releases are dropped below, because letting go of Shift is what lifts the
    // second finger.
    if (key->keycode == eng::Key::Shift) {
        touch(SECOND_FINGER, TAP_AT + eng::Vector3(1.5f, 0, 0), key->pressed);
        return;
    }
    if (!key->pressed) return;
    // Relies on the digit keys having consecutive codes: key 1 gives 0 and key 8 gives 7. Key 9
    // gives 8 and fails the bound, and codes below Num1 turn negative.
    const int digit = int(key->keycode) - int(eng::Key::Num1);
    if (digit >= 0 && digit < int(WEAPONS.size())) {
        equip(digit);
    } else if (key->keycode == eng::Key::H) {
        if (Player* player = Player::instance.get()) player->hp = 1;
    }
}

void PlayerShotsScene::_process(double) {
    eng::Label* label = _status.get();
    const Player* player = Player::instance.get();
    // Until open_level has brought in a player the label stays empty.
    if (!label || !player) return;
    // Either slot can be empty, in which case the text shows a dash for its title.
    const PlayerWeapon* hold = player->equippedHold.get();
    const PlayerWeapon* tap = player->equippedTap.get();
    label->set_text(eng::str("hold ", hold ? hold->title : "-", "   tap ", tap ? tap->title : "-", "   hp ",
                             player->hp, "/", player->maxHP, "   potential ",
                             player->currentState->hold_potencial,
                             "   (1-4 hold, 5-8 tap, H: 1 hp, Shift: a second finger)"));
}

const eng::SceneRegistration registration{PlayerShotsScene::SCENE_PATH, build_scene};
// The info's path leads to this LevelSet, whose parent_level builds the level from build_level.
// Each run of the function makes a new set.
const eng::ResourceRegistration level{LEVEL, [] {
                                          auto set = std::make_shared<LevelSet>();
                                          set->parent_level = std::make_shared<eng::PackedScene>(build_level);
                                          return set;
                                      }};
// open_level loads this entry first; it supplies the id and the path of the LevelSet above.
const eng::ResourceRegistration level_info{PlayerShotsScene::LEVEL_INFO, make_info};
