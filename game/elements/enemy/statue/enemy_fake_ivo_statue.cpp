/*
 * Builds and runs a statue that can be woken, then fires fans of projectiles while its dancer node
 * circles a centre. Hits, presses and the static picker can all lead to activation, which joins
 * the living list and sets the flag that lets the physics step count down volleys. Two static
 * lists are shared by the statues: candidates on screen and activated ones. Death runs once as a
 * coroutine: it reports the death of an activated statue, plays the fall, sinks and frees the
 * node. Volleys and dance stop as soon as Health is no longer alive.
 */
#include "game/elements/enemy/statue/enemy_fake_ivo_statue.h"

#include <algorithm>
#include <cmath>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"
#include "game/elements/enemy/statue/graphic_statue_ivo.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pressable/pressable.h"

namespace {

// Waking up and shooting, in seconds.
constexpr double VOLLEY_INTERVAL = 2.0;
constexpr double VOLLEY_DURATION = 0.5;
constexpr int VOLLEY_SHOTS = 3;
constexpr double WAKE_SNEEZE_AT = 1.0;
constexpr double WAKE_SECONDS = 1.25;
constexpr float WAKE_WAVE_FROM = 0.5f;
constexpr double DANCE_IN = 3.0;
constexpr float TILT_SHARE = 0.2f;  // of the way from up to the volley's reverse
constexpr double HELD_SHAKE_SECONDS = 0.5;
constexpr float HELD_SHAKE = 0.2f;
// The dance.
constexpr float LEAN_RETURN = 60.0f;
constexpr float LEAN_TILT = 5.0f;
constexpr float FACING_SHARE = 0.3f;
constexpr float FACING_RATE = 0.5f;
// Applied per physics step and not scaled by delta: two steps leave 0.65 × 0.65 ≈ 0.42 of the turn
// still to make.
constexpr float TURN_SHARE = 0.35f;
// Dying.
constexpr float DEATH_GLOW = 1.5f;
constexpr double DEATH_GLOW_SECONDS = 1.25;
constexpr float SINK = 4.0f;
constexpr double SINK_SECONDS = 4.0;
constexpr double FALL_SECONDS = 0.8;

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);

// Keys only the outermost pivot, so the fall does not compete with the dance, which writes to the
// dancer itself. The track path must match the node names made in build_scene.
std::shared_ptr<eng::Animation> fall() {
    auto animation = std::make_shared<eng::Animation>(FALL_SECONDS);
    const std::string pivot = "Dancer/Graphics - AnimationPivot_X";
    animation->add_value_track(pivot, eng::prop::rotation_x)
        .insert_key(0, 0.0f)
        .insert_key(FALL_SECONDS, -1.3f);
    return animation;
}

