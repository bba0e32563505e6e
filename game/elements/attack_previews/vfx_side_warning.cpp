// The side warning of enemies about to come on screen: a pulsing sign that faces the camera, grows in,
// pulses while it is on and shrinks away once its finisher switches it off.
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_tree.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/attack_previews/out_of_screen_warning_origin.h"
#include "game/elements/attack_previews/vfx_warning.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/utils/look_at_camera.h"

namespace {

constexpr double APPEAR_SECONDS = 0.25;
constexpr double PULSE_SECONDS = 0.5;
constexpr double DISAPPEAR_SECONDS = 0.3;
constexpr float SIGN_SIZE = 0.6f;

// Turns pairs of time and size into uniform scale keys. The track targets the Face child, which
// leaves the root's own transform to whoever places the warning.
std::shared_ptr<eng::Animation> scaling(double length, std::initializer_list<std::pair<double, float>> keys,
                                        bool loop) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(loop);
    auto& track = animation->add_value_track("Face", eng::prop::scale);
    for (const auto& [at, size] : keys) track.insert_key(at, eng::Vector3(size, size, size));
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto warning = std::make_unique<VFX_Warning>();
    warning->set_name("VfxSideWarning");
    // Has to name the closing animation added below; VFX_Warning frees the effect only when an
    // animation from this list starts.
    warning->final_animations = {"disappear"};
    auto* face = warning->add_new<LookAtCamera>("Face");
    // Equals the first key of "appear", so the sign does not flash at full size before the tree
    // applies a pose. A scale of exactly 0 would make the transform impossible to invert.
    face->set_scale(eng::Vector3(0.01f, 0.01f, 0.01f));
    robot_parts::sphere(face, "Disc", SIGN_SIZE, KV7Colors::RED_LIGHT)->set_scale(eng::Vector3(1, 1, 0.2f));
    robot_parts::box(face, "Bar", eng::Vector3(0.18f, 0.55f, 0.1f), KV7Colors::BUTTON_ICON,
                     eng::Vector3(0, 0.12f, 0.15f));
    robot_parts::box(face, "Dot", eng::Vector3(0.18f, 0.16f, 0.1f), KV7Colors::BUTTON_ICON,
                     eng::Vector3(0, -0.3f, 0.15f));
    auto* tree = warning->add_new<eng::AnimationTree>("AnimationTree");
    tree->add_animation("appear", scaling(APPEAR_SECONDS, {{0, 0.01f}, {APPEAR_SECONDS, 1.0f}}, false));
    // Grows to 1.2 at 0.25 s and is back at 1.0 at 0.5 s; equal first and last keys let the loop
    // repeat without a jump.
    tree->add_animation(
        "idle", scaling(PULSE_SECONDS, {{0, 1.0f}, {PULSE_SECONDS / 2, 1.2f}, {PULSE_SECONDS, 1.0f}}, true));
    tree->add_animation("disappear",
                        scaling(DISAPPEAR_SECONDS, {{0, 1.0f}, {DISAPPEAR_SECONDS, 0.01f}}, false));
    auto& machine = tree->set_root(std::make_unique<eng::AnimationNodeStateMachine>());
    machine.add_state("appear", std::make_unique<eng::AnimationNodeAnimation>("appear"))
        .add_state("idle", std::make_unique<eng::AnimationNodeAnimation>("idle"))
        .add_state("disappear", std::make_unique<eng::AnimationNodeAnimation>("disappear"));
    // Lets a warning that is switched off while still growing close directly, without passing
    // through "idle".
    machine.add_transition({.from = "appear", .to = "disappear", .condition = "is_off"});
    machine.add_transition({.from = "appear", .to = "idle", .at_end = true});
    machine.add_transition({.from = "idle", .to = "disappear", .condition = "is_off"});
    // Used when the effect enters the tree again after its switch went off: the sign grows back
    // from its closing state.
    machine.add_transition({.from = "disappear", .to = "appear", .condition = "is_on"});
    return warning;
}

const eng::SceneRegistration registration{OutOfScreenWarningOrigin::VFX_SCENE_PATH, build_scene};

}  // namespace
