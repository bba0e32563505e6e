/*
 * Builds a small field for the score system and keeps it stocked. build_scene assembles the
 * player, the score manager, the blade and the widgets; after that _process refills the loose
 * cubes and brings in the rows, while _physics_process puts the blade under the finger. Each cube
 * carries its own Health and ScoreGiver, so no code here adds up points. The clock in _timer paces
 * the rows and is also what get_timer hands out.
 */
#include "game/tests/score_scene.h"

#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/events/input_event.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_hud.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Vector3 EYE(0.0f, 12.0f, 8.0f);
const eng::Color GROUND(0.3f, 0.42f, 0.5f);
const eng::Color CUBE(0.95f, 0.75f, 0.3f);
// Loose cubes kept on the field; each pays 10.
constexpr int LOOSE_CUBES = 10;
// Half extents: loose cubes are put at x from -4.5 to 4.5 and z from -3 to 3. The row at z -4
// stays clear of them, because with cubes 0.6 wide the nearest edges are at -3.3 and -3.7.
constexpr float FIELD_X = 4.5f;
constexpr float FIELD_Z = 3.0f;
// The blade cuts what it touches and, on a beat, everything it covers.
constexpr float BLADE_RADIUS = 0.8f;
constexpr float BLADE_DAMAGE = 1.0f;
constexpr float BLADE_BEAT = 0.15f;
// Where the blade waits while no finger is down.
const eng::Vector3 AWAY(0.0f, -50.0f, 0.0f);
// At 1 damage a hit, a cube of 2 points needs two hits.
constexpr float CUBE_HIT_POINTS = 2.0f;
constexpr int ROW_CUBES = 5;
constexpr float ROW_Z = -4.0f;
// A new row comes this long after the last one was cut down.
constexpr double ROW_PAUSE = 2.0;

std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color c) {
    return std::make_shared<eng::StandardMaterial3D>(c);
}

void add_world(eng::Node3D& root) {
    add_background_and_sun(root, eng::Color(0.16f, 0.18f, 0.26f));
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(30, 30));
    root.add_new<eng::MeshInstance3D>(ground)->set_material_override(paint(GROUND));
}

void add_hint(eng::Node3D& root) {
    auto* layer = root.add_new<eng::CanvasLayer>();
    auto* hint =
        layer->add_new<eng::Label>("Hint", "drag: cut cubes   H: finger hit   1: debug score (shortcuts on)");
    hint->set_auto_translate(false);
    hint->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomLeft, 12);
}

// A scoring damage area with its disc, which follows the mouse finger.
DamageArea* add_blade(eng::Node3D& root) {
    auto* blade = root.add_new<DamageArea>("Blade");
    blade->set_position(AWAY);
    blade->amountDamage = BLADE_DAMAGE;
    blade->damage_beat_duration = BLADE_BEAT;
    blade->scores = true;
    // The collision cylinder and the visible disc share BLADE_RADIUS, so the picture shows the
    // true reach. Only the heights differ: 1.0 for the hits, 0.05 for the disc.
    auto shape = std::make_shared<eng::CylinderShape3D>();
    shape->set_radius(BLADE_RADIUS);
    shape->set_height(1.0f);
    blade->add_new<eng::CollisionShape3D>(shape);
    auto disc = std::make_shared<eng::CylinderMesh>();
    disc->set_top_radius(BLADE_RADIUS);
    disc->set_bottom_radius(BLADE_RADIUS);
    disc->set_height(0.05f);
    blade->add_new<eng::MeshInstance3D>(disc)->set_material_override(paint(ScoreManager::COLOR_COMBO));
    return blade;
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<ScoreScene>();
    root->set_name("Score");
    add_world(*root);
    add_camera_rig(*root, EYE);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    root->add_new<ScoreManager>();
    root->blade = add_blade(*root);
    root->add_child(eng::load<eng::PackedScene>(ScoreHUD::SCENE_PATH)->instantiate());
    add_hint(*root);
    return root;
}

}  // namespace

void ScoreScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    current.set(this, this);
    // Made once and kept if the scene leaves the tree and enters it again. The givers of all cubes
    // point to this one object, so a change to it reaches every cube.
    if (!_cube_info) {
        _cube_info = std::make_shared<ScoreInfo>();
        _cube_info->score_title = "cube";
    }
}

void ScoreScene::_exit_tree() {
    current.clear(this);
}

