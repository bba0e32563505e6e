/*
 * Creates one coloured mesh instance under a parent for each call, placed in the parent's frame.
 * Mesh and material are made anew every time, so changing them on one part leaves the others as
 * they are.
 */
#include "game/systems/graphics/mesh_parts.h"

#include <memory>

#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/standard_material_3d.h"

namespace mesh_parts {

eng::MeshInstance3D* add_disc(eng::Node* parent, const char* name, float radius, float height,
                              eng::Color color, float base) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(radius);
    mesh->set_bottom_radius(radius);
    mesh->set_height(height);
    auto* disc = parent->add_new<eng::MeshInstance3D>(name, mesh);
    // The cylinder is centred on its origin, so it is raised by half its height: base 1 and height
    // 0.5 put the centre at 1.25 and the bottom at 1.
    disc->set_position(eng::Vector3(0, base + height / 2, 0));
    disc->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    return disc;
}

eng::MeshInstance3D* add_block(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                               eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* block = parent->add_new<eng::MeshInstance3D>(name, mesh);
    block->set_position(at);
    block->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    return block;
}

}  // namespace mesh_parts
