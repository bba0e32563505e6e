/*
 * Stages a level of boxes, altars and waves and lets it play itself out. build() makes the fixed
 * tree, with the waves parked away from the road; _ready() queues the course as commands, and
 * play_next_frame() starts it one frame later. Groups tie the parts together: objects are put into
 * a named group, wait commands hold the queue until a group is empty, and _process() prints the
 * counts. Boxes leave by a click, which kills their Health, or, like the altars, by age.
 */
#include "game/tests/objects_waves.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank_node.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/math/aabb.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_space_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_walking_altar.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/level/level_wave_group.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/tests/stage_camera.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

// Everything the level makes goes after this long in the tree, so its groups empty by themselves.
constexpr double LIFETIME = 20.0;
constexpr float BOX_SIZE = 0.9f;
constexpr float ALTAR_SPEED = 3.0f;  // units per second along the row's direction
constexpr int CIRCLE_BOXES = 8;
constexpr float CIRCLE_RADIUS = 2.5f;
constexpr int WAVES = 3;
constexpr float WAVE_DEPTH = 16.0f;
constexpr float ROAD_WIDTH = 9.5f;
// Seconds for each unit, so a larger value is slower: at 0.5 the 16 units of one wave take 8
// seconds.
constexpr float SWEEP_SECONDS_PER_UNIT = 0.5f;
constexpr float PICK_LENGTH = 200.0f;
constexpr int TEXT_SIZE = 22;
constexpr float MARGIN = 16.0f;
// Steep, so that a screen shows about 30 units of road and the later waves come on screen as it sweeps.
const eng::Vector3 EYE(0.0f, 20.0f, 3.0f);
// The row enters from the right edge instead of below the screen, so it crosses the view.
const eng::Vector3 ROW_OFFSET(-1.0f, 0.0f, -20.0f);
// Where the waves wait until the strip lays them out: far beyond the screen.
const eng::Vector3 WAVES_PARKED(0.0f, 0.0f, -500.0f);
const eng::Color BACKGROUND(0.62f, 0.74f, 0.86f);
const eng::Color ALTAR_COLOR(0.85f, 0.8f, 0.65f);

std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color color) {
    return std::make_shared<eng::StandardMaterial3D>(color);
}

// Goes once it has spent the lifetime in the tree (time held out of it by a wave does not count).
class Expiring {
public:
    void age(eng::Node& self, double delta) {
        _age += delta;
        // The age stays past the limit once it is reached, and a click may have queued the node
        // already, so the second test keeps it from being queued again.
        if (_age >= LIFETIME && !self.is_queued_for_deletion()) self.queue_free();
    }

private:
    double _age = 0.0;
};

class TestBoxEnemy : public eng::Clones<TestBoxEnemy, eng::StaticBody3D> {
protected:
    void _process(double delta) override { _expiry.age(*this, delta); }

private:
    Expiring _expiry;
};

// An altar that walks along its direction, travelling with the screen, and carries a thing on its top.
class TestWalkingAltar : public eng::Clones<TestWalkingAltar, eng::Node3D>, public LevelWalkingAltar {
public:
    // See LevelAltar::carry
    void carry(eng::Node* node) override {
        // The thing hangs from the child named Top, which build_altar() provides; renaming it
        // there would leave the altar empty-handed, as the test below then returns without a
        // change.
        auto* top = get_node<eng::Node3D>("Top");
        if (!node || !top) return;
        node->reparent(top, false);
        if (auto* spatial = dynamic_cast<eng::Node3D*>(node)) spatial->set_position(eng::Vector3());
    }

protected:
    void _process(double delta) override {
        eng::Vector3 step = direction * ALTAR_SPEED * float(delta);
        // The camera's movement is already a distance for this frame, so it is not multiplied by
        // delta. With delta 0.5 and a direction of length 1 the altar walks 1.5 units, plus
        // whatever the rig moved; without a rig only its own walk remains.
        if (const LevelCameraController* rig = LevelCameraController::instance.get())
            step += rig->last_frame_movement();
        set_position(get_position() + step);
        _expiry.age(*this, delta);
    }

private:
    Expiring _expiry;
};

