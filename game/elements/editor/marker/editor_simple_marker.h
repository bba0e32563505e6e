#pragma once

#include <memory>

#include "engine/math/color.h"
#include "game/systems/qor3d.h"

namespace eng {
class StandardMaterial3D;
}  // namespace eng

/// A small ball that shows a point of a path line. Its colour is set on a copy of its mesh's material,
/// made at the first colour, so markers sharing a mesh keep their own colours.
class Editor_SimpleMarker : public eng::Clones<Editor_SimpleMarker, QOR3D> {
public:
    /// Colours the ball; does nothing without a mesh child.
    void set_ball_color(eng::Color color);

private:
    std::shared_ptr<eng::StandardMaterial3D> _material;
};
