#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/node.h"
#include "game/systems/health/health.h"

/// A dealer without a collider of its own: scene connections of a sibling area's entered and exited
/// signals feed it. During its start-up time after entering the tree it ignores touches; with a beat it
/// remembers what it touched and hits it again on every beat.
class DamageNode : public eng::Clones<DamageNode, eng::Node> {
public:
    // Damage
    eng::Weak<eng::Node3D> origin;  ///< the origin of its records; without, hits are never delayed
    float amountDamage = 1.0f;      ///< amount of every hit
    bool enabled = true;            ///< when false it hits nothing
    std::vector<eng::Weak<eng::Node3D>> negate_body;  ///< bodies and areas it never hits
    bool scores = true;                               ///< its hits score
    float damage_beat_duration = 0.0f;                ///< above 0: the beat period in seconds
    bool recover_mana = false;                        ///< its hits refill the tap bar
    float only_valid_after_seconds = 0.5f;            ///< start-up seconds during which touches are ignored

    // Debugging
    bool _debug = false;  ///< log touches, remembered bodies and hits
    bool _debug_every_collider_sibling =
        false;  ///< with `_debug`, log the collision shapes beside it on a hit

    /// A hit was accepted.
    eng::Signal<> onDamaged;
    /// A hit was accepted: the record and the touched node.
    eng::Signal<Health::DamagePtr, eng::Node3D*> onDamagedData;

    /// A body touched the sibling area: hit it after the start-up time and, with a beat, remember it.
    void add_body(eng::Node3D* body);
    /// A body left the sibling area: forget it.
    void remove_body(eng::Node3D* body);
    /// An area touched the sibling area; as `add_body`.
    void add_area(eng::Area3D* area) { add_body(area); }
    /// An area left the sibling area; as `remove_body`.
    void remove_area(eng::Area3D* area) { remove_body(area); }
    /// Offers a hit to the health below `body`; whether it was accepted.
    bool damage(eng::Node3D* body);
    /// Seconds since it last entered the tree, on the real-time clock.
    float time_since_entered_tree() const;
    /// Whether it hits on a beat.
    bool hits_over_time() const { return damage_beat_duration > 0.0f; }
    /// The bodies it remembers now.
    std::vector<eng::Node3D*> get_bodies() const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct State {
        double time_to_beat = 0.0;
        std::vector<eng::Weak<eng::Node3D>> bodies;
        std::int64_t entered_mark = 0;
    };

    void mark_entered();
    void log_sibling_colliders(const eng::Node3D& body) const;

    eng::RunState<State> _state;
};
