/*
 * Assembles a small playing field in code, registers it under the scene's path and drives the
 * player with made-up touches. build_scene parks both weapons on a plain "Weapons" node; _ready
 * hands them to the player and then starts the script. The script sends its presses, drags and
 * releases through eng::Input instead of calling the player, while _process turns the player's
 * state into text every frame. On entering the tree the scene also makes itself the current level
 * provider.
 */
#include "game/tests/player_fingers.h"

#include <memory>
#include <string>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/systems/pressable/pressable_button.h"
#include "game/tests/player_fingers_shot.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

using test_scenes::screen_of;

namespace {

const eng::Vector3 EYE(0.0f, 14.0f, 9.0f);
const eng::Color BACKGROUND(0.55f, 0.7f, 0.85f);
const eng::Color GROUND(0.33f, 0.45f, 0.34f);
// The slabs stand a little above the ground, on the terrain layer, deep enough for a finger to sink into.
const eng::Vector3 SLAB_SIZE(4.0f, 2.0f, 3.0f);
// The centre lies at y -0.9 and the slab is 2 high, so its top is at 0.1. Sideways it covers x
// -6.5 to -2.5, where the scripted hold begins.
const eng::Vector3 WATER_AT(-4.5f, -0.9f, 0.0f);
// Covers x 2.5 to 6.5. The scripted hold ends at x 1.5, so reaching this slab takes a finger of
// one's own.
const eng::Vector3 CLOUD_AT(4.5f, -0.9f, 0.0f);
const eng::Vector3 BUTTON_AT(0.0f, 0.0f, -3.5f);
const eng::Vector3 HURT_BOX_AT(0.0f, 0.5f, 3.5f);
const eng::Vector3 HURT_BOX_SIZE(1.5f, 1.0f, 1.5f);
// The hold weapon's levels: more markers and a faster beat each.
constexpr double HOLD_INTERVALS[] = {0.3, 0.22, 0.16};
// make_level reads this array and HOLD_INTERVALS with the same index, 0 to 2. A fourth level needs
// an entry in both, a fourth marker name and a higher loop bound in make_hold_weapon.
constexpr std::string_view LEVEL_SHOTS[] = {PlayerFingersShot::LEVEL_1_PATH, PlayerFingersShot::LEVEL_2_PATH,
                                            PlayerFingersShot::LEVEL_3_PATH};
constexpr int HOLD_LEVEL = 2;
// The script: a tap, then a hold dragged across the water.
const eng::Vector3 TAP_AT(-1.5f, 0.0f, 1.0f);
// Starts over the water. Of the 7.5 units to HOLD_TO the first 3.5 are above the slab, so the
// touch point leaves it at about frame 70 of 150.
const eng::Vector3 HOLD_FROM(-6.0f, 0.0f, 0.5f);
const eng::Vector3 HOLD_TO(1.5f, 0.0f, 0.5f);
constexpr double SCRIPT_DELAY = 0.5;
constexpr double TAP_SECONDS = 0.05;
// Counted in frames, not seconds: the drag takes 2.5 seconds at 60 frames a second and longer at a
// lower rate.
constexpr int HOLD_FRAMES = 150;
// Press, drags and release share this index so that they belong to one finger. The tap must be
// released before the hold presses with it again.
constexpr int SCRIPT_FINGER = 5;

std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color c) {
    return std::make_shared<eng::StandardMaterial3D>(c);
}

void add_slab(eng::Node3D& root, const char* name, eng::Vector3 at, eng::Color color) {
    auto* slab = root.add_new<eng::StaticBody3D>(name);
    // Layers count from 1 but the mask's bits from 0, hence the minus one: layer 3 would be 1 <<
    // 2, which is 4.
    slab->set_collision_layer(1u << (PlayerToken::TERRAIN_LAYER - 1));
    slab->set_position(at);
    // Shape and mesh both take SLAB_SIZE; if they differed, a finger would meet the terrain
    // somewhere other than where it is drawn.
    slab->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(SLAB_SIZE));
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(SLAB_SIZE);
    slab->add_new<eng::MeshInstance3D>("Mesh", mesh)->set_material_override(paint(color));
}

// The ground is a mesh without a body, so of the things added here only the two slabs can be found
// on the terrain layer.
void add_ground(eng::Node3D& root) {
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(40, 40));
    root.add_new<eng::MeshInstance3D>("Ground", ground)->set_material_override(paint(GROUND));
    add_slab(root, "Water", WATER_AT, KV7Colors::SKY_BLUE);
    add_slab(root, "Cloud", CLOUD_AT, KV7Colors::GREY_LIGHT);
}

// A level with markers "a" (and "b", "c" from the second level on), spread sideways.
std::unique_ptr<eng::Node> make_level(int index) {
    auto level = std::make_unique<PlayerWeaponLevel_Instantiate>();
    level->set_name(eng::str("Level", index + 1));
    level->holdInterval = HOLD_INTERVALS[index];
    level->projectile = eng::load<eng::PackedScene>(LEVEL_SHOTS[index]);
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i <= index; ++i) {
        auto* marker = level->add_new<eng::Node3D>(names[i]);
        // Centres the row on the weapon, 0.4 apart: index 0 gives 0, index 1 gives -0.2 and 0.2,
        // index 2 gives -0.4, 0 and 0.4.
        marker->set_position(eng::Vector3(0.4f * float(i) - 0.2f * float(index), 0, 0));
    }
    return level;
}

