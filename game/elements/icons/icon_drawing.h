#pragma once

#include <functional>
#include <memory>

#include "engine/scene/resource.h"

/// Icons drawn in code: white shapes on clear pixels, so that the interface can tint them.
namespace icon_drawing {

/// Width and height of every icon, in pixels.
inline constexpr int SIZE = 64;

/// Whether (x, y) lies in the disc around (cx, cy).
bool in_disc(float x, float y, float cx, float cy, float r);
/// An icon whose white pixels are those whose centre lies inside the shape.
std::shared_ptr<eng::Resource> icon(const std::function<bool(float, float)>& inside);

}  // namespace icon_drawing
