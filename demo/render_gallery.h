#pragma once

#include <memory>
#include <string_view>

#include "engine/render/immediate_mesh.h"
#include "engine/scene/node_3d.h"

namespace eng {
class MeshInstance3D;
class SubViewport;
}  // namespace eng

namespace demo {

/// A showcase scene with every kind of drawable at once ("res://tests/render_gallery"): lit primitives
/// under a shadowing sun, see-through, additive, glowing and unshaded materials, overlay and next-pass
/// outlines, instance parameters, a flat-coloured capsule, a blend-shape mesh, a ribbon rebuilt every
/// frame, sprites, an animated sprite, a label, particles, eleven omni lights, fog, blurred glow and tone
/// mapping, an on-screen notifier and a sub-viewport shown in the corner under an additive flash. Run it
/// with `kv7 --scene res://tests/render_gallery`.
class RenderGallery : public eng::Clones<RenderGallery, eng::Node3D> {
public:
    /// The path the gallery is registered under.
    static constexpr std::string_view SCENE_PATH = "res://tests/render_gallery";

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void build_world();
    void build_sub_viewport();
    void rebuild_ribbon();
    void submit_corner();

    double _time = 0.0;
    std::shared_ptr<eng::ImmediateMesh> _ribbon;
    eng::MeshInstance3D* _morph = nullptr;
    eng::Node3D* _spinner = nullptr;
    eng::SubViewport* _sub = nullptr;
};

}  // namespace demo
