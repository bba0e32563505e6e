/*
 * Builds the test level in code, then drives it with coroutines. build_scene assembles the ground,
 * markers, wind field, player and status label; _enter_tree makes the scene the current level, and
 * _ready wires the player's signals and starts five coroutines. Four of these loop without end,
 * each waiting its beat and then spawning; the fifth plays one scripted drag and finishes.
 * Walkers, constellations and blasts go under get_topmost_node, and _process counts the walkers
 * there for the label. The ring's direction isn't kept in the scene but in data shared through
 * PATTERN_TAG.
 */
#include "game/tests/enemy_framework.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/box_mesh.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/sprite_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/neutral/wind/force_generator_omni_present.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"
#include "game/elements/neutral/wind/force_generator_spherical_explosion.h"
#include "game/elements/neutral/wind/force_receiver.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_stat_visualizer.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/proj_enemy_basic_global.h"
#include "game/systems/projectile/projectile_costellation.h"
#include "game/tests/enemy_framework_walker.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

using test_scenes::finger_down;
using test_scenes::screen_of;

namespace {

const eng::Vector3 EYE(0.0f, 17.0f, 11.0f);
const eng::Color BACKGROUND(0.5f, 0.62f, 0.78f);
const eng::Color GROUND(0.36f, 0.42f, 0.36f);
const eng::Color ROAD(0.3f, 0.3f, 0.33f);
// Centred on the origin, the road covers x -5 to 5 and z -15 to 15, so the lanes and the walkers'
// start at z = -12 lie on it.
const eng::Vector2 ROAD_SIZE(10.0f, 30.0f);

// Walkers start up the road, one every beat, by turns of kind and lane.
constexpr float WALKER_START_Z = -12.0f;
// Four lanes against three kinds means a pairing repeats only after 12 walkers: walker 0 is
// Constant at x = -3, walker 3 is Constant again but at x = 3.
constexpr float WALKER_LANES[] = {-3.0f, 1.0f, -1.0f, 3.0f};
constexpr RoadWalker::Kind WALKER_KINDS[] = {RoadWalker::Kind::Constant, RoadWalker::Kind::Jumping,
                                             RoadWalker::Kind::Kamikaze};
constexpr double WALKER_BEAT = 1.6;

// The turret fires its three shots by turns.
const eng::Vector3 TURRET_AT(5.0f, 0.5f, -6.0f);
constexpr std::string_view TURRET_SHOTS[] = {enemy_shot_scenes::BASIC, enemy_shot_scenes::SUPER,
                                             enemy_shot_scenes::BASIC_FOLLOW_SCREEN};
// With three shots taken in turn, the same kind comes round every 2.7 s.
constexpr double TURRET_BEAT = 0.9;

// The ring of tagged shots.
const eng::Vector3 RING_AT(-5.0f, 0.5f, -6.0f);
constexpr int RING_SHOTS = 10;
constexpr double RING_BEAT = 1.5;

// A fan of 14 shots over half a turn, every 3 s.
const eng::Vector3 CONSTELLATION_AT(0.0f, 0.5f, -9.0f);
constexpr int CONSTELLATION_SHOTS = 14;
constexpr float CONSTELLATION_RANGE = 1.0f;
constexpr double CONSTELLATION_BEAT = 3.0;

// 200 wind arrows, 10 across and 20 deep, in front of the fingers' side of the road.
constexpr int FIELD_COLUMNS = 10;
constexpr int FIELD_ROWS = 20;
constexpr float FIELD_COLUMN_STEP = 1.0f;
constexpr float FIELD_ROW_STEP = 0.6f;
// Rows run away from the camera from here: the last of the 20 stands at 8.5 - 19 * 0.6 = -2.9.
constexpr float FIELD_FRONT_Z = 8.5f;
constexpr float ARROW_HEIGHT = 0.05f;
constexpr float ARROW_LENGTH = 0.6f;
constexpr float ARROW_PIXEL = 0.05f;
// A breeze across the field, and a blast over all of it.
constexpr float BREEZE_SHARE = 0.15f;
// Has to cover the farthest arrow from the origin, where the blast goes off: at x = 4.5 and z =
// 8.5 it is about 9.6 away.
constexpr float BLAST_REACH = 12.0f;
constexpr float BLAST_SECONDS = 1.2f;

// The drag at the start: a finger sweeps across the field and back, then lifts.
constexpr int SCRIPT_FINGER = 5;
constexpr double SCRIPT_DELAY = 0.5;
// Frames for one crossing, so the sweep's duration follows the frame rate: there and back is 480
// frames, about 8 s at 60 frames a second.
constexpr int SWEEP_FRAMES = 240;
constexpr float SWEEP_HALF_WIDTH = 4.5f;
constexpr float SWEEP_Z = 4.0f;

std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color c) {
    return std::make_shared<eng::StandardMaterial3D>(c);
}