// Assembles the tree that the methods below search by path. Renaming a node here still compiles,
// but lookups such as "Dancer/StaticBody3D/Health" then give null.
std::unique_ptr<eng::Node> build_scene() {
    auto statue = std::make_unique<Enemy_FakeIvoStatue>();
    statue->set_name("enemy_fake_ivo_statue");
    statue->projectile = eng::load<eng::PackedScene>(ProjEnemyBigFollower::SCENE_PATH);
    statue->angle_between = 30.0f;
    statue->shoot_direction_random_angle = 30.0f;
    auto* dancer = statue->add_new<eng::Node3D>("Dancer");
    statue->dancer = dancer;
    eng::Node* pivot = dancer;
    for (const char* name :
         {"Graphics - AnimationPivot_X", "Graphics - AnimationPivot_Y", "Graphics - AnimationTumbler",
          "Graphics - Rotation Death Dance", "Graphics - AnimationShake"})
        pivot = pivot->add_new<eng::Node3D>(name);
    auto* model =
        pivot->add_child(eng::load<eng::PackedScene>(Graphic_Statue_Ivo::SCENE_PATH)->instantiate());
    model->add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject")->group =
        "scenery";
    // The shot origin sits inside an instanced model, so it gets the statue as owner; that is what
    // lets the statue find it as "%Shot Origin". Without an InstantiatePlace in the model there is
    // no origin, and fire_one returns without a shot.
    auto* origin = model->find_child("InstantiatePlace", true);
    if (origin) {
        auto* shot_origin = origin->add_new<eng::Node3D>("Shot Origin");
        shot_origin->set_unique_name_in_owner(true);
        shot_origin->set_owner(statue.get());
    }
    auto* body = dancer->add_new<eng::StaticBody3D>("StaticBody3D");
    body->set_position(eng::Vector3(0, 1.5f, 0));
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.6f, 3.0f, 1.6f)));
    auto* health = body->add_new<Health>("Health");
    health->max_amount = 10.0f;
    health->damage_reduction = 0.5f;
    health->feedback = {dynamic_cast<eng::Node3D*>(model)};
    health->add_to_group("enemy_healths");
    auto* pressable = dancer->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    // Slightly wider than the body: 0.9 units to each side against 0.8.
    auto* press_area = pressable->add_new<eng::Area3D>("Area3D");
    press_area->set_position(eng::Vector3(0, 1.5f, 0));
    press_area->add_new<eng::CollisionShape3D>(
        std::make_shared<eng::BoxShape3D>(eng::Vector3(1.8f, 3.0f, 1.8f)));
    auto* enabler = dancer->add_new<eng::VisibleOnScreenNotifier3D>("Enabler");
    // A corner and a size: x and z run from -1 to 1 and y from 0 to 3.5. Being under the dancer,
    // the box follows the dance.
    enabler->set_aabb(eng::AABB(eng::Vector3(-1, 0, -1), eng::Vector3(2, 3.5f, 2)));
    auto* sound = statue->add_new<eng::SoundEmitter3D>("SFX Shoot");
    sound->event = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_FAKESTATUE_SHOOT_RELEASE_MULTIPLE");
    statue->sfx_shoot = sound;
    statue->add_new<eng::AnimationPlayer>("AnimationPlayer")->add_animation("fall", fall());
    statue->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    return statue;
}

void forget(std::vector<eng::Weak<Enemy_FakeIvoStatue>>& list, const Enemy_FakeIvoStatue* statue) {
    std::erase_if(list,
                  [statue](const eng::Weak<Enemy_FakeIvoStatue>& s) { return !s || s.get() == statue; });
}

}  // namespace

std::vector<eng::Weak<Enemy_FakeIvoStatue>> Enemy_FakeIvoStatue::total_alive_statues;
std::vector<eng::Weak<Enemy_FakeIvoStatue>> Enemy_FakeIvoStatue::possible_statues;

void Enemy_FakeIvoStatue::_connect_scene() {
    if (auto* enabler = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("Dancer/Enabler"))) {
        enabler->screen_entered.connect(this, &Enemy_FakeIvoStatue::on_screen_entered);
        enabler->screen_exited.connect(this, &Enemy_FakeIvoStatue::on_screen_exited);
    }
    if (Pressable* pressable = get_pressable())
        pressable->pressed.connect(this, &Enemy_FakeIvoStatue::on_pressed);
    if (Health* health = get_statue_health()) {
        health->hit_parameterless.connect(this, &Enemy_FakeIvoStatue::on_hit);
        health->dead.connect(this, &Enemy_FakeIvoStatue::on_dead);
    }
}

Graphic_Statue_Ivo* Enemy_FakeIvoStatue::get_graphic() const {
    return dynamic_cast<Graphic_Statue_Ivo*>(get_node_or_null(GRAPHIC_PATH));
}

Health* Enemy_FakeIvoStatue::get_statue_health() const {
    return dynamic_cast<Health*>(get_node_or_null("Dancer/StaticBody3D/Health"));
}

Pressable* Enemy_FakeIvoStatue::get_pressable() const {
    return dynamic_cast<Pressable*>(get_node_or_null("Dancer/Pressable"));
}

void Enemy_FakeIvoStatue::_ready() {
    if (Graphic_Statue_Ivo* graphic = get_graphic()) graphic->set_eyes(false, 0.0f);
    // Taken once, before any dancing, so the dance is measured from a fixed point and cannot
    // drift.
    if (const eng::Node3D* node = dancer.get()) _centre = node->get_position();
}

void Enemy_FakeIvoStatue::_exit_tree() {
    QOR3D::_exit_tree();
    if (_activated) {
        _activated = false;
        forget(total_alive_statues, this);
    }
    forget(possible_statues, this);
}

