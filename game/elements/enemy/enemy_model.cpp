/*
 * Makes coloured model parts from box, sphere and cylinder meshes. The three `add_` functions
 * differ in their mesh alone and share `add_part`, which places, scales and paints the node.
 */
#include "game/elements/enemy/enemy_model.h"

#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/sphere_mesh.h"

namespace enemy_model {

namespace {

eng::MeshInstance3D* add_part(eng::Node* parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                              eng::Vector3 size, eng::Vector3 at, eng::Color color) {
    auto* part = parent->add_new<eng::MeshInstance3D>(name, std::move(mesh));
    part->set_position(at);
    // The meshes measure one unit, so the scale is the size in the parent's units: (2, 1, 1) makes
    // a box twice as wide as high.
    part->set_scale(size);
    part->set_material_override(lit(color));
    return part;
}

}  // namespace

std::shared_ptr<eng::StandardMaterial3D> lit(eng::Color color) {
    // Each call makes a new material, so changing one part's paint leaves the others alone.
    return std::make_shared<eng::StandardMaterial3D>(color);
}

std::shared_ptr<eng::StandardMaterial3D> glowing(eng::Color color, float energy) {
    auto material = lit(color);
    material->set_emission_enabled(true);
    material->set_emission(color);
    material->set_emission_energy(energy);
    return material;
}

eng::MeshInstance3D* add_box(eng::Node* parent, const std::string& name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color) {
    return add_part(parent, name, std::make_shared<eng::BoxMesh>(), size, at, color);
}

eng::MeshInstance3D* add_ball(eng::Node* parent, const std::string& name, eng::Vector3 size, eng::Vector3 at,
                              eng::Color color) {
    return add_part(parent, name, std::make_shared<eng::SphereMesh>(), size, at, color);
}

eng::MeshInstance3D* add_cylinder(eng::Node* parent, const std::string& name, eng::Vector3 size,
                                  eng::Vector3 at, eng::Color color) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    // Set to 1 so that `size.y` is the finished height.
    mesh->set_height(1.0f);
    return add_part(parent, name, std::move(mesh), size, at, color);
}

}  // namespace enemy_model
