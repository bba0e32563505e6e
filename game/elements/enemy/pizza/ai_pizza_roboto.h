#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_walk_and_do.h"

class AnimationPlayerProxy;
class DamageArea;

/// The pizza walker: it walks in, plays its walk and idle animations and hurts what it bumps into. A
/// "pressable" one dies for score when a finger touches it; one whose contact area hurts something dies
/// without score. It vanishes at the end of its lifetime, when it leaves the screen, or when it has not
/// come on screen within 20 s of physics time; killed, it bursts four frames later.
class AI_Pizza_Roboto : public eng::Clones<AI_Pizza_Roboto, AI_WalkAndDo> {
public:
    /// The walker of the road.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/pizza/enemy_pizza_roboto";
    /// The slow, tough walker.
    static constexpr std::string_view RUSTY_SCENE_PATH =
        "res://elements/enemy/pizza/enemy_pizza_roboto_rusty";
    /// The tough walker with a cannon on its back.
    static constexpr std::string_view RUSTY_CANNON_SCENE_PATH =
        "res://elements/enemy/pizza/enemy_pizza_roboto_rusty_cannon";
    /// Seconds of physics time a walker may stay unseen.
    static constexpr double NEVER_SEEN_SECONDS = 20.0;

    eng::Weak<AnimationPlayerProxy> simpleAnimation;  ///< plays the walk and idle animations
    std::string walkAnimation;
    std::string idleAnimation;
    bool pressable = false;                         ///< a finger's touch kills it for score
    std::shared_ptr<eng::PackedScene> vfxOnVanish;  ///< effect when it is killed
    double timeLeft = -1.0;                         ///< lifetime, seconds; 0 or less: none

    // See AI_WalkAndDo::get_body
    eng::Node3D* get_body() override;

    /// Handlers its scene wires.
    void on_screen_entered() { _never_seen_countdown = -1.0; }
    void on_screen_exited() { vanish(); }
    void on_contact_damaged();
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See AI_Base::ai_ready
    void ai_ready() override;
    // See AI_Base::ai_physics_process
    void ai_physics_process(double delta) override;
    // See AI_WalkAndDo::ai_before_walk
    void ai_before_walk() override;
    // See AI_WalkAndDo::ai_after_walk
    void ai_after_walk() override;
    // See AI_WalkAndDo::ai_physics_on_collision
    void ai_physics_on_collision(eng::Node3D* collider) override;

private:
    eng::Coro<> burst_later();

    eng::Weak<eng::Node3D> _body;
    eng::Weak<DamageArea> _contact;
    double _never_seen_countdown = NEVER_SEEN_SECONDS;
};
