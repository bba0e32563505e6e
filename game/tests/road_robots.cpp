/*
 * Runs a level that sends groups of robots down a road, with a scripted finger to provoke them and
 * a label that counts them. build() puts the level's controllers, the player and the label under a
 * detached root. _ready() queues the commands from wave() and starts two coroutines: one begins
 * the level a frame later, the other drags a finger across the road again and again. Robots are
 * made through the objects controller under group names, and those names link the spawning, the
 * waiting, the freeing and the label's counts. A click kills the robot under it, and two keys set
 * off explosions at the last pointer position.
 */
#include "game/tests/road_robots.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank_node.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/physics/physics_space_3d.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/attacks/enemy_donut_explosion.h"
#include "game/elements/enemy/attacks/enemy_square_explosion_matrix.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/brawny/ai_brawny.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/copter/enemy_roboto_copter_line.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

using test_scenes::screen_of;

namespace {

// Steep enough that the screen shows the road from z = -14 to z = 10.
const eng::Vector3 EYE(0.0f, 22.0f, 6.0f);
const eng::Color BACKGROUND(0.55f, 0.7f, 0.62f);
const eng::Color ROAD(0.35f, 0.35f, 0.4f);
constexpr float ROAD_WIDTH = 12.0f;
// Centred on the origin it reaches from z = -30 to 30, so neither end comes into view.
constexpr float ROAD_LENGTH = 60.0f;
constexpr float TOP = -12.0f;  // where the robots come in, just above the screen
// Ample for a ray from the camera: even the far end of the road is only about 42 units from EYE.
constexpr float PICK_LENGTH = 200.0f;
constexpr int TEXT_SIZE = 20;
constexpr float MARGIN = 16.0f;
constexpr double BETWEEN_GROUPS = 4.0;
// The script's finger: a drag across the road every few seconds, lifted before it is hurt for long.
constexpr int SCRIPT_FINGER = 6;
constexpr double SCRIPT_PAUSE = 5.0;
// Counted in frames, not seconds: about 1.5 seconds at 60 frames per second, with the finger
// moving 8 / 90, or about 0.09 units, per frame.
constexpr int DRAG_FRAMES = 90;
const eng::Vector3 DRAG_FROM(-4.0f, 0.0f, 6.0f);
const eng::Vector3 DRAG_TO(4.0f, 0.0f, 6.0f);

std::shared_ptr<eng::PackedScene> scene(std::string_view path) {
    return eng::load<eng::PackedScene>(path);
}

// Tells whether the player still tracks a touch with this index. Without a player the answer is
// no.
bool still_down(int finger) {
    const Player* player = Player::instance.get();
    if (!player) return false;
    for (const Player::Touch& touch : player->currentTouches)
        if (touch->touchIndex == finger) return true;
    return false;
}

}  // namespace

// Creates the scene with everything it needs while it is still outside the tree. The controllers
// must be here before _ready(), which asks for the objects controller when it calls wave().
std::unique_ptr<eng::Node> RoadRobotsScene::build() {
    auto root = std::make_unique<RoadRobotsScene>();
    root->set_name("RoadRobots");
    add_background_and_sun(*root, BACKGROUND);
    auto* bank = root->add_new<eng::SoundBankNode>();
    bank->bank = "SFX_Enemy";
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
    add_camera_rig(*root, EYE);
    root->add_new<LevelStageController>("Stage")->set_stage_size(eng::Vector3(ROAD_WIDTH, 0, 25));
    root->add_new<LevelObjectsController>("Objects");
    root->add_new<ScoreManager>("ScoreManager");
    robot_parts::box(root.get(), "Road", eng::Vector3(ROAD_WIDTH, 0.1f, ROAD_LENGTH), ROAD,
                     eng::Vector3(0, -0.05f, 0));
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    auto* layer = root->add_new<eng::CanvasLayer>("Overlay");
    auto* label = layer->add_new<eng::Label>("Status", "");
    // The text is put together from counts in _process, so it is no translation key.
    label->set_auto_translate(false);
    // The label lies over the road; without this it could take clicks that are meant to reach
    // _unhandled_input.
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->add_theme_color_override("font_color", KV7Colors::MAGENTA_VERY_BRIGHT);
    label->set_position(eng::Vector2(MARGIN, MARGIN));
    // Kept weakly, as the layer owns the label; _process tests it before writing.
    root->_status = label;
    return root;
}

eng::Node3D* RoadRobotsScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void RoadRobotsScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Comes before the base class call, so that Level's own entry code already finds this scene
    // set as the current one.
    current.set(this, this);
    Level::_enter_tree();
}

void RoadRobotsScene::_ready() {
    // wave() is called once, here, and just builds the commands. The robots are made later, when
    // the sequence reaches each callable.
    cmd_array({cmd_print_log("road robots", "cyan"), cmd_sequence(wave(), -1)});
    // Both calls start coroutines and return at once, so _ready() does not wait for the endless
    // drag script.
    eng::start(play_next_frame());
    eng::start(drag_script());
}

