#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_walk_and_do.h"

class AnimationPlayerProxy;

/// The pizza splitter: a walker that, killed, leaves a new walker in its place, in its own object group
/// and node groups, sent off along its `spawn_direction` at the new walker's own speed, its increment
/// keeping its angle to the velocity. It vanishes when it leaves the screen.
class AI_Pizza_Roboto_Shooter : public eng::Clones<AI_Pizza_Roboto_Shooter, AI_WalkAndDo> {
public:
    /// The splitter that leaves a walker.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/pizza/enemy_pizza_roboto_shooter";
    /// The big splitter that leaves a rusty walker with a cannon.
    static constexpr std::string_view SUPER_SCENE_PATH =
        "res://elements/enemy/pizza/enemy_pizza_shooter_super";
    /// Seconds the new walker ignores ordinary hits.
    static constexpr double NEW_WALKER_IMMUNITY = 0.05;

    std::shared_ptr<eng::PackedScene> instantiateInPlace;  ///< the walker it leaves
    eng::Weak<AnimationPlayerProxy> simpleAnimation;       ///< plays the walk and idle animations
    std::string walkAnimation;
    std::string idleAnimation;
    std::shared_ptr<eng::PackedScene> vfxVanish;  ///< effect when it is killed

    // See AI_WalkAndDo::get_body
    eng::Node3D* get_body() override;

    /// Handlers its scene wires.
    void on_screen_exited() { vanish(); }
    void on_hit();
    void on_dead();
    /// Sends `walker` along `direction`, keeping its speeds and the angle of its increment to its velocity.
    static void send_along(AI_WalkAndDo& walker, eng::Vector3 direction);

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

private:
    eng::Weak<eng::Node3D> _body;
};
