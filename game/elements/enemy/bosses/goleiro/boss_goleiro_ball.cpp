/*
 * Moves the ball over flat ground by its velocity plus a fading boost, and settles its contacts
 * with fingers, the goalkeeper and other bodies. Each physics step tests the planned move, gathers
 * the contact normals, lets a finger strike or the ball bounce, and then writes the position
 * itself. The state decides whether contacts count, whether the ball's health can be hurt and
 * whether it glows, while the active flag decides whether it has any speed. The last direction is
 * kept apart from the velocity, so a stopped ball still faces somewhere.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/ball_graphic.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "game/systems/health/health.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/pressable/pressable_feedback.h"

namespace {

constexpr float PI = 3.14159265f;
// The move test: how close counts as touching, and how many contacts one test reports.
constexpr float CONTACT_MARGIN = 0.02f;
constexpr int MAX_CONTACTS = 8;
// Strike speeds as multiples of `initial_speed`, from no energy to full energy.
constexpr float NORMAL_HIT_MIN = 0.9f;
constexpr float NORMAL_HIT_MAX = 1.5f;
constexpr float POWER_HIT_MIN = 1.5f;
constexpr float POWER_HIT_MAX = 3.0f;
// A resting finger keeps at least this share of `initial_speed`.
constexpr float REST_SPEED_SHARE = 0.55f;
// A finger whose screen energy is below this squared length rests.
constexpr float RESTING_ENERGY_SQUARED = 0.1f;
// The goalkeeper's motion carried into the ball: its share of velocity per second.
constexpr float BOSS_PUSH = 8.0f;
constexpr double DEFORM_SECONDS = 1.5;
const eng::Vector3 PRESS_DOWN(1.5f, 0.25f, 1.5f);
const eng::Vector3 PRESS_HELD(1.05f, 0.5f, 1.05f);
constexpr double PRESS_SECONDS = 0.25;
const eng::Vector3 RELEASE_UP(0.75f, 1.5f, 0.75f);
constexpr double RELEASE_SECONDS = 0.85;
// The scene: a ball of this radius resting on the ground.
constexpr float RADIUS = 0.6f;
constexpr float HEALTH = 10.0f;
constexpr float CONTACT_HEIGHT = 2.0f;
const eng::Vector3 FORWARD(0.0f, 0.0f, -1.0f);

// Drops the height, so that motion and normals stay in the ground plane.
eng::Vector3 flat(eng::Vector3 v) {
    return eng::Vector3(v.x, 0.0f, v.z);
}

// A tween still running would go on writing the same value as its successor, so it is killed
// before a new one is made.
void restart(std::shared_ptr<eng::Tween>& tween) {
    if (tween) tween->kill();
    tween.reset();
}

}  // namespace

// ---------------------------------------------------------------- life

void Boss_Goleiro_Ball::_connect_scene() {
    _health = dynamic_cast<Health*>(get_node_or_null("Health"));
    _pressable = dynamic_cast<Pressable*>(get_node_or_null("Pressable"));
    if (Health* h = _health.get()) h->dead_parameterless.connect(this, &Boss_Goleiro_Ball::set_hittable);
    if (Pressable* p = _pressable.get()) {
        p->pressed.connect(this, &Boss_Goleiro_Ball::on_pressed);
        p->released.connect(this, &Boss_Goleiro_Ball::on_released);
    }
}

void Boss_Goleiro_Ball::_ready() {
    // Each level of this chain carries one part of the look, from the outside in: the press scale,
    // the squash of a hit, the facing and the roll.
    _press_scale = dynamic_cast<eng::Node3D*>(get_node_or_null("PressScale"));
    _elasticity = dynamic_cast<eng::Node3D*>(get_node_or_null("PressScale/Elasticity"));
    _direction_node = dynamic_cast<eng::Node3D*>(get_node_or_null("PressScale/Elasticity/Direction"));
    _rotation_node = dynamic_cast<eng::Node3D*>(get_node_or_null("PressScale/Elasticity/Direction/Rotation"));
    _graphic = dynamic_cast<Graphic_Ball*>(get_node_or_null("PressScale/Elasticity/Direction/Rotation/ball"));
    _pressable_feedback = dynamic_cast<PressableFeedback*>(get_node_or_null("PressableFeedback"));
    set_state(State::Untouchable);
}

void Boss_Goleiro_Ball::set_state(State state) {
    // Entering the current state again does nothing, so a second call for `Damaging` does not
    // refill the health.
    if (state == _state) return;
    _state = state;
    Health* h = _health.get();
    Graphic_Ball* g = _graphic.get();
    if (state == State::Damaging) {
        if (h) {
            h->restore();
            h->invulnerable = false;
        }
        if (g) g->set_emission_active(true);
        return;
    }
    if (h) h->invulnerable = true;
    if (g) g->set_emission_active(false);
    // The hint that the ball can be pressed plays once in the ball's life, on the first turn to
    // `Hittable`. The flag is set even when there is no feedback node.
    if (state != State::Hittable || _pressable_feedback_given) return;
    _pressable_feedback_given = true;
    if (PressableFeedback* feedback = _pressable_feedback.get()) eng::start(feedback->do_effect());
}

// ---------------------------------------------------------------- play

void Boss_Goleiro_Ball::start(bool to_boss) {
    set_state(State::Hittable);
    // Forward is -z, so a start toward the boss gives (0, 0, -initial_speed) and the other way (0,
    // 0, initial_speed).
    set_ball_velocity(FORWARD * (to_boss ? initial_speed : -initial_speed));
    _active = true;
    started.emit();
}

void Boss_Goleiro_Ball::stop() {
    // Set by hand, because a zero velocity leaves the old direction in place. The active flag is
    // not touched here.
    _direction = FORWARD;
    set_ball_velocity(eng::Vector3());
    set_state(State::Hittable);
}

void Boss_Goleiro_Ball::goal(bool allied) {
    // Cleared before the signal, so listeners already see a ball without speed. The stored
    // velocity itself remains.
    _active = false;
    (allied ? goal_allied : goal_enemy).emit();
}

void Boss_Goleiro_Ball::feedback_fall() {
    post("SFX/FallSFX");
}

void Boss_Goleiro_Ball::post(std::string_view sound) const {
    // A sound whose emitter is not in the scene is skipped silently.
    if (auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(get_node_or_null(std::string(sound))))
        emitter->post_event();
}

// ---------------------------------------------------------------- motion

void Boss_Goleiro_Ball::set_ball_velocity(eng::Vector3 velocity) {
    _velocity = flat(velocity);
    // A zero velocity has no direction, so the last one is kept for the graphic's facing.
    if (!_velocity.is_zero_approx()) _direction = _velocity.normalized();
}

eng::Vector3 Boss_Goleiro_Ball::get_speed() const {
    if (!_active) return eng::Vector3();
    // The boost lengthens the speed along the current velocity without being stored in it, so a
    // bounce turns it too. A velocity of (0, 0, -10) with a boost of 4 gives (0, 0, -14).
    return _velocity + _velocity.normalized() * boost_value;
}

void Boss_Goleiro_Ball::_process(double delta) {
    // The roll is about the node's own x axis and grows with the speed including the boost, so an
    // inactive ball does not roll.
    if (eng::Node3D* rotation = _rotation_node.get())
        rotation->rotate_object_local(eng::Vector3(1.0f, 0.0f, 0.0f),
                                      float(delta) * get_speed().length() * speed_to_rot);
    eng::Node3D* direction = _direction_node.get();
    if (!direction || _direction.is_zero_approx()) return;
    eng::Transform3D t = direction->get_global_transform();
    t.basis = eng::Basis::looking_at(_direction, eng::Vector3::UP, true).orthonormalized();
    direction->set_global_transform(t);
}

void Boss_Goleiro_Ball::_physics_process(double delta) {
    const float dt = float(delta);
    const std::uint64_t frame = get_tree()->get_physics_frames();
    eng::Vector3 travel = get_speed() * dt;
    // Only a test: nothing moves here. The travel stays a plan that a bounce or the goalkeeper may
    // still change below.
    const std::optional<eng::KinematicCollision3D> test =
        move_and_collide(travel, true, CONTACT_MARGIN, true, MAX_CONTACTS);
    // An untouchable ball skips its contacts and still travels, straight through whatever is in
    // its way.
    if (test && _state != State::Untouchable) {
        Boss_Goleiro* boss = nullptr;
        eng::Vector3 sum;
        int count = 0;
        for (int i = 0; i < test->get_collision_count(); ++i) {
            auto* body = dynamic_cast<eng::PhysicsBody3D*>(test->get_collider(i));
            // Projectiles and colliders that are not physics bodies neither turn the ball nor
            // count toward the mean normal.
            if (!body || body->is_in_group("projectile")) continue;
            const eng::Vector3 normal = flat(test->get_normal(i)).normalized();
            if (auto* token = dynamic_cast<PlayerToken*>(body)) {
                const Touch touch = touch_by(*token, frame);
                if (touch == Touch::Ignored) continue;
                // The strike has already set a new velocity. Leaving here drops the remaining
                // contacts and the old travel, so the ball starts on its new way in the next step.
                // A rested finger goes on instead and acts as a surface to bounce off.
                if (touch == Touch::Struck) return;
            } else {
                // The goalkeeper's colliding body is a child of her root node, so the root is
                // looked for in the parent.
                boss = dynamic_cast<Boss_Goleiro*>(body->get_parent());
                if (!boss && body->is_in_group("enemy_position")) {
                    // The ball gains speed from any body of this group, also from one without
                    // health; the signal and the kill need the health.
                    add_velocity(add_velocity_when_hit_enemy);
                    if (Health* enemy = Health::FindHealth(body)) {
                        hit_enemy.emit();
                        enemy->kill();
                    }
                }
            }
            sum += normal;
            ++count;
            eng::print(eng::str("[BB] ball collided with ", body->get_name(), " ", normal, " [", frame, "]"));
        }
        eng::print(eng::str("[BB] resolve: ball collided with ", test->get_collision_count(), " (", count,
                            ") things, normal ", count > 0 ? sum / float(count) : eng::Vector3(), " [", frame,
                            "]"));
        if (count > 0) {
            // One bounce off the mean normal stands for all contacts. In a corner with normals (1,
            // 0, 0) and (0, 0, 1) the mean points diagonally out, and a ball moving at (-1, 0, -1)
            // returns at (1, 0, 1). Opposite normals cancel out and cause no bounce.
            const eng::Vector3 mean = flat(sum / float(count));
            // Only a ball moving into the surface bounces off it.
            if (!mean.is_zero_approx() && _velocity.angle_to(mean) >= PI / 2.0f) {
                collide(mean.normalized());
                travel =
                    flat(test->get_travel()) + get_speed().normalized() * test->get_remainder().length() * dt;
            }
        }
        if (boss) {
            hit_boss.emit();
            // Her motion is handed on twice: into the velocity, which lasts, and into this step's
            // travel. At 3 units per second and a step of 1/60 s the push adds 0.4 to the velocity
            // and 0.05 to the travel. A locked body gives zero.
            const eng::Vector3 w = boss->get_current_velocity();
            add_velocity(w * dt * BOSS_PUSH);
            travel += w * dt;
        }
    }
    // Placed directly, without a second collision pass, so this line alone carries out the step's
    // move.
    set_global_position(get_global_position() + travel);
}

// Decides what a finger's contact means. A touch within `player_touch_time` of the last counted
// one is ignored and does not restart that time, so a finger kept on the ball counts again at
// intervals. A finger with energy strikes; one without it slows the ball and lets the caller
// bounce it.
Boss_Goleiro_Ball::Touch Boss_Goleiro_Ball::touch_by(PlayerToken& token, std::uint64_t frame) {
    const std::uint64_t now = eng::Time::ticks_msec();
    const bool too_soon = double(now - player_hit_last) < player_touch_time * 1000.0;
    const Pressable* pressable = _pressable.get();
    eng::print(eng::str("[BB] PLAYER TOUCH BALL time:", too_soon,
                        " pressable:", pressable && pressable->is_pressed(), " [", frame, "]"));
    if (too_soon) return Touch::Ignored;
    player_hit_last = now;
    hit_player.emit();
    // Stands after the time check, so a finger held on a damaging ball is hurt once per counted
    // touch and not in every step.
    if (_state == State::Damaging) Health::Damage(&token, std::make_shared<Health::DamageData>(1.0f, this));
    // The energy is a weighted mean. Weights of 1 and 3 with parallel energies of 0.4 and 0.8 give
    // (0.4 + 2.4) / 4 = 0.7.
    const float weights = normal_energy_weight + screen_energy_weight;
    // Weights that cancel out leave no energy to strike with: the finger rests.
    const eng::Vector3 energy =
        weights == 0.0f ? eng::Vector3()
                        : (token.get_energy(PlayerToken::EnergyType::Energy) * normal_energy_weight +
                           token.get_energy(PlayerToken::EnergyType::ScreenEnergy) * screen_energy_weight) /
                              weights;
    if (!energy.is_zero_approx()) {
        eng::print(eng::str("[BB] PLAYER HIT BALL [", frame, "]"));
        hit(energy, is_power(&token));
        return Touch::Struck;
    }
    eng::print(eng::str("[BB] PLAYER BOUNCE BALL [", frame, "]"));
    const float length = get_ball_speed();
    // The limit only shortens. With an initial speed of 10 and no boost, a ball at 20 drops to 10,
    // one at 8 to 5.5, and one at 4 keeps its 4.
    set_ball_velocity(_velocity.limit_length(std::max(length / 2.0f, REST_SPEED_SHARE * initial_speed)));
    return Touch::Rested;
}

// ---------------------------------------------------------------- strikes

bool Boss_Goleiro_Ball::is_power(const PlayerToken* token) {
    // Without a player there is no other finger to look at, so the strike is a normal one.
    const Player* player = Player::instance.get();
    if (!player) return false;
    for (const Player::Touch& touch : player->currentTouches) {
        const PlayerToken* other = touch ? touch->instance.get() : nullptr;
        // A strike is a power strike while another finger is on the screen and almost still, with
        // an energy length under about 0.32. That finger need not touch the ball.
        if (other && other != token &&
            other->get_energy(PlayerToken::EnergyType::ScreenEnergy).length_squared() <
                RESTING_ENERGY_SQUARED)
            return true;
    }
    return false;
}

void Boss_Goleiro_Ball::hit(eng::Vector3 direction, bool power) {
    // A strike also wakes a ball that was inactive, for example after a goal.
    _active = true;
    // The length of the direction is the strike's energy, capped at 1. With an initial speed of 10
    // and an energy of 0.5, a normal strike gives 10 × 1.2 = 12 and a power strike 10 × 2.25 =
    // 22.5.
    const float t = std::clamp(direction.length(), 0.0f, 1.0f);
    const float speed = initial_speed * (power ? eng::lerp(POWER_HIT_MIN, POWER_HIT_MAX, t)
                                               : eng::lerp(NORMAL_HIT_MIN, NORMAL_HIT_MAX, t));
    set_ball_velocity(direction.normalized() * speed);
    restart(_boost_tween);
    // Set at once, so that the full boost counts before the tween's first step.
    boost_value = extra_hit_speed;
    _boost_tween = create_tween();
    // The cubic ease-in keeps the boost high at first and drops it late: at half the time 87.5
    // percent of it is left.
    _boost_tween
        ->tween_method(eng::Callable<void(float)>([this](float v) { boost_value = v; }, "boost_value"),
                       extra_hit_speed, 0.0f, extra_hit_speed_time)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Cubic);
    // Comes after the velocity is set, since setting it replaces whatever was there.
    add_velocity_length(power ? speed_collision_boost : speed_collision_add);
    // The direction keeps its length here, so a harder strike deforms the ball more; a normal one
    // counts half.
    deform(power ? direction : direction * 0.5f);
    post("SFX/BounceSFX");
}

void Boss_Goleiro_Ball::collide(eng::Vector3 normal) {
    const eng::Vector3 before = _velocity;
    // Mirrors the velocity at the surface, which needs a normal of length 1. With (3, 0, -4) and
    // the normal (0, 0, 1) the dot product is -4 and the result (3, 0, 4), as fast as before. The
    // speed gain is added only after that.
    set_ball_velocity(_velocity - normal * (2.0f * _velocity.dot(normal)));
    add_velocity_length(speed_collision_add);
    eng::print(eng::str("[BB] collision! vel ", before, " -> ", _velocity, " + ", speed_collision_add,
                        " 'normal ", normal, "' [", get_tree()->get_physics_frames(), "]"));
    // The direction has length 1, so a bounce deforms the ball equally at any speed.
    deform(_direction * 0.5f);
    post("SFX/BounceSFX");
    collided.emit();
}

// Squashes the ball and lets it spring back as v runs from 1 to 0. For d = (0, 0, 0.5) the scale
// starts at (1, 1.5, 0.5) and ends at 1 on each axis. The elastic curve overshoots, so v dips
// below 0 on the way and the shape briefly reverses.
void Boss_Goleiro_Ball::deform(eng::Vector3 d) {
    restart(_deform_tween);
    eng::Node3D* elasticity = _elasticity.get();
    if (!elasticity) return;
    _deform_tween = create_tween();
    // Held weakly, so the callback does nothing once the node is gone.
    eng::Weak<eng::Node3D> weak(elasticity);
    _deform_tween
        ->tween_method(
            eng::Callable<void(float)>(
                [weak, d](float v) {
                    if (eng::Node3D* e = weak.get())
                        e->set_scale(eng::Vector3(1.0f - v * d.x, 1.0f + v * (d.x + d.z), 1.0f - v * d.z));
                },
                "deform"),
            1.0f, 0.0f, DEFORM_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
}

void Boss_Goleiro_Ball::press_feedback(bool pressed) {
    restart(_press_tween);
    eng::Node3D* scale = _press_scale.get();
    if (!scale) return;
    // The scale jumps to an extreme and then settles. A press goes flat to a quarter of the height
    // and eases to half; a release shoots up to 1.5 times the height and springs back to full
    // size.
    scale->set_scale(pressed ? PRESS_DOWN : RELEASE_UP);
    _press_tween = create_tween();
    _press_tween
        ->tween_property(scale, eng::prop::scale, pressed ? PRESS_HELD : eng::Vector3(1.0f, 1.0f, 1.0f),
                         pressed ? PRESS_SECONDS : RELEASE_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(pressed ? eng::Trans::Quint : eng::Trans::Elastic);
}

// ---------------------------------------------------------------- the scene

namespace {

eng::SoundEmitter3D* add_sound(eng::Node* parent, const char* name, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

std::unique_ptr<eng::Node> build_scene() {
    auto ball = std::make_unique<Boss_Goleiro_Ball>();
    ball->set_name("boss_goleiro_ball");
    ball->add_to_group("enemy_position");
    // Tall enough to meet the fingers, which move a little below the ground.
    ball->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(RADIUS, CONTACT_HEIGHT));
    auto* press = ball->add_new<eng::Node3D>("PressScale");
    auto* elasticity = press->add_new<eng::Node3D>("Elasticity");
    // Lifted by the radius, so that the ball's lowest point lies on the ground and the squash
    // works from its centre.
    elasticity->set_position(eng::Vector3(0.0f, RADIUS, 0.0f));
    auto* rotation = elasticity->add_new<eng::Node3D>("Direction")->add_new<eng::Node3D>("Rotation");
    // The instance is renamed, because `_ready` looks the graphic up as "ball" at the end of this
    // path.
    rotation->add_child(eng::load<eng::PackedScene>(Graphic_Ball::SCENE_PATH)->instantiate())
        ->set_name("ball");
    auto* health = ball->add_new<Health>("Health");
    health->max_amount = HEALTH;
    // Matches a ball that is not damaging; `set_state` lifts it only for `Damaging`.
    health->invulnerable = true;
    health->feedback = {elasticity};
    auto* pressable = ball->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    auto* area = pressable->add_new<eng::Area3D>("Area3D");
    area->set_position(eng::Vector3(0.0f, RADIUS, 0.0f));
    // A tenth larger than the ball, 0.66, so a press just beside it still lands.
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(RADIUS * 1.1f));
    auto* feedback = ball->add_new<PressableFeedback>("PressableFeedback");
    // `set_state` starts the effect itself through `do_effect`.
    feedback->needs_call = true;
    feedback->mesh_getter = {elasticity};
    auto* sfx = ball->add_new<eng::Node3D>("SFX");
    // These names form the paths that `post` looks up, so a renamed emitter falls silent.
    add_sound(sfx, "FallSFX", "PLAY_BOSS_LV2_BALL_FALL");
    add_sound(sfx, "BounceSFX", "PLAY_BOSS_LV2_BALL_BOUNCE");
    add_sound(sfx, "PlayerHitSFX", "PLAY_BOSS_LV2_BALL_BOUNCE");
    add_sound(sfx, "BossHitSFX", "PLAY_BOSS_LV2_BALL_BOUNCE");
    return ball;
}

// Built during static initialisation, which makes the scene known by its path without a call from
// elsewhere.
const eng::SceneRegistration registration{Boss_Goleiro_Ball::SCENE_PATH, build_scene};

}  // namespace
