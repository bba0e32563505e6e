#include "game/systems/vibration/vibration_process.h"

#include <algorithm>
#include <cmath>

#include "game/systems/vibration/vibration_manager.h"

namespace {

// Horizontal movement in one frame above which the node counts as moving.
constexpr double MOVING_DISTANCE = 0.0025;
// Movement pulses give way to every vibration of priority 0 or more.
constexpr int MOVEMENT_PRIORITY = -1;
// Summed frame amounts land a little below a whole number; the count has reached 1 within this.
constexpr double COUNT_SLACK = 1e-9;

}  // namespace

void VibrationProcess::vibration_follow_node_process(eng::Node3D* node, double delta) {
    if (disable) return;
    const eng::Vector3 now = node->get_global_position();
    const eng::Vector3 movement = now - old_pos;
    old_pos = now;
    const double h = movement.y;
    const double w = std::hypot(movement.x, movement.z);
    double amount = w * translation_xz_distance_add;
    amount += delta * (w > MOVING_DISTANCE ? active_time_add : inactive_time_add);
    if (h > 0.0) {
        amount += h * vertical_up_add;
    } else {
        amount -= h * vertical_down_add;
        if (fall_vibration && -h > fall_distance) {
            fall_vibration->vibrate(node);
            return;
        }
    }
    vibration_process(node, amount);
}

void VibrationProcess::vibration_process(eng::Node3D*, double delta_translation) {
    count += delta_translation;
    if (count < 1.0 - COUNT_SLACK) return;
    const double excess = std::max(0.0, count - 1.0);
    VibrationManager::vibrate(MOVEMENT_PRIORITY,
                              int(std::floor(base_duration_ms + excess * extra_duration_multiplier)),
                              float(base_amplitude + excess * extra_amplitude_multiplier));
    count = 0.0;
}
