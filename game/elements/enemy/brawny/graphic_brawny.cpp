/*
 * Builds the brawny's model from simple shapes and two arm skeletons, and poses it. make() puts
 * torso, head, arms and animation clips together under fixed node names, by which _ready() and the
 * other methods find them again. The clips move only the head and the torso, while
 * set_arms_opened() turns the arms, so the two don't disturb each other. An arm can vanish during
 * play, so the skeletons are held weakly and a cannon slot is looked up at each call.
 */
#include "game/elements/enemy/brawny/graphic_brawny.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/bone_attachment_3d.h"
#include "engine/render/skeleton_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/brawny/graphic_brawny_arm.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/graphics/node_3d_target.h"
#include "game/systems/health/health.h"
#include "game/systems/utils/skeleton3d_utils.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

constexpr road_robots_tuning::Brawny TUNING = road_robots_tuning::BRAWNY;
constexpr int SLOTS_PER_ARM = 3;
const eng::Vector3 HEAD_SIZE(1.2f, 0.8f, 1.0f);
constexpr float FIST_RADIUS = 0.45f;
// The shoulders stand this far out from the middle, the fists reach this far from them.
constexpr float SHOULDER_X = TUNING.body.x * 0.5f + 0.2f;
constexpr float REACH = TUNING.arm_length + FIST_RADIUS;
const char* const ARM_RIGS[] = {"Rig_ArmL", "Rig_ArmR"};

// Each track has two keys, from the neutral pose at 0 to the given end. A positive torso_drop_end
// lowers the torso: the Dead clip's 0.4 ends 0.4 below half the body's height. The head is not a
// child of the torso and doesn't sink with it. The track names must match the nodes that make()
// creates.
std::shared_ptr<eng::Animation> pose(double length, bool loop, float head_tilt_end, float torso_drop_end) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(loop);
    animation->add_value_track("Rig_Brawny", eng::prop::rotation_x)
        .insert_key(0, 0.0f)
        .insert_key(length, head_tilt_end);
    animation->add_value_track("Torso", eng::prop::position_y)
        .insert_key(0, TUNING.body.y * 0.5f)
        .insert_key(length, TUNING.body.y * 0.5f - torso_drop_end);
    return animation;
}

// One arm: a skeleton whose pivot bone turns the arm and whose three slot bones carry the cannons along it.
void add_arm(Graphic_Brawny& brawny, int side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    auto* arm = brawny.add_new<Graphic_Brawny_Arm>(ARM_RIGS[side]);
    arm->explosionVFX = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    arm->set_position(eng::Vector3(sign * SHOULDER_X, TUNING.body.y * 0.6f, 0.0f));
    auto* skeleton = arm->add_new<eng::Skeleton3D>("Skeleton3D");
    // _ready() finds the pivot by the text "bone" in its name, so the slot bones are named without
    // it. The pivot is added first, as the slots need its index for their parent.
    const int pivot = skeleton->add_bone("arm_bone");
    for (int i = 0; i < SLOTS_PER_ARM; ++i) {
        const int slot = skeleton->add_bone("slot_" + std::to_string(i + 1));
        skeleton->set_bone_parent(slot, pivot);
        // The rests are relative to the pivot, so the slots turn with the arm. They lie 0.35, 0.8
        // and 1.25 along it, 0.2 below and 0.25 toward the outer side.
        skeleton->set_bone_rest(slot, eng::Transform3D(eng::Basis(), eng::Vector3(sign * 0.25f, -0.2f,
                                                                                  0.35f + 0.45f * float(i))));
        // Numbers run on across the arms: side 1 with i 0 gives 1 * 3 + 0 + 1, so Cannon4.
        // get_cannon_slot() builds the same names.
        auto* attachment =
            skeleton->add_new<eng::BoneAttachment3D>("Cannon" + std::to_string(side * 3 + i + 1));
        attachment->set_bone_idx(slot);
    }
    // The arm's box, fist, hitbox, health and targets all hang on the pivot bone, so they swing
    // with it.
    auto* bone = skeleton->add_new<eng::BoneAttachment3D>("ArmBone");
    bone->set_bone_idx(pivot);
    const eng::Vector3 size(0.6f, 0.6f, TUNING.arm_length);
    robot_parts::box(bone, "Arm", size, KV7Colors::GREY, eng::Vector3(0, 0, TUNING.arm_length * 0.5f));
    robot_parts::sphere(bone, "Fist", FIST_RADIUS, KV7Colors::GREY_DARK,
                        eng::Vector3(0, 0, TUNING.arm_length));
    auto* hitbox = bone->add_new<eng::StaticBody3D>("ArmHitbox");
    hitbox->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size))
        ->set_position(eng::Vector3(0, 0, TUNING.arm_length * 0.5f));
    auto health = std::make_unique<Health>();
    health->max_amount = TUNING.arm_health;
    health->feedback = {bone};
    bone->add_child(std::move(health));
    // Graphic_Brawny_Arm::on_dead() sets off one explosion near each of these points along the
    // arm.
    for (float along : {0.3f, 0.9f, 1.5f})
        bone->add_new<Node3DTarget>("Target")->set_position(eng::Vector3(0, 0, along));
}

}  // namespace

