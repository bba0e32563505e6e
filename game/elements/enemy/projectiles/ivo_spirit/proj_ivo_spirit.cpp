/*
 * Runs a boss spirit from its growth to its arrival at a target. self_create drives a tween that
 * swells the graphic, sets off the warning flash near the end and then emits `created`.
 * tween_to_something later flies the spirit to a node, calls back on arrival and frees it. Sounds
 * go through one helper that stays silent if the sound, the tree or the node is absent.
 */
#include "game/elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit.h"

#include <algorithm>

#include "engine/audio/sound_engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"

namespace {

// The growth: a start, a quick first rise, then the long springy rise.
constexpr float START_GROWTH = 0.45f * 0.75f;
constexpr float FIRST_GROWTH = 0.45f;
// The two shares add up to 1, so both rises together fill the whole creation time.
constexpr double FIRST_SHARE = 0.25;
constexpr double SECOND_SHARE = 0.75;
// Scale stays above zero because a zero scale gives a transform that cannot be inverted.
constexpr float SMALLEST_SCALE = 0.001f;
const eng::Color WARNING_FROM(1.0f, 0.0f, 1.0f, 1.0f);
const eng::Color WARNING_TO(1.0f, 1.0f, 1.0f, 0.0f);

}  // namespace

// Sounds are shared with the source. The graphic, the border and a running flight are left out,
// since they belong to the source; _ready looks up the copy's own nodes.
Projectile_IvoSpirit::Projectile_IvoSpirit(const Projectile_IvoSpirit& other)
    : Clones(other),
      create_time_min(other.create_time_min),
      create_time_max(other.create_time_max),
      warning_time(other.warning_time),
      possession_time_min(other.possession_time_min),
      possession_time_max(other.possession_time_max),
      sfx_create(other.sfx_create),
      sfx_warning(other.sfx_warning),
      sfx_heal(other.sfx_heal),
      sfx_attack(other.sfx_attack) {}

void Projectile_IvoSpirit::_ready() {
    _graphic = dynamic_cast<eng::Node3D*>(get_node_or_null("Graphic"));
    _border = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("Graphic/Border"));
}

// Maps 0 to a scale of 0.001 and 1 to 1. The spring curve overshoots, so fractions above 1 arrive
// here and briefly make the spirit larger than full size.
void Projectile_IvoSpirit::set_growth(float fraction) {
    _growth = fraction;
    if (eng::Node3D* g = _graphic.get())
        g->set_scale(eng::Vector3(1, 1, 1) * eng::lerp(SMALLEST_SCALE, 1.0f, fraction));
}

void Projectile_IvoSpirit::post(const std::shared_ptr<eng::SoundEvent>& sound, eng::Node* on) const {
    eng::SceneTree* tree = get_tree();
    if (sound && tree && on) eng::SoundEngine::of(*tree).post_event(sound->id, on);
}

// With a creation time of 4 and a warning time of 1, the first rise takes 1 second and the second
// 3. The warning starts 2 seconds into the second rise, flashes for 0.5, and `created` follows at
// 4.
void Projectile_IvoSpirit::self_create() {
    _create_time = eng::randf_range(create_time_min, create_time_max);
    const double second = _create_time * SECOND_SHARE;
    double warning_at = second - warning_time;
    // A negative delay is no use to the tween, so a warning that is too long starts together with
    // the second rise.
    if (warning_at < 0.0) {
        eng::push_error("[BOSS] A spirit's warning is longer than its growth: it warns at once");
        warning_at = 0.0;
    }
    set_growth(0.0f);
    set_growth(START_GROWTH);
    const eng::Callable<void(float)> grow(this, &Projectile_IvoSpirit::set_growth);
    auto tween = create_tween();
    tween->tween_callback(
        eng::Callable<void()>([this] { post(sfx_create, _graphic.get()); }, "create sound"));
    tween->tween_method(grow, START_GROWTH, FIRST_GROWTH, _create_time * FIRST_SHARE)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
    tween->tween_method(grow, FIRST_GROWTH, 1.0f, second)
        .set_trans(eng::Trans::Spring)
        .set_ease(eng::Ease::Out);
    const double warning_length = warning_time * 0.5;
    // `parallel` ties the callback to the second rise, so its delay counts from the start of that
    // rise and not from its end.
    tween->parallel()
        .tween_callback(eng::Callable<void()>([this, warning_length] { warning(warning_length); }, "warning"))
        .set_delay(warning_at);
    // Back in sequence, so `created` waits until the second rise has finished.
    tween->chain().tween_callback(eng::Callable<void()>([this] { created.emit(); }, "created"));
}

