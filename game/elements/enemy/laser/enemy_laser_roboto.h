#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_walk_and_do.h"

class Enemy_LaserArea;
class Graphic_LaserRoboto;
namespace eng {
class AnimationPlayer;
class Node3D;
class Timer;
class Tween;
}  // namespace eng

/// The laser roboto: it rolls in on its belt, stops, waits for the screen and its delay, and then sweeps
/// its beam from one side of the field to the other again and again, each sweep under the "Laser" token:
/// a turn to the start side, a warning, the sweep with the beam on, the token given back, a cool-down and
/// a turn back to the centre. Leaving the screen removes it, except within a second of its start.
class Enemy_LaserRoboto : public eng::Clones<Enemy_LaserRoboto, AI_WalkAndDo> {
public:
    /// The road's laser roboto.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/laser/enemy_laser_roboto";

    float angleMax = 0.0f;                       ///< width of the sweep, degrees
    std::shared_ptr<eng::PackedScene> vfxOnDie;  ///< effect when it is killed
    float delayBeforeShooting = 0.0f;            ///< seconds between the end of the walk and the first sweep
    bool inverted_direction = false;             ///< sweeps the other way

    /// The sweep angle now, radians.
    float get_sweep_angle() const { return amountRot; }
    /// Whether it holds the "Laser" token now.
    bool is_holding_laser() const { return _holding; }
    /// Its beam.
    Enemy_LaserArea* get_laser() const { return _laser.get(); }
    /// The model.
    Graphic_LaserRoboto* get_graphic() const { return _graphic.get(); }

    // See AI_WalkAndDo::get_body
    eng::Node3D* get_body() override;

    /// Handlers its scene wires.
    void on_screen_entered() { enteredScreen = true; }
    void on_screen_exited();
    void on_hit();
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See AI_Base::ai_ready
    void ai_ready() override;
    // See AI_WalkAndDo::ai_start
    void ai_start() override;
    // See AI_Base::ai_physics_process
    void ai_physics_process(double delta) override;
    // See Node::_process
    void _process(double delta) override;
    // See AI_WalkAndDo::ai_before_walk
    void ai_before_walk() override;
    // See AI_WalkAndDo::ai_after_walk
    void ai_after_walk() override;

private:
    eng::Coro<> sweep_forever();
    eng::Coro<> die_later();
    std::shared_ptr<eng::Tween> turn_to(float radians, double duration, eng::Ease ease, eng::Trans trans);
    eng::Timer* timer(const char* name) const;

    eng::Weak<eng::Node3D> _body;
    eng::Weak<Enemy_LaserArea> _laser;
    eng::Weak<Graphic_LaserRoboto> _graphic;
    eng::Weak<eng::AnimationPlayer> _anim;
    float amountRot = 0.0f;
    bool enteredScreen = false;
    double deletion_by_screen_protected = 0.0;
    bool _holding = false;
    std::shared_ptr<eng::Tween> _tween;
};
