#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/physics/area_3d.h"

class Boss_Goleiro_Ball;
class Task;

/// One goal of the goalkeeper's field. When the ball comes in, the goal stops it, draws it to the goal's
/// centre, runs its optional tasks around the ball's goal signal and throws the ball back in a high jump
/// to its spawn point. The sequence stops quietly when the goal leaves the scene meanwhile, and ends
/// when the ball is freed.
class Boss_Goleiro_GoalArea : public eng::Clones<Boss_Goleiro_GoalArea, eng::Area3D> {
public:
    /// The goal scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/goleiro/boss_goal_area";

    bool allied = false;                         ///< goals here count for the player
    eng::Weak<eng::Node3D> goal_center;          ///< where the ball is drawn to
    eng::Weak<eng::Node3D> ball_spawn_position;  ///< where the ball is thrown back to
    double time_to_center = 1.0;                 ///< seconds of the draw to the centre
    double delay_after_center = 0.6;             ///< seconds at the centre before the goal counts
    float final_jump_to_neutral_height = 40.0f;  ///< height of the throw back above its straight line
    double final_jump_duration = 1.5;            ///< seconds of the throw back
    eng::Weak<Task> task_before_goal;            ///< run before the goal counts
    eng::Weak<Task> task_after_goal;             ///< run after the goal counts

    /// A body came in: the goal sequence when it is the ball.
    void on_body_entered(eng::Node3D* body);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    eng::Coro<> goal_sequence(eng::Weak<Boss_Goleiro_Ball> ball);
    eng::Coro<> wait_for(std::shared_ptr<eng::Tween> tween, eng::Weak<Boss_Goleiro_Ball> ball);
};
