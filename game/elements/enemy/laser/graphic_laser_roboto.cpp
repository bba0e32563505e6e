/*
 * Builds the laser roboto's model from simple shapes and plays its motions on request. make()
 * assembles the node tree and its animations, and _ready() later looks the moving parts up by
 * name, so names and paths must match between the two. The neck, belt and shooting calls work
 * through the weak pointers and bone index that _ready() stores; until it has run, or if a part is
 * absent, they change nothing. Aiming turns one bone, and the cannon parts and the beam's point
 * follow it.
 */
#include "game/elements/enemy/laser/graphic_laser_roboto.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/math/quaternion.h"
#include "engine/render/bone_attachment_3d.h"
#include "engine/render/skeleton_3d.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/math/math.h"

namespace {

constexpr road_robots_tuning::LaserRoboto TUNING = road_robots_tuning::LASER_ROBOTO;
constexpr float NECK_HEIGHT = 1.3f;
constexpr float TREAD_SPACING = 0.25f;

// Each tread slides from -0.125 to +0.125 in 0.25 s, which is one unit per second, and then starts
// again. The player's speed scale is therefore the belt's speed in units per second, which
// set_walking() relies on.
std::shared_ptr<eng::Animation> belt_roll() {
    auto animation = std::make_shared<eng::Animation>(TREAD_SPACING);
    animation->set_loop(true);
    for (const char* tread : {"Belt/TreadL", "Belt/TreadR"})
        animation->add_value_track(tread, eng::prop::position_z)
            .insert_key(0, -TREAD_SPACING / 2)
            .insert_key(TREAD_SPACING, TREAD_SPACING / 2);
    return animation;
}

// The cannon's glow and size through the phases of a sweep.
std::shared_ptr<eng::Animation> phase(double length, float from, float to, bool loop) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(loop);
    animation->add_value_track("Rig_LaserCannon/Skeleton3D/CannonAttachment/Lens", eng::prop::scale)
        .insert_key(0, eng::Vector3(from, from, from))
        .insert_key(length, eng::Vector3(to, to, to));
    return animation;
}

}  // namespace

// make() registers the animations and set_shooting() plays them through this one mapping, so a
// name changed here stays the same for both. The switch has no default, which lets a compiler warn
// when a new phase has no case.
const char* Graphic_LaserRoboto::animation_of(ShootPhase phase) {
    switch (phase) {
        case ShootPhase::Pre:
            return "LASER_ROBOTO_PRE_SHOOTER";
        case ShootPhase::Shoot:
            return "LASER_ROBOTO_SHOOTER";
        case ShootPhase::Post:
            return "LASER_ROBOTO_POS_SHOOTER";
        case ShootPhase::Idle:
            return "RESET";
    }
    return "";
}

