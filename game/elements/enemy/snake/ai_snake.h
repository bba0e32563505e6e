#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/physics/character_body_3d.h"
#include "engine/scene/packed_scene.h"

class SnakePathGenerator;
class SnakeSegment;

/// The snake: a head and a chain of segments that slither along one sine path laid out from where it was
/// placed, each part a fixed path distance behind the one before. Each segment breaks on its first death
/// (hurting the head) and on its second blows up with every segment behind it, one after another. The
/// head's health grows with its segments; its death blows up the whole chain from front to back. It speeds
/// up as segments break and while the head is off screen, and goes once its head is off screen with no
/// segment left.
///
/// It waits two physics frames before laying its path ("SnakeMovement") and building its chain under
/// "BodiesContainer", then starts with an entry boost. Only one speed tween runs at a time.
class AI_Snake : public eng::Clones<AI_Snake, eng::CharacterBody3D> {
public:
    /// The snake scene: six segments of two kinds.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/snake/enemy_snake";

    /// One part of the chain: its node and its path parameter.
    struct Instance {
        eng::Weak<eng::Node3D> instance;
        float count = 0.0f;
    };

    float height = 1.0f;                                         ///< raise of the head and of each segment
    float forward_velocity = 8.0f;                               ///< world units per second at rate 1
    float forward_velocity_multiplier_add_when_all_dead = 1.5f;  ///< extra rate when all are broken
    float forward_velocity_multiplier_when_head_outside_screen = 2.0f;  ///< extra rate while off screen
    std::shared_ptr<eng::Curve> curve_forward_velocity_gain;       ///< share of that rate by broken fraction
    float amplitude = 4.0f;                                        ///< world units to each side
    float frequency = 1.0f;                                        ///< the weave is sin(t × frequency × π)
    float extra_hp_per_body = 0.0f;                                ///< head health added per segment
    float damage_per_body_kill = 0.0f;                             ///< damage to the head when one breaks
    std::shared_ptr<eng::PackedScene> explode_vfx;                 ///< effect where the head dies
    float entry_duration = 4.0f;                                   ///< seconds of the entry boost
    float entry_duration_per_body = 0.25f;                         ///< plus this much per segment
    float entry_velocity_multiplier = 0.5f;                        ///< extra rate at the start of the boost
    std::vector<std::shared_ptr<eng::PackedScene>> bodies_scenes;  ///< the segment scenes
    std::vector<int> bodies;  ///< the chain, front to back: indices into `bodies_scenes`

    float added_vel_entry = 0.0f;   ///< extra rate of the entry boost
    float added_vel_escape = 0.0f;  ///< extra rate of broken segments and of being off screen

    /// Builds the chain from `list`, freeing the old one.
    void set_bodies(const std::vector<int>& list);
    /// The head's death: the chain stops and blows up from front to back, then the head goes.
    void explode();
    /// Blows up the chain's entries from `index` on, the first after `interval` seconds, each next
    /// interval `timer_multiply` times the last.
    eng::Coro<> explode_from(int index, double interval = 0.2, double timer_multiply = 0.8);

    /// World units of path per unit of path parameter, measured over its first half unit.
    float get_spacing_unit();
    /// 1 − intact segments / chain entries (the head and gone segments counted).
    float get_broken_fraction() const;
    const std::vector<Instance>& get_chain() const { return _chain; }
    int get_body_count() const { return _body_count; }

    void on_head_dead();
    void on_head_screen_exited();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    eng::Coro<> start();
    eng::Coro<> die();
    SnakePathGenerator* path() const;
    bool head_on_screen() const;
    void on_segment_broken();
    void on_segment_second_death(int place);
    void on_segment_gone();
    void check_escape_velocity();
    void set_entry(float value) { added_vel_entry = value; }
    void set_escape(float value) { added_vel_escape = value; }

    int _own_max = 0;
    int _body_count = 0;
    bool _starting = false;
    bool _dying = false;
    std::shared_ptr<eng::Tween> _rate_tween;
    std::vector<Instance> _chain;
};
