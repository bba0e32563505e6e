#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_3d.h"
#include "engine/scene/node_3d.h"

/// A debug arrow for one of a finger's motion vectors: it points along the vector and stretches with its
/// length mapped from one range to another. Its unique child sprite is the arrow.
class PlayerStatVisualizer : public eng::Clones<PlayerStatVisualizer, eng::Node3D> {
public:
    float map_in_min = 0.0f;         ///< vector length mapped to `map_out_min`
    float map_in_max = 5.0f;         ///< vector length mapped to `map_out_max`
    float map_out_min = 0.0f;        ///< see `map_in_min`
    float map_out_max = 5.0f;        ///< see `map_in_max`; at or past it the arrow turns white
    float vector_multiplier = 4.0f;  ///< stretch per mapped unit
    eng::Color color = eng::Color(0.96f, 0.96f, 0.96f);  ///< the arrow's tint

    /// Points the arrow along `v` and stretches it by `v`'s length; a vector of almost no length resets
    /// it and dims it.
    void visualize_vector3(eng::Vector3 v);
    /// The length the arrow stands for, mapped linearly and not clamped.
    float map_length(float length) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<eng::Sprite3D> _sprite;
};
