#pragma once

#include "engine/scene/node_3d.h"

/// The model of the plane prop: animations roll its mesh "plane" about the mesh's own z axis.
class Graphic_Plane : public eng::Clones<Graphic_Plane, eng::Node3D> {
public:
    /// Rolls the mesh to `angle` radians.
    void set_plane_rotation(float angle);
    /// Rolls the mesh to `angle` degrees.
    void set_plane_rotation_degrees(float angle);
};
