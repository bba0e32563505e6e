/*
 * Evaluates a chain of cubic Bezier segments and measures it by distance. Equal steps of t do not
 * cover equal distances, so baking first walks each segment in small steps, adding up the length,
 * then places points at equal distances along that polyline. Edits only raise the version and mark
 * the table stale; queries by distance rebuild it on demand, so const calls may write the mutable
 * fields.
 */
#include "engine/anim/curve_3d.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/math/basis.h"
#include "engine/math/interpolate.h"

namespace eng {

namespace {

Vector3 bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Segments are cut this finely, relative to the bake interval, before the baked points are placed.
constexpr float SUBDIVISIONS_PER_INTERVAL = 8;
// Bounds the pieces per segment, so a tiny bake interval cannot grow the polyline without limit.
constexpr int MAX_SUBDIVISIONS = 1024;

}  // namespace

// ------------------------------------------------------------------ points

const Curve3D::Point& Curve3D::point(int index) const {
    assert(index >= 0 && index < get_point_count() && "no such curve point");
    return _points[static_cast<std::size_t>(index)];
}

void Curve3D::add_point(Vector3 position, Vector3 in, Vector3 out, int at) {
    const int count = get_point_count();
    // An index out of range on either side appends, not just the default -1.
    const int index = at < 0 || at > count ? count : at;
    _points.insert(_points.begin() + index, Point{position, in, out});
    changed_points();
}

void Curve3D::remove_point(int index) {
    point(index);
    _points.erase(_points.begin() + index);
    changed_points();
}

void Curve3D::clear_points() {
    _points.clear();
    changed_points();
}

Vector3 Curve3D::get_point_position(int index) const {
    return point(index).position;
}
Vector3 Curve3D::get_point_in(int index) const {
    return point(index).in;
}
Vector3 Curve3D::get_point_out(int index) const {
    return point(index).out;
}

void Curve3D::set_point_position(int index, Vector3 position) {
    point(index);
    _points[static_cast<std::size_t>(index)].position = position;
    changed_points();
}

void Curve3D::set_point_in(int index, Vector3 in) {
    point(index);
    _points[static_cast<std::size_t>(index)].in = in;
    changed_points();
}

void Curve3D::set_point_out(int index, Vector3 out) {
    point(index);
    _points[static_cast<std::size_t>(index)].out = out;
    changed_points();
}

void Curve3D::set_bake_interval(float interval) {
    assert(interval > 0 && "baked points need a spacing");
    _bake_interval = interval;
    // The interval decides where the baked points lie, so users comparing versions must see it
    // change too.
    changed_points();
}

// Points may move many times a frame, so users compare `get_version` instead of hearing `changed`.
void Curve3D::changed_points() {
    ++_version;
    _dirty = true;
}

Vector3 Curve3D::sample(int index, float t) const {
    const Point& a = point(index);
    // No segment starts at the last point, so t is ignored there.
    if (index + 1 >= get_point_count()) return a.position;
    const Point& b = point(index + 1);
    return bezier(a.position, a.position + a.out, b.position + b.in, b.position, std::clamp(t, 0.0f, 1.0f));
}

// ------------------------------------------------------------------ baking

void Curve3D::bake() const {
    _dirty = false;
    _baked.clear();
    // Reset before the early returns, so a curve with no point or one reports length 0.
    _baked_length = 0;
    _baked_spacing = 0;
    if (_points.empty()) return;
    if (_points.size() == 1) {
        _baked.push_back(_points.front().position);
        return;
    }
    // A fine polyline with the distance along it at each vertex.
    std::vector<Vector3> fine{_points.front().position};
    std::vector<float> along{0};
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Point& a = _points[i];
        const Point& b = _points[i + 1];
        // The control polygon is never shorter than its Bezier curve, so this estimate errs
        // towards more steps. A hull of 1 at interval 0.2 gives 40. Coinciding points still get
        // one step, so `fine` ends up with at least two vertices.
        const float hull = a.out.length() + (b.position + b.in - a.position - a.out).length() + b.in.length();
        const int steps = std::clamp(int(std::ceil(hull / _bake_interval * SUBDIVISIONS_PER_INTERVAL)), 1,
                                     MAX_SUBDIVISIONS);
        for (int s = 1; s <= steps; ++s) {
            const Vector3 p = sample(int(i), float(s) / float(steps));
            along.push_back(along.back() + (p - fine.back()).length());
            fine.push_back(p);
        }
    }
    _baked_length = along.back();
    // Rounding the count up shrinks the spacing to fit the length: 1.1 at interval 0.2 gives 7
    // points about 0.183 apart, the last at the end of the path.
    const int count = std::max(2, int(std::ceil(_baked_length / _bake_interval)) + 1);
    _baked_spacing = _baked_length / float(count - 1);
    _baked.reserve(static_cast<std::size_t>(count));
    // The distances grow with k, so `seg` never has to go back; its limit in the loop keeps `seg +
    // 1` a valid vertex.
    std::size_t seg = 0;
    for (int k = 0; k < count; ++k) {
        const float d = float(k) * _baked_spacing;
        while (seg + 2 < along.size() && along[seg + 1] < d) ++seg;
        const float span = along[seg + 1] - along[seg];
        const float w = span > 0 ? std::clamp((d - along[seg]) / span, 0.0f, 1.0f) : 0.0f;
        _baked.push_back(fine[seg].lerp(fine[seg + 1], w));
    }
}

