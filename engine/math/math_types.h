#pragma once

// Every math value type in one include.
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/math/color.h"
#include "engine/math/math_funcs.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect2.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
