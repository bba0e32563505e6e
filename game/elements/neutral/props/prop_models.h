#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/node.h"

/// The primitive pieces the props' models are built of; each piece's material sits on its mesh's first
/// surface, where the props that repaint themselves find it.
namespace prop_models {

/// A box of `size` under `parent`, centred at `at`, with `material` (none: the default look).
eng::MeshInstance3D* add_box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             std::shared_ptr<eng::Material> material);
/// A box of `size` under `parent`, centred at `at`, painted `color`.
eng::MeshInstance3D* add_box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color);
/// A ball of `radius` under `parent`, centred at `at`, painted `color`.
eng::MeshInstance3D* add_ball(eng::Node* parent, const char* name, float radius, eng::Vector3 at,
                              eng::Color color);

}  // namespace prop_models
