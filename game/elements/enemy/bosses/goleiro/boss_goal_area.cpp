/*
 * Turns a ball's entry into a goal: the ball is halted, drawn to the centre, counted between two
 * optional tasks and thrown back in an arc. The sequence is a coroutine that spans many frames, so
 * it holds the ball weakly and looks again at the ball and the goal's place in the tree after its
 * waits.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goal_area.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/systems/tasks/task.h"

namespace {

const eng::Vector3 GOAL_SIZE(4.0f, 2.0f, 1.5f);

// The throw back: the straight line from `start` to `spawn` with a jump of `height` over it.
eng::Vector3 jump_point(eng::Vector3 start, eng::Vector3 spawn, float height, float v) {
    // A parabola that is 0 at both ends and 1 halfway. For a height of 40 the jump is 30 above the
    // line at v = 0.25 and 40 at v = 0.5.
    const float arc = 1.0f - (2.0f * v - 1.0f) * (2.0f * v - 1.0f);
    return spawn * v + start * (1.0f - v) + eng::Vector3(0.0f, height * arc, 0.0f);
}

}  // namespace

void Boss_Goleiro_GoalArea::_connect_scene() {
    body_entered.connect(this, &Boss_Goleiro_GoalArea::on_body_entered);
}

void Boss_Goleiro_GoalArea::on_body_entered(eng::Node3D* body) {
    eng::print(eng::str("body entered ", body ? body->get_name() : "<none>", "! ", get_name()));
    if (auto* ball = dynamic_cast<Boss_Goleiro_Ball*>(body)) eng::start(goal_sequence(ball));
}

// A tween bound to the ball dies with it: the wait then ends too.
eng::Coro<> Boss_Goleiro_GoalArea::wait_for(std::shared_ptr<eng::Tween> tween,
                                            eng::Weak<Boss_Goleiro_Ball> ball) {
    while (ball.get() && tween->is_valid() && tween->is_running()) co_await eng::next_frame();
}

eng::Coro<> Boss_Goleiro_GoalArea::goal_sequence(eng::Weak<Boss_Goleiro_Ball> ball) {
    Boss_Goleiro_Ball* b = ball.get();
    // An inactive ball reports zero speed, so its own velocity does not pull against the tweens
    // that place it.
    b->set_active(false);
    if (const eng::Node3D* center = goal_center.get()) {
        auto draw = b->create_tween();
        draw->tween_property(b, eng::prop::global_position, center->get_global_position(), time_to_center)
            .set_ease(eng::Ease::Out)
            .set_trans(eng::Trans::Cubic);
        co_await wait_for(draw, ball);
        // During the wait the ball may have been freed or the goal taken out of the tree, and the
        // steps below use both.
        if (!ball.get() || !is_inside_tree()) co_return;
    }
    co_await eng::seconds(delay_after_center);
    if (!ball.get() || !is_inside_tree()) co_return;
    if (Task* before = task_before_goal.get()) {
        co_await before->start_task();
        if (!ball.get() || !is_inside_tree()) co_return;
    }
    ball.get()->goal(allied);
    if (Task* after = task_after_goal.get()) {
        co_await after->start_task();
        if (!ball.get() || !is_inside_tree()) co_return;
    }
    // Fetched afresh, because the pointer from the start is not to be relied on across the waits.
    b = ball.get();
    const eng::Node3D* spawn = ball_spawn_position.get();
    // Without a spawn point the ball stays where it is, with the goal already counted.
    if (!spawn) co_return;
    const eng::Vector3 start = b->get_global_position();
    const eng::Vector3 to = spawn->get_global_position();
    const float height = final_jump_to_neutral_height;
    auto jump = b->create_tween();
    // The jump is not awaited, so the callback outlives this coroutine and holds copies of
    // everything it needs. Both end points are fixed here; a spawn node that moves later is not
    // followed.
    jump->tween_method(eng::Callable<void(float)>(
                           [ball, start, to, height](float v) {
                               if (Boss_Goleiro_Ball* bb = ball.get())
                                   bb->set_global_position(jump_point(start, to, height, v));
                           },
                           "jump back"),
                       0.0f, 1.0f, final_jump_duration);
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto goal = std::make_unique<Boss_Goleiro_GoalArea>();
    goal->set_name("boss_goal_area");
    goal->set_monitorable(false);
    // Raised by half its height, 1.0, so that the box stands on the goal's origin.
    goal->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(GOAL_SIZE))
        ->set_position(eng::Vector3(0.0f, GOAL_SIZE.y / 2.0f, 0.0f));
    return goal;
}

const eng::SceneRegistration registration{Boss_Goleiro_GoalArea::SCENE_PATH, build_scene};

}  // namespace
