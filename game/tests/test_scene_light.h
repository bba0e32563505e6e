#pragma once

#include "engine/math/color.h"
#include "engine/scene/node_3d.h"

/// Lights a test scene: a plain background of `background`, a soft ambient light and a sun shining down
/// and forward from the upper right.
void add_background_and_sun(eng::Node3D& root, eng::Color background);
