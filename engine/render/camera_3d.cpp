/*
 * Converts between world space and screen pixels, and tracks the current camera of each viewport.
 * A registry shared by all cameras gains a camera when it enters the tree and drops it on exit,
 * while `_wants_current` carries a request made outside the tree. The spatial queries rest on
 * `get_projection_for`, with `near_point` turning pixels back into camera space. Matrices are
 * computed anew for each call, so a changed setting or viewport size counts from the next query.
 */
#include "engine/render/camera_3d.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/math/math_funcs.h"
#include "engine/render/environment.h"
#include "engine/render/matrix.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {

// The cameras inside each viewport, in the order they entered, and which one is current.
struct ViewportCameras {
    std::vector<Camera3D*> cameras;
    Camera3D* current = nullptr;
};

std::unordered_map<const Viewport*, ViewportCameras>& registry() {
    static std::unordered_map<const Viewport*, ViewportCameras> cameras;
    return cameras;
}

// Divides by w, which an inverse perspective projection leaves different from 1.
Vector3 to_vector3(const glm::vec4& v) {
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

}  // namespace

Camera3D::~Camera3D() = default;

Camera3D* Camera3D::get_viewport_camera(const Viewport* viewport) {
    // Uses find because operator[] would add an entry for a viewport that has no cameras.
    auto it = registry().find(viewport);
    return it == registry().end() ? nullptr : it->second.current;
}

void Camera3D::_enter_tree() {
    ViewportCameras& slot = registry()[get_viewport()];
    slot.cameras.push_back(this);
    // A viewport without a current camera takes one that did not ask; otherwise only a camera that
    // asked takes over. Clearing the old camera's request keeps it from claiming the view when it
    // enters again.
    if (_wants_current || !slot.current) {
        if (slot.current) slot.current->_wants_current = false;
        slot.current = this;
    }
}

void Camera3D::_exit_tree() {
    auto it = registry().find(get_viewport());
    if (it == registry().end()) return;
    ViewportCameras& slot = it->second;
    std::erase(slot.cameras, this);
    if (slot.current == this) {
        // The view passes to a camera that asked for it, or else to the one that entered earliest,
        // or to none.
        auto wanting = std::find_if(slot.cameras.begin(), slot.cameras.end(),
                                    [](const Camera3D* c) { return c->_wants_current; });
        slot.current = wanting != slot.cameras.end() ? *wanting
                       : slot.cameras.empty()        ? nullptr
                                                     : slot.cameras.front();
    }
    // `slot` refers into this entry, so it must not be used after the erase.
    if (slot.cameras.empty()) registry().erase(it);
}

void Camera3D::set_current(bool current) {
    _wants_current = current;
    // Outside the tree only the request is stored; `_enter_tree` acts on it.
    if (!is_inside_tree()) return;
    ViewportCameras& slot = registry()[get_viewport()];
    if (current) {
        if (slot.current && slot.current != this) slot.current->_wants_current = false;
        slot.current = this;
    } else if (slot.current == this) {
        // The earliest other camera takes over. If there is none, the viewport has no current
        // camera, although this one stays registered.
        auto other = std::find_if(slot.cameras.begin(), slot.cameras.end(),
                                  [this](const Camera3D* c) { return c != this; });
        slot.current = other == slot.cameras.end() ? nullptr : *other;
    }
}

bool Camera3D::is_current() const {
    if (!is_inside_tree()) return _wants_current;
    return get_viewport_camera(get_viewport()) == this;
}

void Camera3D::set_perspective(float fov_degrees, float z_near, float z_far) {
    _projection = ProjectionType::Perspective;
    _fov = fov_degrees;
    _near = z_near;
    _far = z_far;
}

void Camera3D::set_orthogonal(float size, float z_near, float z_far) {
    _projection = ProjectionType::Orthogonal;
    _size = size;
    _near = z_near;
    _far = z_far;
}

void Camera3D::set_frustum(float size, Vector2 offset, float z_near, float z_far) {
    _projection = ProjectionType::Frustum;
    _size = size;
    _frustum_offset = offset;
    _near = z_near;
    _far = z_far;
}

