/*
 * Lays out small motion and feedback nodes side by side, each acting on what is nested under it or
 * handed to it. The nesting carries the design: where several motions combine, each gets its own
 * node, so that one doesn't overwrite another's transform. build_scene puts everything together
 * before the scene is in a tree, and afterwards only the S and D keys are handled here. D reaches
 * its cube by node path, so the names set in add_doomed_cube must stay in step with
 * _unhandled_input.
 */
#include "game/tests/feedback_motion.h"

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_bank_node.h"
#include "engine/audio/sound_event.h"
#include "engine/events/input_event.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/prism_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/ui/flickering.h"
#include "game/systems/utils/children_in_circle.h"
#include "game/systems/utils/constant_rotation.h"
#include "game/systems/utils/control_shaker.h"
#include "game/systems/utils/destroyable.h"
#include "game/systems/utils/feedback_squish.h"
#include "game/systems/utils/float_effect.h"
#include "game/systems/utils/look_at_camera.h"
#include "game/systems/utils/look_at_camera_parent_y.h"
#include "game/systems/utils/look_at_player.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/sine_movement.h"
#include "game/systems/vibration/vibration_manager.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

constexpr int RING_CUBES = 6;
constexpr float RING_RADIUS = 2.5f;
const eng::Vector3 EYE(0.0f, 11.0f, 9.0f);
const eng::Vector3 RING_AT(0.0f, 0.6f, -1.5f);
const eng::Vector3 ARROW_AT(-3.5f, 0.4f, 3.0f);
const eng::Vector3 PAD_AT(3.5f, 0.0f, 3.0f);
const eng::Vector3 DOOMED_AT(0.0f, 0.5f, 3.5f);
const eng::Color GROUND(0.32f, 0.55f, 0.36f);

// Makes a new material on every call, so recolouring one mesh leaves the others alone.
std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color c) {
    return std::make_shared<eng::StandardMaterial3D>(c);
}

eng::MeshInstance3D* add_cube(eng::Node* parent, eng::Color color, float size = 0.6f) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(size, size, size));
    auto* cube = parent->add_new<eng::MeshInstance3D>(mesh);
    cube->set_material_override(paint(color));
    return cube;
}

void add_world(eng::Node3D& root) {
    add_background_and_sun(root, eng::Color(0.55f, 0.7f, 0.85f));
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(40, 40));
    root.add_new<eng::MeshInstance3D>(ground)->set_material_override(paint(GROUND));
}

// Cubes that spin and bob on a turning ring; every other one blinks.
void add_ring(eng::Node3D& root) {
    auto* turning = root.add_new<ConstantRotation>();
    turning->set_position(RING_AT);
    turning->angleVelocity = 20.0f;
    // Makes the 20 above count as degrees. The cubes' own spins further down leave this flag at
    // its default.
    turning->angle_degrees = true;
    auto* circle = turning->add_new<ChildrenInCircle>();
    circle->radius = RING_RADIUS;
    // Set before the loop adds any slots, so the circle is already configured when they arrive.
    circle->automatically_add_children_to_circle_equally_spaced = true;
    for (int i = 0; i < RING_CUBES; ++i) {
        // The chain is slot, bob, spin, cube. The circle places the slot while FloatEffect moves a
        // node of its own below it; on a single node the two would fight over the position.
        auto* slot = circle->add_new<eng::Node3D>();
        auto* bob = slot->add_new<FloatEffect>();
        bob->amplitude = eng::Vector3(0, 0.3f, 0);
        // Spreads the cubes over one cycle: 0, 1/6, 2/6 and so on, so they bob as a wave. The cast
        // comes before the division, as whole numbers would give 0 for each cube.
        bob->offset01 = float(i) / RING_CUBES;
        auto* spin = bob->add_new<ConstantRotation>();
        spin->axis = eng::Vector3(1, 1, 0);
        // Runs from 1.5 for the first cube to 3.0 for the sixth, so they drift out of step.
        spin->angleVelocity = 1.5f + 0.3f * float(i);
        eng::Node3D* shown = spin;
        // Cubes 1, 3 and 5 get an extra Flickering parent; the others hang straight from the spin.
        if (i % 2 == 1) shown = spin->add_new<Flickering>();
        add_cube(shown, eng::Color::from_hsv(float(i) / RING_CUBES, 0.7f, 0.95f));
    }
}

