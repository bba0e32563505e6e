#pragma once

#include "engine/scene/node_3d.h"

/// The carrier of the goalkeeper's hands: it turns flat, about the vertical, toward its target (the
/// ball in play), so the hands lean toward the play; without a target it turns back to face the player.
class Boss_Goleiro_HandAim : public eng::Clones<Boss_Goleiro_HandAim, eng::Node3D> {
public:
    float max_turn = 0.6f;   ///< largest turn either way, radians
    float turn_rate = 4.0f;  ///< share of the remaining turn made per second

    /// The node to turn toward, or none.
    void set_target(eng::Node3D* target) { _target = target; }
    eng::Node3D* get_target() const { return _target.get(); }

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Weak<eng::Node3D> _target;
};
