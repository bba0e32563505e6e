#pragma once

#include "game/elements/neutral/wind/force_generator.h"

/// A steady wind: the same force everywhere.
class ForceGenerator_OmniPresent : public eng::Clones<ForceGenerator_OmniPresent, ForceGenerator> {
public:
    float force_percentage = 0.0f;              ///< share of the full strength
    eng::Vector3 direction{0.0f, 0.0f, -1.0f};  ///< made unit length when it becomes ready

    // See ForceGenerator::get_force_now
    eng::Vector3 get_force_now(const eng::Node3D& to) const override;

protected:
    // See Node::_ready
    void _ready() override;
};
