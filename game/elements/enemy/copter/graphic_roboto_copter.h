#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "game/systems/qor3d.h"

namespace eng {
class Skeleton3D;
}  // namespace eng

/// The copter's model: a round body hanging from a spinning helix. Its skeleton under "Rig_Robotocopter"
/// spins the helix bone and tilts the base bone into the flight.
class Graphic_RobotoCopter : public eng::Clones<Graphic_RobotoCopter, QOR3D> {
public:
    float helixVelocity = 1000.0f;  ///< degrees a second

    /// The model, sized for the road.
    static std::unique_ptr<Graphic_RobotoCopter> make();

    /// Tilts the base so that its down axis points along `tilt`.
    void set_tilt(eng::Vector3 tilt);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Weak<eng::Skeleton3D> _skeleton;
    int _helix = -1;
    int _base = -1;
    float _helix_angle = 0.0f;
};
