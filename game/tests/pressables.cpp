/*
 * Lays out a small world of pressable things in code and registers it under the scene's path.
 * build_scene makes the root and passes it to one helper per exhibit; each helper hangs its nodes
 * under the root, which then owns them, and wires its own signals, so the exhibits share no state.
 * The camera rig and the player go in before the things to press. After the build, the scene
 * reacts through the signal lambdas of the pads, the hold button and the crate, and through the
 * pressable classes themselves.
 */
#include "game/tests/pressables.h"

#include <memory>
#include <string>

#include "engine/audio/sound_bank_node.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pressable/draggable.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/pressable/pressable_button.h"
#include "game/systems/pressable/pressable_feedback.h"
#include "game/systems/pressable/pressable_kill.h"
#include "game/systems/utils/camera_shaker.h"
#include "game/systems/vibration/vibration_manager.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Vector3 EYE(0.0f, 12.0f, 8.0f);
const eng::Vector3 PADS_AT(-4.6f, 0.0f, -2.2f);
constexpr float PAD_RADIUS = 1.1f;
// Must stay below twice PAD_RADIUS or the pads no longer overlap and their priorities have nothing
// to settle. Here the shared strip is 2.2 - 1.3 = 0.9 wide at its widest.
constexpr float PAD_OVERLAP_SHIFT = 1.3f;
const eng::Vector3 MOMENTARY_AT(-1.1f, 0.0f, -2.6f);
const eng::Vector3 TOGGLE_AT(1.1f, 0.0f, -2.6f);
const eng::Vector3 HOLDABLE_AT(4.4f, 0.0f, -2.2f);
const eng::Vector3 STONE_AT(-4.5f, 0.0f, 2.4f);
// The wall is 0.4 thick, so its near face is at x = -2.4, which is 2.1 to the right of the stone's
// starting point.
constexpr float WALL_X = -2.2f;
const eng::Vector3 DOOMED_AT(0.3f, 0.0f, 2.4f);
const eng::Vector3 CRATE_AT(4.0f, 0.0f, 2.4f);
// The stone's walls are on the layer its body stops at.
constexpr std::uint32_t WALL_LAYER = 1u << 2;
const eng::Color GROUND(0.30f, 0.42f, 0.36f);

// Makes a new material on each call. add_pad changes the albedo of its material later, so a shared
// one would recolour other meshes too.
std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color c) {
    return std::make_shared<eng::StandardMaterial3D>(c);
}

eng::MeshInstance3D* add_box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent->add_new<eng::MeshInstance3D>(name, mesh);
    box->set_position(eng::Vector3(0, size.y / 2, 0));
    box->set_material_override(paint(color));
    return box;
}

eng::Label3D* add_label(eng::Node3D* parent, const std::string& text, eng::Vector3 at) {
    auto* label = parent->add_new<eng::Label3D>("Label", text);
    label->set_position(at);
    label->set_font_size(48);
    label->set_billboard_mode(eng::Material::BillboardMode::Enabled);
    return label;
}

void add_world(eng::Node3D& root) {
    auto env = std::make_shared<eng::Environment>();
    env->set_background_mode(eng::Environment::BackgroundMode::Color);
    env->set_background_color(eng::Color(0.55f, 0.7f, 0.85f));
    env->set_ambient_light_color(eng::Color(0.5f, 0.5f, 0.55f));
    root.add_new<eng::WorldEnvironment>()->set_environment(env);
    auto* sun = root.add_new<eng::DirectionalLight3D>();
    // For a directional light just the direction counts, so it sits at the origin and looks down
    // along the given vector.
    sun->look_at_from_position(eng::Vector3(), eng::Vector3(-0.4f, -1.0f, -0.5f));
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(40, 40));
    root.add_new<eng::MeshInstance3D>("Ground", ground)->set_material_override(paint(GROUND));
    // The bank is tied to the scene's life: loaded on ready, unloaded when the node leaves the
    // tree.
    auto* bank = root.add_new<eng::SoundBankNode>();
    bank->bank = "SFX_Interactable";
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
}

