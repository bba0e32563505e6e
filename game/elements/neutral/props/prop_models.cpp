/*
 * Builds box and ball pieces for the props' models. Each call makes a mesh of its own, and the
 * colour versions a material of their own too, so repainting one such piece leaves the others
 * alone. The parent must exist, as it is used unchecked.
 */
#include "game/elements/neutral/props/prop_models.h"

#include "engine/render/box_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"

namespace prop_models {

eng::MeshInstance3D* add_box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             std::shared_ptr<eng::Material> material) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    // The material is shared with the caller, so boxes given the same one change together.
    mesh->surface_set_material(0, std::move(material));
    auto* box = parent->add_new<eng::MeshInstance3D>(name, mesh);
    box->set_position(at);
    return box;
}

eng::MeshInstance3D* add_box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color) {
    return add_box(parent, name, size, at, std::make_shared<eng::StandardMaterial3D>(color));
}

eng::MeshInstance3D* add_ball(eng::Node* parent, const char* name, float radius, eng::Vector3 at,
                              eng::Color color) {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    // Height is the full extent from pole to pole; any value but twice the radius would squash the
    // ball.
    mesh->set_height(radius * 2.0f);
    mesh->surface_set_material(0, std::make_shared<eng::StandardMaterial3D>(color));
    auto* ball = parent->add_new<eng::MeshInstance3D>(name, mesh);
    ball->set_position(at);
    return ball;
}

}  // namespace prop_models
