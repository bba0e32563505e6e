/*
 * Runs the boss laser: a mode switch sets sound, light, beam width and damage together, while a
 * per-frame step bends the beam's path into a moving wave. The path's curve is the shared state:
 * the ribbon mesh draws along it, and the damage and graphic followers ride on it. Tweens change
 * the two wave amplitudes, and the next rebuild of the curve picks them up. Parts are found by
 * node name when the laser becomes ready, so the names in the scene builder and in the lookup must
 * match.
 */
#include "game/elements/enemy/projectiles/final_laser/final_laser.h"

#include <cmath>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/physics/capsule_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/omni_light_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/projectiles/final_laser/final_laser_mesh.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/screen/screen_effect_display.h"

namespace {

// Progress ratio per second of the damage point and of the moving graphics.
constexpr float DAMAGE_RUNS_PER_SECOND = 4.0f;
constexpr float GRAPHICS_RUNS_PER_SECOND = 3.0f;
// The mode table's widths (shares of the full width and layer step) and their seconds.
constexpr float CHARGE_WIDTH = 0.5f;
constexpr double NARROW_SECONDS = 0.4;
constexpr double FIRE_WIDTH_SECONDS = 0.08;
constexpr double FIRE_LAYER_SECONDS = 0.24;
// Points of the beam's centre line.
constexpr int CURVE_POINTS = 24;

// Brings a value into 0 up to 1: 1.05 becomes 0.05 and -0.25 becomes 0.75. A follower that passes
// the end therefore carries on from the start without losing the excess.
float wrap01(float value) {
    return value - std::floor(value);
}

void advance(const eng::Weak<eng::PathFollow3D>& follower, float by) {
    if (eng::PathFollow3D* f = follower.get()) f->set_progress_ratio(wrap01(f->get_progress_ratio() + by));
}

}  // namespace

// The part references stay empty on purpose of the lookup: find_parts fills just empty ones, so
// copied references would leave the copy steering the source's parts. Mode, amplitudes and phase
// begin at their defaults too.
FinalLaser::FinalLaser(const FinalLaser& other)
    : Clones(other),
      length(other.length),
      squig_amplitude(other.squig_amplitude),
      squig_sub_amplitude(other.squig_sub_amplitude),
      length_frequency_multiplier(other.length_frequency_multiplier),
      frequency(other.frequency),
      sub_frequency(other.sub_frequency) {}

// Fills the references that are still empty, so a part assigned beforehand is kept. A missing node
// or one of another type gives null, which the users of these references check for.
void FinalLaser::find_parts() {
    if (!path) path = dynamic_cast<eng::Path3D*>(get_node_or_null("Path3D"));
    if (!laser_mesh) laser_mesh = dynamic_cast<FinalLaserMesh*>(get_node_or_null("LaserMesh"));
    if (!light) light = dynamic_cast<eng::Node3D*>(get_node_or_null("LightNode"));
    if (!ball)
        ball = dynamic_cast<eng::Node3D*>(get_node_or_null("Path3D/PathFollow_Graphic/BallMeshFollow"));
    if (!damage) damage = dynamic_cast<eng::PathFollow3D*>(get_node_or_null("Path3D/PathFollow_Damage"));
    if (followers_graphic.empty())
        if (auto* graphic = dynamic_cast<eng::PathFollow3D*>(get_node_or_null("Path3D/PathFollow_Graphic")))
            followers_graphic.emplace_back(graphic);
    if (!sfx_charge) sfx_charge = dynamic_cast<ZkEvent3DLoop*>(get_node_or_null("SFX_Charge"));
    if (!sfx_on) sfx_on = dynamic_cast<ZkEvent3DLoop*>(get_node_or_null("SFX_On"));
    // The mesh gets its path here because its own copy constructor leaves it out; without a path
    // it draws nothing.
    if (FinalLaserMesh* mesh = laser_mesh.get(); mesh && !mesh->path) mesh->path = path;
}

// The parts must be found first, since both following calls work through them. Both amplitudes
// start at 0, so the first curve is a straight line.
void FinalLaser::_ready() {
    find_parts();
    rebuild_curve();
    set_mode(Mode::NONE);
}

// The tweens write through this method, so listeners hear each step of a change. An amplitude of
// 1.5 with a full value of 3 reports 0.5; a full value of 0 reports 0 and avoids dividing by zero.
void FinalLaser::set_amplitude(float value) {
    _amplitude = value;
    squiggly_value.emit(squig_amplitude != 0.0f ? value / squig_amplitude : 0.0f);
}

