#pragma once

#include <cstdint>

#include "engine/scene/node_3d.h"

namespace eng {

class Path3D;

/// A child of a Path3D placed at a distance along its curve (`progress`), or at a fraction of its length
/// (`progress_ratio`). With `loop` the distance wraps around the ends, otherwise it is clamped. It turns
/// to face along the path unless told not to, and follows the curve when its points move.
class PathFollow3D : public Clones<PathFollow3D, Node3D> {
public:
    /// Whether the follower turns with the path.
    enum class RotationMode : std::uint8_t { None, Oriented };

    PathFollow3D() = default;

    /// Distance along the path.
    float get_progress() const { return _progress; }
    /// Moves to `progress` along the path (wrapped or clamped).
    void set_progress(float progress);
    /// Fraction of the path's length (0 without a path).
    float get_progress_ratio() const;
    /// Moves to `ratio` of the path's length.
    void set_progress_ratio(float ratio);
    /// Whether progress wraps around the ends (true by default).
    bool has_loop() const { return _loop; }
    /// Makes progress wrap around the ends or not.
    void set_loop(bool loop);
    /// Whether the follower turns with the path (oriented by default).
    RotationMode get_rotation_mode() const { return _rotation_mode; }
    /// Sets whether the follower turns with the path.
    void set_rotation_mode(RotationMode mode);
    /// Whether positions are smoothed between baked points (true by default).
    bool get_cubic_interp() const { return _cubic; }
    /// Sets whether positions are smoothed between baked points.
    void set_cubic_interp(bool cubic);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    Path3D* get_path() const;
    float length() const;
    void update_transform();

    float _progress = 0;
    std::uint64_t _seen_version = 0;
    RotationMode _rotation_mode = RotationMode::Oriented;
    bool _loop = true;
    bool _cubic = true;
};

}  // namespace eng
