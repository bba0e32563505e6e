#include "game/elements/levels/lvl_hub/hub_elements/hub_lane_movement_listener.h"

#include <cmath>

#include "engine/coro/await_frame.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_lanes_system.h"

namespace {

constexpr float DEGREES = 3.14159265f / 180.0f;

// A power that keeps the sign, so a lane left of the middle turns the other way instead of giving NaN.
float signed_power(float v, float exponent) {
    return std::copysign(std::pow(std::abs(v), exponent), v);
}

}  // namespace

void HUBLaneMovementListener::_ready() {
    eng::start(connect_next_frame());
}

eng::Coro<> HUBLaneMovementListener::connect_next_frame() {
    co_await eng::next_frame();
    if (HUBLanesSystem* lanes = HUBLanesSystem::instance.get())
        lanes->lane_movement_ratio_updated.connect(this, &HUBLaneMovementListener::on_lane_movement);
}

void HUBLaneMovementListener::on_lane_movement(float v) {
    eng::Node3D* target = to_move.get() ? to_move.get() : this;
    if (rotate_z) {
        target->set_rotation(eng::Vector3(0.0f, signed_power(v, conversion) * multiplier * DEGREES, 0.0f));
    } else {
        target->set_position(
            eng::prop::detail::with_axis(target->get_position(), 0, v * conversion * multiplier));
    }
}
