/*
 * Evaluates a curve in two ways: directly, as a cubic between the two points around x, or from a
 * table of evenly spaced samples of that cubic. Edits to points go through `changed_points`, which
 * marks the table stale before it notifies listeners; the next baked read rebuilds it. Both ways
 * rely on the points staying sorted by x.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cassert>

namespace eng {

int Curve::add_point(Vector2 position, float left_tangent, float right_tangent, TangentMode left_mode,
                     TangentMode right_mode) {
    // A point goes after others with the same x: adding x = 1 to points at 0, 1 and 2 returns
    // index 2.
    auto it = std::upper_bound(_points.begin(), _points.end(), position.x,
                               [](float x, const Point& p) { return x < p.position.x; });
    it = _points.insert(it, Point{position, left_tangent, right_tangent, left_mode, right_mode});
    changed_points();
    return static_cast<int>(it - _points.begin());
}

void Curve::remove_point(int index) {
    assert(index >= 0 && index < get_point_count() && "no such curve point");
    _points.erase(_points.begin() + index);
    changed_points();
}

void Curve::clear_points() {
    _points.clear();
    changed_points();
}

Vector2 Curve::get_point_position(int index) const {
    assert(index >= 0 && index < get_point_count() && "no such curve point");
    return _points[static_cast<std::size_t>(index)].position;
}

// Only y can be changed in place, so the order by x holds.
void Curve::set_point_value(int index, float y) {
    assert(index >= 0 && index < get_point_count() && "no such curve point");
    _points[static_cast<std::size_t>(index)].position.y = y;
    changed_points();
}

void Curve::set_bake_resolution(int resolution) {
    // At least two, because baking divides by the resolution minus one.
    _bake_resolution = std::max(resolution, 2);
    _dirty = true;
}

void Curve::changed_points() {
    _dirty = true;
    changed.emit();
}

// A linear side follows the straight line to its neighbour. The first point has none on the left
// and uses its stored tangent; neighbours at one x give 0 instead of a division by zero.
float Curve::left_slope(std::size_t i) const {
    const Point& p = _points[i];
    if (p.left_mode == TangentMode::Free || i == 0) return p.left_tangent;
    const Vector2 d = p.position - _points[i - 1].position;
    return d.x == 0 ? 0 : d.y / d.x;
}

float Curve::right_slope(std::size_t i) const {
    const Point& p = _points[i];
    if (p.right_mode == TangentMode::Free || i + 1 == _points.size()) return p.right_tangent;
    const Vector2 d = _points[i + 1].position - p.position;
    return d.x == 0 ? 0 : d.y / d.x;
}

float Curve::sample(float x) const {
    if (_points.empty()) return 0;
    if (x <= _points.front().position.x) return _points.front().position.y;
    if (x >= _points.back().position.x) return _points.back().position.y;
    auto next = std::upper_bound(_points.begin(), _points.end(), x,
                                 [](float v, const Point& p) { return v < p.position.x; });
    const std::size_t j = static_cast<std::size_t>(next - _points.begin());
    const Vector2 a = _points[j - 1].position;
    const Vector2 b = _points[j].position;
    const float d = b.x - a.x;
    if (d == 0) return b.y;
    // Cubic Hermite with the slopes scaled to the span.
    const float t = (x - a.x) / d;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // From (0, 0) with right tangent 1 to (2, 4) with left tangent 0, x = 1 gives t = 0.5 and m0 =
    // 2, so the result is 0.125 * 2 + 0.5 * 4 = 2.25.
    const float m0 = right_slope(j - 1) * d;
    const float m1 = left_slope(j) * d;
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.y + (t3 - t2) * m1;
}

void Curve::bake() const {
    _dirty = false;
    _baked.clear();
    if (_points.empty()) return;
    const float from = _points.front().position.x;
    const float to = _points.back().position.x;
    _baked.resize(static_cast<std::size_t>(_bake_resolution));
    for (int i = 0; i < _bake_resolution; ++i)
        _baked[static_cast<std::size_t>(i)] =
            sample(from + (to - from) * float(i) / float(_bake_resolution - 1));
}

float Curve::sample_baked(float x) const {
    if (_dirty) bake();
    if (_baked.empty()) return 0;
    const float from = _points.front().position.x;
    const float to = _points.back().position.x;
    if (x <= from || to == from) return _baked.front();
    if (x >= to) return _baked.back();
    // With 5 samples over 0..1, x = 0.3 gives 1.2: sample 1 plus 0.2 of the way to sample 2.
    const float at = (x - from) / (to - from) * float(_bake_resolution - 1);
    const auto i = static_cast<std::size_t>(at);
    const float w = at - float(i);
    // Rounding can put `at` on the last index for an x just below `to`, where no next sample
    // exists.
    return i + 1 < _baked.size() ? _baked[i] + (_baked[i + 1] - _baked[i]) * w : _baked.back();
}

}  // namespace eng