// Nests rig, dynamic node, shaker and camera in that order, so that a movement of any outer node
// carries the camera with it. The two nodes marked as unique are meant to be found by name, so
// their names are part of the setup.
void add_camera_rig(eng::Node3D& root) {
    auto* rig = root.add_new<LevelCameraController>("CameraRig");
    auto* dynamic = rig->add_new<eng::Node3D>("Dynamic Position");
    dynamic->set_unique_name_in_owner(true);
    auto* shaker = dynamic->add_new<CameraShaker>();
    auto* camera = shaker->add_new<eng::Camera3D>("Camera");
    camera->set_unique_name_in_owner(true);
    camera->look_at_from_position(EYE, eng::Vector3());
    // The shaker is told which node to shake; being its parent does not set this.
    shaker->camera_transform = camera;
}

// A round pad of `priority` that lights while pressed.
void add_pad(eng::Node3D& root, eng::Vector3 at, int priority, eng::Color color) {
    auto pad = std::make_unique<Pressable>();
    pad->set_name("Pad" + std::to_string(priority));
    pad->set_position(at);
    pad->pressable_priority = priority;
    auto disc = std::make_shared<eng::CylinderMesh>();
    disc->set_top_radius(PAD_RADIUS);
    disc->set_bottom_radius(PAD_RADIUS);
    // Gives 0.10 for priority 0 and 0.15 for priority 1. The different thickness keeps the top
    // faces from lying in the same plane where the discs overlap, and shows the higher priority on
    // top.
    disc->set_height(0.1f + 0.05f * float(priority));
    auto* shown = pad->add_new<eng::MeshInstance3D>("Disc", disc);
    auto material = paint(color);
    shown->set_material_override(material);
    auto* area = pad->add_new<eng::Area3D>("Area3D");
    // The press area has the disc's radius but the same height for both pads, so the thickness of
    // the disc plays no part in what can be pressed.
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(PAD_RADIUS, 1.0f));
    pad->pressable_area = area;
    // The lambda shares ownership of the material, so it recolours the disc without going through
    // the mesh. It also keeps the pad's own colour, to restore it on release.
    pad->changed_pressed_state.connect(shown, [material, color](bool on) {
        material->set_albedo(on ? KV7Colors::MAGENTA_VERY_BRIGHT : color);
    });
    add_label(pad.get(), std::to_string(priority), eng::Vector3(0, 0.6f, 0.6f));
    // Moving the unique_ptr hands over ownership but leaves the node where it is in memory, so the
    // area and mesh pointers taken above stay valid.
    root.add_child(std::move(pad));
}

void add_buttons(eng::Node3D& root) {
    // One loaded scene serves for both buttons; what is set on the toggle instance does not touch
    // the momentary one.
    const auto scene = eng::load<eng::PackedScene>(PressableButton::SCENE_PATH);
    auto* momentary = root.add_child(scene->instantiate_as<PressableButton>());
    momentary->set_position(MOMENTARY_AT);
    add_label(momentary, "momentary", eng::Vector3(0, 0.8f, 1.0f));
    auto toggle = scene->instantiate_as<PressableButton>();
    // Mode and colour are set while the toggle is still detached, so it joins the root fully
    // configured.
    toggle->toggle_mode = true;
    toggle->get_graphic()->set_button_color(KV7Colors::PINK_BRIGHT);
    toggle->set_position(TOGGLE_AT);
    add_label(toggle.get(), "toggle", eng::Vector3(0, 0.8f, 1.0f));
    root.add_child(std::move(toggle));
}

// A hold button that starts counting again after every finished hold and shows the count.
void add_holdable(eng::Node3D& root) {
    auto* button =
        root.add_child(eng::load<eng::PackedScene>(Holdable::SCENE_PATH)->instantiate_as<Holdable>());
    button->set_position(HOLDABLE_AT);
    button->protect_against_leaving_screen();
    eng::Label3D* count = add_label(button, "held 0", eng::Vector3(0, 0.8f, 1.1f));
    // The count lives on the heap because the lambda outlives this function. It is raised before
    // it is shown, so the first finished hold reads "held 1".
    auto finished = std::make_shared<int>(0);
    button->button_hold_finished.connect(
        count, [count, finished] { count->set_text("held " + std::to_string(++*finished)); });
}

