/*
 * Drives a level through a queue of commands and shows its state on screen. The static build
 * method assembles the world, the sub-level set and the labels; _ready then queues the commands,
 * and a coroutine plays the level one frame later. The commands call back into the scene to paint
 * the beacons and to ask whether a click came, while _unhandled_input supplies that click as a
 * flag and a signal. Each sub-level queues its own commands on its own cube once it is ready.
 * _process copies the debug texts and the finish counter into the labels.
 */
#include "game/tests/level_runner.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_set.h"
#include "game/tests/test_scene_light.h"

namespace {

// The sequence in _ready lights beacons 0, 1 and 2 by hand, and build centres the row for three.
// Changing this number means changing both.
constexpr int BEACONS = 3;
constexpr double BEACON_SECONDS = 0.4;
constexpr double CLICK_WAIT_SECONDS = 5.0;
constexpr double SWEEP_SECONDS = 2.0;
constexpr float SWEEP_HALF_WIDTH = 3.0f;
constexpr int PULSES = 3;
constexpr double PULSE_SECONDS = 0.3;
constexpr float PULSE_SCALE = 1.6f;
constexpr int MARGIN = 16;
constexpr int TEXT_SIZE = 13;
// The camera looks past the cubes, so they show under the debug texts at the top of the upright screen.
const eng::Vector3 EYE(0.0f, 7.0f, 8.0f);
const eng::Vector3 LOOK_AT(0.0f, 0.0f, -3.0f);
const eng::Color BACKGROUND(0.1f, 0.12f, 0.16f);
const eng::Color GROUND(0.22f, 0.26f, 0.3f);
const eng::Color BEACON_OFF(0.25f, 0.25f, 0.3f);

// Each cube gets its own material, so painting one leaves the others alone. The height of 0.4 is
// half the edge of 0.8, which rests the cube on the ground at zero. Callers find cubes again by
// name, so the name must match the later get_node calls.
eng::MeshInstance3D* add_cube(eng::Node* parent, const std::string& name, eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(0.8f, 0.8f, 0.8f));
    auto* cube = parent->add_new<eng::MeshInstance3D>(name, mesh);
    cube->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    cube->set_position(eng::Vector3(0.0f, 0.4f, 0.0f));
    return cube;
}

// Changes the colour within the existing material. A cube with no override, or with one of another
// type, is left as it is.
void paint(eng::MeshInstance3D* cube, eng::Color color) {
    if (auto* material = dynamic_cast<eng::StandardMaterial3D*>(cube->get_material_override().get()))
        material->set_albedo(color);
}

// A sub-level of the set: it waits for readiness, then moves its own cube.
class ShowcaseSubLevel : public eng::Clones<ShowcaseSubLevel, Level> {
public:
    enum class Show { Sweep, Pulse };
    // Has to be set before the level is ready, because it decides which commands get queued.
    Show show = Show::Sweep;

protected:
    void _ready() override { eng::start(queue_when_ready()); }

private:
    // A coroutine, since _ready itself can't wait. Nothing is queued until the level reports that
    // it is ready.
    eng::Coro<> queue_when_ready() {
        co_await await_for_level_ready();
        if (show == Show::Sweep) {
            // sweep is called with the frame time and returns true when the cube has arrived,
            // which ends the command.
            cmd_array({cmd_process(eng::Callable<bool(double)>(this, &ShowcaseSubLevel::sweep, "sweep")),
                       cmd_print_log("swept", "cyan")});
        } else {
            // One round grows the cube, waits 0.3 s, shrinks it and waits again, so three rounds
            // take about 1.8 s. The waits are commands too; without them grow and shrink would
            // follow each other with no visible pulse.
            cmd_array({cmd_repeat_while(
                           eng::Callable<bool()>(this, &ShowcaseSubLevel::pulses_left, "pulses_left"),
                           {cmd_callable(eng::Callable<void()>(this, &ShowcaseSubLevel::grow, "grow")),
                            cmd_wait_seconds(PULSE_SECONDS),
                            cmd_callable(eng::Callable<void()>(this, &ShowcaseSubLevel::shrink, "shrink")),
                            cmd_wait_seconds(PULSE_SECONDS)}),
                       cmd_print_log("pulsed", "cyan")});
        }
    }
    // The name must match the one given in sub_level_scene, as the result is used without a check.
    eng::Node3D* cube() { return get_node<eng::Node3D>("Cube"); }
    // Position follows elapsed time, not frame count. After 0.5 s of 2 s, t is 0.25 and x is -3 +
    // 6 * 0.25 = -1.5. The min keeps a long last frame from carrying the cube past x = 3.
    bool sweep(double delta) {
        _elapsed += delta;
        const double t = std::min(_elapsed / SWEEP_SECONDS, 1.0);
        cube()->set_position(eng::Vector3(float(-SWEEP_HALF_WIDTH + 2.0 * SWEEP_HALF_WIDTH * t), 0.4f, 1.5f));
        return t >= 1.0;
    }
    // The count goes up in shrink, so a round counts only after the cube has been brought back to
    // its normal size. Counts 0, 1 and 2 let a round start, 3 ends the loop.
    bool pulses_left() const { return _pulses < PULSES; }
    void grow() { cube()->set_scale(eng::Vector3(PULSE_SCALE, PULSE_SCALE, PULSE_SCALE)); }
    void shrink() {
        cube()->set_scale(eng::Vector3(1.0f, 1.0f, 1.0f));
        ++_pulses;
    }

