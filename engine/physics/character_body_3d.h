#pragma once

#include <optional>
#include <vector>

#include "engine/math/math_funcs.h"
#include "engine/physics/physics_body_3d.h"

namespace eng {

/// A body moved by code: `move_and_slide` moves it by its velocity over one physics step, sliding along what
/// it meets, and tells floor (a normal within `floor_max_angle` of up), ceiling (within it of down) and walls
/// apart.
class CharacterBody3D : public Clones<CharacterBody3D, PhysicsBody3D> {
public:
    /// Velocity in units per second; `move_and_slide` removes what pushes into surfaces.
    Vector3 get_velocity() const { return _velocity; }
    void set_velocity(Vector3 velocity) { _velocity = velocity; }
    /// Which way is up for floors and ceilings.
    Vector3 get_up_direction() const { return _up; }
    void set_up_direction(Vector3 up) { _up = up.normalized(); }
    /// Steepest slope, in radians, that still counts as floor.
    float get_floor_max_angle() const { return _floor_max_angle; }
    void set_floor_max_angle(float radians) { _floor_max_angle = radians; }
    /// Most slides in one move.
    int get_max_slides() const { return _max_slides; }
    void set_max_slides(int slides) { _max_slides = slides < 1 ? 1 : slides; }
    /// Safe margin of the moves (see PhysicsBody3D::move_and_collide).
    float get_safe_margin() const { return _safe_margin; }
    void set_safe_margin(float margin) { _safe_margin = margin; }

    /// Moves by velocity times the physics step, sliding along what it meets; true if it met anything.
    bool move_and_slide();
    /// What the last `move_and_slide` touched.
    bool is_on_floor() const { return _on_floor; }
    bool is_on_wall() const { return _on_wall; }
    bool is_on_ceiling() const { return _on_ceiling; }
    /// Normals of the floor and wall last touched (zero when none).
    Vector3 get_floor_normal() const { return _floor_normal; }
    Vector3 get_wall_normal() const { return _wall_normal; }
    /// The collisions of the last `move_and_slide`, one a slide.
    int get_slide_collision_count() const { return static_cast<int>(_slides.size()); }
    const KinematicCollision3D& get_slide_collision(int index) const;
    /// The last of them, if any.
    std::optional<KinematicCollision3D> get_last_slide_collision() const;

private:
    void classify(const KinematicCollision3D& collision);

    Vector3 _velocity;
    Vector3 _up = Vector3::UP;
    float _floor_max_angle = deg_to_rad(45.0f);
    int _max_slides = 6;
    float _safe_margin = 0.001f;

    bool _on_floor = false;
    bool _on_wall = false;
    bool _on_ceiling = false;
    Vector3 _floor_normal;
    Vector3 _wall_normal;
    std::vector<KinematicCollision3D> _slides;
};

}  // namespace eng
