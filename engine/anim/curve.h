#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/resource.h"

namespace eng {

/// A 1-D function drawn through points (x, y) with a slope on each side of each point: cubic between
/// points, held at the first and last values beyond them. `sample_baked` reads a table of evenly spaced
/// samples rebuilt after each change, for callers that read every frame.
class Curve : public ResourceClones<Curve> {
public:
    /// How a point's slope on one side is found: given, or aimed at the neighbouring point.
    enum class TangentMode : std::uint8_t { Free, Linear };

    Curve() = default;

    /// Adds a point, keeping points sorted by x; returns its index.
    int add_point(Vector2 position, float left_tangent = 0, float right_tangent = 0,
                  TangentMode left_mode = TangentMode::Free, TangentMode right_mode = TangentMode::Free);
    /// Removes point `index`.
    void remove_point(int index);
    /// Removes every point.
    void clear_points();
    /// Number of points.
    int get_point_count() const { return static_cast<int>(_points.size()); }
    /// The position of point `index`.
    Vector2 get_point_position(int index) const;
    /// Sets the y of point `index`.
    void set_point_value(int index, float y);
    /// Number of samples in the baked table (100 by default, at least 2).
    int get_bake_resolution() const { return _bake_resolution; }
    /// Sets the number of baked samples.
    void set_bake_resolution(int resolution);

    /// The value at `x` (0 without points).
    float sample(float x) const;
    /// The value at `x` read linearly from the baked table.
    float sample_baked(float x) const;

private:
    struct Point {
        Vector2 position;
        float left_tangent;
        float right_tangent;
        TangentMode left_mode;
        TangentMode right_mode;
    };

    float left_slope(std::size_t i) const;
    float right_slope(std::size_t i) const;
    void changed_points();
    void bake() const;

    std::vector<Point> _points;
    int _bake_resolution = 100;
    mutable std::vector<float> _baked;
    mutable bool _dirty = true;
};

}  // namespace eng
