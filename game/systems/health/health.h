#pragma once

#include "engine/core/object.h"
#include "engine/scene/node_3d.h"
#include "game/systems/qor.h"

/// The hit points of anything that can be hurt; dealers hand it one `DamageData` record per hit.
class Health : public eng::Clones<Health, QOR> {
public:
    /// One hit: the single currency of damage. Shared, one new record per hit.
    struct DamageData {
        /// A hit of `amount` from `origin`; `scores` and `recover_tap_ammo` as the dealer says.
        explicit DamageData(float amount = 0.0f, eng::Node3D* origin = nullptr, bool scores = false,
                            bool recover_tap_ammo = false)
            : amount(amount), origin(origin), scores(scores), recover_tap_ammo(recover_tap_ammo) {}

        float amount;                   ///< hit points to take; negative adds points
        eng::Weak<eng::Node3D> origin;  ///< the dealer, or none
        bool scores;                    ///< the hit counts for the player
        bool recover_tap_ammo;          ///< a scoring hit refills the player's tap bar
    };
};
