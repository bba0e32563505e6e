#include "engine/physics/character_body_3d.h"

#include <cassert>

#include "engine/scene/scene_tree.h"

namespace eng {

namespace {
// Slopes right at the limit still count, whatever the rounding of their normals.
constexpr float kAngleSlack = 0.01f;
// The most contacts one slide looks at.
constexpr int kSlideContacts = 6;
}  // namespace

bool CharacterBody3D::move_and_slide() {
    _on_floor = _on_wall = _on_ceiling = false;
    _floor_normal = _wall_normal = Vector3();
    _slides.clear();
    if (!get_tree()) return false;
    const float step = 1.0f / static_cast<float>(get_tree()->get_physics_ticks_per_second());
    Vector3 motion = _velocity * step;
    for (int i = 0; i < _max_slides && !motion.is_zero_approx(); ++i) {
        // Pushing out of a surface counts, so a body resting on the floor knows it is there.
        std::optional<KinematicCollision3D> hit =
            move_and_collide(motion, false, _safe_margin, true, kSlideContacts);
        if (!hit) break;
        classify(*hit);
        motion = hit->get_remainder();
        for (int c = 0; c < hit->get_collision_count(); ++c) {
            const Vector3 n = hit->get_normal(c);
            if (motion.dot(n) < 0) motion = motion.slide(n);
            if (_velocity.dot(n) < 0) _velocity = _velocity.slide(n);
        }
        _slides.push_back(std::move(*hit));
    }
    return !_slides.empty();
}

void CharacterBody3D::classify(const KinematicCollision3D& collision) {
    for (int c = 0; c < collision.get_collision_count(); ++c) {
        const Vector3 n = collision.get_normal(c);
        if (n.angle_to(_up) <= _floor_max_angle + kAngleSlack) {
            _on_floor = true;
            _floor_normal = n;
        } else if (n.angle_to(-_up) <= _floor_max_angle + kAngleSlack) {
            _on_ceiling = true;
        } else {
            _on_wall = true;
            _wall_normal = n;
        }
    }
}

const KinematicCollision3D& CharacterBody3D::get_slide_collision(int index) const {
    assert(index >= 0 && index < get_slide_collision_count());
    return _slides[std::size_t(index)];
}

std::optional<KinematicCollision3D> CharacterBody3D::get_last_slide_collision() const {
    if (_slides.empty()) return std::nullopt;
    return _slides.back();
}

}  // namespace eng
