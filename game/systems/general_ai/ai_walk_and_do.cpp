/*
 * Moves a body through its walk step by step and then triggers the act. The first physics step
 * begins the walk. Constant walking computes each step directly, while jumping follows a target
 * point that a coroutine tweens in the background; both feed the same contact test and position
 * write. Using up the distance leads to `stop`, whose coroutine passes the screen gate before the
 * act. The coroutines outlive single frames, so each wait is followed by a check that the walker
 * is still valid.
 */
#include "game/systems/general_ai/ai_walk_and_do.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/physics/kinematic_collision_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/projectiles/damage_area/damage_dealing.h"
#include "game/systems/health/health.h"

namespace {

// How close the contact test counts as touching.
constexpr float CONTACT_MARGIN = 0.001f;

// A body queued for deletion stays in the tree until it is really freed, so that is tested
// separately.
bool body_in_tree(const eng::Node3D* body) {
    return body && body->is_inside_tree() && !body->is_queued_for_deletion();
}

}  // namespace

void AI_WalkAndDo::ai_start() {
    AI_Base::ai_start();
    tween_jump_duration_now = tweenJumpDuration;
    if (eng::VisibleOnScreenNotifier3D* notifier = needs_screen_to_start.get())
        notifier->screen_entered.connect(this, [this] { _screen_entered_msec = eng::Time::ticks_msec(); });
    // With a `distanceMax` of 10 and an unturned walker heading along +Z, a placed z of 0 becomes
    // a start at z = -10, so the walk ends about where the walker was placed.
    if (invertedPosition && walkAndStop) {
        eng::Vector3 direction = (walkVelocity + walkVelocityAdd).normalized();
        if (!absoluteVelocity) direction = get_global_basis().orthonormalized().xform(direction);
        set_global_position(get_global_position() - direction * distanceMax);
    }
}

bool AI_WalkAndDo::ai_physics_walk_and_do(eng::Node3D* body, double delta) {
    if (!body_in_tree(body)) {
        eng::push_error(eng::str("[AI_WALK_AND_DO] no body is '", get_full_name(), "'!"));
        eng::print_line("[AI_WALK_AND_DO] no body in '", get_full_name(), "'!");
        return false;
    }
    eng::Vector3 step;
    if (!stopped) {
        if (!alreadyWalked) start_walk(body);
        if (useTweenJumpInstead) {
            _jump_target.y = _arc * tweenJumpHeight;
            // Jumps are also turned into a step from the current position, so both ways of walking
            // share the contact test below.
            step = _jump_target - body->get_global_position();
        } else {
            step = constant_step(*body, delta);
        }
    }
    // The collision hook runs damage handlers that may free the body, so it is looked up again
    // before it is moved.
    const eng::Weak<eng::Node3D> held(body);
    if (auto* physics_body = dynamic_cast<eng::PhysicsBody3D*>(body)) {
        // Overlaps count: a stopped walker keeps touching what stands on it.
        const std::optional<eng::KinematicCollision3D> contact =
            physics_body->move_and_collide(step, true, CONTACT_MARGIN, true, 1);
        if (contact && contact->get_collision_count() > 0)
            if (eng::CollisionObject3D* collider = contact->get_collider(0))
                ai_physics_on_collision(collider);
    }
    // Walkers pass through what they touch.
    if (eng::Node3D* moved = held.get()) moved->set_global_position(moved->get_global_position() + step);
    return stopped || !walkAndStop;
}

void AI_WalkAndDo::start_walk(eng::Node3D* body) {
    alreadyWalked = true;
    _acting = false;
    trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " beginning to walk!"));
    // The hook runs before the walk settings are read, so an override can still change them for
    // this walk.
    ai_before_walk();
    if (useTweenJumpInstead) {
        // Until the first tween value arrives the target is the body's own place; otherwise the
        // first step would head for a stale point.
        _jump_target = body->get_global_position();
        eng::start(jump_loop(body));
        return;
    }
    if (accelerationBegin == accelerationEnd) return;
    if (accelerationDuration <= 0.0f) {
        _boost = accelerationEnd;
        return;
    }
    // With the defaults (4.25 to 0 in 2.5 seconds, quadratic ease-out) three quarters of the boost
    // is gone at half time: after 1.25 seconds 1.0625 is left.
    create_tween()
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float boost) { _boost = boost; }, "boost"),
                       accelerationBegin, accelerationEnd, accelerationDuration)
        .set_ease(accelerationEase)
        .set_trans(accelerationTrans);
}

