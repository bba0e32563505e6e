#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// Debug drawing in the 3-D world: lines and capsules as mesh instances, without shadows. Points are in
/// the frame of the node that holds the drawing.
class Draw3D {
public:
    /// The colour of a line drawn without one.
    static const eng::Color WHITE_SMOKE;

    /// Draws an unshaded line from `pos1` to `pos2` under `parent`. With `persist_ms` 0 it is returned and
    /// stays until its owner frees it; otherwise it frees itself after that many milliseconds and null is
    /// returned.
    static eng::MeshInstance3D* line(eng::Node* parent, eng::Vector3 pos1, eng::Vector3 pos2,
                                     eng::Color color = WHITE_SMOKE, int persist_ms = 0);
    /// A new capsule "capsule_made" of `height` (caps included) along its y axis, with two rings; placed
    /// nowhere.
    static std::unique_ptr<eng::MeshInstance3D> make_capsule(float height,
                                                             std::shared_ptr<eng::Material> material,
                                                             float radius = 0.5f);
    /// A capsule as long as the two points are apart, under `parent`, laid along them.
    static eng::MeshInstance3D* make_capsule_line(eng::Node* parent, eng::Vector3 pos1, eng::Vector3 pos2,
                                                  std::shared_ptr<eng::Material> material,
                                                  float radius = 0.5f);
    /// Lays `capsule` along the segment from `pos1` to `pos2`, centred on it, keeping its length (the
    /// length is the capsule's own: the last flag changes nothing); logs its transform before and after.
    static void move_capsule_line(eng::Node3D* capsule, eng::Vector3 pos1, eng::Vector3 pos2,
                                  bool changeLength = true);
};
