#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/math/aabb.h"
#include "engine/math/plane.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

namespace eng {

class Environment;
class Viewport;

/// The eye a viewport draws its world through. The first camera to enter a viewport, or one made current,
/// is the viewport's current camera. Screen points are in pixels of the viewport's visible rectangle
/// (top-left origin, +Y down); every query works without a window or GPU.
class Camera3D : public Clones<Camera3D, Node3D> {
public:
    /// How points are projected.
    enum class ProjectionType : std::uint8_t {
        Perspective,  ///< by `fov`
        Orthogonal,   ///< by `size`, no perspective
        Frustum,      ///< perspective with a near-plane window of `size` shifted by `frustum_offset`
    };
    /// Which screen axis `fov` and `size` fix; the other follows the aspect ratio.
    enum class KeepAspect : std::uint8_t { Width, Height };

    Camera3D() = default;
    Camera3D(const Camera3D& other) = default;
    ~Camera3D() override;

    /// The current camera of a viewport, or null.
    static Camera3D* get_viewport_camera(const Viewport* viewport);

    /// Asks to be (or stop being) the current camera of its viewport; kept until it enters one.
    void set_current(bool current);
    /// Whether it is the current camera of its viewport (or asks to be, outside the tree).
    bool is_current() const;
    void make_current() { set_current(true); }
    void clear_current() { set_current(false); }

    /// The `projection` setting.
    ProjectionType get_projection() const { return _projection; }
    /// Sets `projection`.
    void set_projection(ProjectionType projection) { _projection = projection; }
    /// Field of view in degrees along the kept axis (perspective).
    float get_fov() const { return _fov; }
    /// Sets `fov`.
    void set_fov(float degrees) { _fov = degrees; }
    /// Extent in world units along the kept axis (orthogonal: the view; frustum: the near-plane window).
    float get_size() const { return _size; }
    /// Sets `size`.
    void set_size(float size) { _size = size; }
    /// Shift of the near-plane window (frustum).
    Vector2 get_frustum_offset() const { return _frustum_offset; }
    /// Sets `frustum_offset`.
    void set_frustum_offset(Vector2 offset) { _frustum_offset = offset; }
    /// The `near` setting.
    float get_near() const { return _near; }
    /// Sets `near`.
    void set_near(float near) { _near = near; }
    /// The `far` setting.
    float get_far() const { return _far; }
    /// Sets `far`.
    void set_far(float far) { _far = far; }
    /// The `keep_aspect` setting.
    KeepAspect get_keep_aspect() const { return _keep; }
    /// Sets `keep_aspect`.
    void set_keep_aspect(KeepAspect keep) { _keep = keep; }
    /// Perspective in one call.
    void set_perspective(float fov_degrees, float z_near, float z_far);
    /// Orthogonal in one call.
    void set_orthogonal(float size, float z_near, float z_far);
    /// Frustum in one call.
    void set_frustum(float size, Vector2 offset, float z_near, float z_far);

    /// Render layers it sees (bit i is layer i + 1); all by default.
    std::uint32_t get_cull_mask() const { return _cull_mask; }
    /// Sets `cull_mask`.
    void set_cull_mask(std::uint32_t mask) { _cull_mask = mask; }
    /// Its own environment, used instead of the world's (null for none).
    const std::shared_ptr<Environment>& get_environment() const { return _environment; }
    /// Sets `environment`.
    void set_environment(std::shared_ptr<Environment> environment) { _environment = std::move(environment); }

    /// Camera space to clip space for the viewport's visible rectangle (OpenGL depth range).
    glm::mat4 get_camera_projection() const;
    /// The same for a given picture size.
    glm::mat4 get_projection_for(Vector2 size) const;
    /// Where a ray through a screen point starts, in world space.
    Vector3 project_ray_origin(Vector2 screen_point) const;
    /// The unit direction of the ray through a screen point, in world space.
    Vector3 project_ray_normal(Vector2 screen_point) const;
    /// The same direction in camera space.
    Vector3 project_local_ray_normal(Vector2 screen_point) const;
    /// The screen point a world position shows at.
    Vector2 unproject_position(Vector3 world_point) const;
    /// The world point `z_depth` units in front of the camera that shows at a screen point.
    Vector3 project_position(Vector2 screen_point, float z_depth) const;
    /// Whether a world point lies behind the near plane.
    bool is_position_behind(Vector3 world_point) const;
    /// Whether a world point lies inside the view.
    bool is_position_in_frustum(Vector3 world_point) const;
    /// The six planes bounding the view in world space (near, far, left, top, right, bottom), normals out.
    std::array<Plane, 6> get_frustum() const;
    /// Whether a world-space box touches the view.
    bool is_aabb_in_frustum(const AABB& world_box) const;
    /// Whether a world-space box touches the view bounded by `frustum` (as `get_frustum` gives it).
    static bool is_aabb_in_frustum(const std::array<Plane, 6>& frustum, const AABB& world_box) {
        for (const Plane& p : frustum)
            if (p.distance_to(world_box.get_support(-p.normal)) > 0.0f) return false;
        return true;
    }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    Vector2 viewport_size() const;
    // A screen point on the near plane, in camera space.
    Vector3 near_point(Vector2 screen_point) const;

    ProjectionType _projection = ProjectionType::Perspective;
    KeepAspect _keep = KeepAspect::Height;
    float _fov = 75.0f;
    float _size = 1.0f;
    Vector2 _frustum_offset;
    float _near = 0.05f;
    float _far = 4000.0f;
    std::uint32_t _cull_mask = 0xFFFFFu;
    std::shared_ptr<Environment> _environment;
    bool _wants_current = false;
};

}  // namespace eng
