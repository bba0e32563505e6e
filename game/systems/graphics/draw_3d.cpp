/*
 * Builds lines and capsules as mesh instances, each with a mesh of its own. A line has its two
 * points written into the mesh, and with a persist time it is handed to a coroutine that waits and
 * then queues it for freeing. A capsule line gets its length when it is made and its place from
 * move_capsule_line, the same call that moves it later.
 */
#include "game/systems/graphics/draw_3d.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/basis.h"
#include "engine/math/quaternion.h"
#include "engine/render/capsule_mesh.h"
#include "engine/render/immediate_mesh.h"
#include "engine/render/standard_material_3d.h"

namespace {

// Shorter than this, the points coincide: the capsule keeps its turn.
constexpr float MIN_LENGTH = 1e-6f;

eng::Coro<> free_after(eng::MeshInstance3D* line, double seconds) {
    co_await eng::seconds(seconds);
    line->queue_free();
}

void log_transform(const char* when, const eng::Node3D& capsule) {
    eng::print(eng::str(when, " ", capsule.get_transform(), " (", capsule.get_name(), ")"));
}

}  // namespace

const eng::Color Draw3D::WHITE_SMOKE(0.96f, 0.96f, 0.96f);

eng::MeshInstance3D* Draw3D::line(eng::Node* parent, eng::Vector3 pos1, eng::Vector3 pos2, eng::Color color,
                                  int persist_ms) {
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    // Unshaded, so the line shows its colour whatever the lighting.
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    auto mesh = std::make_shared<eng::ImmediateMesh>();
    mesh->surface_begin(eng::MeshSurface::Primitive::Lines, material);
    mesh->surface_add_vertex(pos1);
    mesh->surface_add_vertex(pos2);
    mesh->surface_end();
    auto* drawn = parent->add_new<eng::MeshInstance3D>(mesh);
    drawn->set_cast_shadows_setting(eng::GeometryInstance3D::ShadowCasting::Off);
    if (persist_ms == 0) return drawn;
    // Dividing by 1000.0 keeps the fraction: 250 ms waits 0.25 s, where an integer division would
    // give 0.
    eng::start(free_after(drawn, persist_ms / 1000.0), drawn);
    // The line goes away by itself, so the caller gets no pointer that would later dangle.
    return nullptr;
}

// The caller owns the result until it passes it to a parent, as make_capsule_line does.
std::unique_ptr<eng::MeshInstance3D> Draw3D::make_capsule(float height,
                                                          std::shared_ptr<eng::Material> material,
                                                          float radius) {
    auto mesh = std::make_shared<eng::CapsuleMesh>();
    mesh->set_radius(radius);
    mesh->set_height(height);
    mesh->set_rings(2);
    auto capsule = std::make_unique<eng::MeshInstance3D>(mesh);
    capsule->set_name("capsule_made");
    capsule->set_material_override(std::move(material));
    capsule->set_cast_shadows_setting(eng::GeometryInstance3D::ShadowCasting::Off);
    return capsule;
}

eng::MeshInstance3D* Draw3D::make_capsule_line(eng::Node* parent, eng::Vector3 pos1, eng::Vector3 pos2,
                                               std::shared_ptr<eng::Material> material, float radius) {
    // The height is fixed here from the distance between the points, because the move below only
    // turns and places the capsule.
    eng::MeshInstance3D* capsule =
        parent->add_child(make_capsule(pos1.distance_to(pos2), std::move(material), radius));
    move_capsule_line(capsule, pos1, pos2);
    return capsule;
}

// For points (0, 0, 0) and (2, 0, 0) the length is 2, the y axis is turned onto (1, 0, 0) and the
// centre lands on (1, 0, 0).
void Draw3D::move_capsule_line(eng::Node3D* capsule, eng::Vector3 pos1, eng::Vector3 pos2, bool) {
    log_transform("brefore", *capsule);
    const eng::Vector3 along = pos2 - pos1;
    const float length = along.length();
    // The capsule's axis is its y axis; its scale stays as it was.
    const eng::Basis basis = capsule->get_basis();
    // Taken from the old basis before the turn is replaced, since the new turn carries no scale.
    const eng::Vector3 scale = basis.get_scale();
    // The guard keeps the division away from a zero length; coinciding points give no direction,
    // so the old turn is reused with its scale stripped.
    const eng::Basis turn = length > MIN_LENGTH
                                ? eng::Basis(eng::Quaternion::shortest_arc(eng::Vector3::UP, along / length))
                                : basis.orthonormalized();
    // The scale stands on the right, so it acts along the capsule's own axes before the turn;
    // swapped, it would stretch along the parent's axes and skew a tilted capsule.
    capsule->set_transform(eng::Transform3D(turn * eng::Basis::from_scale(scale), (pos1 + pos2) * 0.5f));
    log_transform("after", *capsule);
}