// One pass of every group, each a few seconds after the one before.
Level::CmdList RoadRobotsScene::wave() {
    // Read once and copied as a raw pointer into the lambdas, so the controller has to live as
    // long as the commands do. It is used without a test further down, so it must exist by now.
    LevelObjectsController* controller = objs();
    // Wraps a lambda as a named command bound to this scene. Work placed inside the lambda happens
    // when the command runs; work outside it happens while the list is built.
    auto at = [this](const char* name, auto&& make) {
        return cmd_callable(eng::Callable<void()>::bind(this, std::forward<decltype(make)>(make), name));
    };
    // Loaded while the list is built, unlike the scenes that are loaded inside their lambdas when
    // their group comes up.
    const auto pizza = scene(AI_Pizza_Roboto::SCENE_PATH);
    return {
        at("pizzas",
           [controller, pizza] {
               // Five walkers side by side at x = -4, -2, 0, 2 and 4. The middle one, i = 2 at x =
               // 0, is the one that can be pressed. The cast also covers a null result.
               for (int i = 0; i < 5; ++i) {
                   auto* walker = dynamic_cast<AI_Pizza_Roboto*>(controller->create_object(
                       pizza, "pizzas", eng::Vector3(-4.0f + 2.0f * float(i), 0, TOP)));
                   if (walker && i == 2) walker->pressable = true;
               }
           }),
        cmd_wait_seconds(BETWEEN_GROUPS),
        at("splitter",
           [controller] {
               // Joins the "pizzas" group, so the label counts it with the walkers. No wait
               // follows, so the bombs come in together with it.
               auto* splitter = dynamic_cast<AI_Pizza_Roboto_Shooter*>(controller->create_object(
                   scene(AI_Pizza_Roboto_Shooter::SCENE_PATH), "pizzas", eng::Vector3(0, 0, TOP)));
               if (splitter) splitter->spawn_direction = eng::Vector3(1, 0, 1);
           }),
        at("bombs",
           [controller] {
               // One bomb robot near each edge of the road, at z = -10, two units further in than
               // the other arrivals.
               for (float x : {-3.5f, 3.5f})
                   controller->create_object(scene(AI_Bomb_Roboto::SCENE_PATH), "bombs",
                                             eng::Vector3(x, 0, TOP + 2));
           }),
        cmd_wait_seconds(BETWEEN_GROUPS),
        at("lasers",
           [controller] {
               // The brawny robot below goes into the same group although it is of another class,
               // because the wait of at most 30 seconds and the freeing at the end of the wave
               // address both by the name "lasers".
               controller->create_object(scene(Enemy_LaserRoboto::SCENE_PATH), "lasers",
                                         eng::Vector3(-3, 0, TOP));
               controller->create_object(scene(AI_Brawny::SCENE_PATH), "lasers", eng::Vector3(3, 0, -7));
           }),
        cmd_wait_seconds(BETWEEN_GROUPS),
        at("rusty",
           [controller] {
               // Counted with the pizzas too. No wait follows here either, so the copters start
               // right after it.
               controller->create_object(scene(AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH), "pizzas",
                                         eng::Vector3(0, 0, TOP));
           }),
        AI_Roboto_Copter::cmd_make_copters_quick(
            this, {scene(AI_Roboto_Copter::SCENE_PATH)}, {0, 0, -1, 0, 0},
            eng::Callable<eng::Vector3()>::bind(
                this, [] { return eng::Vector3(-9, 1.5f, -4); }, "copters_start"),
            eng::Vector3(1, 0, 0), {9, -6}, "copters"),
        at("copter line",
           [this] {
               // The spawner stays on this still screen once it has released its copters.
               if (eng::Node* earlier = _copter_line.get()) earlier->queue_free();
               // Assembled completely before add_child. The scene is in the tree by now, so the
               // spawner would otherwise enter it without its settings and its path.
               auto spawner = std::make_unique<Enemy_RobotoCopterLine>();
               spawner->set_name("CopterLine");
               spawner->time_between_copters = 0.6;
               spawner->space_between_copters = 0.0f;
               spawner->numberOfCopters = 4;
               spawner->wait_group = "copters";
               spawner->set_position(eng::Vector3(0, 1.5f, -6));
               // The points are relative to the spawner at (0, 1.5, -6). In the scene the path
               // runs from (7, 1.5, -10) over (0, 1.5, -4) and (-7, 1.5, 0) to (-12, 1.5, 6), out
               // past the left edge of the road.
               auto* line = spawner->add_new<ChildLine3D>("Line");
               for (eng::Vector3 point : {eng::Vector3(7, 0, -4), eng::Vector3(0, 0, 2),
                                          eng::Vector3(-7, 0, 6), eng::Vector3(-12, 0, 12)})
                   line->add_new<eng::Node3D>("Point")->set_position(point);
               // Remembered so that the next pass can free this spawner before it adds another.
               _copter_line = add_child(std::move(spawner));
           }),
        controller->cmd_wait_group_or_time("lasers", 30.0),
        // The camera stands still, so the laser users would stay for good.
        controller->cmd_free_group("lasers"),
        cmd_wait_seconds(BETWEEN_GROUPS),
    };
}

