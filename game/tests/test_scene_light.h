#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Lights a test scene: a plain background of `background`, a soft ambient light and a sun shining down
/// and forward from the upper right.
void add_background_and_sun(eng::Node3D& root, eng::Color background);

/// Lights a test scene with `add_background_and_sun` and adds its camera "Camera" at `eye`, looking at
/// `target`.
void add_camera_and_sun(eng::Node3D& root, eng::Vector3 eye, eng::Vector3 target, eng::Color background);
