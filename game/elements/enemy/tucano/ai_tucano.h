#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/path_3d.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_body_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/health/health.h"

/// The toucan: a flying robot that crosses the screen straight or gently curving (after a placed path,
/// when it has one), hurts what it runs into and leaves a trail of smoke puffs behind. It is freed when
/// its health dies (with its effect) or once it has spent `out_of_screen_count` seconds off screen over
/// its whole life (with `left_screen`). It rises by `height` one frame after becoming ready.
///
/// Its scene wires its screen notifier to `on_screen_entered` and `on_screen_exited` and its health's
/// death to `on_health_dead`; "InstantiatePlace" is where the puffs appear.
class AI_Tucano : public eng::Clones<AI_Tucano, eng::CharacterBody3D> {
public:
    /// The toucan scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/tucano/enemy_tucano";

    float speed = 12.0f;                          ///< world units per second
    eng::Vector3 curve_direction;                 ///< direction it keeps turning toward; zero flies straight
    float curve_angle_multiplier = 0.0f;          ///< share of the remaining angle turned per second
    float height = 1.0f;                          ///< how far it rises one frame after ready
    std::shared_ptr<eng::PackedScene> vfx;        ///< effect where it dies
    double out_of_screen_count = 1.0;             ///< seconds it may spend off screen over its life
    std::shared_ptr<eng::PackedScene> smoke;      ///< the puff it drops
    bool needs_screen_to_spawn = false;           ///< drops puffs only while on screen
    float smoke_spawn_distance = 0.75f;           ///< mean flown distance between two puffs
    float smoke_spawn_distance_variance = 0.25f;  ///< width of the spread around that mean

    /// It spent its time off screen and goes.
    eng::Signal<> left_screen;

    /// Flies along `path` first; places the toucan at its start at once.
    void set_path3d(eng::Path3D* path);
    /// The contact hit: 1 point from the toucan, not scoring, not recovering tap ammunition.
    Health::DamagePtr damage();
    /// Its flying speed; the challenge toucan's is 0.
    virtual float get_current_speed() const { return speed; }
    /// Moves with collision; every collider it meets takes `damage()`.
    void move_and_damage(eng::Vector3 movement);
    /// Moves without collision.
    void move(eng::Vector3 movement) { set_global_position(get_global_position() + movement); }
    /// Frees it at the end of the frame.
    void vanish() { queue_free(); }
    /// Makes the death effect where it is.
    void destroy();
    bool is_on_screen() const { return _on_screen; }

    void on_screen_entered() { _on_screen = true; }
    void on_screen_exited() { _on_screen = false; }
    /// Its health died: effect, then gone.
    virtual void on_health_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    eng::Coro<> rise();
    void fly(double delta);
    void drop_smoke(float flown);

    bool _on_screen = false;
    float _smoke_left = 0.0f;
    eng::Weak<eng::Path3D> _path;
    float _path_length = 0.0f;
    float _path_flown = 0.0f;
};