    // Neither counter is ever reset, so the show belongs to one instance; a replay needs a newly
    // built sub-level.
    double _elapsed = 0.0;
    int _pulses = 0;
};

// The scene holds a factory, so each instantiation starts with fresh counters. The lambda keeps
// only the pointer to name, which must stay valid; the callers pass literals.
std::shared_ptr<eng::PackedScene> sub_level_scene(const char* name, ShowcaseSubLevel::Show show,
                                                  eng::Color color) {
    return std::make_shared<eng::PackedScene>([name, show, color] {
        auto level = std::make_unique<ShowcaseSubLevel>();
        level->set_name(name);
        level->show = show;
        // Moves the cube from the default z = 0 to 1.5, nearer the camera than the beacons at
        // -1.5, so the two rows don't overlap.
        add_cube(level.get(), "Cube", color)->set_position(eng::Vector3(0.0f, 0.4f, 1.5f));
        return level;
    });
}

void add_world(eng::Node3D& root) {
    add_background_and_sun(root, BACKGROUND);
    root.add_new<eng::Camera3D>()->look_at_from_position(EYE, LOOK_AT);
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(12, 8));
    root.add_new<eng::MeshInstance3D>(ground)->set_material_override(
        std::make_shared<eng::StandardMaterial3D>(GROUND));
}

// The labels show raw paths and counters, so translation is off. Ignoring the mouse lets a touch
// on the text go on to _unhandled_input.
eng::Label* add_label(eng::Node* parent, const char* name, eng::Color color) {
    auto* label = parent->add_new<eng::Label>(name, "");
    label->set_auto_translate(false);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->add_theme_color_override("font_color", color);
    return label;
}

}  // namespace

std::unique_ptr<eng::Node> LevelRunnerScene::build() {
    auto root = std::make_unique<LevelRunnerScene>();
    root->set_name("LevelRunner");
    add_world(*root);
    // Subtracting 1 centres the row: x becomes -1.6, 0 and 1.6. The names Beacon0 to Beacon2 are
    // how light_beacon and paint_beacons find the cubes.
    for (int i = 0; i < BEACONS; ++i)
        add_cube(root.get(), eng::str("Beacon", i), BEACON_OFF)
            ->set_position(eng::Vector3(float(i - 1) * 1.6f, 0.4f, -1.5f));
    auto set = std::make_shared<LevelSet>();
    set->sub_levels = {sub_level_scene("Sweep", ShowcaseSubLevel::Show::Sweep, KV7Colors::SKY_BLUE),
                       sub_level_scene("Pulse", ShowcaseSubLevel::Show::Pulse, KV7Colors::MAGENTA)};
    root->add_sub_set(*set);

    auto* layer = root->add_new<eng::CanvasLayer>("Overlay");
    auto* column = layer->add_new<eng::VBoxContainer>("Column");
    column->set_anchors_preset(eng::Control::LayoutPreset::FullRect);
    // The column covers the whole screen, so it must ignore the mouse or it would stand between
    // the touches and the scene.
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    column->set_offset(eng::Control::SIDE_LEFT, MARGIN);
    column->set_offset(eng::Control::SIDE_TOP, MARGIN);
    add_label(column, "Hint", KV7Colors::GREENISH_BLUE)
        ->set_text("click: end the wait early    F: finish the level");
    root->_counter = add_label(column, "Counter", KV7Colors::MAGENTA_VERY_BRIGHT);
    root->_debug_texts = add_label(column, "DebugTexts", eng::Color(0.9f, 0.9f, 0.9f));
    return root;
}

