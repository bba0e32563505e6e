#pragma once

#include "engine/scene/node_3d.h"

/// Shears its model by replacing the y axis of its own frame (its x and z axes stay): once when ready
/// (with an up term), and every frame while `calculateEveryFrame` (without it).
class SkewedModel : public eng::Clones<SkewedModel, eng::Node3D> {
public:
    float angle = 45.0f;               ///< degrees of the shear
    float addUpVector = 1.0f;          ///< how much of the up vector the shear set at ready adds
    bool calculateEveryFrame = false;  ///< shear again every frame

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void set_y_axis(eng::Vector3 y);
};