std::unique_ptr<eng::Node> build_box() {
    auto box = std::make_unique<TestBoxEnemy>();
    box->set_name("Box");
    // Shape and mesh are both raised by half the size, 0.45, so the box's origin lies on its
    // underside and a position with y = 0 stands it on the ground.
    box->add_new<eng::CollisionShape3D>(
           std::make_shared<eng::BoxShape3D>(eng::Vector3(BOX_SIZE, BOX_SIZE, BOX_SIZE)))
        ->set_position(eng::Vector3(0, BOX_SIZE / 2, 0));
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(BOX_SIZE, BOX_SIZE, BOX_SIZE));
    auto* body = box->add_new<eng::MeshInstance3D>("Body", mesh);
    body->set_position(eng::Vector3(0, BOX_SIZE / 2, 0));
    body->set_material_override(paint(KV7Colors::MAGENTA));
    auto* health = box->add_new<Health>("Health");
    health->max_amount = 1.0f;
    health->feedback = {body};
    // The root of the box is listed, not the mesh, so death takes the collision shape away too and
    // leaves nothing for a later click to hit.
    health->to_queue_free_on_death = {box.get()};
    return box;
}

std::unique_ptr<eng::Node> build_altar() {
    auto altar = std::make_unique<TestWalkingAltar>();
    altar->set_name("Altar");
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(0.6f);
    mesh->set_bottom_radius(0.8f);
    mesh->set_height(1.0f);
    auto* base = altar->add_new<eng::MeshInstance3D>("Base", mesh);
    base->set_position(eng::Vector3(0, 0.5f, 0));
    base->set_material_override(paint(ALTAR_COLOR));
    // The cylinder is 1 high and centred at 0.5, so its upper face lies at 1.0, where Top is put.
    altar->add_new<eng::Node3D>("Top")->set_position(eng::Vector3(0, 1.0f, 0));
    return altar;
}

// A wave of `boxes` boxes in a row across its far half (clear of the circle at the start of the road),
// parked far away; its group hands them to "waves".
void add_wave(eng::Node& root, int index, int boxes) {
    auto* wave = root.add_new<LevelWave>(eng::str("Wave", index + 1));
    // Corner first, then size: the volume is centred on the wave, from -4.75 to 4.75 across the
    // road and from -8 to 8 along it.
    wave->set_aabb(eng::AABB(eng::Vector3(-ROAD_WIDTH / 2, 0, -WAVE_DEPTH / 2),
                             eng::Vector3(ROAD_WIDTH, 2, WAVE_DEPTH)));
    wave->set_position(WAVES_PARKED);
    wave->default_group_name = "waves";
    auto* group = wave->add_new<LevelWaveGroup>("Group");
    group->use_group_from_level_wave = true;
    for (int i = 0; i < boxes; ++i) {
        auto* box = group->add_child(build_box());
        box->set_name(eng::str("Box", index + 1, "_", i + 1));
        // The boxes stand 2 units apart, centred on 0: 3 of them at -2, 0 and 2, and 4 at -3, -1,
        // 1 and 3. The last wave's 5 reach from -4 to 4, or 4.45 with half a box, which still fits
        // the half width of 4.75; a sixth box would not.
        static_cast<eng::Node3D*>(box)->set_position(
            eng::Vector3(2.0f * (float(i) - float(boxes - 1) / 2), 0, 0));
    }
}

}  // namespace

std::unique_ptr<eng::Node> ObjectsWavesScene::build() {
    auto root = std::make_unique<ObjectsWavesScene>();
    root->set_name("ObjectsWaves");
    add_background_and_sun(*root, BACKGROUND);
    auto* bank = root->add_new<eng::SoundBankNode>();
    bank->bank = "SFX_Enemy";
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
    add_camera_rig(*root, EYE);
    root->add_new<LevelStageController>("Stage")->set_stage_size(eng::Vector3(ROAD_WIDTH, 0, 25));
    root->add_new<LevelObjectsController>("Objects");
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    // The waves get 3, 4 and 5 boxes.
    for (int i = 0; i < WAVES; ++i) add_wave(*root, i, 3 + i);

    auto* layer = root->add_new<eng::CanvasLayer>("Overlay");
    auto* label = layer->add_new<eng::Label>("Counts", "");
    label->set_auto_translate(false);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->add_theme_color_override("font_color", KV7Colors::MAGENTA_VERY_BRIGHT);
    label->set_position(eng::Vector2(MARGIN, MARGIN));
    root->_counts = label;
    return root;
}

void ObjectsWavesScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    Level::_enter_tree();
}

