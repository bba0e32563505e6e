/*
 * Simulates a fixed set of particle slots and draws the living ones as instances of a mesh.
 * `advance` cuts scaled time into short steps; `step` ages and moves particles and lets slots emit
 * as the cycle passes their moments. `rebuild_draw_list` then packs the living ones into the list
 * that `add_draw_items` hands to each mesh surface. The changing state sits in `_run`, apart from
 * the settings, though `advance` also switches `_emitting` off when a one-shot emitter has run
 * out.
 */
#include "engine/render/cpu_particles_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"

namespace eng {

namespace {
// Long steps are cut into steps of this length so particles still fall along curves.
constexpr double kMaxStep = 1.0 / 30.0;
}  // namespace

void CPUParticles3D::set_emitting(bool emitting) {
    if (emitting && !_emitting && _one_shot) {
        // Switching a one-shot emitter on again starts a new cycle.
        _run->cycle_time = 0.0;
        _run->cycle_done = false;
    }
    _emitting = emitting;
}

void CPUParticles3D::set_amount(int amount) {
    _amount = std::max(amount, 1);
    // The emptied slots are refilled by the next `step`, which sees that their count differs from
    // `_amount`.
    _run->particles.clear();
    _run->draw.clear();
}

void CPUParticles3D::restart() {
    _run->particles.assign(_amount, Particle{});
    _run->draw.clear();
    _run->cycle_time = 0.0;
    _run->cycle_done = false;
    _emitting = true;
}

void CPUParticles3D::emit(Particle& p) {
    p.alive = true;
    p.age = 0.0;
    p.scale = _run->rng.randf_range(_scale_min, _scale_max);
    // A direction in the cone: tilt the axis by up to `spread`, then turn it about the axis at random.
    const Vector3 axis = _direction.is_zero_approx() ? Vector3(1, 0, 0) : _direction.normalized();
    // The cross product with UP vanishes for a nearly vertical axis, so X serves as the tilt axis
    // there.
    const Vector3 side = std::fabs(axis.y) < 0.99f ? axis.cross(Vector3::UP).normalized() : Vector3(1, 0, 0);
    const float tilt = deg_to_rad(_run->rng.randf_range(0.0f, _spread));
    const Vector3 dir = axis.rotated(side, tilt).rotated(axis, _run->rng.randf_range(0.0f, TAU));
    Vector3 offset;
    if (_sphere_radius > 0.0f) {
        const Vector3 r(_run->rng.randf_range(-1, 1), _run->rng.randf_range(-1, 1),
                        _run->rng.randf_range(-1, 1));
        // Points of the cube outside the unit sphere are pulled back onto its surface: (1, 1, 1),
        // about 1.73 long, is shortened to length 1.
        offset = r.limit_length(1.0f) * _sphere_radius;
    }
    const Vector3 velocity = dir * _run->rng.randf_range(_velocity_min, _velocity_max);
    if (_local) {
        p.position = offset;
        p.velocity = velocity;
    } else {
        const Transform3D& t = get_global_transform();
        p.position = t.xform(offset);
        // The orthonormalized basis turns the velocity without the node's scale, while the offset
        // above does take the scale.
        p.velocity = t.basis.orthonormalized().xform(velocity);
    }
}

void CPUParticles3D::step(double seconds) {
    if (_run->particles.size() != static_cast<std::size_t>(_amount))
        _run->particles.assign(_amount, Particle{});
    const double before = _run->cycle_time;
    _run->cycle_time += seconds;
    const bool wrapped = _run->cycle_time >= _lifetime;
    // Slots from `active` up stop emitting, but their living particles carry on: 8 slots at ratio
    // 0.5 leave slots 0 to 3 emitting.
    const int active = static_cast<int>(std::lround(_amount * _amount_ratio));
    // The part of the cycle over which emission moments spread; at explosiveness 1 it is 0, so
    // every slot's moment is the cycle's start.
    const double spread = _lifetime * (1.0 - _explosiveness);
    for (int i = 0; i < _amount; ++i) {
        Particle& p = _run->particles[i];
        // Moves the old particle before the slot may emit, so a new one is not aged in the step
        // that creates it.
        if (p.alive) {
            p.age += seconds;
            if (p.age >= _lifetime) {
                p.alive = false;
            } else {
                p.velocity += _gravity * static_cast<float>(seconds);
                p.position += p.velocity * static_cast<float>(seconds);
            }
        }
        if (!_emitting || _run->cycle_done || i >= active) continue;
        // Slot i emits when the cycle passes its moment.
        const double at = spread * i / _amount;
        // After a wrap the moments of the next cycle count too, except for a one-shot emitter.
        const bool in_this_cycle = at >= before && at < std::min(_run->cycle_time, _lifetime);
        // With lifetime 1, a step from 0.98 to 1.01 also covers moments below 0.01 of the next
        // cycle, so slot 0 emits. The following step starts at the remainder, 0.01, and does not
        // emit it twice.
        const bool in_next_cycle = wrapped && !_one_shot && at < _run->cycle_time - _lifetime;
        const bool passes = in_this_cycle || in_next_cycle;
        if (passes) emit(p);
    }
    if (wrapped) {
        _run->cycle_time = std::fmod(_run->cycle_time, _lifetime);
        if (_one_shot && _emitting) _run->cycle_done = true;
    }
}

void CPUParticles3D::rebuild_draw_list() {
    _run->draw.clear();
    // Dead slots are skipped, so the list's size is the number of living particles, which
    // `get_active_count` and `advance` rely on.
    for (const Particle& p : _run->particles) {
        if (!p.alive) continue;
        RenderInstance inst;
        inst.transform = Transform3D(Basis::from_scale(Vector3(p.scale, p.scale, p.scale)), p.position);
        inst.color = _color;
        _run->draw.push_back(inst);
    }
}

void CPUParticles3D::advance(double seconds) {
    // A scaled time of 0.08 runs as two steps of 1/30 and one of about 0.013. At zero or negative
    // speed no step runs.
    for (double left = seconds * _speed_scale; left > 0.0; left -= kMaxStep) step(std::min(left, kMaxStep));
    rebuild_draw_list();
    const bool active = !_run->draw.empty();
    if (_run->cycle_done && _emitting && !active) _emitting = false;
    // Fires on the change from some particles to none, and only if no more are due; a gap between
    // a looping emitter's particles does not count. It needs the previous call's `was_active`, so
    // that is updated afterwards.
    if (_run->was_active && !active && (!_emitting || _run->cycle_done)) finished.emit();
    _run->was_active = active;
}

void CPUParticles3D::_ready() {
    // Seeded before the pre-run, which already draws random numbers.
    _run->rng.set_seed(get_instance_id());
    if (_preprocess > 0.0) advance(_preprocess);
}

void CPUParticles3D::_process(double delta) {
    advance(delta);
}

void CPUParticles3D::add_draw_items(const DrawContext& context) const {
    if (!_mesh || _run->draw.empty()) return;
    // Without local coordinates the positions are already in world space, so the node's transform
    // must not be applied again.
    const Transform3D base = _local ? get_global_transform() : Transform3D();
    for (int i = 0; i < _mesh->get_surface_count(); ++i)
        add_surface(context, _mesh->get_surface(i), _mesh->surface_get_material(i).get(), base, Color::WHITE,
                    &_run->draw);
}

}  // namespace eng
