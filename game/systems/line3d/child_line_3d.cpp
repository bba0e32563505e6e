/*
 * Treats child nodes as the points of a polyline and answers questions about position, direction
 * and length along it. World positions are gathered afresh for each query and passed to static
 * helpers that walk the segments; the length alone is cached.
 */
#include "game/systems/line3d/child_line_3d.h"

std::vector<eng::Node3D*> ChildLine3D::get_line() const {
    return find_children_of_type<eng::Node3D>(false);
}

std::vector<eng::Vector3> ChildLine3D::get_position_values() const {
    std::vector<eng::Vector3> positions;
    for (eng::Node3D* point : get_line()) positions.push_back(point->get_global_position());
    return positions;
}

eng::Vector3 ChildLine3D::get_position_in_line(float positionLine) const {
    return get_position_in_position_array(get_position_values(), positionLine);
}

eng::Vector3 ChildLine3D::get_position_in_line_percentage(float percentage) const {
    return get_position_in_line(percentage * get_line_length());
}

eng::Vector3 ChildLine3D::get_direction_in_line_position(float pos) const {
    return get_direction_in_position_array(get_position_values(), pos);
}

eng::Vector3 ChildLine3D::get_direction_in_line_percentage(float percentage) const {
    return get_direction_in_line_position(percentage * get_line_length());
}

float ChildLine3D::get_line_length() const {
    // Measured on the first call and kept, so the points should be in place by then.
    if (!_gotCacheLength) {
        _cacheLength = get_position_array_length(get_position_values());
        _gotCacheLength = true;
    }
    return _cacheLength;
}

// Flips local positions, so the mirror plane follows the points' parent and not the world axes.
void ChildLine3D::invert_x() {
    for (eng::Node3D* point : get_line()) {
        eng::Vector3 p = point->get_position();
        point->set_position(eng::Vector3(-p.x, p.y, p.z));
    }
}

void ChildLine3D::invert_z() {
    for (eng::Node3D* point : get_line()) {
        eng::Vector3 p = point->get_position();
        point->set_position(eng::Vector3(p.x, p.y, -p.z));
    }
}

// With points at X 0, 3 and 7, distance 5 passes the first segment (3) and goes 2 into the second,
// giving X 5. A negative distance extends the first segment backwards, and one past the end gives
// the last point.
eng::Vector3 ChildLine3D::get_position_in_position_array(const std::vector<eng::Vector3>& array,
                                                         float positionLine) {
    if (array.empty()) return eng::Vector3::ZERO;
    float walked = 0.0f;
    for (std::size_t i = 0; i + 1 < array.size(); ++i) {
        const eng::Vector3 segment = array[i + 1] - array[i];
        const float length = segment.length();
        if (positionLine < walked + length) return array[i] + segment.normalized() * (positionLine - walked);
        walked += length;
    }
    return array.back();
}

float ChildLine3D::get_position_array_length(const std::vector<eng::Vector3>& array) {
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < array.size(); ++i) length += array[i].distance_to(array[i + 1]);
    return length;
}

eng::Vector3 ChildLine3D::get_direction_in_position_array(const std::vector<eng::Vector3>& array, float pos) {
    // A direction needs two points; fewer give zero.
    if (array.size() < 2) return eng::Vector3::ZERO;
    float walked = 0.0f;
    for (std::size_t i = 0; i + 1 < array.size(); ++i) {
        const eng::Vector3 segment = array[i + 1] - array[i];
        const float length = segment.length();
        // At most, where the point test needs less than: a distance on a joint takes the earlier segment.
        if (pos <= walked + length) return segment.normalized();
        walked += length;
    }
    // Past the end the last segment's direction holds, so a follower that overshoots keeps its
    // heading.
    return (array.back() - array[array.size() - 2]).normalized();
}
