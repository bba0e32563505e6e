/*
 * Flies a thrown object into the lens by blending two baked paths, one leaving the launcher and
 * one fixed to the camera. Entering the tree claims a shared slot, and a latecomer marks itself
 * refused and does nothing more. Each flying frame first moves both paths to follow the camera,
 * then poses the body on them, so the blend uses up-to-date ends. Once time runs out, the damage,
 * the `finished` signal and the impact sound follow in that order.
 */
#include "game/elements/enemy/roboto_jacare/screen_projectile.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/projectile/projectile_kill_proxy.h"

namespace {

constexpr float AIM_X = 0.5f;  // share of the viewport's width and height the aim point sits at
constexpr float AIM_Y = 0.57f;
constexpr float LENS_DEPTH = 0.5f;  // how far beyond the near plane the arrival end sits

// A missing curve gives `none`, so callers choose what its absence means: linear progress for the
// ease, the eased progress for the blend weight, scale 1 for the size.
float sample(const std::shared_ptr<eng::Curve>& curve, float x, float none) {
    return curve ? curve->sample_baked(x) : none;
}

// A point and orientation along a baked path, in world space.
eng::Transform3D path_point(const eng::Path3D& path, float offset) {
    return path.get_global_transform() * path.get_curve()->sample_baked_with_rotation(offset);
}

}  // namespace

eng::Weak<ScreenProjectile> ScreenProjectile::incoming_projectile;

void ScreenProjectile::_connect_scene() {
    if (auto* proxy = find_child_of_type<ProjectileKillProxy>())
        proxy->killed_projectile.connect(this, &ScreenProjectile::on_projectile_killed);
}

void ScreenProjectile::_enter_tree() {
    Node3D::_enter_tree();
    const ScreenProjectile* other = incoming_projectile.get();
    // An owner already queued for deletion does not block, so a successor can claim the slot in
    // the same frame. The test against `this` lets the owner re-enter the tree.
    if (other && other != this && !other->is_queued_for_deletion()) {
        _refused = true;
        queue_free();
        return;
    }
    incoming_projectile = this;
}

void ScreenProjectile::_ready() {
    _body = dynamic_cast<eng::Node3D*>(get_node_or_null("TheProjectile"));
    _launch = dynamic_cast<eng::Path3D*>(get_node_or_null("PathOutOfCannon"));
    _arrival = dynamic_cast<eng::Path3D*>(get_node_or_null("PathIntoCamera"));
    _elapsed = 0.0;
    // Lengths are measured once here, so a curve edited later would still be sampled by its old
    // length.
    _launch_length = _launch ? _launch->get_curve()->get_baked_length() : 0.0f;
    _arrival_length = _arrival ? _arrival->get_curve()->get_baked_length() : 0.0f;
    const eng::Vector2 size = get_viewport() ? get_viewport()->get_visible_rect().size : eng::Vector2();
    const float angle = eng::randf_range(0.0f, eng::TAU);
    const float radius = eng::randf() * random_in_screen_radius;
    // On a 1920 by 1080 viewport the centre is (960, 615.6), and the default radius moves it by up
    // to 20 pixels in a random direction.
    _aim = eng::Vector2(size.x * AIM_X, size.y * AIM_Y) +
           eng::Vector2(std::sin(angle), std::cos(angle)) * radius;
    _finished = false;
}

void ScreenProjectile::_process(double delta) {
    if (_refused || _finished) return;
    _elapsed += delta;
    place_camera_path();
    if (eng::Path3D* launch = _launch.get()) {
        if (const LevelCameraController* rig = LevelCameraController::instance.get())
            launch->set_global_position(launch->get_global_position() + rig->last_frame_movement());
    }
    // Arrival is tested before the division, so `fly` gets no progress above 1.
    if (_elapsed > total_projectile_time) {
        arrive();
        return;
    }
    fly(_elapsed / total_projectile_time);
}

void ScreenProjectile::place_camera_path() {
    eng::Path3D* arrival = _arrival.get();
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    if (!arrival || !camera || !camera->is_inside_tree()) return;
    const eng::Vector3 at = camera->project_position(_aim, camera->get_near() + LENS_DEPTH);
    arrival->set_global_transform(eng::Transform3D(camera->get_global_basis(), at));
}

void ScreenProjectile::fly(double raw) {
    const float p = float(raw);
    const float e = sample(ease, p, p);
    // Emitted before the node checks, so listeners still follow the flight when a path or the body
    // is missing.
    progress_raw.emit(p);
    progress_eased.emit(e);
    eng::Node3D* body = _body.get();
    const eng::Path3D* launch = _launch.get();
    const eng::Path3D* arrival = _arrival.get();
    if (!body || !launch || !arrival) return;
    // Both paths are sampled at the same share of their own length: at e = 0.5, halfway along
    // each.
    const eng::Transform3D from = path_point(*launch, e * _launch_length);
    const eng::Transform3D to = path_point(*arrival, e * _arrival_length);
    eng::Transform3D blended = from.interpolate_with(to, sample(lerp_between_two_curves, e, e));
    // The paths face their -Z along the way; the body faces its +Z along it (turned, not mirrored).
    blended.basis = blended.basis * eng::Basis(eng::Vector3::UP, eng::PI);
    blended.basis = blended.basis.scaled(eng::Vector3(1, 1, 1) * sample(scale_over_time, p, 1.0f));
    body->set_global_transform(blended);
}

void ScreenProjectile::arrive() {
    // Set before the damage, so shots cleared in response cannot free the projectile while its
    // ending is due.
    _finished = true;
    Player* player = Player::instance.get();
    if (player && player->is_inside_tree()) {
        const eng::Node3D* body = _body.get();
        player->damage(1, body ? body->get_global_position() : get_global_position());
    }
    finished.emit();
    if (player && _sfx_impact && player->get_tree()) _sfx_impact->post(player);
}

void ScreenProjectile::on_projectile_killed() {
    if (_finished) return;
    queue_free();
}