void add_ground(eng::Node3D& root) {
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(50, 50));
    root.add_new<eng::MeshInstance3D>("Ground", ground)->set_material_override(paint(GROUND));
    auto road = std::make_shared<eng::PlaneMesh>();
    road->set_size(ROAD_SIZE);
    auto* strip = root.add_new<eng::MeshInstance3D>("Road", road);
    strip->set_material_override(paint(ROAD));
    // Lifted a little, because two planes at the same height would flicker through each other.
    strip->set_position(eng::Vector3(0, 0.01f, 0));
}

void add_marker(eng::Node3D& root, const char* name, eng::Vector3 at, eng::Color color) {
    auto box = std::make_shared<eng::BoxMesh>();
    box->set_size(eng::Vector3(1.0f, 1.0f, 1.0f));
    auto* marker = root.add_new<eng::MeshInstance3D>(name, box);
    marker->set_material_override(paint(color));
    marker->set_position(at);
}

// A receiver with an arrow that lies flat and points along the force it feels.
void add_arrow(eng::Node3D& field, eng::Vector3 at, const std::shared_ptr<eng::ImageTexture>& texture) {
    auto* receiver = field.add_new<ForceReceiver>("Receiver");
    receiver->set_position(at);
    auto* arrow = receiver->add_new<PlayerStatVisualizer>("Arrow");
    // Half the full strength already shows at full length, so a breeze is seen too.
    arrow->map_in_max = ForceGenerator::FORCE_MAX / 2.0f;
    arrow->map_out_max = 1.0f;
    arrow->vector_multiplier = 1.0f;
    auto* sprite = arrow->add_new<eng::Sprite3D>("Sprite", texture);
    sprite->set_unique_name_in_owner(true);
    sprite->set_pixel_size(ARROW_PIXEL);
    // Flat on the ground, reaching forward (along -Z) from the receiver.
    sprite->set_rotation(eng::Vector3(-float(std::numbers::pi) / 2.0f, 0, 0));
    // Moved forward by half its length, the sprite spans 0 to -0.6, so its tail stays on the
    // receiver when the arrow turns or stretches.
    sprite->set_position(eng::Vector3(0, 0, -ARROW_LENGTH / 2.0f));
    // The handler holds a weak handle, so a force that arrives after the arrow is gone is dropped
    // instead of reaching a dead pointer.
    eng::Weak<PlayerStatVisualizer> shown(arrow);
    receiver->force_received.connect(arrow, [shown](eng::Vector3 force, double) {
        if (PlayerStatVisualizer* visualizer = shown.get()) visualizer->visualize_vector3(force);
    });
}

void add_field(eng::Node3D& root) {
    auto* field = root.add_new<eng::Node3D>("WindField");
    const int width = 3;
    // 0.6 / 0.05 gives 12 pixels, which the sprite's pixel size turns back into 0.6 units. The
    // cast truncates, so a length that is no multiple of the pixel size comes out shorter.
    const int length = int(ARROW_LENGTH / ARROW_PIXEL);
    // One white texture serves all 200 arrows.
    auto texture = eng::ImageTexture::create_filled(width, length, eng::Color::WHITE);
    // Subtracting 4.5 from the column centres the field: columns 0 to 9 land at x = -4.5 to 4.5.
    for (int row = 0; row < FIELD_ROWS; ++row)
        for (int column = 0; column < FIELD_COLUMNS; ++column)
            add_arrow(*field,
                      eng::Vector3((float(column) - float(FIELD_COLUMNS - 1) / 2.0f) * FIELD_COLUMN_STEP,
                                   ARROW_HEIGHT, FIELD_FRONT_Z - float(row) * FIELD_ROW_STEP),
                      texture);
    auto* breeze = field->add_new<ForceGenerator_OmniPresent>("Breeze");
    breeze->force_percentage = BREEZE_SHARE;
    breeze->direction = eng::Vector3(1, 0, 0);
}

