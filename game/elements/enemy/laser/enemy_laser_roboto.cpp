/*
 * Drives a robot that walks a set distance, then stops and sweeps a laser from side to side until
 * it is gone. The base class runs the walk and calls back: `ai_ready` caches the parts, and
 * `ai_after_walk` starts the endless sweep coroutine. Sweeping passes through one value,
 * `amountRot`: tweens write it and `_process` turns the neck by it, carrying the laser along from
 * the cannon point. A shared token decides when the robot may fire.
 */
#include "game/elements/enemy/laser/enemy_laser_roboto.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/timer.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/elements/enemy/laser/graphic_laser_roboto.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/enemy/robot_scores.h"
#include "game/systems/health/health.h"
#include "game/systems/tokenizer/tokenizer.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

constexpr road_robots_tuning::LaserRoboto TUNING = road_robots_tuning::LASER_ROBOTO;
// Seconds during which leaving the screen doesn't remove the robot.
constexpr double SCREEN_PROTECTION = 1.0;
constexpr int FRAMES_BEFORE_DYING = 4;

// Builds both body animations. The hurt one squashes the model to 1.15 wide and 0.9 high and eases
// it back within 0.2 s, once; the idle one loops at normal scale, so the model is held at full
// size after a hit.
std::shared_ptr<eng::Animation> flash(bool hurt) {
    auto animation = std::make_shared<eng::Animation>(hurt ? 0.2 : 1.0);
    animation->set_loop(!hurt);
    animation->add_value_track("../Body/Render", eng::prop::scale)
        .insert_key(0, hurt ? eng::Vector3(1.15f, 0.9f, 1.15f) : eng::Vector3::ONE)
        .insert_key(hurt ? 0.2 : 1.0, eng::Vector3::ONE);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto roboto = std::make_unique<Enemy_LaserRoboto>();
    roboto->set_name("LaserRoboto");
    roboto->walkAndStop = true;
    roboto->distanceMax = TUNING.walk_distance;
    roboto->walkVelocity = eng::Vector3(0, 0, TUNING.walk_speed);
    roboto->accelerationBegin = 0.0f;
    roboto->angleMax = TUNING.angle_max;
    roboto->vfxOnDie = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    auto* anim = roboto->add_new<eng::Node>("AI")->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("damaged", flash(true));
    anim->add_animation("idle", flash(false));
    auto* body = roboto->add_new<eng::CharacterBody3D>("Body");
    Health* own = robot_parts::make_target(body, TUNING.health, robot_scores::LASER_ROBOTO,
                                           eng::Vector3(0, TUNING.body.y * 0.5f, 0));
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(TUNING.body))
        ->set_position(eng::Vector3(0, TUNING.body.y * 0.5f, 0));
    // The model faces down the screen, where it walks.
    auto* render = body->add_new<eng::Node3D>("Render");
    // Half a turn points the model's -z front along +z, the direction of `walkVelocity`.
    render->set_rotation(eng::Vector3(0, eng::PI, 0));
    render->add_child(Graphic_LaserRoboto::make());
    own->feedback = {render};
    // The laser starts under the body, where `ai_ready` looks for it before moving it to the
    // cannon.
    body->add_child(eng::load<eng::PackedScene>(Enemy_LaserArea::SCENE_PATH)->instantiate());
    robot_parts::notifier(body, TUNING.body * 1.2f);
    // `sweep_forever` finds these three timers by name and stops for good if one is missing.
    robot_parts::timer(roboto.get(), "TimerAfter", TUNING.timer_after);
    robot_parts::timer(roboto.get(), "TimerWarning", TUNING.timer_warning);
    robot_parts::timer(roboto.get(), "TimerLaser", TUNING.timer_laser);
    return roboto;
}

}  // namespace

void Enemy_LaserRoboto::_connect_scene() {
    if (Health* own = Health::FindHealth(this, true, true)) {
        own->dead.connect(this, [this] { on_dead(); });
        own->hit.connect(this, [this] { on_hit(); });
    }
    if (auto* notifier = get_node_or_null("Body/VisibleOnScreenNotifier3D"))
        if (auto* screen = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(notifier)) {
            screen->screen_entered.connect(this, &Enemy_LaserRoboto::on_screen_entered);
            screen->screen_exited.connect(this, &Enemy_LaserRoboto::on_screen_exited);
        }
}

