#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/health/health.h"

/// Turns a death into a staged burst of explosion effects over its places, its children (and itself with
/// `include_self`), in a random order: a quarter of them one after another over a lead-in, half at once
/// with `exploded`, and the last quarter in a short tail. Other exploders may blow up with it.
class GenericExploder : public eng::Clones<GenericExploder, eng::Node3D> {
public:
    using Scenes = std::vector<std::shared_ptr<eng::PackedScene>>;

    std::shared_ptr<eng::PackedScene> explosion_VFX;  ///< the default effect
    Scenes extra_vfx;                                 ///< effects picked by place names "x_N"
    bool include_self = false;                        ///< the exploder itself is also a place
    eng::Vector3 position_offset_all;                 ///< world offset of every effect
    float position_offset_random = 0.05f;             ///< each axis of an effect shifts within ± this
    eng::Weak<Health> health_on_die_explode;          ///< whose death sets off the burst
    float pre_time_exploding = 0.2f;                  ///< seconds of the lead-in
    std::vector<eng::Weak<GenericExploder>> extra_explosions;  ///< blow up with this one

    /// The main burst has gone off.
    eng::Signal<> exploded;

    /// Listens to the death of `h` instead of the health listened to so far.
    void assign_health(Health* h);
    /// Stages a full burst of the places that exist now; every call stages another.
    void explode();
    /// The effect a place of that name explodes with: `explosion_VFX`, unless `extra_vfx` has entries and
    /// the name holds an underscore after its first character, whose following digits pick the entry
    /// (none: the first); a number beyond the list falls back to `explosion_VFX` with a warning.
    std::shared_ptr<eng::PackedScene> effect_for(std::string_view place_name) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<Health> _listened;
};
