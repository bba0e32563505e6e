/*
 * Runs a pool of particle slots on a clock kept in _run. Each step first moves and ages the
 * living, then emits the slots whose moment has come, and drawing walks the same list, skipping
 * the dead. Nothing is allocated per particle: a slot is reused by overwriting it.
 */
#include "engine/ui/cpu_particles_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math_funcs.h"

namespace eng {

namespace {

// How many of the moments at, at + period, at + 2 × period ... lie before t.
double moments_before(double t, double at, double period) {
    // The moment at t itself does not count. With at 0.25 and period 1, t = 0.25 gives 0, t = 0.3
    // gives 1 and t = 1.25 still gives 1.
    return t <= at ? 0.0 : std::ceil((t - at) / period);
}

}  // namespace

CPUParticles2D::CPUParticles2D() {
    set_mouse_filter(MouseFilter::Ignore);
}

void CPUParticles2D::set_amount(int amount) {
    _amount = std::max(1, amount);
    restart();
    _emitting = true;
}

void CPUParticles2D::restart() {
    _run->particles.assign(std::size_t(_amount), Particle{});
    _run->cycle_time = 0.0;
    _emitting = true;
}

int CPUParticles2D::get_active_count() const {
    return int(std::count_if(_run->particles.begin(), _run->particles.end(),
                             [](const Particle& p) { return p.alive; }));
}

void CPUParticles2D::emit(Particle& particle) {
    const float half_cone = deg_to_rad(spread) * _run->rng.randf_range(-1.0f, 1.0f);
    const Vector2 heading = direction.normalized().rotated(half_cone);
    particle.alive = true;
    particle.age = 0.0;
    particle.position = Vector2();
    particle.velocity = heading * _run->rng.randf_range(velocity_min, velocity_max);
}

void CPUParticles2D::advance(double seconds) {
    // The list may not match the amount yet, as before the first step, when it is empty.
    if (_run->particles.size() != std::size_t(_amount)) _run->particles.assign(std::size_t(_amount), {});
    const double slot_time = _lifetime / double(_amount);
    const double before = _run->cycle_time;
    _run->cycle_time += seconds;
    for (std::size_t i = 0; i < _run->particles.size(); ++i) {
        Particle& p = _run->particles[i];
        if (p.alive) {
            p.age += seconds;
            p.velocity += gravity * float(seconds);
            // Uses the velocity just updated, so gravity acts on the position within the same
            // step.
            p.position += p.velocity * float(seconds);
            if (p.age >= _lifetime) p.alive = false;
        }
        // Slot i emits at i × slot_time of every cycle: once for each such moment in [before, now).
        const double at = double(i) * slot_time;
        // Comes after the ageing, so a slot that has just died can emit again in the same step. A
        // step that spans several of its moments still emits it once.
        if (_emitting &&
            moments_before(_run->cycle_time, at, _lifetime) > moments_before(before, at, _lifetime))
            emit(p);
    }
}

void CPUParticles2D::_ready() {
    _run->rng.set_seed(get_instance_id());
}

void CPUParticles2D::_process(double delta) {
    advance(delta);
}

void CPUParticles2D::_draw() {
    const Vector2 centre = get_size() * 0.5f;
    const Vector2 half(particle_size * 0.5f, particle_size * 0.5f);
    for (const Particle& p : _run->particles) {
        if (!p.alive) continue;
        Color tint = color;
        tint.a *= float(1.0 - p.age / _lifetime);
        draw_rect(Rect2(centre + p.position - half, half * 2.0f), tint);
    }
}

}  // namespace eng