// What the level manager does with a top level it has made.
eng::Coro<> RoadRobotsScene::play_next_frame() {
    // Lets _ready() return and the frame finish before the level starts to play.
    co_await eng::next_frame();
    play_level();
}

// Feeds made-up touch events into the normal input path, so the player treats them like a real
// finger. Each round waits, presses, drags and lifts.
eng::Coro<> RoadRobotsScene::drag_script() {
    while (true) {
        co_await eng::seconds(SCRIPT_PAUSE);
        // Index 6 also keeps the script out of _unhandled_input, which reacts to index 0: the
        // scripted finger neither kills robots nor moves the explosion point.
        eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(DRAG_FROM), true));
        for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
            co_await eng::next_frame();
            // Starts at frame 1 because the press already stands at DRAG_FROM. Frame 45 gives x =
            // 0, and frame 90 lands exactly on DRAG_TO, where the finger is lifted.
            const eng::Vector3 at = DRAG_FROM + (DRAG_TO - DRAG_FROM) * (float(frame) / float(DRAG_FRAMES));
            eng::Input::parse_input_event(
                eng::InputEventScreenDrag(SCRIPT_FINGER, screen_of(at), eng::Vector2()));
        }
        // A finger that a robot hurt is gone already: there is nothing left to lift.
        if (still_down(SCRIPT_FINGER))
            eng::Input::parse_input_event(
                eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(DRAG_TO), false));
    }
}

void RoadRobotsScene::_process(double delta) {
    Level::_process(delta);
    const LevelObjectsController* controller = objs();
    eng::Label* label = _status.get();
    const Player* player = Player::instance.get();
    if (!controller || !label) return;
    // A negative count from the controller is shown as 0.
    auto count = [controller](const char* group) {
        return std::max(controller->peek_group_elements_count(group), 0);
    };
    const ScoreManager* scores = ScoreManager::instance.get();
    const std::string text =
        eng::str("pizzas ", count("pizzas"), "  bombs ", count("bombs"), "  lasers ", count("lasers"),
                 "  copters ", count("copters"), "\nhp ", player ? player->hp : 0, "  score ",
                 scores ? scores->get_current_score() : 0, "\nclick: kill   D: donut   X: square explosion");
    // Written only when it differs, so frames without a change leave the label alone.
    if (label->get_text() != text) label->set_text(text);
}

// Keeps _mouse up to date from mouse motion and from finger 0, since a key event carries no
// position of its own. The tests can follow one another without returns, because as() gives null
// for an event of another kind.
void RoadRobotsScene::_unhandled_input(const eng::InputEvent& event) {
    if (const auto* motion = event.as<eng::InputEventMouseMotion>()) _mouse = motion->position;
    if (const auto* drag = event.as<eng::InputEventScreenDrag>(); drag && drag->index == 0)
        _mouse = drag->position;
    if (const auto* touch = event.as<eng::InputEventScreenTouch>(); touch && touch->index == 0) {
        _mouse = touch->position;
        // Kills on the press, not again on the lift, though both update the position.
        if (touch->pressed) kill_at(touch->position);
    }
    const auto* key = event.as<eng::InputEventKey>();
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::D) explode_at_mouse(Enemy_DonutExplosion::SCENE_PATH);
    if (key->keycode == eng::Key::X) explode_at_mouse(Enemy_SquareExplosionMatrix::SCENE_PATH);
}

// Casts a ray from the camera through the screen point and kills the owner of the first collider
// it meets. Without a camera or a physics space it does nothing.
void RoadRobotsScene::kill_at(eng::Vector2 screen_point) {
    const eng::Camera3D* camera = eng::Camera3D::get_viewport_camera(get_viewport());
    eng::PhysicsSpace3D* space = eng::PhysicsSpace3D::of(*this);
    if (!camera || !space) return;
    // The ray starts at the camera's origin for this point and ends PICK_LENGTH along the normal.
    const eng::Vector3 from = camera->project_ray_origin(screen_point);
    const std::optional<eng::PhysicsSpace3D::RayHit> hit = space->intersect_ray(
        {.from = from, .to = from + camera->project_ray_normal(screen_point) * PICK_LENGTH});
    if (!hit || !hit->collider->get_parent()) return;
    // The search for Health starts from the collider's parent, not the collider. If it finds none,
    // the click has no effect.
    if (Health* health = Health::FindHealth(hit->collider->get_parent())) health->damage_kill(nullptr, true);
}

// Projects the last pointer position onto the player's ground plane and spawns the scene there,
// unrotated. Without a player, or when the point does not meet the plane, nothing is spawned.
void RoadRobotsScene::explode_at_mouse(std::string_view path) {
    Player* player = Player::instance.get();
    const std::optional<eng::Vector3> ground =
        player ? player->get_ground_plane_position(_mouse) : std::nullopt;
    if (ground) spawn(scene(path), {.transform = eng::Transform3D(eng::Basis(), *ground)});
}

// Takes the static build() as the factory, so each instantiation by path gets a fresh root.
const eng::SceneRegistration registration{RoadRobotsScene::SCENE_PATH, &RoadRobotsScene::build};