// The body is what walks and where the death effect appears; without one, the robot's root takes
// its place.
eng::Node3D* Enemy_LaserRoboto::get_body() {
    eng::Node3D* body = _body.get();
    return body ? body : this;
}

void Enemy_LaserRoboto::ai_ready() {
    deletion_by_screen_protected = SCREEN_PROTECTION;
    stopped = false;
    _body = dynamic_cast<eng::Node3D*>(find_child("Body", false));
    _laser = dynamic_cast<Enemy_LaserArea*>(get_node_or_null("Body/LaserArea"));
    _graphic = dynamic_cast<Graphic_LaserRoboto*>(get_node_or_null("Body/Render/laserroboto_graphic"));
    _anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AI/AnimationPlayer"));
    Enemy_LaserArea* laser = _laser.get();
    Graphic_LaserRoboto* graphic = _graphic.get();
    if (!laser) return;
    laser->stop_laser();
    if (eng::Node3D* point = graphic ? graphic->get_cannon_point() : nullptr) {
        // The laser drops its old placement and is zeroed on the cannon point, so it follows the
        // neck. It has to be looked up before this, as its path under "Body" no longer holds
        // afterwards.
        laser->reparent(point, false);
        laser->set_transform(eng::Transform3D());
    }
}

void Enemy_LaserRoboto::ai_start() {
    // The protection begins again here, so the time between becoming ready and starting doesn't
    // use it up.
    deletion_by_screen_protected = SCREEN_PROTECTION;
    AI_WalkAndDo::ai_start();
}

void Enemy_LaserRoboto::ai_physics_process(double delta) {
    ai_physics_walk_and_do(get_body(), delta);
}

void Enemy_LaserRoboto::_process(double delta) {
    // The neck's rest direction is -z, the model's front. `inverted_direction` mirrors the sweep
    // by negating the angle, so the tweens needn't know about it.
    if (Graphic_LaserRoboto* graphic = _graphic.get())
        graphic->direct_neck(
            eng::Vector3(0, 0, -1).rotated(eng::Vector3::UP, inverted_direction ? -amountRot : amountRot));
    // Runs on below zero; `on_screen_exited` tests only whether it is used up.
    deletion_by_screen_protected -= delta;
}

void Enemy_LaserRoboto::ai_before_walk() {
    if (Graphic_LaserRoboto* graphic = _graphic.get()) {
        graphic->set_walking(1.0f);
        graphic->set_shooting(Graphic_LaserRoboto::ShootPhase::Idle);
    }
}

void Enemy_LaserRoboto::ai_after_walk() {
    eng::start(sweep_forever());
}

eng::Timer* Enemy_LaserRoboto::timer(const char* name) const {
    return dynamic_cast<eng::Timer*>(find_child(name, false));
}

// Replaces any turn still running, so two tweens never write `amountRot` at once. The new turn
// begins at the current angle, so cutting one short causes no jump.
std::shared_ptr<eng::Tween> Enemy_LaserRoboto::turn_to(float radians, double duration, eng::Ease ease,
                                                       eng::Trans trans) {
    if (_tween) _tween->kill();
    _tween = create_tween();
    _tween
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float angle) { amountRot = angle; }, "sweep"),
                       amountRot, radians, duration)
        .set_ease(ease)
        .set_trans(trans);
    return _tween;
}

