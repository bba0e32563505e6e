/*
 * Keeps a tilt and its speed as vectors and steps them once per frame, toward a target while
 * driven and to a standstill otherwise. set_target_tumble stores the target that _process chases,
 * and the result goes to TransformUtils::tumble_rect, which poses the node. The gate is static, so
 * decoration of other classes can ask it too.
 */
#include "game/elements/neutral/wind/tumbler.h"

#include "engine/core/log.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/systems/math/transform_utils.h"

bool Tumbler::is_tumbling_allowed(const eng::Node3D& node,
                                  const eng::VisibleOnScreenNotifier3D* only_in_screen) {
    if (!node.is_visible_in_tree()) return false;
    const GraphicSettingsManager* settings = GraphicSettingsManager::instance.get();
    // Without a settings manager, wind feedback counts as on.
    if (settings && !settings->get_wind_feedback_enabled()) return false;
    return !only_in_screen || only_in_screen->is_on_screen();
}

void Tumbler::_ready() {
    if (tumbler.get() && tumble_corner.get()) return;
    eng::push_error("Tumbler " + get_path() + " needs its tumbler and tumble corner nodes");
    set_process(false);
}

void Tumbler::set_target_tumble(eng::Vector3 force) {
    _target = force;
    // With the default ratio of 4, a force of 10 on an upright node gives (10 + 0 × 4) / 5 = 2, a
    // fifth of the way at once.
    _tumble = (force + _tumble * amount_instant_ratio) / (1.0f + amount_instant_ratio);
}

void Tumbler::_process(double delta) {
    eng::Node3D* node = tumbler.get();
    const eng::Node3D* corner = tumble_corner.get();
    if (!node || !corner || !is_tumbling_allowed(*node, only_in_screen.get())) return;
    const float dt = float(delta);
    if (tumbler_active && !_target.is_zero_approx()) {
        _velocity = _velocity.move_toward(_target, tumbling_positive_acceleration * dt);
        _tumble += _velocity * dt;
        // At 60 frames a second the default damping of 30 takes 30 / 60, half the speed, off in
        // each frame.
        _velocity =
            _velocity.move_toward(eng::Vector3::ZERO, _velocity.length() * velocity_decay_pressed * dt);
    } else {
        // Coasting: only the braking acts, so the node rests where its speed runs out.
        _velocity =
            _velocity.move_toward(eng::Vector3::ZERO, _tumble.length() * tumbling_negative_acceleration * dt);
        _tumble += _velocity * dt;
        _velocity =
            _velocity.move_toward(eng::Vector3::ZERO, _velocity.length() * velocity_decay_unpressed * dt);
    }
    _tumble = _tumble.limit_length(max_tumble);
    _velocity = _velocity.limit_length(max_tumble_velocity);
    TransformUtils::tumble_rect(node, _tumble, corner->get_position(), eng::Vector3::UP);
}
