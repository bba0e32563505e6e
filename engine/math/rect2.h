#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/vector2.h"

namespace eng {

/// An axis-aligned rectangle from its top-left corner `position` and its `size` (screen space, +Y down).
struct Rect2 {
    Vector2 position;  ///< The minimum corner.
    Vector2 size;      ///< Width and height.

    /// An empty rectangle at the origin.
    constexpr Rect2() = default;
    /// A rectangle from its corner and size.
    constexpr Rect2(Vector2 position_, Vector2 size_) : position(position_), size(size_) {}
    /// A rectangle from corner x, y and size width, height.
    constexpr Rect2(float x, float y, float width, float height) : position(x, y), size(width, height) {}

    /// The maximum corner.
    constexpr Vector2 end() const { return position + size; }
    /// The centre.
    constexpr Vector2 get_center() const { return position + size * 0.5f; }
    /// Whether `point` lies inside; the minimum edges count, the maximum edges do not.
    constexpr bool has_point(Vector2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
               point.y < position.y + size.y;
    }
    /// Whether the two share area (touching edges do not count).
    constexpr bool intersects(const Rect2& other) const {
        const Vector2 e = end();
        const Vector2 oe = other.end();
        return position.x < oe.x && e.x > other.position.x && position.y < oe.y && e.y > other.position.y;
    }
    /// Whether `other` lies wholly inside (shared edges allowed).
    constexpr bool encloses(const Rect2& other) const {
        const Vector2 e = end();
        const Vector2 oe = other.end();
        return other.position.x >= position.x && other.position.y >= position.y && oe.x <= e.x && oe.y <= e.y;
    }
    /// The smallest rectangle holding both.
    constexpr Rect2 merge(const Rect2& other) const {
        const Vector2 lo = position.min(other.position);
        return {lo, end().max(other.end()) - lo};
    }
    /// Grown by `by` on every side (shrunk when negative).
    constexpr Rect2 grow(float by) const { return grow_individual(by, by, by, by); }
    /// Grown by a separate amount on each side.
    constexpr Rect2 grow_individual(float left, float top, float right, float bottom) const {
        return {{position.x - left, position.y - top}, {size.x + left + right, size.y + top + bottom}};
    }
    /// The smallest rectangle holding this one and `point`.
    constexpr Rect2 expand(Vector2 point) const {
        const Vector2 lo = position.min(point);
        return {lo, end().max(point) - lo};
    }
    /// The shared part; an empty rectangle at the origin when they do not intersect.
    constexpr Rect2 intersection(const Rect2& other) const {
        if (!intersects(other)) return {};
        const Vector2 lo = position.max(other.position);
        return {lo, end().min(other.end()) - lo};
    }
    /// Area.
    constexpr float get_area() const { return size.x * size.y; }
    /// The same rectangle with a non-negative size.
    constexpr Rect2 abs() const {
        return {position.min(position + size),
                {size.x < 0.0f ? -size.x : size.x, size.y < 0.0f ? -size.y : size.y}};
    }

    /// Exact equality.
    constexpr bool operator==(const Rect2&) const = default;
    /// Whether position and size are approximately equal to those of `other`.
    constexpr bool is_equal_approx(const Rect2& other) const {
        return position.is_equal_approx(other.position) && size.is_equal_approx(other.size);
    }
    /// Text "[P: (…), S: (…)]".
    std::string to_string() const;
};

/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, const Rect2& r);

/// An axis-aligned rectangle of ints (pixels) from its corner `position` and its `size`.
struct Rect2i {
    Vector2i position;  ///< The minimum corner.
    Vector2i size;      ///< Width and height.

    /// An empty rectangle at the origin.
    constexpr Rect2i() = default;
    /// A rectangle from its corner and size.
    constexpr Rect2i(Vector2i position_, Vector2i size_) : position(position_), size(size_) {}
    /// A rectangle from corner x, y and size width, height.
    constexpr Rect2i(int x, int y, int width, int height) : position(x, y), size(width, height) {}

    /// The maximum corner (exclusive).
    constexpr Vector2i end() const { return position + size; }
    /// The centre, rounded toward the corner.
    constexpr Vector2i get_center() const { return position + size / 2; }
    /// Whether `point` lies inside; the maximum edges are excluded.
    constexpr bool has_point(Vector2i point) const {
        return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
               point.y < position.y + size.y;
    }
    /// Whether the two share area (touching edges do not count).
    constexpr bool intersects(const Rect2i& other) const {
        const Vector2i e = end();
        const Vector2i oe = other.end();
        return position.x < oe.x && e.x > other.position.x && position.y < oe.y && e.y > other.position.y;
    }
    /// Whether `other` lies wholly inside (shared edges allowed).
    constexpr bool encloses(const Rect2i& other) const {
        const Vector2i e = end();
        const Vector2i oe = other.end();
        return other.position.x >= position.x && other.position.y >= position.y && oe.x <= e.x && oe.y <= e.y;
    }
    /// The smallest rectangle holding both.
    constexpr Rect2i merge(const Rect2i& other) const {
        const Vector2i lo = position.min(other.position);
        return {lo, end().max(other.end()) - lo};
    }
    /// Grown by `by` on every side (shrunk when negative).
    constexpr Rect2i grow(int by) const { return grow_individual(by, by, by, by); }
    /// Grown by a separate amount on each side.
    constexpr Rect2i grow_individual(int left, int top, int right, int bottom) const {
        return {{position.x - left, position.y - top}, {size.x + left + right, size.y + top + bottom}};
    }
    /// The smallest rectangle holding this one and the cell at `point`.
    constexpr Rect2i expand(Vector2i point) const {
        const Vector2i lo = position.min(point);
        return {lo, end().max(point + Vector2i::ONE) - lo};
    }
    /// The shared part; an empty rectangle at the origin when they do not intersect.
    constexpr Rect2i intersection(const Rect2i& other) const {
        if (!intersects(other)) return {};
        const Vector2i lo = position.max(other.position);
        return {lo, end().min(other.end()) - lo};
    }
    /// Area.
    constexpr int64_t get_area() const { return int64_t{size.x} * size.y; }
    /// The same rectangle with a non-negative size.
    constexpr Rect2i abs() const { return {position.min(position + size), size.abs()}; }
    /// The float rectangle with the same corner and size.
    constexpr Rect2 to_rect2() const { return {position.to_vector2(), size.to_vector2()}; }

    /// Exact equality.
    constexpr bool operator==(const Rect2i&) const = default;
    /// Text "[P: (…), S: (…)]".
    std::string to_string() const;
};

/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, const Rect2i& r);

}  // namespace eng