// The boost adds speed along the walk direction. At a velocity of (0, 0, 2), a boost of 4.25 and a
// delta of 0.02, the step is 0.04 + 0.085 = 0.125 units.
eng::Vector3 AI_WalkAndDo::constant_step(const eng::Node3D& body, double delta) {
    const float dt = float(delta);
    walkVelocity += walkVelocityAdd * dt;
    const eng::Vector3 velocity_part = walkVelocity * dt;
    const eng::Vector3 boost_part = walkVelocity.normalized() * _boost * dt;
    eng::Vector3 step = velocity_part + boost_part;
    // A negative `distanceMax` means no limit here. A finished walk leaves it at zero or below, so
    // a further walk needs a new distance first.
    if (walkAndStop && distanceMax >= 0.0f) {
        distanceMax -= step.length();
        // The step that uses the distance up is still taken in full.
        if (distanceMax <= 0.0f) stop();
    }
    if (debug_every_frame)
        eng::print_line(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " walked ", velocity_part, " + ",
                                 boost_part, ". ", distanceMax, " left to go!"));
    // The orthonormalized basis only rotates, so a scaled body covers the same length that was
    // taken off the distance.
    if (!absoluteVelocity) step = body.get_global_basis().orthonormalized().xform(step);
    return step;
}

// Runs beside the physics step and only moves `_jump_target` and `_arc`; the body itself is moved
// by `ai_physics_walk_and_do`. The orientation is taken once, so turning the body later does not
// bend the course. Jumps are limited by the distance whatever `walkAndStop` says.
eng::Coro<> AI_WalkAndDo::jump_loop(eng::Weak<eng::Node3D> body) {
    const float full_length = tweenJumpDistance.length();
    const eng::Vector3 direction = tweenJumpDistance.normalized();
    const eng::Basis orientation = body.get()->get_global_basis().orthonormalized();
    while (true) {
        if (distanceMax <= 0.0f) {
            stop();
            co_return;
        }
        bool waited = false;
        if (full_length > 0.0f) {
            // The last jump is cut to what is left, and its time with it: a distance of 12 in
            // jumps of 5 gives 5, 5 and 2, the last with a share of 0.4.
            const float length = std::min(distanceMax, full_length);
            const float share = length / full_length;
            eng::Vector3 jump = direction * length;
            if (!absoluteVelocity) jump = orientation.xform(jump);
            const eng::Node3D* moving = body.get();
            if (!moving) co_return;
            const eng::Vector3 from = moving->get_global_position();
            _jump_target = from;
            const std::shared_ptr<eng::Tween> across = create_tween();
            across
                ->tween_method(eng::Callable<void(eng::Vector3)>::bind(
                                   this, [this](eng::Vector3 at) { _jump_target = at; }, "jump"),
                               from, from + jump, tween_jump_duration_now * share)
                .set_ease(tweenJumpEase)
                .set_trans(tweenJumpTrans);
            if (tweenJumpHeight != 0.0f) {
                // Rise and fall get half of the time each, one after the other: a share of 0.4 of
                // a one-second jump gives 0.2 seconds up and 0.2 down.
                const double half = tweenJumpDuration * share * 0.5;
                const auto arc = eng::Callable<void(float)>::bind(
                    this, [this](float height) { _arc = height; }, "jump_arc");
                const std::shared_ptr<eng::Tween> up_down = create_tween();
                up_down->tween_method(arc, 0.0f, 1.0f, half)
                    .set_ease(eng::Ease::Out)
                    .set_trans(eng::Trans::Cubic);
                up_down->tween_method(arc, 1.0f, 0.0f, half)
                    .set_ease(eng::Ease::In)
                    .set_trans(eng::Trans::Cubic);
            }
            distanceMax -= length;
            // Cleared before the hook and the flight, so a confirmation given during either
            // already counts for the next jump.
            _confirmed = false;
            trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " jumping..."));
            ai_when_jump();
            co_await across->finished;
            if (!is_valid() || !get_tree()) co_return;
            tween_jump_duration_now += tween_jump_duration_add_per_jump;
            trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " Jumped!"));
            ai_after_jump();
            waited = true;
        }
        // The rest and the confirmation follow the last jump too, so the stop comes only after
        // them.
        if (tweenWaitTimeBetween > 0.0f) {
            trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " awaiting timer for ", tweenWaitTimeBetween,
                           " seconds..."));
            co_await eng::seconds(tweenWaitTimeBetween);
            if (!is_valid() || !get_tree()) co_return;
            waited = true;
        }
        if (tweenJumpAwaitConfirm) {
            trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " awaiting confirmation for next jump..."));
            while (!_confirmed) {
                co_await eng::next_frame();
                if (!is_valid() || !get_tree()) co_return;
                waited = true;
            }
        }
        // A walker that neither jumps nor rests nor waits must still let the frame go on.
        if (!waited) {
            co_await eng::next_physics_frame();
            if (!is_valid() || !get_tree()) co_return;
        }
    }
}