// The flash has a tween of its own, returned so that a caller can wait for it or stop it. The
// sound and the signal come at the start of the fade, not at its end.
std::shared_ptr<eng::Tween> Projectile_IvoSpirit::warning(double time) {
    post(sfx_warning, _graphic.get());
    warned.emit();
    auto tween = create_tween();
    tween
        ->tween_method(eng::Callable<void(eng::Color)>(
                           [this](eng::Color c) {
                               // An instance parameter changes this border alone, even where other
                               // spirits use the same material.
                               if (eng::MeshInstance3D* border = _border.get())
                                   border->set_instance_shader_parameter("Light", c);
                           },
                           "Light"),
                       WARNING_FROM, WARNING_TO, time)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::InOut);
    return tween;
}

// The flight goes from a fixed start to wherever the target is now: at an eased value of 0.5 the
// spirit is halfway between the two. A null target leaves it in place for the flight time, after
// which it is freed without the callback.
void Projectile_IvoSpirit::tween_to_something(eng::Node3D* something, eng::Callable<void()> on_finish) {
    const eng::Vector3 from = get_global_position();
    // Both callbacks need the same target, and the last position has to persist from step to step,
    // hence the shared pointers.
    auto target = std::make_shared<eng::Weak<eng::Node3D>>(something);
    auto last = std::make_shared<eng::Vector3>(something ? something->get_global_position() : from);
    // An older flight would keep pulling the spirit its own way, and its arrival would free the
    // spirit in the middle of the new one.
    if (_flight) _flight->kill();
    _flight = create_tween();
    _flight
        ->tween_method(eng::Callable<void(float)>(
                           [this, from, target, last](float v) {
                               // Once the target is gone the last known position stays the goal,
                               // so the spirit finishes its flight instead of stopping in the air.
                               if (eng::Node3D* t = target->get()) *last = t->get_global_position();
                               set_global_position(from.lerp(*last, v));
                           },
                           "fly"),
                       0.0f, 1.0f, eng::randf_range(possession_time_min, possession_time_max))
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::In);
    _flight->tween_callback(eng::Callable<void()>(
        [this, target, on_finish] {
            // The callback runs just when the target still exists, but the spirit is freed either
            // way. Deletion is deferred, so the tween can finish this step.
            if (target->get() && on_finish.is_valid()) on_finish();
            queue_free();
        },
        "arrive"));
}

void Projectile_IvoSpirit::heal_feedback() {
    post(sfx_heal, _graphic.get());
}

// Without a target node the sound comes from the spirit's own graphic.
void Projectile_IvoSpirit::attack_feedback(eng::Node3D* where) {
    post(sfx_attack, where ? static_cast<eng::Node*>(where) : _graphic.get());
}

// ---------------------------------------------------------------- the scene

namespace {

// _ready looks for "Graphic" and "Graphic/Border", so these two names must not change.
std::unique_ptr<eng::Node> build_scene() {
    auto spirit = std::make_unique<Projectile_IvoSpirit>();
    spirit->set_name("proj_ivo_spirit");
    spirit->sfx_create = std::make_shared<eng::SoundEvent>("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_CREATE");
    spirit->sfx_warning = std::make_shared<eng::SoundEvent>("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_WARNING");
    spirit->sfx_heal = std::make_shared<eng::SoundEvent>("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_HEAL");
    spirit->sfx_attack = std::make_shared<eng::SoundEvent>("PLAY_FINALBOSS_LV4_FINAL_SPIRIT_ATTACK");
    auto* graphic = spirit->add_new<eng::Node3D>("Graphic");
    graphic->set_position(eng::Vector3(0.0f, 0.6f, 0.0f));
    auto* body = enemy_model::add_ball(graphic, "Body", eng::Vector3(0.7f, 0.9f, 0.7f), eng::Vector3(),
                                       KV7Colors::MAGENTA_VERY_BRIGHT);
    body->set_material_override(enemy_model::glowing(KV7Colors::MAGENTA_VERY_BRIGHT, 0.6f));
    auto* border = enemy_model::add_ball(graphic, "Border", eng::Vector3(0.85f, 1.05f, 0.85f), eng::Vector3(),
                                         KV7Colors::MAGENTA);
    // The fully transparent end colour of the warning is also the resting state, so the flash
    // fades back to where it began.
    border->set_instance_shader_parameter("Light", WARNING_TO);
    // The sign places the eyes at x -0.15 and 0.15 and picks the matching name.
    for (const float side : {-1.0f, 1.0f})
        enemy_model::add_ball(graphic, side < 0.0f ? "EyeLeft" : "EyeRight", eng::Vector3(1, 1, 1) * 0.12f,
                              eng::Vector3(side * 0.15f, 0.15f, 0.3f), eng::Color(0.1f, 0.0f, 0.1f));
    return spirit;
}

const eng::SceneRegistration registration{Projectile_IvoSpirit::SCENE_PATH, build_scene};

}  // namespace
