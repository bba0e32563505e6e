/*
 * Sets up a field of enemies around an armed player and keeps it busy with timed arrivals, a
 * scripted finger and two keys. build_scene() places the residents and parks the weapon on a shelf
 * node; _ready() hands the weapon to the player, hooks up the healing and starts three coroutines.
 * Two of them loop for good and add crossers under get_topmost_node(), while the third sweeps a
 * finger once and ends. The counters they and the keys raise are shown by _process() together with
 * the enemy classes' own lists.
 */
#include "game/tests/special_enemies.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/enemy/chaser/enemy_chaser.h"
#include "game/elements/enemy/mole/enemy_mole.h"
#include "game/elements/enemy/roboto_jacare/enemy_jacare.h"
#include "game/elements/enemy/snake/ai_snake.h"
#include "game/elements/enemy/statue/enemy_fake_ivo_statue.h"
#include "game/elements/enemy/tucano/ai_tucano.h"
#include "game/elements/enemy/tucano/ai_tucano_challenge.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/tests/player_fingers_shot.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

using test_scenes::finger_down;
using test_scenes::screen_of;

namespace {

const eng::Vector3 EYE(0.0f, 19.0f, 13.0f);
const eng::Color BACKGROUND(0.55f, 0.68f, 0.72f);
const eng::Color GROUND(0.42f, 0.46f, 0.34f);

// Where everything stands, and when the crossers come.
const eng::Vector3 CHASERS_AT[] = {{-4.0f, 0.0f, -3.0f}, {4.0f, 0.0f, -3.0f}};
const eng::Vector3 TOUCAN_FROM(-14.0f, 0.0f, -5.0f);
constexpr double TOUCAN_BEAT = 6.0;
const eng::Vector3 CHALLENGE_AT(0.0f, 0.0f, 4.0f);
const eng::Vector3 SNAKE_AT(-7.0f, 0.0f, -16.0f);
constexpr float STATUES_Z = -9.0f;
constexpr float STATUES_X[] = {-6.0f, -2.0f, 2.0f, 6.0f};
// Read by the same index as STATUES_X, so the two arrays must keep the same length: the statue at
// -6 is forced on, the one at -2 forced off, those at 2 and 6 are random.
constexpr Enemy_FakeIvoStatue::Style STATUE_STYLES[] = {
    Enemy_FakeIvoStatue::Style::FORCE_ON, Enemy_FakeIvoStatue::Style::FORCE_OFF,
    Enemy_FakeIvoStatue::Style::RANDOM, Enemy_FakeIvoStatue::Style::RANDOM};
const eng::Vector2 DANCE(0.6f, 0.3f);
const eng::Vector3 MOLES_AT[] = {{-3.5f, 0.0f, 1.5f}, {3.5f, 0.0f, 1.5f}};
const eng::Vector3 CATAPULT_FROM(8.0f, 0.0f, -12.0f);
constexpr double CATAPULT_BEAT = 14.0;
// The hold weapon fires a blue shot every 0.2 s.
constexpr double HOLD_INTERVAL = 0.2;

// The drag at the start: a finger sweeps across the middle and back, then lifts.
constexpr int SCRIPT_FINGER = 5;
constexpr double SCRIPT_DELAY = 0.5;
constexpr int SWEEP_FRAMES = 300;
constexpr float SWEEP_HALF_WIDTH = 6.0f;
constexpr float SWEEP_Z = 5.0f;

// Makes the scene at path and gives it to parent, which then owns it; the returned pointer is a
// borrowed one. T has to fit the scene's root node. The position is set before add_child(), so
// under a parent already in the tree the node enters at its place instead of at the origin.
template <class T>
T* place(eng::Node* parent, std::string_view path, eng::Vector3 at) {
    auto made = eng::load<eng::PackedScene>(path)->instantiate_as<T>();
    made->set_position(at);
    return parent->add_child(std::move(made));
}

std::unique_ptr<PlayerWeaponHold> make_blue_weapon() {
    auto weapon = std::make_unique<PlayerWeaponHold>();
    weapon->set_name("BlueHold");
    weapon->id = PlayerWeapon::WeaponID::BLUE;
    auto* level = weapon->add_new<PlayerWeaponLevel_Instantiate>("Level1");
    level->holdInterval = HOLD_INTERVAL;
    level->projectile = eng::load<eng::PackedScene>(PlayerFingersShot::LEVEL_1_PATH);
    level->add_new<eng::Node3D>("a");
    return weapon;
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<SpecialEnemiesScene>();
    root->set_name("SpecialEnemies");
    add_background_and_sun(*root, BACKGROUND);
    add_camera_rig(*root, EYE);
    auto ground = std::make_shared<eng::PlaneMesh>();
    // Centred on the origin, the plane reaches 30 units each way, enough to lie under the toucan's
    // start at x -14 and the snake at z -16.
    ground->set_size(eng::Vector2(60, 60));
    root->add_new<eng::MeshInstance3D>("Ground", ground)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(GROUND));
    root->add_new<LevelObjectsController>("Objects");
    root->add_new<eng::Node>("Weapons")->add_child(make_blue_weapon());
    for (const eng::Vector3 at : CHASERS_AT) place<Enemy_Chaser>(root.get(), Enemy_Chaser::SCENE_PATH, at);
    place<AI_Tucano_Challenge>(root.get(), AI_Tucano_Challenge::SCENE_PATH, CHALLENGE_AT)->lock_in_camera();
    place<AI_Snake>(root.get(), AI_Snake::SCENE_PATH, SNAKE_AT);
    for (std::size_t i = 0; i < std::size(STATUES_X); ++i) {
        auto* statue = place<Enemy_FakeIvoStatue>(root.get(), Enemy_FakeIvoStatue::SCENE_PATH,
                                                  eng::Vector3(STATUES_X[i], 0.0f, STATUES_Z));
        // Setting these after place() is early enough: the root is not in the tree yet, so the
        // statue has not become ready.
        statue->style = STATUE_STYLES[i];
        statue->dance_amplitude = DANCE;
        statue->dance_velocity = 2.0f;
    }
    for (const eng::Vector3 at : MOLES_AT) place<Enemy_Mole>(root.get(), Enemy_Mole::SCENE_PATH, at);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    auto* layer = root->add_new<eng::CanvasLayer>();
    root->status = layer->add_new<eng::Label>("Status", "");
    return root;
}

}  // namespace