std::unique_ptr<PlayerWeaponHold> make_hold_weapon() {
    auto weapon = std::make_unique<PlayerWeaponHold>();
    weapon->set_name("TestHold");
    weapon->id = PlayerWeapon::WeaponID::BLUE;
    for (int i = 0; i < 3; ++i) weapon->add_child(make_level(i));
    return weapon;
}

std::unique_ptr<PlayerWeaponTap> make_tap_weapon() {
    auto weapon = std::make_unique<PlayerWeaponTap>();
    weapon->set_name("TestTap");
    weapon->id = PlayerWeapon::WeaponID::PINK;
    auto level = std::make_unique<PlayerWeaponLevel_Instantiate>();
    level->set_name("Level1");
    level->projectile = eng::load<eng::PackedScene>(PlayerFingersShot::TAP_PATH);
    // Unlike the hold levels, this one gets no marker children and keeps the default holdInterval.
    level->circular_amount = 6;
    weapon->add_child(std::move(level));
    return weapon;
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<PlayerFingersScene>();
    root->set_name("PlayerFingers");
    add_background_and_sun(*root, BACKGROUND);
    add_camera_rig(*root, EYE);
    add_ground(*root);
    test_scenes::add_hurt_box(*root, HURT_BOX_AT, HURT_BOX_SIZE);
    root->add_child(
            eng::load<eng::PackedScene>(PressableButton::SCENE_PATH)->instantiate_as<PressableButton>())
        ->set_position(BUTTON_AT);
    // _ready looks this node up by name, so the two spellings must agree; otherwise no weapon is
    // handed over and the script stays off.
    auto* shelf = root->add_new<eng::Node>("Weapons");
    shelf->add_child(make_hold_weapon());
    shelf->add_child(make_tap_weapon());
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    auto* layer = root->add_new<eng::CanvasLayer>();
    // The canvas layer owns the label. The scene keeps a weak handle, which _process checks before
    // use.
    root->status = layer->add_new<eng::Label>("Status", "");
    return root;
}

}  // namespace

eng::Node3D* PlayerFingersScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void PlayerFingersScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Done on entering the tree, ahead of _ready, so the provider is in place before the weapons
    // are handed over and the first shot is fired.
    current.set(this, this);
}

void PlayerFingersScene::_ready() {
    Player* player = Player::instance.get();
    eng::Node* shelf = find_child("Weapons", false);
    if (!player || !shelf) return;
    // The shelf may hold nothing but weapons: for a child of another type the cast gives null, and
    // that null would go to add_weapon.
    for (eng::Node* weapon : shelf->get_children()) player->add_weapon(dynamic_cast<PlayerWeapon*>(weapon));
    player->set_hold_level(HOLD_LEVEL);
    eng::start(play_script());
}

eng::Coro<> PlayerFingersScene::play_script() {
    co_await eng::seconds(SCRIPT_DELAY);
    eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(TAP_AT), true));
    co_await eng::seconds(TAP_SECONDS);
    eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(TAP_AT), false));
    co_await eng::seconds(SCRIPT_DELAY);
    eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(HOLD_FROM), true));
    for (int frame = 1; frame <= HOLD_FRAMES; ++frame) {
        co_await eng::next_frame();
        // Counting from 1 puts the first drag one step past the press, at x -5.95, and the last
        // exactly on HOLD_TO, where the finger is then lifted.
        const eng::Vector3 at = HOLD_FROM + (HOLD_TO - HOLD_FROM) * (float(frame) / float(HOLD_FRAMES));
        eng::Input::parse_input_event(
            eng::InputEventScreenDrag(SCRIPT_FINGER, screen_of(at), eng::Vector2()));
    }
    eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(HOLD_TO), false));
}

void PlayerFingersScene::_process(double) {
    eng::Label* label = status.get();
    const Player* player = Player::instance.get();
    if (!label || !player) return;
    const Player::PlayerState& state = *player->currentState;
    // The casts cut the tap bar to whole numbers, so 2.9 of 3 reads as 2/3.
    std::string text = eng::str("hp ", player->hp, "/", player->maxHP, "   potential ", state.hold_potencial,
                                "/", state.hold_level, "   tap bar ", int(state.tap_bar_value), "/",
                                int(state.tap_bar_max), "   touches ", player->currentTouches.size());
    // A touch whose token is gone still counts in the number above but gets no line of its own.
    for (const Player::Touch& touch : player->currentTouches)
        if (const PlayerToken* token = touch->instance.get())
            text += eng::str("\nfinger ", touch->touchIndex, ": ", token->get_current_terrain_type_name());
    label->set_text(text);
}

// Being const at namespace scope, this object is private to its source file, so another scene can
// use the name "registration" too.
const eng::SceneRegistration registration{PlayerFingersScene::SCENE_PATH, build_scene};
