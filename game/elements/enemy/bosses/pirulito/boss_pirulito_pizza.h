#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class AnimationPlayerProxy;

/// A pizza minion of the lollipop boss's waves: placed on its cell, it drops onto the ground under it,
/// slides in from one side of the screen, dances, and dies when shot (or goes once it leaves the screen).
///
/// Parts: "Body" (the part that moves, with its ray "Body/RayCast3D"), "Body/Render/Pizza_Roboto" (the
/// dance's animation proxy), a health and a screen notifier.
class Boss_Pirulito_Pizza : public eng::Clones<Boss_Pirulito_Pizza, eng::Node3D> {
public:
    /// The pizza scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/pirulito/enemy_boss_pirulito_pizza";
    /// How far off its place it starts its slide.
    static constexpr float SLIDE_DISTANCE = 8.0f;

    /// Spawned where it dies.
    std::shared_ptr<eng::PackedScene> explosion_scene;
    eng::Weak<eng::Node3D> body;
    eng::Weak<AnimationPlayerProxy> dance;

    void come_from_left();
    void come_from_right();
    /// Slides the body from `origin` (at its own height) back to where it is now.
    void come_from(eng::Vector3 origin);
    void on_health_dead();
    void on_screen_exited();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> drop_then_dance();
    eng::Coro<> slide(eng::Vector3 target);
};
