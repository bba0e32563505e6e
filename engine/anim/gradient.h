#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/resource.h"

namespace eng {

/// Colours at offsets (usually 0..1), sampled linearly between them (or stepping) and held beyond the
/// first and last. It starts black at 0 and white at 1.
class Gradient : public ResourceClones<Gradient> {
public:
    /// How colours pass from one point to the next.
    enum class InterpolationMode : std::uint8_t { Linear, Constant };

    Gradient();

    /// Adds a point, keeping points sorted by offset.
    void add_point(float offset, Color color);
    /// Removes point `index`.
    void remove_point(int index);
    /// Number of points.
    int get_point_count() const { return static_cast<int>(_points.size()); }
    /// The offset of point `index`.
    float get_offset(int index) const;
    /// The colour of point `index`.
    Color get_color(int index) const;
    /// Sets the colour of point `index`.
    void set_color(int index, Color color);
    /// How colours pass between points.
    InterpolationMode get_interpolation_mode() const { return _mode; }
    /// Sets how colours pass between points.
    void set_interpolation_mode(InterpolationMode mode) { _mode = mode; }

    /// The colour at `offset` (transparent black without points).
    Color sample(float offset) const;

private:
    struct Point {
        float offset;
        Color color;
    };

    std::vector<Point> _points;
    InterpolationMode _mode = InterpolationMode::Linear;
};

}  // namespace eng