// Labels kept facing the camera, each with its own fixed roll, and one taking on its parent's roll.
void add_billboards(eng::Node3D& root) {
    for (int i = 0; i < 3; ++i) {
        auto* billboard = root.add_new<LookAtCamera>();
        billboard->enable_random_rotation = true;
        billboard->set_position(eng::Vector3(-4.0f + 4.0f * float(i), 2.6f, -5.0f));
        // Sits below the billboard, so the label bobs along the billboard's own axes, roll
        // included, and the billboard keeps its place.
        auto* sine = billboard->add_new<SineMovement>();
        sine->amplitude = eng::Vector3(0, 0.25f, 0);
        sine->offset = 0.3f * float(i);
        auto* label = sine->add_new<eng::Label3D>("Label", "kv7");
        label->set_font_size(96);
        label->set_modulate(eng::Color(1.0f, 0.9f, 0.3f));
    }
    auto* rolled = root.add_new<eng::Node3D>();
    rolled->set_position(eng::Vector3(5.5f, 1.5f, -1.5f));
    // About 29 degrees of roll on the parent, so that there is something for the label to take on.
    rolled->set_rotation(eng::Vector3(0, 0, 0.5f));
    auto* parent_y = rolled->add_new<LookAtCameraParentY>();
    auto* label = parent_y->add_new<eng::Label3D>("Label", "rolled");
    label->set_font_size(64);
}

// An arrow that turns toward the nearest finger.
void add_arrow(eng::Node3D& root) {
    auto* arrow = root.add_new<LookAtPlayer>();
    arrow->set_position(ARROW_AT);
    auto mesh = std::make_shared<eng::PrismMesh>();
    mesh->set_size(eng::Vector3(0.6f, 1.4f, 0.2f));
    auto* tip = arrow->add_new<eng::MeshInstance3D>(mesh);
    // The prism's tip points along +Y; a quarter turn about X lays it along +Z. The turn is on the
    // mesh and not on the arrow, whose own rotation LookAtPlayer drives.
    tip->set_rotation(eng::Vector3(eng::PI / 2, 0, 0));
    tip->set_material_override(paint(eng::Color(0.9f, 0.3f, 0.3f)));
}

// A pad that squashes while a finger is on it.
void add_pad(eng::Node3D& root) {
    auto* pad = root.add_new<eng::Node3D>();
    pad->set_position(PAD_AT);
    // Only what hangs under the scaler is squashed. The area goes on the pad itself, so the touch
    // zone keeps its size while the disc is pressed flat.
    auto* scaler = pad->add_new<eng::Node3D>();
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(0.9f);
    mesh->set_bottom_radius(0.9f);
    mesh->set_height(0.4f);
    auto* body = scaler->add_new<eng::MeshInstance3D>(mesh);
    // Raised by half its height of 0.4, the disc rests on the scaler's origin and squashes down
    // toward the ground, not toward its own middle.
    body->set_position(eng::Vector3(0, 0.2f, 0));
    body->set_material_override(paint(eng::Color(0.3f, 0.5f, 0.95f)));
    auto* squish = pad->add_new<Feedback_Squish>();
    squish->scaler = scaler;
    auto* area = pad->add_new<eng::Area3D>();
    auto shape = std::make_shared<eng::CylinderShape3D>();
    shape->set_radius(0.9f);
    shape->set_height(1.0f);
    area->add_new<eng::CollisionShape3D>(shape);
    // Enter and exit are wired as a pair: without the exit the squish would never learn that a
    // finger has left.
    area->body_entered.connect(squish, [squish](eng::Node3D* body) { squish->enter_body(body); });
    area->body_exited.connect(squish, [squish](eng::Node3D* body) { squish->leave_body(body); });
}

