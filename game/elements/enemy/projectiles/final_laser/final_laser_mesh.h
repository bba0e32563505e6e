#pragma once

#include <memory>

#include "engine/anim/path_3d.h"
#include "engine/render/immediate_mesh.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"

/// The final laser's ribbon: three strips along the path's curve, rebuilt every frame, the outer one
/// widest and lowest, each inner one a layer step narrower and a little higher.
class FinalLaserMesh : public eng::Clones<FinalLaserMesh, eng::MeshInstance3D> {
public:
    FinalLaserMesh();
    /// A copy has the settings and a mesh of its own; its owner hands it its path.
    FinalLaserMesh(const FinalLaserMesh& other);

    eng::Weak<eng::Path3D> path;  ///< the beam's centre line
    float laser_width = 1.8f;     ///< full width of the beam
    float layer_width = 0.2f;     ///< how much narrower each inner layer is
    float height_layer = 0.05f;   ///< how much higher each inner layer lies
    float base_height = -0.2f;    ///< height of the outer layer
    int segments = 20;            ///< cross-sections along the beam, less one
    std::shared_ptr<eng::Material> material_border;
    std::shared_ptr<eng::Material> material_laser;
    std::shared_ptr<eng::Material> material_inner;

    /// The current full width and layer step.
    float width_now_laser = 0.0f;
    float width_now_layer = 0.0f;

    /// Tweens the full width to `multiplier` × `laser_width`; a running width tween goes on.
    void make_laser_width(float multiplier, double duration = 0.4);
    /// Tweens the layer step to `multiplier` × `layer_width`; a running step tween goes on.
    void make_laser_layer_width(float multiplier, double duration = 0.4);
    /// Rebuilds the three strips.
    void update_laser();
    /// Adds one strip `width` wide, raised by `height`; none when the width is negative.
    void make_surface(float width, float height, const std::shared_ptr<eng::Material>& material);

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    std::shared_ptr<eng::ImmediateMesh> _ribbon;
};
