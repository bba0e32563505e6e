/*
 * Recolours a marker through one material of its own, created on the first call and reused
 * afterwards.
 */
#include "game/elements/editor/marker/editor_simple_marker.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"

void Editor_SimpleMarker::set_ball_color(eng::Color color) {
    auto* mesh = find_child_of_type<eng::MeshInstance3D>();
    if (!mesh) return;
    if (!_material) {
        std::shared_ptr<eng::Material> shown = mesh->get_active_material(0);
        auto standard = std::dynamic_pointer_cast<eng::StandardMaterial3D>(shown);
        // Copying keeps the other settings of the shown material; if that is absent or of another
        // type, a default one serves.
        _material = standard ? std::make_shared<eng::StandardMaterial3D>(*standard)
                             : std::make_shared<eng::StandardMaterial3D>();
        mesh->set_material_override(_material);
    }
    _material->set_albedo(color);
}
