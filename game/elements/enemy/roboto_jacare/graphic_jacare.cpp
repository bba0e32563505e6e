#include "game/elements/enemy/roboto_jacare/graphic_jacare.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/core/str.h"
#include "engine/render/skeleton_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/systems/utils/array_utils.h"

namespace {

constexpr const char* SKELETON = "rig_jacare_roboto/Skeleton3D";
const eng::Vector3 LAMP_POP(1.25f, 1.075f, 1.25f);
constexpr double LAMP_POP_SECONDS = 0.25;
constexpr double WHEEL_SECONDS = 0.4;
constexpr double ARM_SECONDS = 0.35;
const eng::Color HIDE(0.25f, 0.55f, 0.2f);

std::string lamp_name(const char* state, int number) {
    return eng::str("lamp_", state, "_0", number);
}

std::shared_ptr<eng::SphereMesh> lamp_mesh() {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(0.11f);
    mesh->set_height(0.22f);
    return mesh;
}

std::shared_ptr<eng::Animation> arms(float left, float right, double length, bool loop) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(loop);
    animation->add_value_track(eng::str(SKELETON, "/ArmL"), eng::prop::rotation_x)
        .insert_key(0, 0.0f)
        .insert_key(length, left);
    animation->add_value_track(eng::str(SKELETON, "/ArmR"), eng::prop::rotation_x)
        .insert_key(0, 0.0f)
        .insert_key(length, right);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto jacare = std::make_unique<Graphic_Jacare>();
    jacare->set_name("graphic_jacare");
    auto* rig = jacare->add_new<eng::Node3D>("rig_jacare_roboto");
    auto* skeleton = rig->add_new<eng::Skeleton3D>("Skeleton3D");
    skeleton->add_bone("root");
    enemy_model::add_box(skeleton, "Body", eng::Vector3(1.6f, 0.8f, 2.6f), eng::Vector3(0, 0.8f, 0), HIDE);
    enemy_model::add_box(skeleton, "Snout", eng::Vector3(1.0f, 0.4f, 1.2f), eng::Vector3(0, 0.8f, 1.8f),
                         HIDE);
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {-0.8f, 0.8f})
            enemy_model::add_cylinder(skeleton, eng::str("Wheel", side, z), eng::Vector3(0.6f, 0.2f, 0.6f),
                                      eng::Vector3(side * 0.9f, 0.3f, z), KV7Colors::BLACK)
                ->set_rotation(eng::Vector3(0, 0, 1.5708f));
    for (int number = 1; number <= Graphic_Jacare::LAMP_PAIRS; ++number) {
        const eng::Vector3 at(0, 1.25f, 1.0f - float(number) * 0.33f);
        auto* off = skeleton->add_new<eng::MeshInstance3D>(lamp_name("off", number), lamp_mesh());
        off->set_position(at);
        off->set_material_override(enemy_model::lit(KV7Colors::GREY_DARK));
        auto* on = skeleton->add_new<eng::MeshInstance3D>(lamp_name("on", number), lamp_mesh());
        on->set_position(at);
        on->set_material_override(enemy_model::glowing(KV7Colors::RED_LIGHT, 2.0f));
        on->set_visible(false);
    }
    for (const auto& [name, side] : {std::pair{"ArmL", -1.0f}, std::pair{"ArmR", 1.0f}}) {
        auto* arm = skeleton->add_new<eng::Node3D>(name);
        arm->set_position(eng::Vector3(side * 0.7f, 1.2f, -0.6f));
        enemy_model::add_box(arm, "Beam", eng::Vector3(0.2f, 0.2f, 1.6f), eng::Vector3(0, 0, -0.7f),
                             KV7Colors::GREY);
        auto* place = arm->add_new<eng::Node3D>("ThrowPoint");
        place->set_position(eng::Vector3(0, 0.2f, -1.5f));
        (side < 0 ? jacare->instantiate_place_left : jacare->instantiate_place_right) = place;
    }
    auto* anim = jacare->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("idle", arms(0.0f, 0.0f, 1.0, true));
    anim->add_animation("attack_left", arms(-0.9f, 0.0f, ARM_SECONDS, false));
    anim->add_animation("attack_right", arms(0.0f, -0.9f, ARM_SECONDS, false));
    auto* wheel = jacare->add_new<eng::AnimationPlayer>("anim");
    auto spin = std::make_shared<eng::Animation>(WHEEL_SECONDS);
    spin->set_loop(true);
    spin->add_value_track(eng::str(SKELETON, "/Body"), eng::prop::position_y)
        .insert_key(0, 0.8f)
        .insert_key(WHEEL_SECONDS / 2, 0.85f)
        .insert_key(WHEEL_SECONDS, 0.8f);
    wheel->add_animation("wheel", spin);
    auto* tree = jacare->add_new<eng::AnimationTree>("AnimationTree");
    tree->set_animation_player("../AnimationPlayer");
    auto machine = std::make_unique<eng::AnimationNodeStateMachine>();
    machine->add_state("idle", std::make_unique<eng::AnimationNodeAnimation>("idle"));
    machine->add_state("attack_left", std::make_unique<eng::AnimationNodeAnimation>("attack_left"));
    machine->add_state("attack_right", std::make_unique<eng::AnimationNodeAnimation>("attack_right"));
    machine->add_transition(
        {.from = "idle", .to = "attack_right", .condition = "attack_right", .xfade_time = 0.1});
    machine->add_transition(
        {.from = "idle", .to = "attack_left", .condition = "attack_left", .xfade_time = 0.1});
    machine->add_transition(
        {.from = "attack_left", .to = "idle", .condition = "interrupt", .xfade_time = 0.2});
    machine->add_transition(
        {.from = "attack_right", .to = "idle", .condition = "interrupt", .xfade_time = 0.2});
    tree->set_root(std::move(machine));
    return jacare;
}

}  // namespace