// make() adds the clips and set_animation() plays them under these names, so both stay in step
// through this one switch.
const char* Graphic_Brawny::animation_of(AnimPhase phase) {
    switch (phase) {
        case AnimPhase::Pre:
            return "BRAWNY_PRE_SHOOT";
        case AnimPhase::Shoot:
            return "BRAWNY_SHOOT";
        case AnimPhase::Post:
            return "BRAWNY_POS_SHOOT";
        case AnimPhase::Idle:
            return "BRAWNY_IDLE";
        case AnimPhase::PostFall:
            return "BRAWNY_POS_FALL";
        case AnimPhase::CloseFace:
            return "BRAWNY_CLOSE_FACE";
        case AnimPhase::Stop:
            return "BRAWNY_STOP";
        case AnimPhase::Dead:
            return "BRAWNY_DEAD";
    }
    return "";
}

std::unique_ptr<Graphic_Brawny> Graphic_Brawny::make() {
    auto brawny = std::make_unique<Graphic_Brawny>();
    brawny->set_name("brawny_graphic");
    robot_parts::box(brawny.get(), "Torso", TUNING.body, KV7Colors::GREY_DARK,
                     eng::Vector3(0, TUNING.body.y * 0.5f, 0));
    auto* head = brawny->add_new<eng::Node3D>("Rig_Brawny");
    head->set_position(eng::Vector3(0, TUNING.body.y, 0));
    robot_parts::box(head, "Head", HEAD_SIZE, KV7Colors::GREY, eng::Vector3(0, HEAD_SIZE.y * 0.5f, 0));
    robot_parts::box(head, "Visor", eng::Vector3(0.9f, 0.2f, 0.1f), KV7Colors::RED_LIGHT,
                     eng::Vector3(0, 0.45f, 0.52f))
        ->set_material_override(robot_parts::paint(KV7Colors::RED_LIGHT, 2.0f));
    add_arm(*brawny, 0);
    add_arm(*brawny, 1);
    // Shoot and Idle loop because timers in AI_Brawny decide how long they last. PostFall must not
    // loop: AI_Brawny::behaviour() waits for it to finish before the cycle starts.
    auto* anim = brawny->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation(animation_of(AnimPhase::Pre), pose(0.6, false, 0.2f, 0.05f));
    anim->add_animation(animation_of(AnimPhase::Shoot), pose(0.3, true, 0.25f, 0.08f));
    anim->add_animation(animation_of(AnimPhase::Post), pose(0.4, false, 0.0f, 0.0f));
    anim->add_animation(animation_of(AnimPhase::Idle), pose(1.0, true, -0.05f, 0.0f));
    anim->add_animation(animation_of(AnimPhase::PostFall), pose(0.7, false, 0.0f, 0.0f));
    anim->add_animation(animation_of(AnimPhase::CloseFace), pose(0.3, false, 0.3f, 0.0f));
    anim->add_animation(animation_of(AnimPhase::Stop), pose(0.3, false, 0.0f, 0.0f));
    anim->add_animation(animation_of(AnimPhase::Dead), pose(0.75, false, 0.6f, 0.4f));
    return brawny;
}

