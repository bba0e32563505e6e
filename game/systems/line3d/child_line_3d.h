#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// A polyline through the world positions of its children, in child order. Things walk along it by
/// distance from the first point.
class ChildLine3D : public eng::Clones<ChildLine3D, eng::Node3D> {
public:
    /// The points: the ordinary children that are 3-D nodes.
    std::vector<eng::Node3D*> get_line() const;
    /// The points' world positions, for callers that copy the line once instead of following it.
    std::vector<eng::Vector3> get_position_values() const;
    /// The point at `positionLine` from the first point: before the first point along the first segment
    /// when negative, the last point past the end, the zero vector without points.
    eng::Vector3 get_position_in_line(float positionLine) const;
    /// The point at `percentage` × the line length.
    eng::Vector3 get_position_in_line_percentage(float percentage) const;
    /// The unit direction of the segment at distance `pos`: the last segment's past the end, zero with
    /// fewer than two points.
    eng::Vector3 get_direction_in_line_position(float pos) const;
    /// The direction at `percentage` × the line length.
    eng::Vector3 get_direction_in_line_percentage(float percentage) const;
    /// The sum of the segment lengths, measured at the first call and kept for the node's life.
    float get_line_length() const;
    /// Mirrors the line by negating each point's local x.
    void invert_x();
    /// Mirrors the line by negating each point's local z.
    void invert_z();

    /// `get_position_in_line` over a list of positions.
    static eng::Vector3 get_position_in_position_array(const std::vector<eng::Vector3>& array,
                                                       float positionLine);
    /// The summed segment lengths of a list of positions.
    static float get_position_array_length(const std::vector<eng::Vector3>& array);
    /// `get_direction_in_line_position` over a list of positions.
    static eng::Vector3 get_direction_in_position_array(const std::vector<eng::Vector3>& array, float pos);

private:
    mutable float _cacheLength = 0.0f;
    mutable bool _gotCacheLength = false;
};
