/*
 * Shakes by adding two amplitudes: current_force, which shake() drives with a tween for each
 * shaker, and the sum of constant_value, which all shakers share. _process turns that sum into a
 * random position every frame. Shakers enter the static list with the tree and leave it on exit,
 * and screen_shake works from that list.
 */
#include "game/systems/utils/camera_shaker.h"

#include <algorithm>

#include "game/systems/math/vector_utils.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/utils/log_utils.h"

namespace {

constexpr eng::Property<CameraShaker, eng::Vector3> kCurrentForce{
    [](const CameraShaker& s) { return s.current_force; },
    [](CameraShaker& s, const eng::Vector3& v) { s.current_force = v; }, "current_force"};
const eng::PropertyNames<kCurrentForce> camera_shaker_property_names;

}  // namespace

std::vector<CameraShaker*> CameraShaker::shakers;
std::map<std::string, eng::Vector3, std::less<>> CameraShaker::constant_value;

void CameraShaker::screen_shake(const CameraShakeData* data) {
    // A copy: a shake may not change the list, but a warning's listener could.
    const std::vector<CameraShaker*> live = shakers;
    for (CameraShaker* shaker : live) shaker->shake(data);
}

// The map's transparent comparison lets find take the string view directly; a string is built only
// for a new id.
void CameraShaker::change_constant_shake(std::string_view id, eng::Vector3 value) {
    auto it = constant_value.find(id);
    if (it == constant_value.end()) {
        constant_value.emplace(std::string(id), value);
    } else {
        it->second = value;
    }
}

bool CameraShaker::remove_constant_shake(std::string_view id) {
    auto it = constant_value.find(id);
    if (it == constant_value.end()) return false;
    constant_value.erase(it);
    return true;
}

eng::Vector3 CameraShaker::_get_constant_shake() {
    eng::Vector3 sum;
    for (const auto& [id, value] : constant_value) sum += value;
    return sum;
}

eng::Quaternion CameraShaker::get_camera_quaternion() const {
    const eng::Node3D* camera = camera_transform.get();
    const eng::Node3D& turned = camera ? *camera : *this;
    return turned.get_global_basis().get_rotation_quaternion().inverse();
}

// Only rotated_strength is turned; absolute_strength is added as it stands. With the camera turned
// +90 degrees about Y, the inverse takes a rotated strength of (1, 0, 0) to (0, 0, 1).
eng::Vector3 CameraShaker::_get_strength(const CameraShakeData& data) const {
    return data.absolute_strength + get_camera_quaternion().xform(data.rotated_strength);
}

void CameraShaker::shake(const CameraShakeData* data) {
    if (!data) {
        LogUtils::log_warning("Tried to shake but can't without data!", true);
        return;
    }
    // Worked out once at the start, so turning the camera later does not redirect a running shake.
    const eng::Vector3 peak = _get_strength(*data);
    // Two running tweens would both write current_force, so the old one has to end first.
    if (tween) tween->kill();
    tween = create_tween();
    tween->tween_property(this, kCurrentForce, peak, data->durationIn)
        .set_ease(data->easeIn)
        .set_trans(data->transIn);
    tween->tween_property(this, kCurrentForce, eng::Vector3(), data->durationOut)
        .set_ease(data->easeOut)
        .set_trans(data->transOut);
}

void CameraShaker::_enter_tree() {
    shakers.push_back(this);
}

void CameraShaker::_exit_tree() {
    std::erase(shakers, this);
}

// Replaces the position instead of adding to it, so offsets do not pile up and a position set on
// this node elsewhere is lost at the next frame.
void CameraShaker::_process(double) {
    set_position(VectorUtils::rand_vector3_range_vector(current_force + _get_constant_shake()));
}
