/*
 * Builds the copter's model in code and animates it through two bones. `make` hangs the parts on
 * bone attachments, `_ready` finds the bones by name, `_process` spins the helix and `set_tilt`
 * leans the base. The helix bone is a child of the base, so the blades lean with the body while
 * they spin.
 */
#include "game/elements/enemy/copter/graphic_roboto_copter.h"

#include "engine/math/math_funcs.h"
#include "engine/math/quaternion.h"
#include "engine/render/bone_attachment_3d.h"
#include "engine/render/skeleton_3d.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/math/math.h"
#include "game/systems/utils/skeleton3d_utils.h"

namespace {

constexpr float RADIUS = road_robots_tuning::COPTER.radius;
constexpr float HELIX_HEIGHT = 0.55f;

}  // namespace

std::unique_ptr<Graphic_RobotoCopter> Graphic_RobotoCopter::make() {
    auto graphic = std::make_unique<Graphic_RobotoCopter>();
    graphic->set_name("robotocopter_graphic");
    auto* skeleton =
        graphic->add_new<eng::Node3D>("Rig_Robotocopter")->add_new<eng::Skeleton3D>("Skeleton3D");
    const int base = skeleton->add_bone("copter_base");
    // The base bone rests at the hub, so a tilt swings the body below the blades like a pendulum.
    // The shell and eye are offset down by the same height, which puts the shell's centre at the
    // model's origin when untilted.
    skeleton->set_bone_rest(base, eng::Transform3D(eng::Basis(), eng::Vector3(0, HELIX_HEIGHT, 0)));
    const int helix = skeleton->add_bone("copter_helix");
    skeleton->set_bone_parent(helix, base);
    auto* hang = skeleton->add_new<eng::BoneAttachment3D>("BaseAttachment");
    hang->set_bone_idx(base);
    robot_parts::sphere(hang, "Shell", RADIUS, KV7Colors::GREENISH_BLUE_MEDIUM,
                        eng::Vector3(0, -HELIX_HEIGHT, 0));
    robot_parts::sphere(hang, "Eye", RADIUS * 0.35f, KV7Colors::RED_LIGHT,
                        eng::Vector3(0, -HELIX_HEIGHT, RADIUS * 0.75f))
        ->set_material_override(robot_parts::paint(KV7Colors::RED_LIGHT, 1.5f));
    // The mast fills the gap between the hub and the top of the shell: it is centred half its
    // length below the hub, and needs RADIUS to stay below HELIX_HEIGHT.
    robot_parts::cylinder(hang, "Mast", 0.06f, HELIX_HEIGHT - RADIUS, KV7Colors::GREY,
                          eng::Vector3(0, -(HELIX_HEIGHT - RADIUS) / 2, 0));
    auto* spin = skeleton->add_new<eng::BoneAttachment3D>("HelixAttachment");
    spin->set_bone_idx(helix);
    robot_parts::box(spin, "BladeA", eng::Vector3(RADIUS * 3.2f, 0.04f, 0.18f), KV7Colors::GREY_LIGHT);
    robot_parts::box(spin, "BladeB", eng::Vector3(0.18f, 0.04f, RADIUS * 3.2f), KV7Colors::GREY_LIGHT);
    return graphic;
}

void Graphic_RobotoCopter::_ready() {
    QOR3D::_ready();
    _skeleton = get_node<eng::Skeleton3D>("Rig_Robotocopter/Skeleton3D");
    if (eng::Skeleton3D* skeleton = _skeleton.get()) {
        _helix = Skeleton3DUtils::find_bone_containsn(*skeleton, "helix");
        _base = Skeleton3DUtils::find_bone_containsn(*skeleton, "base");
    }
}

void Graphic_RobotoCopter::_process(double delta) {
    eng::Skeleton3D* skeleton = _skeleton.get();
    if (!skeleton || _helix < 0) return;
    // Wrapping keeps the angle within one turn, so it doesn't lose float precision over time. At
    // 1000 degrees a second, a frame of 1/60 s adds about 16.7 degrees.
    _helix_angle = eng::wrapf(_helix_angle + eng::deg_to_rad(helixVelocity) * float(delta), 0.0f, eng::TAU);
    skeleton->set_bone_pose_rotation(_helix, eng::Quaternion(eng::Vector3::UP, _helix_angle));
}

void Graphic_RobotoCopter::set_tilt(eng::Vector3 tilt) {
    eng::Skeleton3D* skeleton = _skeleton.get();
    // A zero tilt has no direction to normalize, so the last pose stays.
    if (!skeleton || _base < 0 || tilt.is_zero_approx()) return;
    skeleton->set_bone_pose_rotation(
        _base, Math::get_quaternion_rotation_between(eng::Vector3(0, -1, 0), tilt.normalized()).normalized());
}