// The halt takes effect on every call, but `_acting` lets only the first one in a walk draw a
// delay and start the gate; `start_walk` clears it again.
void AI_WalkAndDo::stop() {
    stopped = true;
    if (_acting) return;
    _acting = true;
    time_after_screen_to_start =
        eng::randf_range(time_after_screen_to_start_min, time_after_screen_to_start_max);
    eng::start(gate_and_act());
}

// Without a notifier the act follows with no delay. Off screen, the full delay starts once the
// screen is entered.
eng::Coro<> AI_WalkAndDo::gate_and_act() {
    trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " stopped!"));
    if (eng::VisibleOnScreenNotifier3D* notifier = needs_screen_to_start.get()) {
        double wait = time_after_screen_to_start;
        if (!notifier->is_on_screen()) {
            co_await notifier->screen_entered;
            // On screen with no entry recorded: there is no moment to count from, so the delay is
            // dropped.
            if (!is_valid()) co_return;
        } else if (_screen_entered_msec == 0) {
            wait = 0.0;
        } else {
            // Time already spent on screen counts: a delay of 3 seconds, entered 1.2 seconds ago,
            // leaves 1.8; entered 4 seconds ago, it leaves none.
            wait = std::max(0.0, wait - time_since_entered_screen());
        }
        if (wait > 0.0) {
            trace(
                eng::str("[AI_WALK_AND_DO] ", get_full_name(), " awaiting timer for ", wait, " seconds..."));
            co_await eng::seconds(wait);
            if (!is_valid()) co_return;
        }
    }
    ai_after_walk();
    // `stopped` stays set, so clearing this alone starts nothing; a new walk begins at the next
    // physics step once `stopped` is cleared as well.
    alreadyWalked = false;
}

// Before any entry is recorded this counts from tick zero, which is why the gate tests for zero
// first.
double AI_WalkAndDo::time_since_entered_screen() const {
    return double(std::int64_t(eng::Time::ticks_msec()) - _screen_entered_msec) / 1000.0;
}

void AI_WalkAndDo::ai_physics_on_collision(eng::Node3D* collider) {
    trace(eng::str("[AI_WALK_AND_DO] ", get_full_name(), " collided with ", collider->get_name()));
    Health::Damage(damage_dealing::health_holder(collider),
                   std::make_shared<Health::DamageData>(damage_on_collision, this, false));
    // `paralized` only keeps the self-kill from being scheduled twice; contacts during the delay
    // still deal damage.
    if (!kill_self_on_collision || paralized) return;
    paralized = true;
    eng::start(kill_self_later(collider));
}

eng::Coro<> AI_WalkAndDo::kill_self_later(eng::Weak<eng::Node3D> collider) {
    if (await_to_kill_self_on_collision > 0.0f) {
        co_await eng::seconds(await_to_kill_self_on_collision, {.process_always = false});
        if (!is_valid()) co_return;
    }
    // The health is looked up after the delay, and nothing is killed when it or the collider is
    // gone by then.
    Health* own = get_health();
    if (own && collider.get()) own->damage_kill(collider.get(), false);
}

void AI_WalkAndDo::trace(const std::string& line) const {
    if (debug) eng::print_line(line);
}