// Queues the whole show before the level is played. The sequence's last argument of 1 asks for one
// repeat, so the beacons run 2 * 3 * 0.4 = 2.4 s in all. The branch calls was_clicked when it is
// reached, not when the queue is built.
void LevelRunnerScene::_ready() {
    if (DevManager* dev = DevManager::instance.get())
        dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
    // Connected before the level is played, so the first finish is counted too.
    level_finished.connect(this, [this] { ++_finished_count; });
    // A top level queues as soon as it is ready: its first step comes in the frame it is played.
    cmd_array({
        cmd_print_log("level runner started", "cyan"),
        cmd_sequence({cmd_callable(eng::Callable<void()>::bind(
                          this, [this] { light_beacon(0); }, "light_beacon_0")),
                      cmd_wait_seconds(BEACON_SECONDS),
                      cmd_callable(eng::Callable<void()>::bind(
                          this, [this] { light_beacon(1); }, "light_beacon_1")),
                      cmd_wait_seconds(BEACON_SECONDS),
                      cmd_callable(eng::Callable<void()>::bind(
                          this, [this] { light_beacon(2); }, "light_beacon_2")),
                      cmd_wait_seconds(BEACON_SECONDS)},
                     1),
        cmd_parallel({cmd_wait_signal(clicked, this, "clicked"), cmd_wait_seconds(CLICK_WAIT_SECONDS)}),
        cmd_branch(eng::Callable<bool()>(this, &LevelRunnerScene::was_clicked, "was_clicked"),
                   cmd_callable(eng::Callable<void()>::bind(
                       this, [this] { paint_beacons(KV7Colors::GREENISH_BLUE); }, "paint_green")),
                   cmd_callable(eng::Callable<void()>::bind(
                       this, [this] { paint_beacons(KV7Colors::RED_LIGHT); }, "paint_red"))),
    });
    eng::start(play_next_frame());
}

// What the level manager does with a top level it has made.
eng::Coro<> LevelRunnerScene::play_next_frame() {
    // By the next frame the commands from _ready are in place.
    co_await eng::next_frame();
    play_level();
}

void LevelRunnerScene::_process(double delta) {
    // This override replaces the one in Level, so the base call has to stay for the level's own
    // work per frame.
    Level::_process(delta);
    std::string texts;
    if (const DevManager* dev = DevManager::instance.get())
        for (const std::string& path : dev->get_debug_paths())
            texts += eng::str(path, "\n", dev->get_debug_text(path), "\n\n");
    // The text is set only when it differs, which spares the label needless updates in frames
    // where nothing changed.
    if (eng::Label* label = _debug_texts.get(); label && label->get_text() != texts) label->set_text(texts);
    std::string counter = eng::str("level_finished: ", _finished_count);
    if (eng::Label* label = _counter.get(); label && label->get_text() != counter) label->set_text(counter);
}

void LevelRunnerScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* touch = event.as<eng::InputEventScreenTouch>();
    // Releases and further fingers are ignored, so one tap counts once.
    if (!touch || touch->index != 0 || !touch->pressed) return;
    // The flag is set before the signal goes out, so whatever runs in response already gets true
    // from was_clicked.
    _clicked = true;
    clicked.emit();
}

// Repaints the whole row, which also switches off the beacon lit before. An index outside the row
// turns them all off.
void LevelRunnerScene::light_beacon(int index) {
    for (int i = 0; i < BEACONS; ++i)
        if (auto* beacon = get_node<eng::MeshInstance3D>(eng::str("Beacon", i)))
            paint(beacon, i == index ? KV7Colors::SKY_BLUE : BEACON_OFF);
}

void LevelRunnerScene::paint_beacons(eng::Color color) {
    for (int i = 0; i < BEACONS; ++i)
        if (auto* beacon = get_node<eng::MeshInstance3D>(eng::str("Beacon", i))) paint(beacon, color);
}

const eng::SceneRegistration registration{LevelRunnerScene::SCENE_PATH, &LevelRunnerScene::build};
