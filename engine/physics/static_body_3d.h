#pragma once

#include "engine/physics/physics_body_3d.h"

namespace eng {

/// A body that stays where it is put: floors, walls, shields.
class StaticBody3D : public Clones<StaticBody3D, PhysicsBody3D> {};

}  // namespace eng
