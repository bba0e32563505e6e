/*
 * Places a node along the curve of its Path3D parent. Setters store their value and end in
 * update_transform, which samples the curve, and _process compares the curve's version with
 * _seen_version to notice edits. Without a parent path or curve the node stays where it is.
 */
#include "engine/anim/path_follow_3d.h"

#include <algorithm>

#include "engine/anim/path_3d.h"
#include "engine/math/math_funcs.h"

namespace eng {

Path3D* PathFollow3D::get_path() const {
    return dynamic_cast<Path3D*>(get_parent());
}

float PathFollow3D::length() const {
    Path3D* path = get_path();
    return path && path->get_curve() ? path->get_curve()->get_baked_length() : 0.0f;
}

void PathFollow3D::set_progress(float progress) {
    const float len = length();
    if (len <= 0) {
        _progress = 0;
    } else if (_loop) {
        // Wraps into zero up to but excluding len: with length 10, 12 becomes 2 and -1 becomes 9.
        _progress = fposmod(progress, len);
    } else {
        _progress = std::clamp(progress, 0.0f, len);
    }
    update_transform();
}

float PathFollow3D::get_progress_ratio() const {
    const float len = length();
    return len > 0 ? _progress / len : 0.0f;
}

void PathFollow3D::set_progress_ratio(float ratio) {
    set_progress(ratio * length());
}

void PathFollow3D::set_loop(bool loop) {
    _loop = loop;
    set_progress(_progress);
}

void PathFollow3D::set_rotation_mode(RotationMode mode) {
    _rotation_mode = mode;
    update_transform();
}

void PathFollow3D::set_cubic_interp(bool cubic) {
    _cubic = cubic;
    update_transform();
}

void PathFollow3D::_enter_tree() {
    update_transform();
}

void PathFollow3D::_process(double /*delta*/) {
    Path3D* path = get_path();
    // Goes through set_progress because an edit may change the length, so the old distance must be
    // wrapped or clamped again.
    if (path && path->get_curve() && path->get_curve()->get_version() != _seen_version)
        set_progress(_progress);
}

void PathFollow3D::update_transform() {
    Path3D* path = get_path();
    if (!path || !path->get_curve()) return;
    const Curve3D& curve = *path->get_curve();
    // Stored before the empty-curve return, so an empty curve is not handled again every frame.
    _seen_version = curve.get_version();
    if (curve.get_point_count() == 0) return;
    if (_rotation_mode == RotationMode::None) {
        set_position(curve.sample_baked(_progress, _cubic));
        return;
    }
    const Transform3D placed = curve.sample_baked_with_rotation(_progress, _cubic);
    set_transform(Transform3D(placed.basis.scaled_local(get_scale()), placed.origin));
}

}  // namespace eng