void add_stone_and_wall(eng::Node3D& root) {
    auto* stone =
        root.add_child(eng::load<eng::PackedScene>(Draggable::SCENE_PATH)->instantiate_as<Draggable>());
    stone->set_position(STONE_AT);
    auto* wall = root.add_new<eng::StaticBody3D>("Wall");
    wall->set_collision_layer(WALL_LAYER);
    // Shares the stone's z, so a drag straight along x meets it. At a depth of 4 the wall covers z
    // from 0.4 to 4.4.
    wall->set_position(eng::Vector3(WALL_X, 0, STONE_AT.z));
    // Used for both the collider and the mesh, which are lifted by the same half height, so what
    // is seen is what stops the stone.
    const eng::Vector3 size(0.4f, 1.2f, 4.0f);
    wall->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size))
        ->set_position(eng::Vector3(0, size.y / 2, 0));
    add_box(wall, "Mesh", size, KV7Colors::GREY_LIGHT);
}

// A cube that a press destroys.
void add_doomed_cube(eng::Node3D& root) {
    auto cube = std::make_unique<Pressable_Kill>();
    cube->set_name("Doomed");
    cube->set_position(DOOMED_AT);
    add_box(cube.get(), "Mesh", eng::Vector3(1, 1, 1), KV7Colors::RED_LIGHT);
    auto* area = cube->add_new<eng::Area3D>("Area3D");
    // Lifted by 0.5 to cover the mesh, which add_box raises by half of its height of 1.
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1)))
        ->set_position(eng::Vector3(0, 0.5f, 0));
    cube->pressable_area = area;
    auto* health = cube->add_new<Health>("Health");
    // The cube itself is on the list, so its death takes the mesh, the area, the label and this
    // Health along, as they are its children.
    health->to_queue_free_on_death.push_back(cube.get());
    cube->health_to_kill = health;
    add_label(cube.get(), "press to destroy", eng::Vector3(0, 1.3f, 0.7f));
    root.add_child(std::move(cube));
}

// A crate that hints that it can be pressed, and hints again when pressed.
void add_hinting_crate(eng::Node3D& root) {
    auto crate = std::make_unique<Pressable>();
    crate->set_name("Crate");
    crate->set_position(CRATE_AT);
    // A node between crate and mesh, with its origin on the ground. The hint is given this node,
    // which leaves the press area and the label outside the part it works on.
    auto* box = crate->add_new<eng::Node3D>("Box");
    add_box(box, "Mesh", eng::Vector3(1.2f, 1.2f, 1.2f), KV7Colors::SKY_BLUE);
    auto* area = crate->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.2f, 1.2f, 1.2f)))
        ->set_position(eng::Vector3(0, 0.6f, 0));
    crate->pressable_area = area;
    auto* hint = crate->add_new<PressableFeedback>("PressableFeedback");
    hint->mesh_getter = {box};
    // do_effect is a coroutine, so the press handler starts it and returns at once.
    crate->pressed.connect(hint, [hint] { eng::start(hint->do_effect()); });
    add_label(crate.get(), "hint", eng::Vector3(0, 1.5f, 0.7f));
    root.add_child(std::move(crate));
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<PressablesScene>();
    root->set_name("Pressables");
    add_world(*root);
    root->add_new<VibrationManager>();
    add_camera_rig(*root);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    add_pad(*root, PADS_AT, 0, KV7Colors::GREENISH_BLUE_DARK);
    // Centre at x = -4.6 + 1.3 = -3.3.
    add_pad(*root, PADS_AT + eng::Vector3(PAD_OVERLAP_SHIFT, 0, 0), 1, KV7Colors::BLUE);
    add_buttons(*root);
    add_holdable(*root);
    add_stone_and_wall(*root);
    add_doomed_cube(*root);
    add_hinting_crate(*root);
    return root;
}

}  // namespace

void PressablesScene::_enter_tree() {
    // Done here and not in build_scene because the root has no tree yet while it is being built.
    test_scenes::start_accessibility(*get_tree());
}

// Constructed during static initialisation, which makes the path known without a call from
// elsewhere. A const at namespace scope has internal linkage, so other scene files can use the
// same name.
const eng::SceneRegistration registration{PressablesScene::SCENE_PATH, build_scene};