// Shuffles the pool and takes from its back, so the picks are random and end after `amount` of
// them or when the pool is empty. The callback is connected before check_if_alive, which may
// activate the statue at once.
void Enemy_FakeIvoStatue::turn_on_possible_statues(int amount, const std::function<void()>& on_dead) {
    eng::shuffle(possible_statues);
    std::string names;
    for (const eng::Weak<Enemy_FakeIvoStatue>& weak : possible_statues)
        names += eng::str(names.empty() ? "" : ", ", weak ? weak->get_name() : std::string("<gone>"));
    eng::print_line(eng::str("[STATUES] Turning on ", amount, " statues of [", names, "]"));
    while (amount > 0 && !possible_statues.empty()) {
        eng::Weak<Enemy_FakeIvoStatue> picked = possible_statues.back();
        possible_statues.pop_back();
        --amount;
        Enemy_FakeIvoStatue* statue = picked.get();
        // A statue that already crumbled would never report its death as an activated one.
        const Health* health = statue ? statue->get_statue_health() : nullptr;
        if (!statue || !health || !health->is_alive()) continue;
        // Forcing the style also keeps the statue from rejoining the pool, since on_screen_entered
        // adds only RANDOM ones.
        statue->style = Style::FORCE_ON;
        if (on_dead) statue->activated_dead.connect(on_dead, eng::ConnectFlags::OneShot);
        statue->check_if_alive();
    }
}

float Enemy_FakeIvoStatue::health_fraction() const {
    const Health* health = get_statue_health();
    return health ? health->get_health_percentage() : 1.0f;
}

bool Enemy_FakeIvoStatue::is_on_screen() const {
    const auto* enabler =
        dynamic_cast<const eng::VisibleOnScreenNotifier3D*>(get_node_or_null("Dancer/Enabler"));
    return enabler && enabler->is_on_screen();
}

// A missing Pressable does not hold fire, but a missing Enabler does, because is_on_screen is then
// false.
bool Enemy_FakeIvoStatue::can_shoot() const {
    const Pressable* pressable = get_pressable();
    return !(pressable && pressable->is_pressed()) && is_on_screen();
}

void Enemy_FakeIvoStatue::on_screen_entered() {
    if (style != Style::RANDOM) return;
    // Removing first keeps one entry per statue; a second would raise its chance of being picked.
    forget(possible_statues, this);
    possible_statues.push_back(this);
}

void Enemy_FakeIvoStatue::on_screen_exited() {
    forget(possible_statues, this);
}

// The first hit that leaves the statue below the threshold decides its fate, once. With a
// threshold of 0.5, a fraction of exactly 0.5 still waits, while 0.49 either wakes the statue or
// kills it.
void Enemy_FakeIvoStatue::on_hit() {
    if (_fate_checked || health_fraction() >= check_activation_health_percentage) return;
    _fate_checked = true;
    if (is_on()) {
        activate();
    } else if (Health* health = get_statue_health()) {
        health->kill();
    }
}

void Enemy_FakeIvoStatue::check_if_alive() {
    if (health_fraction() < check_activation_health_percentage && is_on()) activate();
}

void Enemy_FakeIvoStatue::on_pressed() {
    if (is_on()) activate();
}

void Enemy_FakeIvoStatue::set_eye_glow(float value) {
    if (Graphic_Statue_Ivo* graphic = get_graphic()) graphic->set_eyes(value > 0.0f, value);
}

// While the flag is set, further presses and hits stop at the guard, so the living list gets no
// second entry and the tweens do not restart.
void Enemy_FakeIvoStatue::activate() {
    if (_activated) return;
    if (auto* contrast = dynamic_cast<eng::AccessibilityHighContrastObject*>(
            find_child("AccessibilityHighContrastObject", true)))
        contrast->change_group("enemy");
    total_alive_statues.push_back(this);
    if (Health* health = get_statue_health()) health->damage_reduction = 0.0f;
    Graphic_Statue_Ivo* graphic = get_graphic();
    if (graphic) {
        auto wake = create_tween();
        wake->set_parallel(true);
        wake->tween_callback(eng::Callable<void()>(graphic, &Graphic_Statue_Ivo::sneeze_small))
            .set_delay(WAKE_SNEEZE_AT);
        // Holds the graphic weakly, because the model may be gone before the tween ends.
        wake->tween_method(
                eng::Callable<void(float)>([graphic = eng::Weak<Graphic_Statue_Ivo>(graphic)](float v) {
                    if (Graphic_Statue_Ivo* g = graphic.get()) g->set_wave_shake_default(v);
                }),
                WAKE_WAVE_FROM, 1.0f, WAKE_SECONDS)
            .set_ease(eng::Ease::In)
            .set_trans(eng::Trans::Sine);
        wake->tween_method(eng::Callable<void(float)>(this, &Enemy_FakeIvoStatue::set_eye_glow), 0.0f, 1.0f,
                           WAKE_SECONDS)
            .set_ease(eng::Ease::In)
            .set_trans(eng::Trans::Sine);
    }
    // Raising the force from 0 lets the dance grow out of the centre instead of jumping onto its
    // path.
    if (!dance_amplitude.is_zero_approx() && !dance_frequency.is_zero_approx()) {
        auto in = create_tween();
        in->tween_method(eng::Callable<void(float)>(this, &Enemy_FakeIvoStatue::set_dance_force), 0.0f, 1.0f,
                         DANCE_IN);
    }
    _activated = true;
}

