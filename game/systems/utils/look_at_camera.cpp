#include "game/systems/utils/look_at_camera.h"

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "game/systems/level/level_camera_controller.h"

namespace {

// Below this squared sine between the view direction and up, the turn has no defined roll.
constexpr float PARALLEL_EPSILON = 1e-8f;
// The graphics' forward axis: they show their +Z side toward the target.
const eng::Vector3 FORWARD_AXIS(0.0f, 0.0f, -1.0f);

}  // namespace

void LookAtCamera::_ready() {
    if (enable_random_rotation) _random_angle = eng::randf_range(0.0f, eng::TAU);
}

eng::Vector3 LookAtCamera::get_up_vector() const {
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    return camera ? camera->get_basis().orthonormalized().y_axis() : eng::Vector3::UP;
}

void LookAtCamera::_process(double) {
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    if (disabled || !camera) return;
    turn_toward(*this, camera->get_global_position(), get_up_vector(),
                get_forward_rotation() + _random_angle);
}

void LookAtCamera::turn_toward(eng::Node3D& node, eng::Vector3 target, eng::Vector3 up, float roll) {
    const eng::Vector3 direction = target - node.get_global_position();
    if (direction.is_zero_approx() ||
        direction.normalized().cross(up.normalized()).length_squared() < PARALLEL_EPSILON)
        return;
    node.look_at(target, up, true);
    if (roll != 0.0f) node.rotate_object_local(FORWARD_AXIS, roll);
}