// A cube trembling by a node shaker, and a label trembling on the screen.
void add_tremblers(eng::Node3D& root) {
    auto* holder = root.add_new<eng::Node3D>();
    // The holder fixes the place and the shaker trembles inside it, so the trembling stays around
    // this spot.
    holder->set_position(eng::Vector3(-5.0f, 0.5f, -1.0f));
    auto* shaker = holder->add_new<Node3DShaker>();
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(7, 0.05f));
    shaker->shake_amplitude = 0.25f;
    shaker->shake_frequency = 0.05f;
    add_cube(shaker, eng::Color(0.8f, 0.5f, 0.9f), 0.9f);

    auto* layer = root.add_new<eng::CanvasLayer>();
    auto* anchor = layer->add_new<eng::Control>();
    anchor->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterTop);
    // The shift is added to the position the preset has just worked out, so the preset must come
    // first.
    anchor->set_position(anchor->get_position() + eng::Vector2(-120, 60));
    auto* trembling = anchor->add_new<ControlShaker>();
    trembling->shake_amplitude = 4.0f;
    trembling->add_new<eng::Label>("Title", "feedback & motion");
}

// A cube that shrinks away with a sound and a shake when destroyed.
void add_doomed_cube(eng::Node3D& root) {
    auto* holder = root.add_new<eng::Node3D>("Doomed");
    holder->set_position(DOOMED_AT);
    eng::MeshInstance3D* cube = add_cube(holder, eng::Color(0.95f, 0.6f, 0.2f), 0.8f);
    // The animation track below addresses the cube by this name.
    cube->set_name("Cube");
    auto* animations = holder->add_new<eng::AnimationPlayer>();
    auto destroy = std::make_shared<eng::Animation>();
    destroy->set_length(0.4);
    // The cube first flattens and widens, then shrinks by 0.4 s, which is also the animation's
    // length. It stops at 0.01 and not at zero, because a zero scale gives a transform that can't
    // be inverted.
    destroy->add_value_track("Cube", eng::prop::scale)
        .insert_key(0.0, eng::Vector3(1, 1, 1))
        .insert_key(0.1, eng::Vector3(1.4f, 0.6f, 1.4f))
        .insert_key(0.4, eng::Vector3(0.01f, 0.01f, 0.01f));
    animations->add_animation("destroy", destroy);
    auto* bank = holder->add_new<eng::SoundBankNode>();
    bank->bank = "SFX_Interactable";
    // The bank is loaded from ready until the holder leaves the tree, so the destroy sound can be
    // played for as long as the cube is there.
    bank->load_on = eng::SoundTrigger::Ready;
    bank->unload_on = eng::SoundTrigger::ExitTree;
    // This name is the second half of the path that key D looks up.
    auto* destroyable = holder->add_new<Destroyable>("Destroyable");
    destroyable->player = animations;
    destroyable->screen_shake = eng::load<CameraShakeData>(camera_shake_recipes::BOSS_DEATH);
    destroyable->_sfx_destroy = std::make_shared<eng::SoundEvent>("PLAY_INT_ALTAR_DESTROY");
}

// Creates the scene outside any tree and hands ownership to the caller.
std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<FeedbackMotionScene>();
    root->set_name("FeedbackMotion");
    add_world(*root);
    root->add_new<VibrationManager>();
    add_camera_rig(*root, EYE);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    add_ring(*root);
    add_billboards(*root);
    add_arrow(*root);
    add_pad(*root);
    add_tremblers(*root);
    add_doomed_cube(*root);
    return root;
}

}  // namespace

void FeedbackMotionScene::_enter_tree() {
    // Needs get_tree, so it can't be done in build_scene, where there is no tree yet.
    test_scenes::start_accessibility(*get_tree());
}

void FeedbackMotionScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Skips releases and key repeats, so holding S gives one shake and not a stream of them.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::S) {
        eng::load<CameraShakeData>(camera_shake_recipes::SMALL)->screen_shake();
    } else if (key->keycode == eng::Key::D) {
        // The lookup may find nothing, and then the key does nothing.
        if (auto* destroyable = get_node<Destroyable>("Doomed/Destroyable")) destroyable->destroy();
    }
}

// Registers build_scene under the scene's path when static objects are set up, so the scene can be
// opened without other code calling into this one.
const eng::SceneRegistration registration{FeedbackMotionScene::SCENE_PATH, build_scene};