Vector2 Camera3D::viewport_size() const {
    const Viewport* viewport = get_viewport();
    if (!viewport) return {1.0f, 1.0f};
    const Vector2 size = viewport->get_visible_rect().size;
    // At least one pixel each way, so an empty rectangle causes no division by zero in the aspect
    // ratio or the pixel conversions.
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

glm::mat4 Camera3D::get_camera_projection() const {
    return get_projection_for(viewport_size());
}

glm::mat4 Camera3D::get_projection_for(Vector2 size) const {
    const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    // Half extents of the kept axis and of the other one.
    auto extents = [&](float kept) {
        // With a 1600 x 800 picture and a kept half extent of 1, keeping the height gives (2, 1)
        // and keeping the width gives (1, 0.5).
        return _keep == KeepAspect::Height ? Vector2(kept * aspect, kept) : Vector2(kept, kept / aspect);
    };
    switch (_projection) {
        case ProjectionType::Orthogonal: {
            const Vector2 e = extents(_size * 0.5f);
            return glm::ortho(-e.x, e.x, -e.y, e.y, _near, _far);
        }
        case ProjectionType::Frustum: {
            const Vector2 e = extents(_size * 0.5f);
            const Vector2 o = _frustum_offset;
            return glm::frustum(-e.x + o.x, e.x + o.x, -e.y + o.y, e.y + o.y, _near, _far);
        }
        case ProjectionType::Perspective:
            break;
    }
    // Half the near-plane window along the kept axis: 90 degrees with near at 0.05 gives tan(45°)
    // * 0.05 = 0.05.
    const float half = std::tan(deg_to_rad(_fov) * 0.5f) * _near;
    const Vector2 e = extents(half);
    return glm::frustum(-e.x, e.x, -e.y, e.y, _near, _far);
}

Vector3 Camera3D::near_point(Vector2 screen_point) const {
    const Viewport* viewport = get_viewport();
    const Vector2 origin = viewport ? viewport->get_visible_rect().position : Vector2();
    const Vector2 size = viewport_size();
    // Pixels become -1 to 1 with y turned upwards: in an 800 x 600 rectangle at the origin, (400,
    // 300) maps to (0, 0) and (0, 0) to (-1, 1).
    const float x = (screen_point.x - origin.x) / size.x * 2.0f - 1.0f;
    const float y = 1.0f - (screen_point.y - origin.y) / size.y * 2.0f;
    // Depth -1 is the near plane in the OpenGL range.
    return to_vector3(glm::inverse(get_camera_projection()) * glm::vec4(x, y, -1.0f, 1.0f));
}

Vector3 Camera3D::project_ray_origin(Vector2 screen_point) const {
    // Perspective rays all leave from the eye; orthogonal rays are parallel, so each needs its own
    // start on the near plane.
    if (_projection != ProjectionType::Orthogonal) return get_global_position();
    return get_global_transform().xform(near_point(screen_point));
}

Vector3 Camera3D::project_local_ray_normal(Vector2 screen_point) const {
    if (_projection == ProjectionType::Orthogonal) return Vector3(0, 0, -1);
    // The eye is the origin of camera space, so the near-plane point is itself the direction.
    return near_point(screen_point).normalized();
}

Vector3 Camera3D::project_ray_normal(Vector2 screen_point) const {
    // Orthonormalizing drops the node's scale, which would otherwise bend the ray.
    return get_global_basis().orthonormalized().xform(project_local_ray_normal(screen_point)).normalized();
}

Vector2 Camera3D::unproject_position(Vector3 world_point) const {
    const Vector3 local = get_global_transform().affine_inverse().xform(world_point);
    const glm::vec4 clip = get_camera_projection() * glm::vec4(local.x, local.y, local.z, 1.0f);
    const Viewport* viewport = get_viewport();
    const Vector2 origin = viewport ? viewport->get_visible_rect().position : Vector2();
    const Vector2 size = viewport_size();
    // In perspective, w is 0 for a point level with the eye; using 1 avoids the division by zero.
    // Points behind the eye have a negative w and come out mirrored, so test `is_position_behind`
    // first where that matters.
    const float w = clip.w == 0.0f ? 1.0f : clip.w;
    return {origin.x + (clip.x / w + 1.0f) * 0.5f * size.x, origin.y + (1.0f - clip.y / w) * 0.5f * size.y};
}

Vector3 Camera3D::project_position(Vector2 screen_point, float z_depth) const {
    const Vector3 p = near_point(screen_point);
    // A perspective near point has z = -near, so the factor is z_depth / near: with near 0.05 and
    // depth 10 it is 200, which puts z at -10. Orthogonal x and y do not vary with depth.
    const Vector3 local =
        _projection == ProjectionType::Orthogonal ? Vector3(p.x, p.y, -z_depth) : p * (z_depth / -p.z);
    return get_global_transform().xform(local);
}

bool Camera3D::is_position_behind(Vector3 world_point) const {
    const Transform3D& t = get_global_transform();
    // The camera looks along its negative z axis. The depth is compared with near, so a point 0.03
    // in front of the eye still counts as behind when near is 0.05.
    const Vector3 eye_dir = -t.basis.z_axis().normalized();
    return eye_dir.dot(world_point - t.origin) < _near;
}

std::array<Plane, 6> Camera3D::get_frustum() const {
    // A visible point has clip x, y and z between -w and w. Row 3 plus row 2 yields w + z for a
    // world point, which is at least 0 on the inner side of the near plane; the other sides follow
    // likewise.
    const glm::mat4 m = get_camera_projection() * to_mat4(get_global_transform().affine_inverse());
    // glm indexes by column first, so a row is gathered across the four columns.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // Each combination is >= 0 inside; the planes point outwards, so they take its negation.
    auto plane = [](glm::vec4 inside) {
        const Vector3 n(-inside.x, -inside.y, -inside.z);
        // Dividing by the length makes plane distances come out in world units.
        const float len = n.length();
        return Plane(n / len, inside.w / len);
    };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    return {plane(r3 + r2), plane(r3 - r2), plane(r3 + r0), plane(r3 - r1), plane(r3 - r0), plane(r3 + r1)};
}

bool Camera3D::is_position_in_frustum(Vector3 world_point) const {
    // Normals point outwards, so a positive distance to one plane is enough to rule the point out;
    // a point on a plane counts as inside.
    for (const Plane& p : get_frustum())
        if (p.distance_to(world_point) > 0.0f) return false;
    return true;
}

bool Camera3D::is_aabb_in_frustum(const AABB& world_box) const {
    return is_aabb_in_frustum(get_frustum(), world_box);
}

}  // namespace eng