eng::AABB Graphic_Brawny::bounds() {
    // An arm turned straight out to the side would reach SHOULDER_X + REACH, so no opening gets
    // past this width. The depth runs from the torso's back to an arm pointing straight ahead.
    const float half_width = SHOULDER_X + REACH;
    const float back = TUNING.body.z * 0.5f;
    return eng::AABB(eng::Vector3(-half_width, 0.0f, -back),
                     eng::Vector3(half_width * 2.0f, TUNING.body.y + HEAD_SIZE.y, back + REACH));
}

void Graphic_Brawny::_ready() {
    QOR3D::_ready();
    _left = get_node<eng::Skeleton3D>("Rig_ArmL/Skeleton3D");
    _right = get_node<eng::Skeleton3D>("Rig_ArmR/Skeleton3D");
    if (eng::Skeleton3D* left = _left.get())
        _left_pivot = Skeleton3DUtils::find_bone_containsn(*left, "bone");
    if (eng::Skeleton3D* right = _right.get())
        _right_pivot = Skeleton3DUtils::find_bone_containsn(*right, "bone");
}

eng::Node3D* Graphic_Brawny::get_head() const {
    return dynamic_cast<eng::Node3D*>(find_child("Rig_Brawny", false));
}

void Graphic_Brawny::set_arms_opened(float ratio01) {
    // The quaternion (0, o, 0, 1) normalized is a turn of 2 * atan(o) about the vertical. With the
    // default range, ratio 1 makes o 0.45 and turns the arm about 48 degrees; ratio 0.5 makes it
    // 0.225, about 25 degrees. The opposite signs swing both arms outward.
    const float o = eng::lerp(minOpening, maxOpening, ratio01);
    if (eng::Skeleton3D* left = _left.get(); left && _left_pivot >= 0)
        left->set_bone_pose_rotation(_left_pivot, eng::Quaternion(0, -o, 0, 1).normalized());
    if (eng::Skeleton3D* right = _right.get(); right && _right_pivot >= 0)
        right->set_bone_pose_rotation(_right_pivot, eng::Quaternion(0, o, 0, 1).normalized());
}

eng::Node3D* Graphic_Brawny::get_cannon_slot(int index) const {
    if (index < 0 || index >= 2 * SLOTS_PER_ARM) return nullptr;
    // Index 4 gives 4 / 3 = 1, so Rig_ArmR, and the one-based name Cannon5.
    const std::string path =
        std::string(ARM_RIGS[index / SLOTS_PER_ARM]) + "/Skeleton3D/Cannon" + std::to_string(index + 1);
    return dynamic_cast<eng::Node3D*>(get_node_or_null(path));
}

void Graphic_Brawny::attach_to_cannon_slot(eng::Node* node, int whichCannon) {
    eng::Node3D* slot = get_cannon_slot(whichCannon);
    if (!node || !slot) return;
    if (node->get_parent()) node->reparent(slot, false);
    if (auto* spatial = dynamic_cast<eng::Node3D*>(node)) spatial->set_position(eng::Vector3());
}

eng::AnimationPlayer* Graphic_Brawny::get_animator() const {
    return dynamic_cast<eng::AnimationPlayer*>(find_child("AnimationPlayer", false));
}

void Graphic_Brawny::set_animation(AnimPhase phase) {
    if (eng::AnimationPlayer* anim = get_animator()) anim->play(animation_of(phase));
}
