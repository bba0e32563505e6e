#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/node.h"

/// Parts of the enemies' models, built from primitives: unit meshes placed and sized by their node.
namespace enemy_model {

/// A lit material of `color`.
std::shared_ptr<eng::StandardMaterial3D> lit(eng::Color color);
/// A lit material of `color` that also glows in it.
std::shared_ptr<eng::StandardMaterial3D> glowing(eng::Color color, float energy = 1.0f);

/// A unit box (1 × 1 × 1) under `parent`, at `at`, sized by `size`, in `color`.
eng::MeshInstance3D* add_box(eng::Node* parent, const std::string& name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color);
/// A unit ball (diameter 1) under `parent`, at `at`, sized by `size`, in `color`.
eng::MeshInstance3D* add_ball(eng::Node* parent, const std::string& name, eng::Vector3 size, eng::Vector3 at,
                              eng::Color color);
/// A unit upright cylinder (diameter 1, height 1) under `parent`, at `at`, sized by `size`, in `color`.
eng::MeshInstance3D* add_cylinder(eng::Node* parent, const std::string& name, eng::Vector3 size,
                                  eng::Vector3 at, eng::Color color);

}  // namespace enemy_model