void ObjectsWavesScene::_ready() {
    auto box = eng::load<eng::PackedScene>(BOX_PATH);
    auto altar = eng::load<eng::PackedScene>(ALTAR_PATH);
    std::vector<LevelWave*> waves = find_children_of_type<LevelWave>(false);
    const SceneList road{eng::load<eng::PackedScene>(StageCameraScene::PLAIN_PIECE_PATH),
                         eng::load<eng::PackedScene>(StageCameraScene::PILLARS_PIECE_PATH)};
    // The wait commands are made through this pointer while the queue is filled, so the Objects
    // node from build() must be in place by now. The waits end even without a click, since boxes
    // and altars expire. In the altar row the middle entry is empty, so only the first and last
    // altars are given a box.
    LevelObjectsController* controller = objs();
    // A top level queues as soon as it is ready: its first step comes in the frame it is played.
    cmd_array({
        cmd_print_log("objects and waves", "cyan"),
        cmd_callable(eng::Callable<void()>::bind(
            this,
            [this, box] {
                // The box scene is captured by value, because this runs when the command is
                // played, after _ready() and its locals are gone. The group name must match the
                // one in the wait command below, or the level would not wait for these boxes.
                formation_circle(std::vector<int>(CIRCLE_BOXES, 1), {box}, stage_grid(0, -3), CIRCLE_RADIUS,
                                 0, 360, "circle");
            },
            "circle")),
        Level_Cmd_Utils::cmd_multiple_altars_right_to_left(
            altar, {Level_Cmd_Utils::CarriedThing{box}, {}, Level_Cmd_Utils::CarriedThing{box}}, this,
            "altars", ROW_OFFSET),
        Level_Cmd_Utils::cmd_level_waves(this, "waves", waves, road, SWEEP_SECONDS_PER_UNIT),
        controller->cmd_wait_group("circle"),
        controller->cmd_wait_group("altars"),
        cmd_print_log("every group is empty", "cyan"),
    });
    eng::start(play_next_frame());
}

// What the level manager does with a top level it has made.
eng::Coro<> ObjectsWavesScene::play_next_frame() {
    // Waiting a frame lets _ready() return with the whole queue filled before play begins.
    co_await eng::next_frame();
    play_level();
}

void ObjectsWavesScene::_process(double delta) {
    Level::_process(delta);
    const LevelObjectsController* controller = objs();
    eng::Label* label = _counts.get();
    if (!controller || !label) return;
    auto count = [controller](const char* group) {
        // A negative answer for a group is shown as 0.
        return std::max(controller->peek_group_elements_count(group), 0);
    };
    const std::string text =
        eng::str("circle: ", count("circle"), "   altars: ", count("altars"), "   waves: ", count("waves"),
                 is_level_finished() ? "\nlevel finished" : "\nclick a box to destroy it");
    if (label->get_text() != text) label->set_text(text);
}

void ObjectsWavesScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* touch = event.as<eng::InputEventScreenTouch>();
    if (touch && touch->index == 0 && touch->pressed) destroy_box_at(touch->position);
}

void ObjectsWavesScene::destroy_box_at(eng::Vector2 screen_point) {
    const eng::Camera3D* camera = eng::Camera3D::get_viewport_camera(get_viewport());
    eng::PhysicsSpace3D* space = eng::PhysicsSpace3D::of(*this);
    if (!camera || !space) return;
    const eng::Vector3 from = camera->project_ray_origin(screen_point);
    // The ray runs 200 units from the camera through the point. From the height of 20 in EYE it
    // reaches the ground as long as it falls at least 1 unit in 10.
    const std::optional<eng::PhysicsSpace3D::RayHit> hit = space->intersect_ray(
        {.from = from, .to = from + camera->project_ray_normal(screen_point) * PICK_LENGTH});
    if (!hit) return;
    // A collider without a Health is left alone. The kill goes through Health instead of freeing
    // the box here, so the list set in build_box() decides what is removed.
    if (Health* health = Health::FindHealth(hit->collider)) health->damage_kill();
}

// A const at namespace scope is private to its file in C++, so other scene files can use the name
// registration as well. The box and the altar are registered too because _ready() loads them by
// path.
const eng::SceneRegistration registration{ObjectsWavesScene::SCENE_PATH, &ObjectsWavesScene::build};
const eng::SceneRegistration box_registration{ObjectsWavesScene::BOX_PATH, build_box};
const eng::SceneRegistration altar_registration{ObjectsWavesScene::ALTAR_PATH, build_altar};
