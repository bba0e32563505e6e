/*
 * Keeps colour points sorted by offset and finds a colour from the two points around the offset
 * asked for. Edits to the points emit `changed`. Points may share an offset, which makes a hard
 * edge.
 */
#include "engine/anim/gradient.h"

#include <algorithm>
#include <cassert>

namespace eng {

Gradient::Gradient() : _points{{0.0f, Color(0, 0, 0)}, {1.0f, Color(1, 1, 1)}} {}

void Gradient::add_point(float offset, Color color) {
    // A new point goes after others at its offset. With two at 0.5, sampling at 0.5 starts from
    // the later one, while just below it the blend heads for the earlier.
    auto it = std::upper_bound(_points.begin(), _points.end(), offset,
                               [](float o, const Point& p) { return o < p.offset; });
    _points.insert(it, Point{offset, color});
    changed.emit();
}

void Gradient::remove_point(int index) {
    assert(index >= 0 && index < get_point_count() && "no such gradient point");
    _points.erase(_points.begin() + index);
    changed.emit();
}

float Gradient::get_offset(int index) const {
    assert(index >= 0 && index < get_point_count() && "no such gradient point");
    return _points[static_cast<std::size_t>(index)].offset;
}

Color Gradient::get_color(int index) const {
    assert(index >= 0 && index < get_point_count() && "no such gradient point");
    return _points[static_cast<std::size_t>(index)].color;
}

void Gradient::set_color(int index, Color color) {
    assert(index >= 0 && index < get_point_count() && "no such gradient point");
    _points[static_cast<std::size_t>(index)].color = color;
    changed.emit();
}

Color Gradient::sample(float offset) const {
    if (_points.empty()) return Color(0, 0, 0, 0);
    if (offset <= _points.front().offset) return _points.front().color;
    if (offset >= _points.back().offset) return _points.back().color;
    // The offset now lies strictly between the first and last, so both neighbours exist; `next` is
    // beyond the offset, which keeps the divisor below positive.
    auto next = std::upper_bound(_points.begin(), _points.end(), offset,
                                 [](float o, const Point& p) { return o < p.offset; });
    const Point& b = *next;
    const Point& a = *(next - 1);
    if (_mode == InterpolationMode::Constant) return a.color;
    return a.color.lerp(b.color, (offset - a.offset) / (b.offset - a.offset));
}

}  // namespace eng