// Runs before the scene is in a tree, so it only creates and configures nodes; whatever needs the
// tree waits for _enter_tree or _ready. The caller owns the result.
std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<EnemyFrameworkScene>();
    root->set_name("EnemyFramework");
    add_background_and_sun(*root, BACKGROUND);
    add_camera_rig(*root, EYE);
    add_ground(*root);
    add_marker(*root, "Turret", TURRET_AT, KV7Colors::PINK_BRIGHT);
    add_marker(*root, "RingSource", RING_AT, KV7Colors::GREENISH_BLUE_DARK);
    add_field(*root);
    // The player has to be part of the scene by the time _ready looks for Player::instance, or
    // neither the hit counter nor the healing gets connected.
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    auto* layer = root->add_new<eng::CanvasLayer>();
    root->status = layer->add_new<eng::Label>("Status", "");
    return root;
}

}  // namespace

eng::Node3D* EnemyFrameworkScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void EnemyFrameworkScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Done on entering the tree, ahead of _ready, so the level is in place before any coroutine
    // asks for a pooled shot.
    current.set(this, this);
}

void EnemyFrameworkScene::_ready() {
    // The tag's data lives for the run: a scene opened again starts forward.
    ProjEnemyBasic_Global::get_data(PATTERN_TAG).speed_multiplier = 1.0f;
    if (Player* player = Player::instance.get()) {
        player->finger_took_damage.connect(this, [this](PlayerToken*) { ++finger_hits; });
        // Healing by maxHP - hp fills the player up exactly, whatever hp has dropped to. The weak
        // handle covers a player that is already gone.
        eng::Weak<Player> held(player);
        player->dead.connect(this, [held] {
            if (Player* hurt = held.get()) hurt->heal(hurt->maxHP - hurt->hp, false);
        });
    }
    // Each of these waits before its first spawn or touch, so nothing is added to the scene while
    // _ready is still running.
    eng::start(send_walkers());
    eng::start(fire_turret());
    eng::start(fire_rings());
    eng::start(send_constellations());
    eng::start(drag_script());
}

eng::Coro<> EnemyFrameworkScene::send_walkers() {
    for (int sent = 0;; ++sent) {
        co_await eng::seconds(WALKER_BEAT);
        std::unique_ptr<RoadWalker> walker = RoadWalker::make(WALKER_KINDS[sent % std::size(WALKER_KINDS)]);
        // Placed before it joins the tree, so it never appears at the origin first. After the move
        // below `walker` is empty, so any further setup belongs above it.
        walker->set_position(
            eng::Vector3(WALKER_LANES[sent % std::size(WALKER_LANES)], 0.5f, WALKER_START_Z));
        get_topmost_node()->add_child(std::move(walker));
        ++walkers_sent;
    }
}

eng::Coro<> EnemyFrameworkScene::fire_turret() {
    for (int fired = 0;; ++fired) {
        co_await eng::seconds(TURRET_BEAT);
        fire_at_nearest_finger(TURRET_SHOTS[fired % std::size(TURRET_SHOTS)], TURRET_AT);
        ++shots_fired;
    }
}

eng::Coro<> EnemyFrameworkScene::fire_rings() {
    // Loaded once, outside the loop, and reused for every ring.
    const auto scene = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC_GLOBAL);
    while (true) {
        co_await eng::seconds(RING_BEAT);
        for (int i = 0; i < RING_SHOTS; ++i) {
            // Ten shots stand 36 degrees apart, from 0 to 324. Dividing by the count, not the
            // count less one, keeps the last from doubling the first.
            const float angle = 2.0f * float(std::numbers::pi) * float(i) / float(RING_SHOTS);
            eng::Node3D* made =
                InstantiateUtils::InstantiatePositionRotation(scene, RING_AT, eng::Vector3(0, angle, 0));
            // The cast gives null for a missing node or another type, and such a shot is left
            // untagged. Tagged shots share one speed multiplier, which is what lets
            // reverse_pattern turn them all at once.
            if (auto* shot = dynamic_cast<ProjEnemyBasic_Global*>(made)) shot->set_tag(PATTERN_TAG);
        }
        ++rings_fired;
    }
}

