/*
 * Gives a car its looks and its motion under fire. On ready the car takes the next seed, which
 * decides its colours and roof items, and shows the model for its phase. `hit` only sets a lean
 * and a wobble force; `_process` turns them into a tilt of "Box" and lets them fade.
 */
#include "game/elements/neutral/car/mesh/graphic_car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/math/basis_utils.h"

namespace {

// Two reports of one blow closer than this rock the car once.
constexpr std::int64_t HIT_REPEAT_MSEC = 30;

}  // namespace

Graphic_Car_Armor* Graphic_Car::armor(const char* name) const {
    return dynamic_cast<Graphic_Car_Armor*>(get_node_or_null(std::string("Box/") + name));
}

void Graphic_Car::_ready() {
    paint();
    show_phase();
}

void Graphic_Car::paint() {
    // Taken before any early return, so a car left unpainted still uses up a seed and the cars
    // after it keep their looks.
    _seed = car_seed++;
    const std::uint32_t drawn = eng::rand_from_seed(_seed).value;
    if (auto* supports = dynamic_cast<Graphic_Car_Support*>(get_node_or_null("Box/Supports")))
        supports->randomize_supports(_seed);
    if (!possible_colors) possible_colors = eng::load<ColorPairList>(POSSIBLE_COLORS);
    if (!possible_colors || possible_colors->list.empty()) {
        eng::push_error("[CAR] " + get_path() + " has no colours to choose from; it keeps its own");
        return;
    }
    // With six pairs, a drawn value of 20 picks index 2, the third pair.
    const std::shared_ptr<ColorPair>& pair = possible_colors->list[drawn % possible_colors->list.size()];
    // Both models are painted, though only one shows, so the colour survives the change of phase.
    for (const char* name : {"Fine", "Destroyed"})
        if (Graphic_Car_Armor* model = armor(name)) model->set_color(pair->color1, pair->color2);
}

void Graphic_Car::hit(eng::Node3D* origin) {
    if (!_hits_on) return;
    const auto now = std::int64_t(eng::Time::ticks_msec());
    // A refused hit leaves the mark alone: of hits at 0, 20 and 40 ms, the second is dropped and
    // the third is taken.
    if (now - _last_hit_msec < HIT_REPEAT_MSEC) return;
    _last_hit_msec = now;
    _wobble_force = 1.0f;
    const auto* center = dynamic_cast<eng::Node3D*>(get_node_or_null("CenterOfMass"));
    if (!origin || !center) return;
    // Points from the blow to the car's centre, turned into the centre's own axes. With the height
    // dropped, a blow from straight above leaves a zero direction, which `_process` skips.
    eng::Vector3 away = center->get_global_basis().inverse().xform(center->get_global_position() -
                                                                   origin->get_global_position());
    away.y = 0.0f;
    _lean_direction = away;
    _lean_force = 1.0f;
}

void Graphic_Car::relax() {
    _lean_force = 0.0f;
    _wobble_force = 0.0f;
}

void Graphic_Car::_process(double delta) {
    const float dt = float(delta);
    if (auto* box = dynamic_cast<eng::Node3D*>(get_node_or_null("Box"))) {
        eng::Vector3 up = eng::Vector3::UP;
        // Up and the flat lean direction are a right angle apart, so full force at 0.11 tips the
        // car by about 10 degrees.
        if (!_lean_direction.is_zero_approx())
            up = up.slerp(_lean_direction.normalized(), _lean_force * force_intensity);
        const float t = float(_clock) * rotating_circular_time;
        // Squaring the force makes the circle shrink quickly at first: at half force it is a
        // quarter of its full size.
        up += eng::Vector3(std::sin(t), 0.0f, std::cos(t)) * _wobble_force * _wobble_force *
              rotating_force_intensity;
        // Set afresh from the up direction each frame, so tilts never add up and the box stands
        // straight once both forces are 0.
        box->set_basis(BasisUtils::rotate_from_up_to(up).orthonormalized());
    }
    const float lean_time = hit_time == 0.0f ? 1.0f : hit_time;
    _lean_force = std::max(0.0f, _lean_force - dt / lean_time);
    _wobble_force = std::max(0.0f, _wobble_force - dt / rotating_hit_time);
    _clock += delta;
}

void Graphic_Car::walk_health_phase(int amount) {
    // Clamped at both ends: one step past `Destroyed` stays there, and a negative amount goes back
    // towards `Fine`.
    _phase =
        HealthPhase(std::clamp(int(_phase) + amount, int(HealthPhase::Fine), int(HealthPhase::Destroyed)));
    show_phase();
}

void Graphic_Car::show_phase() {
    // `Destroyed` has no model of its own and keeps showing the crashed one.
    const bool fine = _phase == HealthPhase::Fine;
    if (Graphic_Car_Armor* model = armor("Fine")) model->set_visible(fine);
    if (Graphic_Car_Armor* model = armor("Destroyed")) model->set_visible(!fine);
}

void Graphic_Car::set_lights(bool lights) {
    eng::print("[CRAZY CAR] setting lights!");
    for (const char* name : {"Fine", "Destroyed"})
        if (Graphic_Car_Armor* model = armor(name)) model->set_light(lights);
}

void Graphic_Car::on_health_hit(const Health::DamagePtr& damage) {
    hit(damage ? damage->origin.get() : nullptr);
}

void Graphic_Car::on_health_dead(Health* health) {
    walk_health_phase();
    if (!health) return;
    health->set_immunity_mark(0.5f);
    health->restore();
}