void ScoreScene::_process(double delta) {
    _timer += delta;
    eng::SceneTree* tree = get_tree();
    // The group is counted once, before the loop. On the first frame it is empty, so ten cubes are
    // made; with none missing the loop does not run.
    for (int missing = LOOSE_CUBES - tree->get_node_count_in_group(LOOSE_CUBES_GROUP); missing > 0;
         --missing) {
        const eng::Vector3 at(eng::randf_range(-FIELD_X, FIELD_X), 0.3f, eng::randf_range(-FIELD_Z, FIELD_Z));
        spawn_cube(at, CUBE)->add_to_group(LOOSE_CUBES_GROUP);
    }
    // Having no group counts as done too. A row in any other state than Success or Fail stays, and
    // no second row is started beside it.
    const bool row_done = !_row_group ||
                          _row_group->check_state() == ScoreManager::ScoreGroupState::Success ||
                          _row_group->check_state() == ScoreManager::ScoreGroupState::Fail;
    // The reset makes this run once for each row, so the pause is not pushed back every frame. A
    // row found finished at 10.0 s sets _next_row to 12.0. The first row waits for the starting
    // value of 1.0 instead.
    if (row_done && _row_group) {
        _row_group.reset();
        _next_row = _timer + ROW_PAUSE;
    }
    if (!_row_group && _timer >= _next_row) spawn_row();
}

// The scene tree owns the cube; the returned pointer is for the caller to put it into a group.
eng::Node3D* ScoreScene::spawn_cube(eng::Vector3 at, eng::Color color) {
    auto* cube = add_new<eng::StaticBody3D>("Cube");
    // Callers pass y 0.3, half the cube's height of 0.6, which rests it on the ground at 0.
    cube->set_position(at);
    cube->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(0.6f, 0.6f, 0.6f)));
    auto box = std::make_shared<eng::BoxMesh>();
    box->set_size(eng::Vector3(0.6f, 0.6f, 0.6f));
    cube->add_new<eng::MeshInstance3D>(box)->set_material_override(paint(color));
    auto health = std::make_unique<Health>();
    health->max_amount = CUBE_HIT_POINTS;
    health->immunity_after_ready = 0.0f;
    // Death queues the whole cube for deletion, and its shape, mesh, health and giver go with it
    // as children.
    health->to_queue_free_on_death.push_back(cube);
    auto giver = std::make_unique<ScoreGiver>();
    giver->info = _cube_info;
    // The plain pointer has to be taken before the move below empties the unique_ptr. It stays
    // good afterwards, since the move hands over ownership and leaves the Health where it is.
    giver->health = health.get();
    cube->add_child(std::move(health));
    cube->add_child(std::move(giver));
    return cube;
}

// Without a manager or a group this returns with _row_group empty, so _process tries again on the
// next frame.
void ScoreScene::spawn_row() {
    ScoreManager* manager = ScoreManager::instance.get();
    if (!manager) return;
    // The counter goes up before use, giving row_1, row_2 and so on, so no row takes the name of
    // an earlier one.
    _row_group = manager->get_score_group("row_" + std::to_string(++_rows),
                                          eng::load<ScoreInfo>(ScoreManager::SCORE_INFO_GROUP_GENERIC));
    if (!_row_group) return;
    for (int i = 0; i < ROW_CUBES; ++i) {
        // The cubes stand at x -3, -1.5, 0, 1.5 and 3, which leaves gaps of 0.9 between them.
        _row_group->add_obj_with_giver_inside(
            spawn_cube(eng::Vector3(-3.0f + 1.5f * float(i), 0.3f, ROW_Z), KV7Colors::MAGENTA));
    }
    // Comes after the loop, so the group is declared ready only with all five cubes in it.
    _row_group->set_group_ready();
}

void ScoreScene::_physics_process(double /*delta*/) {
    DamageArea* area = blade.get();
    const Player* player = Player::instance.get();
    if (!area || !player) return;
    // Stays null while touch 0 is not down, which sends the blade to AWAY below.
    PlayerToken* finger = nullptr;
    for (const Player::Touch& touch : player->currentTouches)
        if (touch->touchIndex == 0) finger = touch->instance.get();
    // The blade is the finger's: it never cuts the finger that carries it.
    area->negate_body = {finger};
    area->set_global_position(finger ? finger->get_global_position() : AWAY);
}

// Only the signal is sent; no health is changed here. Echoes are dropped, so holding H counts as
// one hit, and with no finger down the signal carries a null token.
void ScoreScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    if (!key || !key->pressed || key->echo || key->keycode != eng::Key::H) return;
    Player* player = Player::instance.get();
    if (!player) return;
    PlayerToken* token =
        player->currentTouches.empty() ? nullptr : player->currentTouches.front()->instance.get();
    player->finger_took_damage.emit(token);
}

// The constructor runs during static initialisation and ties the path to build_scene. A const at
// namespace scope is local to its file, so other scene files can use the same name.
const eng::SceneRegistration registration{ScoreScene::SCENE_PATH, build_scene};
