#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/resource.h"

namespace eng {

/// A path in 3-D space through points, each with an incoming and an outgoing handle (offsets from the
/// point): a cubic Bezier segment joins consecutive points. Queries by distance along the path read a
/// baked table of points spaced about `bake_interval` apart, rebuilt on the first query after a change,
/// so points and handles may move every frame.
class Curve3D : public ResourceClones<Curve3D> {
public:
    Curve3D() = default;

    /// Adds a point at the end, or before index `at`.
    void add_point(Vector3 position, Vector3 in = {}, Vector3 out = {}, int at = -1);
    /// Removes point `index`.
    void remove_point(int index);
    /// Removes every point.
    void clear_points();
    /// Number of points.
    int get_point_count() const { return static_cast<int>(_points.size()); }
    /// Position of point `index`.
    Vector3 get_point_position(int index) const;
    /// Moves point `index`.
    void set_point_position(int index, Vector3 position);
    /// Incoming handle of point `index`, relative to the point.
    Vector3 get_point_in(int index) const;
    /// Sets the incoming handle of point `index`.
    void set_point_in(int index, Vector3 in);
    /// Outgoing handle of point `index`, relative to the point.
    Vector3 get_point_out(int index) const;
    /// Sets the outgoing handle of point `index`.
    void set_point_out(int index, Vector3 out);
    /// Distance between baked points (0.2 by default).
    float get_bake_interval() const { return _bake_interval; }
    /// Sets the distance between baked points (positive).
    void set_bake_interval(float interval);
    /// Counts up at every change, so users can tell the path moved.
    std::uint64_t get_version() const { return _version; }

    /// The point at `t` (0..1) of the segment starting at point `index`.
    Vector3 sample(int index, float t) const;
    /// Length of the path.
    float get_baked_length() const;
    /// The baked points, evenly spaced along the path.
    const std::vector<Vector3>& get_baked_points() const;
    /// The point at `offset` along the path (clamped to it); `cubic` smooths between baked points.
    Vector3 sample_baked(float offset, bool cubic = false) const;
    /// The point at `offset` with a rotation whose -Z faces along the path and whose Y stays as close to
    /// world up as the path allows.
    Transform3D sample_baked_with_rotation(float offset, bool cubic = false) const;

private:
    struct Point {
        Vector3 position;
        Vector3 in;
        Vector3 out;
    };

    const Point& point(int index) const;
    void changed_points();
    void bake() const;

    std::vector<Point> _points;
    float _bake_interval = 0.2f;
    std::uint64_t _version = 0;
    mutable std::vector<Vector3> _baked;
    mutable float _baked_length = 0;
    mutable float _baked_spacing = 0;
    mutable bool _dirty = true;
};

}  // namespace eng