// Each round waits for the token, aims to one side during the warning, sweeps across while firing,
// then pauses and turns back to the middle. After each wait the coroutine ends if the robot is no
// longer valid.
eng::Coro<> Enemy_LaserRoboto::sweep_forever() {
    if (Graphic_LaserRoboto* graphic = _graphic.get()) graphic->set_walking(0.0f);
    eng::VisibleOnScreenNotifier3D* screen =
        dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("Body/VisibleOnScreenNotifier3D"));
    // The signal is awaited only when the robot isn't on screen yet; waiting for an entry that has
    // already happened would hold it here.
    if (!enteredScreen && screen) {
        co_await screen->screen_entered;
        if (!is_valid()) co_return;
    }
    if (delayBeforeShooting > 0.0f) {
        co_await eng::seconds(delayBeforeShooting);
        if (!is_valid()) co_return;
    }
    // `angleMax` is the width of the whole sweep in degrees: 60 would sweep from -30 to 30.
    const float half = eng::deg_to_rad(angleMax) * 0.5f;
    while (true) {
        eng::Timer* after = timer("TimerAfter");
        eng::Timer* warning = timer("TimerWarning");
        eng::Timer* firing = timer("TimerLaser");
        if (!after || !warning || !firing) co_return;
        // Robots that use this token take turns here, so the wait can last as long as others hold
        // it.
        co_await Tokenizer::await_next_token_and_pick(Tokenizer::LASER_TOKEN, this);
        if (!is_valid()) co_return;
        _holding = true;
        // The aiming turn is timed by the after timer, not by the warning. If the warning ends
        // first, the firing sweep picks up from whatever angle has been reached.
        turn_to(-half, after->wait_time * 0.5, eng::Ease::Out, eng::Trans::Sine);
        if (Enemy_LaserArea* laser = _laser.get()) laser->pre_laser();
        if (Graphic_LaserRoboto* graphic = _graphic.get())
            graphic->set_shooting(Graphic_LaserRoboto::ShootPhase::Pre);
        warning->start();
        co_await warning->timeout;
        if (!is_valid()) co_return;
        if (Enemy_LaserArea* laser = _laser.get()) laser->start_laser();
        // The sweep lasts exactly as long as the firing timer and moves at an even speed, so the
        // beam reaches the far side as the laser is due to stop.
        turn_to(half, firing->wait_time, eng::Ease::InOut, eng::Trans::Linear);
        if (Graphic_LaserRoboto* graphic = _graphic.get())
            graphic->set_shooting(Graphic_LaserRoboto::ShootPhase::Shoot);
        firing->start();
        co_await firing->timeout;
        if (!is_valid()) co_return;
        // The token goes back before the pause, so another robot can fire while this one rests.
        Tokenizer::free_token(Tokenizer::LASER_TOKEN, this);
        _holding = false;
        if (Enemy_LaserArea* laser = _laser.get()) laser->stop_laser();
        after->start();
        co_await after->timeout;
        if (!is_valid()) co_return;
        if (Graphic_LaserRoboto* graphic = _graphic.get())
            graphic->set_shooting(Graphic_LaserRoboto::ShootPhase::Post);
        // The next sweep's turn takes over from this one when the token is free at once.
        turn_to(0.0f, after->wait_time * 0.5, eng::Ease::In, eng::Trans::Sine);
    }
}

void Enemy_LaserRoboto::on_hit() {
    // The hurt animation doesn't loop, so the queued idle one follows when it ends.
    if (eng::AnimationPlayer* anim = _anim.get()) {
        anim->play("damaged");
        anim->queue("idle");
    }
}

void Enemy_LaserRoboto::on_dead() {
    eng::start(die_later());
}

// Death takes effect a few frames after the signal. If the robot was queued for deletion
// meanwhile, by leaving the screen for instance, it goes without the explosion.
eng::Coro<> Enemy_LaserRoboto::die_later() {
    co_await eng::frames(FRAMES_BEFORE_DYING);
    if (is_queued_for_deletion()) co_return;
    if (vfxOnDie) spawn(vfxOnDie, enemy_places::in_level_or_beside(get_body()));
    queue_free();
}

void Enemy_LaserRoboto::on_screen_exited() {
    // Cleared even when the robot survives the exit, so a sweep that begins afterwards waits for
    // it to come back on screen.
    enteredScreen = false;
    if (deletion_by_screen_protected <= 0.0) queue_free();
}

const eng::SceneRegistration registration{Enemy_LaserRoboto::SCENE_PATH, build_scene};