void Enemy_FakeIvoStatue::_physics_process(double delta) {
    const Health* health = get_statue_health();
    const bool alive = health && health->is_alive();
    if (_activated && alive) {
        _to_volley -= delta;
        // Adding the interval instead of resetting the timer keeps the rhythm after a long step:
        // with 1.0 s left, a step of 4.5 s gives -3.5, then -1.5, then 0.5, so two volleys are
        // fired.
        while (_to_volley < 0.0) {
            _to_volley += VOLLEY_INTERVAL;
            // randf runs from 0 to 1, so a range of 30 turns the volley by -15 to 15 degrees.
            const float turn = (eng::randf() - 0.5f) * shoot_direction_random_angle;
            shoot(shoot_direction_base.rotated(UP, eng::deg_to_rad(turn)), VOLLEY_DURATION, VOLLEY_SHOTS,
                  angle_between);
        }
    }
    if (_dance_force > 0.0f && alive) dance(delta);
}

// A held volley still makes its sound, but shakes the statue instead of firing. Otherwise the
// shots fan out evenly about the direction: 3 shots at 30 degrees give a spread of 60 and angles
// of -30, 0 and 30, while a single shot goes straight.
void Enemy_FakeIvoStatue::shoot(eng::Vector3 direction, double duration, int amount,
                                float angle_between_shots) {
    if (eng::SoundEmitter3D* sound = sfx_shoot.get()) sound->post_event();
    if (!can_shoot()) {
        shake(HELD_SHAKE_SECONDS, HELD_SHAKE);
        return;
    }
    direction.y = 0.0f;
    const float spread = float(amount - 1) * angle_between_shots;
    for (int i = 0; i < amount; ++i)
        fire_one(direction.rotated(UP, eng::deg_to_rad(-spread / 2.0f + float(i) * angle_between_shots)));
    sneeze(false);
    // Leans away from the shots: a flat direction is 90 degrees from up, so a share of 0.2 tilts
    // by 18 degrees.
    tilt(UP.slerp(-direction.normalized(), TILT_SHARE), duration * 0.2, duration * 0.8);
}

void Enemy_FakeIvoStatue::fire_one(eng::Vector3 direction) {
    auto* origin = dynamic_cast<eng::Node3D*>(get_node_or_null("%Shot Origin"));
    if (!projectile || !origin) return;
    auto* shot = dynamic_cast<ProjEnemyBigFollower*>(InstantiateUtils::InstantiateInTree(projectile, origin));
    eng::print_line(eng::str("Fake Big Follower Shooting ", projectile->get_path()));
    if (!shot) return;
    if (!direction.is_zero_approx())
        shot->set_global_basis(eng::Basis::looking_at(direction.normalized(), UP).orthonormalized());
    shot->lock_in_vector(this, eng::Vector3(0, 0, 1), true);
}

void Enemy_FakeIvoStatue::shake(double duration, float max_distance) {
    if (Graphic_Statue_Ivo* graphic = get_graphic()) graphic->shake(duration, max_distance);
}

void Enemy_FakeIvoStatue::sneeze(bool big) {
    Graphic_Statue_Ivo* graphic = get_graphic();
    if (!graphic) return;
    if (big)
        graphic->sneeze_big();
    else
        graphic->sneeze_small();
}

