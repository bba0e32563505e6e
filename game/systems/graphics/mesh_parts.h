#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/node.h"

/// Plain coloured parts that scenes built in code are made of.
namespace mesh_parts {

/// A disc (a flat cylinder) of its own colour under `parent`, its bottom at height `base`.
eng::MeshInstance3D* add_disc(eng::Node* parent, const char* name, float radius, float height,
                              eng::Color color, float base = 0.0f);
/// A box of its own colour under `parent`, centred at `at`.
eng::MeshInstance3D* add_block(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                               eng::Color color);

}  // namespace mesh_parts