eng::Node3D* SpecialEnemiesScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void SpecialEnemiesScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Done on entering the tree, ahead of _ready(), whose coroutines add nodes to this level.
    current.set(this, this);
}

void SpecialEnemiesScene::_ready() {
    if (Player* player = Player::instance.get()) {
        // The search is not recursive, so the shelf must stay a direct child of the scene, as
        // build_scene() makes it.
        if (eng::Node* shelf = find_child("Weapons", false))
            for (eng::Node* weapon : shelf->get_children())
                player->add_weapon(dynamic_cast<PlayerWeapon*>(weapon));
        // The handler holds the player weakly, so a signal that outlives the player does nothing.
        // It heals exactly what is missing: with maxHP 6 and hp 0, that is 6.
        eng::Weak<Player> held(player);
        player->dead.connect(this, [held] {
            if (Player* hurt = held.get()) hurt->heal(hurt->maxHP - hurt->hp, false);
        });
    }
    eng::start(send_toucans());
    eng::start(send_catapults());
    eng::start(drag_script());
}

eng::Coro<> SpecialEnemiesScene::send_toucans() {
    while (true) {
        // The wait comes first, so toucans start at about 6, 12 and 18 seconds, not at once.
        co_await eng::seconds(TOUCAN_BEAT);
        auto* toucan = place<AI_Tucano>(get_topmost_node(), AI_Tucano::SCENE_PATH, TOUCAN_FROM);
        // Across the screen, bending a little toward the camera.
        toucan->set_rotation(eng::Vector3(0.0f, 1.5708f, 0.0f));
        toucan->curve_direction = eng::Vector3(1.0f, 0.0f, 0.4f);
        toucan->curve_angle_multiplier = 0.3f;
        toucan->out_of_screen_count = 3.0;
        ++toucans_sent;
    }
}