// Applies a mode in full even if it is already set, so a repeated call emits the signal and starts
// the width tweens again.
void FinalLaser::set_mode(Mode mode) {
    _mode = mode;
    const bool on = mode == Mode::ON;
    if (eng::Node3D* b = ball.get()) b->set_visible(on);
    if (eng::Node3D* l = light.get()) l->set_visible(on);
    set_laser.emit(on);
    ZkEvent3DLoop* charge = sfx_charge.get();
    ZkEvent3DLoop* firing = sfx_on.get();
    FinalLaserMesh* mesh = laser_mesh.get();
    switch (mode) {
        case Mode::NONE:
            if (charge) charge->stop_loop();
            if (firing) firing->stop_loop();
            if (mesh) {
                mesh->make_laser_layer_width(0.0f, NARROW_SECONDS);
                mesh->make_laser_width(0.0f, NARROW_SECONDS);
            }
            break;
        case Mode::PRE:
            if (charge) charge->start_loop();
            if (firing) firing->stop_loop();
            if (mesh) {
                // With a layer step of 0 the three strips have the same width while charging: 0.5
                // of 1.8 gives 0.9 for all of them.
                mesh->make_laser_layer_width(0.0f, NARROW_SECONDS);
                mesh->make_laser_width(CHARGE_WIDTH, NARROW_SECONDS);
            }
            break;
        case Mode::ON:
            if (firing) firing->start_loop();
            if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
                display->make_screen_effect(ScreenEffect::ShortFlash);
            if (mesh) {
                // The beam snaps open in 0.08 seconds while the layers take 0.24 to spread, so the
                // coloured borders appear after the burst.
                mesh->make_laser_layer_width(1.0f, FIRE_LAYER_SECONDS);
                mesh->make_laser_width(1.0f, FIRE_WIDTH_SECONDS);
            }
            break;
    }
    set_colliding(on);
    // With NONE the curve stops changing, so the beam keeps its last shape while it narrows. The
    // phase also stands still and goes on from there next time.
    keep_changing_path = mode != Mode::NONE;
}

// Both tweens start from the current amplitudes, so the beam does not jump when a squiggle is
// interrupted. With a time of 2 the main wave needs 2 seconds and the wobble 1. The change shows
// just while the curve is being rebuilt.
void FinalLaser::set_squiggly(bool on, double time) {
    auto tween = create_tween();
    tween->set_parallel(true);
    tween->tween_method(eng::Callable<void(float)>(this, &FinalLaser::set_amplitude), _amplitude,
                        on ? squig_amplitude : 0.0f, time);
    tween->tween_method(eng::Callable<void(float)>([this](float v) { sub_amplitude = v; }, "sub_amplitude"),
                        sub_amplitude, on ? squig_sub_amplitude : 0.0f, time * 0.5);
}

// `percentage_in` is the share of `time` spent rising and must lie within 0 and 1, or a duration
// turns negative. With time 2 and share 0.25 the main wave rises for 0.5 seconds and falls for
// 1.5; the wobble rises for 0.25 and falls for 6.
void FinalLaser::make_squiggly_treat(float intensity01, double time, float percentage_in) {
    const eng::Callable<void(float)> main(this, &FinalLaser::set_amplitude);
    const eng::Callable<void(float)> wobble([this](float v) { sub_amplitude = v; }, "sub_amplitude");
    const float main_top = squig_amplitude * intensity01;
    const float wobble_top = squig_sub_amplitude * intensity01;
    auto tween = create_tween();
    tween->set_parallel(true);
    tween->tween_method(main, _amplitude, main_top, time * percentage_in);
    tween->tween_method(wobble, sub_amplitude, wobble_top, time * 0.125);
    // Ends the parallel group: the fall waits for the slower of the two rises. Without it all four
    // tweens would run at once and fight over the same values.
    tween->chain();
    // The start is given as the peak because the amplitude still has its old value while the tween
    // is being set up.
    tween->tween_method(main, main_top, 0.0f, time * (1.0 - percentage_in));
    tween->tween_method(wobble, wobble_top, 0.0f, time * 3.0);
}

// The areas are looked up on each call, so one added later keeps its own setting until the next
// call. The flag is stored even if there is no follower.
void FinalLaser::set_colliding(bool colliding) {
    _colliding = colliding;
    if (eng::PathFollow3D* follower = damage.get())
        for (DamageArea* area : follower->find_children_of_type<DamageArea>(false)) area->enabled = colliding;
}

// With the default multiplier of 2 a main wave is about 3.14 units long. A growing phase moves its
// crests back towards the node, at 0.5 / 2 = 0.25 units per second. The wobble shifts points by at
// most a quarter of its amplitude sideways and along the beam, and a sixteenth in height.
eng::Vector3 FinalLaser::get_point_pos(float curve, float where_in_curve) const {
    const float a = _amplitude;
    const float s = sub_amplitude;
    const float m = length_frequency_multiplier;
    const float f = sub_frequency;
    const float w = where_in_curve;
    return {a * std::sin(curve + m * w) + 0.25f * s * std::sin(f * (curve + w)),
            0.0625f * s * std::cos(f * (curve + 2.0f * w)), w + 0.25f * s * std::cos(f * (curve + w))};
}

// The z part grows with the distance, so handles near the start swing sideways while those far out
// point almost along the beam. `positive` flips the distance term alone, not the wobble. The
// result is not normalised.
eng::Vector3 FinalLaser::get_point_dir(float curve, float where_in_curve, bool positive) const {
    const float a = _amplitude;
    const float s = sub_amplitude;
    const float m = length_frequency_multiplier;
    const float f = sub_frequency;
    const float w = where_in_curve;
    return {a * std::cos(curve + m * w) + 0.25f * s * std::cos(f * (curve + w)),
            0.0625f * s * std::sin(f * (curve + 2.0f * w)),
            (positive ? w : -w) + 0.25f * s * std::sin(f * (curve + w))};
}

