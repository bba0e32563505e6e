#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/node_3d.h"

/// The cable that runs along the ground to one of the hub's star buttons: it glows while its button can be
/// held and goes dark while the button is disabled.
class HUBCable : public eng::Clones<HUBCable, eng::Node3D> {
public:
    /// The cable's meshes share this material.
    std::shared_ptr<eng::StandardMaterial3D> material = std::make_shared<eng::StandardMaterial3D>();
    eng::Color glow = eng::Color::WHITE;
    float glow_energy = 1.5f;

    void set_on() { set_lit(true); }
    void set_off() { set_lit(false); }
    bool is_on() const { return _on; }

private:
    void set_lit(bool on) {
        _on = on;
        material->set_emission_enabled(on);
        material->set_emission(glow);
        material->set_emission_energy(on ? glow_energy : 0.0f);
    }

    bool _on = false;
};