eng::Coro<> SpecialEnemiesScene::send_catapults() {
    while (true) {
        // This second belongs to every round, not just the first: catapults come at about 1, 16
        // and 31 seconds, a period of 1 + 14.
        co_await eng::seconds(1.0);
        place<Enemy_Jacare>(get_topmost_node(), Enemy_Jacare::SCENE_PATH, CATAPULT_FROM);
        ++catapults_sent;
        co_await eng::seconds(CATAPULT_BEAT);
    }
}

// A finger that a hit took away is put down again where the sweep has got to.
eng::Coro<> SpecialEnemiesScene::drag_script() {
    co_await eng::seconds(SCRIPT_DELAY);
    for (int frame = 0; frame <= 2 * SWEEP_FRAMES; ++frame) {
        const float t = float(frame) / float(SWEEP_FRAMES);
        // t runs from 0 to 2, one unit for each way. The first branch takes x from -6 to 6 and the
        // second back to -6; both give 6 at t = 1, so the finger does not jump at the turn. Frame
        // 150 (t = 0.5) and frame 450 (t = 1.5) both cross x = 0.
        const float x = SWEEP_HALF_WIDTH * (t <= 1.0f ? 2.0f * t - 1.0f : 3.0f - 2.0f * t);
        // The sine keeps the two ways apart: at t = 0.5 the finger passes at z of about 2, at t =
        // 1.5 at about 8, nearer the camera.
        const eng::Vector2 at = screen_of(eng::Vector3(x, 0, SWEEP_Z - 3.0f * std::sin(t * 3.0f)));
        if (finger_down(SCRIPT_FINGER))
            eng::Input::parse_input_event(eng::InputEventScreenDrag(SCRIPT_FINGER, at, eng::Vector2()));
        else
            eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, at, true));
        co_await eng::next_frame();
    }
    // A hit may have taken the finger away after the last step, and then there is nothing to lift.
    if (finger_down(SCRIPT_FINGER))
        eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, eng::Vector2(), false));
}

void SpecialEnemiesScene::start_challenge() {
    for (AI_Tucano_Challenge* toucan : find_children_of_type<AI_Tucano_Challenge>(false)) {
        // A toucan already in its challenge is passed over, so pressing C again neither restarts
        // it nor counts it twice.
        if (toucan->is_in_challenge()) continue;
        toucan->start_challenge();
        ++challenges;
    }
}

void SpecialEnemiesScene::turn_on_statue() {
    Enemy_FakeIvoStatue::turn_on_possible_statues(1, {});
    ++statues_turned;
}

void SpecialEnemiesScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Echoes are the repeats of a held key; without this test, holding C or T would act again and
    // again.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::C) start_challenge();
    if (key->keycode == eng::Key::T) turn_on_statue();
}

void SpecialEnemiesScene::_process(double) {
    eng::Label* label = status.get();
    const Player* player = Player::instance.get();
    if (!label || !player) return;
    // The three sizes come from static containers of the enemy classes, so they are not limited to
    // this scene's own children.
    label->set_text(
        eng::str("hp ", player->hp, "/", player->maxHP, "   chasers ", Enemy_Chaser::all_perseguidores.size(),
                 "   toucans ", toucans_sent, "   catapults ", catapults_sent, "\nstatues awake ",
                 Enemy_FakeIvoStatue::total_alive_statues.size(), "   random on screen ",
                 Enemy_FakeIvoStatue::possible_statues.size(), " (T)   challenges ", challenges, " (C)"));
}

const eng::SceneRegistration registration{SpecialEnemiesScene::SCENE_PATH, build_scene};