void Enemy_FakeIvoStatue::tilt(eng::Vector3 where, double duration_in, double duration_out) {
    if (Graphic_Statue_Ivo* graphic = get_graphic()) graphic->tilt(where, duration_in, duration_out);
}

void Enemy_FakeIvoStatue::dance(double delta) {
    eng::Node3D* node = dancer.get();
    if (!node) return;
    const float dt = float(delta);
    const float f = _dance_force;
    _phase += dt * dance_velocity;
    const eng::Vector3 before = node->get_global_position();
    // At phase 0, with amplitude.x 2 and force 0.5, the dancer stands 1 unit along x from its
    // centre.
    node->set_position(_centre + eng::Vector3(std::cos(_phase * dance_frequency.x) * dance_amplitude.x, 0.0f,
                                              std::sin(_phase * dance_frequency.y) * dance_amplitude.y) *
                                     f);
    const eng::Vector3 moved = node->get_global_position() - before;
    const eng::Vector3 swing =
        eng::Vector3(-std::sin(_phase) * dance_amplitude.x, 0.0f, std::cos(_phase) * dance_amplitude.y) * f;
    const eng::Vector3 s = swing - _last_swing;
    _last_swing = swing;
    _lean = (_lean + moved).move_toward(eng::Vector3(), LEAN_RETURN * dt);
    const eng::Vector3 up = UP - _lean * LEAN_TILT;
    const eng::Vector3 z(0.0f, 0.0f, 1.0f);
    // The pull towards the swing depends on the angle: at 90 degrees the share is 0.3, a turn of
    // 27 degrees, and near 180 it falls to about 0, which avoids a slerp between opposite
    // directions. A swing that did not change has no direction, so z is kept.
    const eng::Vector3 z_target = s.is_zero_approx() ? z : z.slerp(s, FACING_SHARE * std::sin(z.angle_to(s)));
    _facing = _facing.move_toward(z_target, FACING_RATE * dt);
    const eng::Vector3 side = up.cross(z_target);
    // These axes need not be perpendicular or of unit length, so they are orthonormalized before
    // the slerp, which needs a pure rotation.
    const eng::Basis wanted = eng::Basis(side, up, _facing).orthonormalized();
    node->set_basis(node->get_basis().slerp(wanted, TURN_SHARE).orthonormalized());
}

void Enemy_FakeIvoStatue::leave_alive_statues() {
    _activated = false;
    forget(total_alive_statues, this);
}

void Enemy_FakeIvoStatue::on_dead() {
    if (_dying) return;
    // Set before the coroutine starts, so a repeated death signal cannot run a second fall and
    // free.
    _dying = true;
    eng::start(die());
}

eng::Coro<> Enemy_FakeIvoStatue::die() {
    if (is_on()) {
        auto glow = create_tween();
        glow->tween_method(eng::Callable<void(float)>(this, &Enemy_FakeIvoStatue::set_eye_glow), DEATH_GLOW,
                           0.0f, DEATH_GLOW_SECONDS)
            .set_ease(eng::Ease::Out)
            .set_trans(eng::Trans::Circ);
    }
    if (_activated) {
        // Leaves the living list before the signal, so a listener that reads the list no longer
        // finds this statue.
        leave_alive_statues();
        activated_dead.emit();
    }
    if (auto* anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        anim->play("fall");
        co_await anim->animation_finished;
    }
    // Done after the fall, because a RANDOM statue coming on screen meanwhile is put into the pool
    // again.
    forget(possible_statues, this);
    // The body and the press area go before the sinking starts, so the statue neither blocks nor
    // takes presses on its way down.
    if (eng::Node* body = get_node_or_null("Dancer/StaticBody3D")) body->queue_free();
    if (eng::Node* pressable = get_node_or_null("Dancer/Pressable")) pressable->queue_free();
    auto sink = create_tween();
    // The target is relative to the height at this moment: from y = 1 it ends at -3.
    sink->tween_property(this, eng::prop::position_y, get_position().y - SINK, SINK_SECONDS)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Cubic);
    co_await sink->finished;
    queue_free();
}

namespace {
// Being a static object, it registers the path during static initialisation; build_scene is handed
// over as a function and not called here.
const eng::SceneRegistration registration{Enemy_FakeIvoStatue::SCENE_PATH, build_scene};
}  // namespace