eng::Coro<> EnemyFrameworkScene::send_constellations() {
    while (true) {
        co_await eng::seconds(CONSTELLATION_BEAT);
        std::unique_ptr<Projectile_Costellation> fan = Projectile_Costellation::create_costellation_circle(
            CONSTELLATION_SHOTS, float(std::numbers::pi), CONSTELLATION_RANGE);
        fan->set_position(CONSTELLATION_AT);
        get_topmost_node()->add_child(std::move(fan));
        ++constellations_sent;
    }
}

// A finger that a hit took away is put down again where the sweep has got to.
eng::Coro<> EnemyFrameworkScene::drag_script() {
    co_await eng::seconds(SCRIPT_DELAY);
    for (int frame = 0; frame <= 2 * SWEEP_FRAMES; ++frame) {
        const float t = float(frame) / float(SWEEP_FRAMES);
        // t runs from 0 to 2. Up to 1 the factor climbs from -1 to 1, then 3 - 2t brings it back:
        // x is -4.5 at t = 0, 4.5 at t = 1 and -4.5 at t = 2. Both branches give 1 at t = 1, so
        // the finger doesn't jump at the turn. Meanwhile z swings between 3 and 5.
        const float x = SWEEP_HALF_WIDTH * (t <= 1.0f ? 2.0f * t - 1.0f : 3.0f - 2.0f * t);
        const eng::Vector2 at = screen_of(eng::Vector3(x, 0, SWEEP_Z + std::sin(t * 6.0f)));
        // A drag is sent only for a finger that is down; otherwise a press goes out, which is also
        // how the very first frame puts the finger down.
        if (finger_down(SCRIPT_FINGER))
            eng::Input::parse_input_event(eng::InputEventScreenDrag(SCRIPT_FINGER, at, eng::Vector2()));
        else
            eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, at, true));
        co_await eng::next_frame();
    }
    // A hit may have taken the finger just before the end, and then there is nothing to lift.
    if (finger_down(SCRIPT_FINGER))
        eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, eng::Vector2(), false));
}

void EnemyFrameworkScene::reverse_pattern() {
    // Must stay a reference: a copy would flip its own sign and leave the shots as they were. A
    // second call restores the first direction.
    ProjEnemyBasic_Global::GlobalData& data = ProjEnemyBasic_Global::get_data(PATTERN_TAG);
    data.speed_multiplier = -data.speed_multiplier;
}

void EnemyFrameworkScene::blast() {
    auto* blast = get_topmost_node()->add_new<ForceGenerator_Spherical_Explosion>("Blast");
    blast->max_distance = BLAST_REACH;
    blast->curve = ForceGenerator_Spherical::make_falling_curve();
    blast->duration = BLAST_SECONDS;
    // The blast removes itself once it has ended. queue_free defers the deletion, so the node
    // isn't destroyed while its own signal is still being emitted.
    eng::Weak<ForceGenerator_Spherical_Explosion> held(blast);
    blast->ended.connect(blast, [held] {
        if (ForceGenerator_Spherical_Explosion* done = held.get()) done->queue_free();
    });
    ++blasts;
}

void EnemyFrameworkScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Key repeats are ignored, otherwise holding R would flip the ring back and forth and holding
    // B would pile up blasts.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::R) reverse_pattern();
    if (key->keycode == eng::Key::B) blast();
}

void EnemyFrameworkScene::_process(double) {
    eng::Label* label = status.get();
    const Player* player = Player::instance.get();
    if (!label || !player) return;
    // Null here simply counts as no walkers.
    const eng::Node3D* elements = _elements.get();
    const std::size_t walkers = elements ? elements->find_children_of_type<RoadWalker>(false).size() : 0;
    const float pattern = ProjEnemyBasic_Global::get_data(PATTERN_TAG).speed_multiplier;
    label->set_text(eng::str("hp ", player->hp, "/", player->maxHP, "   finger hits ", finger_hits,
                             "   walkers ", walkers, "   turret shots ", shots_fired, "\nring ",
                             pattern < 0.0f ? "reversed" : "forward", " (R)   blasts ", blasts,
                             " (B)   constellations ", constellations_sent));
}

// Defining this object is what registers the scene; nothing else has to name it. Being const at
// namespace scope it is local to this file, so other scenes can use the same name.
const eng::SceneRegistration registration{EnemyFrameworkScene::SCENE_PATH, build_scene};
