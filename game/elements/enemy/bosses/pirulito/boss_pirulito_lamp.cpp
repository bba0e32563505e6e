/*
 * Moves the lamp by two blend values that tweens write and the frame update reads. The flight
 * setters only start tweens, and each frame the lamp first turns its laser and then places itself
 * from the current blends. A position set from outside is therefore overwritten at the next frame.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp.h"

#include <cmath>

#include "engine/math/basis.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp_graphic.h"
#include "game/systems/graphics/scaled_mesh_line.h"

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
constexpr double FLIGHT_SECONDS = 2.0;
constexpr double ALTERNATE_SECONDS = 1.0;

// Kills the tween that still drives this float, so two never write it at once, and starts from the
// present value, so a reversal halfway has no jump. The pointer must outlive the tween; both
// callers pass a field of the lamp's own run state.
std::shared_ptr<eng::Tween> tween_value(Boss_Pirulito_Lamp& lamp, std::shared_ptr<eng::Tween>& running,
                                        float* value, float to, double seconds) {
    if (running) running->kill();
    running = lamp.create_tween();
    running
        ->tween_method(eng::Callable<void(float)>([value](float v) { *value = v; }, "flight"), *value, to,
                       seconds)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::InOut);
    return running;
}

}  // namespace

void Boss_Pirulito_Lamp::set_flight(bool on, bool negative) {
    if (on && !_run->origin_recorded) {
        _run->origin = get_position();
        _run->origin_recorded = true;
    }
    // `negative` counts only when flying out. Going from 1 straight to -1 passes through 0, so the
    // lamp crosses its origin on the way.
    const float to = on ? (negative ? -1.0f : 1.0f) : 0.0f;
    tween_value(*this, _run->flight, &_run->flight_value, to, FLIGHT_SECONDS);
}

void Boss_Pirulito_Lamp::set_flight_alternate(bool on) {
    tween_value(*this, _run->alternate, &_run->flight_ab, on ? 1.0f : 0.0f, ALTERNATE_SECONDS);
}

void Boss_Pirulito_Lamp::point_laser_to(eng::Vector3 target) {
    _run->target = target;
    // Only the first target ever given asks for a snap; later ones are followed at the limited
    // rate.
    if (!_run->aimed) _run->first_aim = true;
    _run->aimed = true;
}

void Boss_Pirulito_Lamp::set_thunder_target(eng::Node3D* target) {
    if (ScaledMeshLine* line = scaled_mesh_line.get()) line->set_target(thunder_point.get(), target);
}

void Boss_Pirulito_Lamp::set_light(bool on) {
    if (Boss_Pirulito_Lamp_Graphic* graphic = lamp_graphic.get()) graphic->set_on(on);
}

void Boss_Pirulito_Lamp::_process(double delta) {
    aim(delta);
    fly(delta);
}

// The beam runs along the laser area's -Z axis: that is the axis turned toward the target.
void Boss_Pirulito_Lamp::aim(double delta) {
    eng::Node3D* rotation = laser_rotation.get();
    const Enemy_LaserArea* area = laser.get();
    if (!rotation || !area) return;
    eng::Vector3 direction = _run->target - area->get_global_position();
    direction.y = 0.0f;
    // With the target straight above or below there is no flat direction, and a pending first snap
    // stays pending.
    if (direction.is_zero_approx()) return;
    if (_run->first_aim) {
        _run->first_aim = false;
        rotation->set_global_basis(eng::Basis::looking_at(direction.normalized(), UP));
        return;
    }
    const eng::Vector3 beam = -area->get_global_basis().z_axis();
    rotation->rotate_y(turn_toward(beam, direction, delta));
}

void Boss_Pirulito_Lamp::fly(double delta) {
    const float v = _run->flight_value;
    const float w = _run->flight_ab;
    // The phase runs at the signed flight value: it stands still at rest and goes backward on the
    // negative side, which reverses the circling.
    _run->count += float(delta) * v;
    const float c = _run->count;
    const float size = std::abs(v);
    const float height = height_curve ? height_curve(size) : size;
    // With v = 1, w = 0 and a curve height of 1, the offset before bobbing and circling is (1.75,
    // 1.25, -0.25); with w = 1 it is (0, 1.25, 0.5).
    const eng::Vector3 offset = UP * (1.25f * height) + eng::Vector3(0.0f, 0.0f, -0.25f) +
                                eng::Vector3((1.0f - w) * 1.75f * v, 0.0f, w * 0.75f) +
                                UP * (0.125f * std::sin(4.0f * c)) +
                                eng::Vector3(std::cos(0.5f * c), 0.0f, std::sin(0.5f * c)) * 0.15f;
    // Scaling by size again brings the lamp exactly onto its origin at 0. At v = 0.5 and w = 0 the
    // sideways part is 0.875 * 0.5 = 0.4375.
    set_position(_run->origin + offset * size);
}