std::unique_ptr<Graphic_LaserRoboto> Graphic_LaserRoboto::make() {
    auto graphic = std::make_unique<Graphic_LaserRoboto>();
    graphic->set_name("laserroboto_graphic");
    const eng::Vector3 body = TUNING.body;
    auto* belt = graphic->add_new<eng::Node3D>("Belt");
    for (float side : {-1.0f, 1.0f})
        robot_parts::box(belt, side < 0 ? "TreadL" : "TreadR", eng::Vector3(0.3f, 0.35f, body.z),
                         KV7Colors::BLACK, eng::Vector3(side * body.x * 0.45f, 0.18f, 0));
    robot_parts::box(graphic.get(), "Block", eng::Vector3(body.x * 0.8f, body.y * 0.6f, body.z * 0.8f),
                     KV7Colors::BLUE, eng::Vector3(0, 0.35f + body.y * 0.3f, 0));
    auto* rig = graphic->add_new<eng::Node3D>("Rig_LaserCannon");
    rig->set_position(eng::Vector3(0, NECK_HEIGHT, 0));
    auto* skeleton = rig->add_new<eng::Skeleton3D>("Skeleton3D");
    skeleton->set_unique_name_in_owner(true);
    const int neck = skeleton->add_bone("LaserCannon");
    // The attachment follows the neck bone, so whatever hangs under it turns with the neck.
    // Barrel, lens and beam point lie at -0.4, -0.72 and -0.75 along Z because direct_neck() takes
    // -Z as forward.
    auto* cannon = skeleton->add_new<eng::BoneAttachment3D>("CannonAttachment");
    cannon->set_bone_idx(neck);
    robot_parts::sphere(cannon, "Head", 0.35f, KV7Colors::GREY_LIGHT);
    auto* barrel =
        robot_parts::cylinder(cannon, "Barrel", 0.12f, 0.6f, KV7Colors::GREY_DARK, eng::Vector3(0, 0, -0.4f));
    // A quarter turn about X lays the upright cylinder along Z, in line with the lens.
    barrel->set_rotation(eng::Vector3(eng::PI / 2, 0, 0));
    robot_parts::sphere(cannon, "Lens", 0.13f, KV7Colors::PINK_BRIGHT, eng::Vector3(0, 0, -0.72f))
        ->set_material_override(robot_parts::paint(KV7Colors::PINK_BRIGHT, 2.0f));
    cannon->add_new<eng::Node3D>("Laser Pivot")->set_position(eng::Vector3(0, 0, -0.75f));
    auto* belt_player = graphic->add_new<eng::AnimationPlayer>("BeltPlayer");
    belt_player->add_animation("laserRobotoBelt", belt_roll());
    auto* shooting = graphic->add_new<eng::AnimationPlayer>("ShootingPlayer");
    // The sizes join up from phase to phase: the lens grows from 1.0 to 1.6, pulses between 1.6
    // and 1.4 every 0.2 s for as long as the beam phase is played, and shrinks from 1.4 to 1.0.
    // Change an end value together with the next start value, or the lens jumps.
    shooting->add_animation(animation_of(ShootPhase::Pre), phase(1.0, 1.0f, 1.6f, false));
    shooting->add_animation(animation_of(ShootPhase::Shoot), phase(0.2, 1.6f, 1.4f, true));
    shooting->add_animation(animation_of(ShootPhase::Post), phase(0.6, 1.4f, 1.0f, false));
    shooting->add_animation(animation_of(ShootPhase::Idle), phase(0.1, 1.0f, 1.0f, false));
    return graphic;
}

void Graphic_LaserRoboto::_ready() {
    QOR3D::_ready();
    _skeleton = get_node<eng::Skeleton3D>("Rig_LaserCannon/Skeleton3D");
    _belt = dynamic_cast<eng::AnimationPlayer*>(find_child("BeltPlayer", false));
    _shooting = dynamic_cast<eng::AnimationPlayer*>(find_child("ShootingPlayer", false));
    if (eng::Skeleton3D* skeleton = _skeleton.get()) _neck = skeleton->find_bone("LaserCannon");
}

// Sets the pose outright from the rest direction -Z, so calls do not add up: (0, 0, -5) gives no
// turn and (1, 0, 0) a quarter turn to the side, whatever came before. The direction is used
// unconverted, so it must be in the model's own axes. A near-zero one has no heading and leaves
// the last pose.
void Graphic_LaserRoboto::direct_neck(eng::Vector3 dir) {
    eng::Skeleton3D* skeleton = _skeleton.get();
    if (!skeleton || _neck < 0 || dir.is_zero_approx()) return;
    skeleton->set_bone_pose_rotation(
        _neck, Math::get_quaternion_rotation_between(eng::Vector3(0, 0, -1), dir.normalized()));
}

eng::Quaternion Graphic_LaserRoboto::get_neck_rotation() const {
    const eng::Skeleton3D* skeleton = _skeleton.get();
    return skeleton && _neck >= 0 ? skeleton->get_bone_pose_rotation(_neck) : eng::Quaternion();
}

eng::Node3D* Graphic_LaserRoboto::get_cannon_point() const {
    return dynamic_cast<eng::Node3D*>(
        get_node_or_null("Rig_LaserCannon/Skeleton3D/CannonAttachment/Laser Pivot"));
}

void Graphic_LaserRoboto::set_walking(float velocity) {
    eng::AnimationPlayer* belt = _belt.get();
    if (!belt) return;
    // Started only when idle, so that calling this each frame changes the speed without sending
    // the treads back to their first key.
    if (!belt->is_playing()) belt->play("laserRobotoBelt");
    belt->set_speed_scale(velocityMultiplier * velocity);
}

void Graphic_LaserRoboto::set_shooting(ShootPhase phase) {
    if (eng::AnimationPlayer* shooting = _shooting.get()) shooting->play(animation_of(phase));
}