// Moves the points the curve already has and never adds any, so their number comes from the scene.
void FinalLaser::rebuild_curve() {
    eng::Path3D* line = path.get();
    if (!line) return;
    eng::Curve3D& curve = *line->get_curve();
    const int n = curve.get_point_count();
    if (n == 0) return;
    // The first point stays at the origin with a forward handle, so the beam leaves the node
    // straight however strong the wave is.
    curve.set_point_position(0, eng::Vector3());
    curve.set_point_out(0, eng::Vector3(0.0f, 0.0f, 1.0f));
    for (int i = 1; i < n; ++i) {
        // Dividing by n puts the last of 24 points at 23 / 24 * 30 = 28.75, a step short of
        // `length`.
        const float w = float(i) / float(n) * length;
        eng::Vector3 d = get_point_dir(t, w, true);
        // A zero vector has no direction to normalise. Opposite handles of equal length keep the
        // curve smooth through the point.
        if (!d.is_zero_approx()) d = d.normalized();
        curve.set_point_position(i, get_point_pos(t, w));
        curve.set_point_in(i, -d);
        curve.set_point_out(i, d);
    }
}

// The curve is rebuilt before the graphic followers advance, so they move along this frame's
// shape.
void FinalLaser::_process(double delta) {
    if (!keep_changing_path) return;
    t += float(delta) * frequency;
    rebuild_curve();
    for (const eng::Weak<eng::PathFollow3D>& follower : followers_graphic)
        advance(follower, float(delta) * GRAPHICS_RUNS_PER_SECOND);
}

// Runs in the physics step, where overlaps are found. At 60 ticks a second the ratio grows by
// 0.067 per tick, about 1.9 units on a straight beam.
void FinalLaser::_physics_process(double delta) {
    advance(damage, float(delta) * DAMAGE_RUNS_PER_SECOND);
}

// ---------------------------------------------------------------- the scene

namespace {

eng::SoundEmitter3D* add_sound(eng::Node* parent, const char* name, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

ZkEvent3DLoop* add_loop(eng::Node* parent, const char* name, const char* begin, const char* end) {
    auto* loop = parent->add_new<ZkEvent3DLoop>(name);
    loop->set_loop_begin_event(add_sound(loop, "Begin", begin));
    loop->set_loop_finish_event(add_sound(loop, "End", end));
    return loop;
}

// The points are laid out straight with the same spacing rebuild_curve uses.
std::unique_ptr<eng::Node> build_scene() {
    auto laser = std::make_unique<FinalLaser>();
    laser->set_name("FinalLaser");
    auto* line = laser->add_new<eng::Path3D>("Path3D");
    for (int i = 0; i < CURVE_POINTS; ++i)
        line->get_curve()->add_point(
            eng::Vector3(0.0f, 0.0f, float(i) / float(CURVE_POINTS) * laser->length));
    auto* damage = line->add_new<eng::PathFollow3D>("PathFollow_Damage");
    auto* area = damage->add_new<DamageArea>("DamageArea");
    area->amountDamage = 1.0f;
    area->scores = false;
    // Other areas cannot detect this one, while it can still detect them.
    area->set_monitorable(false);
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CapsuleShape3D>(0.6f, 2.0f));
    auto* graphic = line->add_new<eng::PathFollow3D>("PathFollow_Graphic");
    enemy_model::add_ball(graphic, "BallMeshFollow", eng::Vector3(1, 1, 1) * 0.9f, eng::Vector3(),
                          KV7Colors::MAGENTA)
        ->set_material_override(enemy_model::glowing(KV7Colors::MAGENTA, 2.0f));
    auto* mesh = laser->add_new<FinalLaserMesh>("LaserMesh");
    mesh->material_border = enemy_model::glowing(KV7Colors::MAGENTA);
    mesh->material_laser = enemy_model::glowing(KV7Colors::PINK_BRIGHT, 1.5f);
    mesh->material_inner = enemy_model::glowing(eng::Color(1.0f, 1.0f, 1.0f), 2.0f);
    auto* light_node = laser->add_new<eng::Node3D>("LightNode");
    auto* lamp = light_node->add_new<eng::OmniLight3D>("OmniLight3D");
    lamp->set_color(KV7Colors::MAGENTA);
    lamp->set_position(eng::Vector3(0.0f, 1.0f, 2.0f));
    // Set for this instance alone; a copy finds its loops again under the names given here.
    laser->sfx_charge = add_loop(laser.get(), "SFX_Charge", "PLAY_FINALBOSS_LV4_FINAL_LASER",
                                 "STOP_FINALBOSS_LV4_FINAL_LASER");
    laser->sfx_on =
        add_loop(laser.get(), "SFX_On", "PLAY_FINALBOSS_LV4_FINAL_LASER", "STOP_FINALBOSS_LV4_FINAL_LASER");
    return laser;
}

const eng::SceneRegistration registration{FinalLaser::SCENE_PATH, build_scene};

}  // namespace