float Curve3D::get_baked_length() const {
    if (_dirty) bake();
    return _baked_length;
}

const std::vector<Vector3>& Curve3D::get_baked_points() const {
    if (_dirty) bake();
    return _baked;
}

Vector3 Curve3D::sample_baked(float offset, bool cubic) const {
    if (_dirty) bake();
    if (_baked.empty()) return Vector3();
    if (_baked.size() == 1 || _baked_spacing <= 0) return _baked.front();
    const float at = std::clamp(offset, 0.0f, _baked_length) / _baked_spacing;
    const std::size_t last = _baked.size() - 1;
    // Held one short of the last point so that `i + 1` exists: at the end of the path w becomes 1
    // instead.
    const std::size_t i = std::min(static_cast<std::size_t>(at), last - 1);
    const float w = std::clamp(at - float(i), 0.0f, 1.0f);
    if (!cubic) return _baked[i].lerp(_baked[i + 1], w);
    const Vector3& before = _baked[i > 0 ? i - 1 : i];
    const Vector3& after = _baked[i + 2 <= last ? i + 2 : i + 1];
    // Times count in baked spacings with point i at 0. Where a neighbour is lacking, the end point
    // is repeated at its own time: 0 at the start, 1 at the end.
    const double t0 = i > 0 ? -1.0 : 0.0;
    const double t3 = i + 2 <= last ? 2.0 : 1.0;
    return interpolate_cubic(before, _baked[i], _baked[i + 1], after, t0, 0.0, 1.0, t3, double(w));
}

Transform3D Curve3D::sample_baked_with_rotation(float offset, bool cubic) const {
    const Vector3 position = sample_baked(offset, cubic);
    if (_dirty) bake();
    if (_baked.size() < 2) return Transform3D(Basis::IDENTITY, position);
    // The direction across one baked spacing around the offset, kept inside the path at its ends.
    const float half = _baked_spacing * 0.5f;
    // Near the ends the window slides inward instead of shrinking: with length 1 and spacing 0.2,
    // offset 0 looks from 0 to 0.2 and offset 1 from 0.8 to 1.
    const float from = std::clamp(offset - half, 0.0f, std::max(_baked_length - 2 * half, 0.0f));
    const Vector3 forward = sample_baked(from + 2 * half, cubic) - sample_baked(from, cubic);
    return Transform3D(Basis::looking_at(forward), position);
}

}  // namespace eng
