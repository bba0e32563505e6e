#pragma once

#include "engine/physics/static_body_3d.h"

namespace eng {

/// A static body that code and animations move: others meet it where it is now; it pushes nothing.
class AnimatableBody3D : public Clones<AnimatableBody3D, StaticBody3D> {};

}  // namespace eng