std::vector<int> Graphic_Jacare::lamps_indexes;

void Graphic_Jacare::_ready() {
    if (lamps_indexes.empty())
        for (int i = 0; i < LAMP_PAIRS; ++i) lamps_indexes.push_back(i);
    if (auto* wheel = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("anim"))) wheel->play("wheel");
}

void Graphic_Jacare::set_lamp_progress(float progress01) {
    ArrayUtils::percentage_boolean_call_one(lamps_indexes, progress01, _lamp_progress,
                                            [this](int index, bool lit) { set_lamp(index, lit); });
    _lamp_progress = progress01;
}

void Graphic_Jacare::set_lamp(int index, bool lit) {
    // Index k drives pair 6 − k, so the lamps light from the tail to the head.
    const int number = LAMP_PAIRS - index;
    auto* on = dynamic_cast<eng::Node3D*>(get_node_or_null(eng::str(SKELETON, "/", lamp_name("on", number))));
    auto* off =
        dynamic_cast<eng::Node3D*>(get_node_or_null(eng::str(SKELETON, "/", lamp_name("off", number))));
    if (!on || !off) return;
    ++_lamp_switches;
    on->set_visible(lit);
    off->set_visible(!lit);
    on->set_scale(LAMP_POP);
    auto tween = on->create_tween();
    tween->tween_property(on, eng::prop::scale, eng::Vector3(1, 1, 1), LAMP_POP_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Expo);
}

bool Graphic_Jacare::is_lamp_lit(int number) const {
    const auto* on =
        dynamic_cast<const eng::Node3D*>(get_node_or_null(eng::str(SKELETON, "/", lamp_name("on", number))));
    return on && on->is_visible();
}

eng::Node3D* Graphic_Jacare::get_instantiate_place(bool right) const {
    return (right ? instantiate_place_right : instantiate_place_left).get();
}

void Graphic_Jacare::set_flag(const char* name, bool value) {
    if (auto* tree = dynamic_cast<eng::AnimationTree*>(get_node_or_null("AnimationTree")))
        tree->set(eng::str("parameters/conditions/", name), value);
}

bool Graphic_Jacare::get_flag(const char* name) const {
    const auto* tree = dynamic_cast<const eng::AnimationTree*>(get_node_or_null("AnimationTree"));
    return tree && tree->get_condition(name);
}

void Graphic_Jacare::set_walk(bool walk) {
    set_flag("walk", walk);
}

void Graphic_Jacare::set_side(bool right) {
    set_flag("right", right);
}

void Graphic_Jacare::set_attacking(bool attacking) {
    set_flag("attack", attacking);
    const bool right = get_flag("right");
    set_flag("attack_right", attacking && right);
    set_flag("attack_left", attacking && !right);
}

void Graphic_Jacare::set_interrupt() {
    set_flag("interrupt", true);
}

void Graphic_Jacare::set_wheel_speed(double speed) {
    if (auto* wheel = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("anim")))
        wheel->set_speed_scale(speed);
}

namespace {
const eng::SceneRegistration registration{Graphic_Jacare::SCENE_PATH, build_scene};
}  // namespace
