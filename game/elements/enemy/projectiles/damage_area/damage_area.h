#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/physics/area_3d.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// An area that hits the healths of what enters it and, with a beat, of everything inside it on every
/// beat. Areas are handled exactly like bodies.
///
/// Beats: every physics frame the time to the next beat falls by the frame time; while it is at 0 or
/// below a beat is added, `damage_pulse` is sent and everything inside is offered a hit. Every accepted
/// hit puts the next beat one full beat away. Beats go on while the area is disabled; its hits are refused.
class DamageArea : public eng::Clones<DamageArea, eng::Area3D> {
public:
    // Damage
    float amountDamage = 0.1f;                        ///< amount of every hit
    bool enabled = true;                              ///< when false it hits nothing (contacts are tracked)
    std::vector<eng::Weak<eng::Node3D>> negate_body;  ///< bodies and areas it never hits
    std::string negate_group;                         ///< bodies and areas of this group it never hits
    bool scores = true;                               ///< its hits score
    bool dont_let_delay = false;                      ///< its hits are never delayed
    bool damage_on_contact = true;                    ///< hit what enters
    float damage_beat_duration = 0.0f;                ///< above 0: the beat period in seconds
    bool recover_mana = false;                        ///< its hits refill the tap bar
    bool debug = false;                               ///< log every attempt

    // Damage bonus (carried for the projectiles that name one; the hit amount is `amountDamage` alone)
    std::shared_ptr<UpgradeInfo> bonus_resource;  ///< the upgrade of the bonus
    float damage_per_progress = 0.0f;             ///< bonus per level of the upgrade

    /// Every beat, before the beat's hits.
    eng::Signal<> damage_pulse;
    /// A hit was accepted.
    eng::Signal<> onDamaged;
    /// A hit was accepted: the record and the touched node.
    eng::Signal<Health::DamagePtr, eng::Node3D*> onDamagedData;

    /// Offers a hit to the health below `body`; whether it was accepted.
    bool damage(eng::Node3D* body);
    /// Offers a hit to everything inside.
    void damage_all_bodies();
    /// Enables the area and hits everything inside at once.
    void enable_and_damage();
    /// Whether it hits on a beat.
    bool hits_over_time() const { return damage_beat_duration > 0.0f; }
    /// The bodies and areas inside now, in the order they entered.
    std::vector<eng::Node3D*> get_inside() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct State {
        double time_to_beat = 0.0;
        std::vector<eng::Weak<eng::Node3D>> inside;
    };

    void entered(eng::Node3D* body);
    void exited(eng::Node3D* body);

    eng::RunState<State> _state;
};
