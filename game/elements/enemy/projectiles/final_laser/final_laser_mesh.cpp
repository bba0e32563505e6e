/*
 * Draws the laser as three stacked ribbons along a path. Tweens move the current width and layer
 * step, and each frame the strips are thrown away and built again from those two values and the
 * path's curve. The owner must hand over the path, without which no strip is made.
 */
#include "game/elements/enemy/projectiles/final_laser/final_laser_mesh.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/log.h"

FinalLaserMesh::FinalLaserMesh() : _ribbon(std::make_shared<eng::ImmediateMesh>()) {
    set_mesh(_ribbon);
}

// The copy shares the materials but needs its own ribbon, or clearing the strips of one laser
// would wipe those of the other. Current widths start at 0.
FinalLaserMesh::FinalLaserMesh(const FinalLaserMesh& other)
    : Clones(other),
      laser_width(other.laser_width),
      layer_width(other.layer_width),
      height_layer(other.height_layer),
      base_height(other.base_height),
      segments(other.segments),
      material_border(other.material_border),
      material_laser(other.material_laser),
      material_inner(other.material_inner),
      _ribbon(std::make_shared<eng::ImmediateMesh>()) {
    set_mesh(_ribbon);
}

// Starts from the width shown now, so a change of mode does not make the beam jump. A multiplier
// of 0.5 aims for 0.9.
void FinalLaserMesh::make_laser_width(float multiplier, double duration) {
    create_tween()->tween_method(
        eng::Callable<void(float)>([this](float v) { width_now_laser = v; }, "width_now_laser"),
        width_now_laser, multiplier * laser_width, duration);
}

void FinalLaserMesh::make_laser_layer_width(float multiplier, double duration) {
    create_tween()->tween_method(
        eng::Callable<void(float)>([this](float v) { width_now_layer = v; }, "width_now_layer"),
        width_now_layer, multiplier * layer_width, duration);
}

void FinalLaserMesh::_process(double /*delta*/) {
    update_laser();
}

// At full size the strips are 1.8, 1.6 and 1.4 wide at heights -0.2, -0.15 and -0.1, which keeps
// the inner ones on top. While the beam closes an inner width can fall below 0, and that strip is
// left out.
void FinalLaserMesh::update_laser() {
    _ribbon->clear_surfaces();
    make_surface(width_now_laser, base_height, material_border);
    make_surface(width_now_laser - width_now_layer, base_height + height_layer, material_laser);
    make_surface(width_now_laser - 2.0f * width_now_layer, base_height + 2.0f * height_layer, material_inner);
}

void FinalLaserMesh::make_surface(float width, float height, const std::shared_ptr<eng::Material>& material) {
    const eng::Path3D* line = path.get();
    if (width < 0.0f || !line || !line->get_curve()) return;
    // Zero sections would divide by zero: one section is the least ribbon there is.
    if (segments < 1) {
        eng::push_error("[BOSS] A laser ribbon needs at least one section");
        // Storing the corrected value keeps the error from being logged again for each strip and
        // frame.
        segments = 1;
    }
    const eng::Curve3D& curve = *line->get_curve();
    const float length = curve.get_baked_length();
    const eng::Transform3D into_laser = line->get_transform();
    _ribbon->surface_begin(eng::MeshSurface::Primitive::TriangleStrip, material);
    _ribbon->surface_set_normal(eng::Vector3::UP);
    // Both ends are included, so 20 sections give 21 cross-sections and 42 vertices.
    for (int i = 0; i <= segments; ++i) {
        const float fraction = float(i) / float(segments);
        // Samples are in the path's space; its transform brings them into that of the laser, which
        // the mesh shares as an unmoved sibling.
        const eng::Transform3D sample =
            into_laser * curve.sample_baked_with_rotation(fraction * length, true);
        const eng::Vector3 side = sample.basis.get_column(0) * (width * 0.5f);
        const eng::Vector3 centre = sample.origin + sample.basis.get_column(1) * height;
        _ribbon->surface_set_uv(eng::Vector2(0.0f, fraction));
        // The two edges must alternate for the triangle strip, and a vertex takes the UV set just
        // before it.
        _ribbon->surface_add_vertex(centre + side);
        _ribbon->surface_set_uv(eng::Vector2(1.0f, fraction));
        _ribbon->surface_add_vertex(centre - side);
    }
    _ribbon->surface_end();
}
