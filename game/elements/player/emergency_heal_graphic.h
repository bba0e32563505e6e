#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class EmergencyHeal;
class EmergencyHealingElement;

/// Shows the emergency heal: a healing orb that floats above and behind the fingers while a heal runs,
/// pulses at its steps and leaves on its end. It sits at the world origin in the player's scene.
class EmergencyHealGraphic : public eng::Clones<EmergencyHealGraphic, eng::Node3D> {
public:
    std::shared_ptr<eng::PackedScene> object_scene;  ///< the orb
    float speed_max = 10.0f;
    float acceleration = 50.0f;  ///< pull per unit of distance to its place, per second
    float decay = 30.0f;         ///< speed lost per second

    /// Follows the heal's signals.
    void listen_to(EmergencyHeal& heal);
    /// The orb of the running heal, or null.
    EmergencyHealingElement* get_orb() const { return _orb.get(); }

    void on_healing_start();
    void on_healing_step();
    void on_healing_change_total(float progress);
    void on_healing_completed();
    void on_healing_decayed();

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 target() const;

    eng::Weak<EmergencyHealingElement> _orb;
    eng::Vector3 _target;
    eng::Vector3 _speed;
};
