#pragma once

#include <memory>
#include <string_view>

#include "engine/render/standard_material_3d.h"
#include "game/systems/qor3d.h"

/// The look of the goalkeeper's ball: a sphere mesh "ball" whose own material glows while the ball is
/// dangerous. The glow is off once the graphic is ready.
class Graphic_Ball : public eng::Clones<Graphic_Ball, QOR3D> {
public:
    /// The graphic scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/goleiro/ball_graphic";

    /// Switches the glow of the ball's material.
    void set_emission_active(bool active);
    /// The ball mesh's material; null without the mesh.
    const std::shared_ptr<eng::StandardMaterial3D>& get_material() const { return _material; }

protected:
    // See Node::_ready
    void _ready() override;

private:
    std::shared_ptr<eng::StandardMaterial3D> _material;
};
