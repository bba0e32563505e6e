#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/animatable_body_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/neutral/props/generic_exploder.h"
#include "game/elements/neutral/wind/generic_tumbler.h"
#include "game/systems/health/health.h"
#include "game/systems/pressable/pressable_kill.h"

/// A breakable prop: a solid body with a health that a finger kills by pressing it and shots wear down,
/// whose death sinks its model and blows its parts up through its exploder. Its scene holds the children
/// "Pressable_Kill" (with an area under it), "Exploder" and "Health"; its collision shapes and
/// the 3-D nodes that explode lie directly under the body. Breakable bodies nested under it blow up with
/// it, and alone by themselves.
class GenericBodyAndPresseable : public eng::Clones<GenericBodyAndPresseable, eng::AnimatableBody3D> {
public:
    std::shared_ptr<eng::PackedScene> explosion_vfx;  ///< one explosion; none: no burst
    GenericExploder::Scenes extra_vfx;                ///< effects picked by place names "x_N"
    float life_value = 1.0f;                          ///< the health's maximum
    std::vector<eng::Weak<eng::Node>> nodes_to_free;  ///< freed when the burst goes off (the intact model)
    bool intangible = false;                          ///< shots cannot hurt it; a press still kills it
    bool press_is_kill = true;                        ///< whether a press kills
    eng::Weak<GenericTumbler> generic_tumbler;        ///< the model's tumbler, or none
    float exploding_pre_time = 0.15f;                 ///< the exploder's lead-in and the sink's duration
    float exploding_sink_y_distance = 2.0f;           ///< how far the model sinks at death
    float death_generic_tumbler_model_shake_strength = 0.5f;        ///< jitter of the sinking model
    std::vector<eng::Weak<eng::Node3D>> visual_feedback_of_health;  ///< hit-flash roots for the health
    int visual_feedback_deepness = 5;                               ///< their depth

    eng::Signal<> hit;        ///< the health took a hit
    eng::Signal<> try_hit;    ///< the health was offered a hit
    eng::Signal<> pressed;    ///< a finger pressed it
    eng::Signal<> unpressed;  ///< the finger let go
    eng::Signal<> dead;       ///< it died

    Health* get_health() const { return _health.get(); }
    Pressable_Kill* get_pressable() const { return _pressable.get(); }
    /// The exploder; none once freed for want of `explosion_vfx`.
    GenericExploder* get_exploder() const { return _exploder.get(); }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    void sink();
    void free_nodes();

    eng::Weak<Health> _health;
    eng::Weak<Pressable_Kill> _pressable;
    eng::Weak<GenericExploder> _exploder;
};
