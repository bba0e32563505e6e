/*
 * Plays one cut per entry into the tree: closed and harmless at first, it turns towards an enemy,
 * deals its damage, opens along its length while its shader cutoff runs, and goes back to the
 * pool. The sequence is a coroutine that waits across frames, so an old run can still be pending
 * when the node enters again. Each run therefore carries a life number and stops after a wait if a
 * newer one has begun.
 */
#include "game/elements/player/projectiles/player_projectile_green_cut.h"

#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/geometry_instance_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// The random turn of every cut, either way.
constexpr float SPREAD_DEGREES = 8.0f;
// The cut's length while closed, and the "Cutoff" of a fully shown cut.
constexpr float CLOSED = 0.01f;

}  // namespace

void Player_Projectile_GreenCut::_ready() {
    eng::start(cut(++_life));
}

void Player_Projectile_GreenCut::_enter_tree() {
    // The first entry plays once the cut is ready.
    if (is_node_ready()) eng::start(cut(++_life));
}

DamageArea* Player_Projectile_GreenCut::damage_area() const {
    return dynamic_cast<DamageArea*>(find_child("Damage Area", false));
}

eng::Node3D* Player_Projectile_GreenCut::scaler() const {
    DamageArea* area = damage_area();
    return area ? dynamic_cast<eng::Node3D*>(area->find_child("Scaler", false)) : nullptr;
}

void Player_Projectile_GreenCut::set_cutoff(float cutoff) {
    eng::Node3D* scale = scaler();
    if (!scale) return;
    if (auto* mesh = scale->find_child_of_type<eng::GeometryInstance3D>())
        mesh->set_instance_shader_parameter("Cutoff", cutoff);
}

// The vector found still carries the distance, so its length is checked against max_range; at
// exactly max_range the enemy is already too far. A zero vector counts as no target, and the cut
// then goes along negative Z.
eng::Vector3 Player_Projectile_GreenCut::choose_direction() const {
    const Game* game = Game::instance.get();
    if (game) {
        const eng::Vector3 to_enemy = game->get_best_direction_to(
            const_cast<Player_Projectile_GreenCut*>(this), game->enemy_positional_node_group_name, where);
        if (to_enemy != eng::Vector3::ZERO && to_enemy.length() < max_range) return to_enemy;
    }
    return eng::Vector3(0, 0, -1);
}

eng::Coro<> Player_Projectile_GreenCut::cut(int life) {
    if (_tween) _tween->kill();
    DamageArea* area = damage_area();
    // The area stays off until the cut has been turned, so nothing is hurt in the direction left
    // from an earlier life.
    if (area) area->enabled = false;
    if (eng::Node3D* scale = scaler()) {
        eng::Vector3 closed = scale->get_scale();
        closed.z = CLOSED;
        scale->set_scale(closed);
    }
    set_cutoff(0.0f);
    co_await eng::next_physics_frame();
    if (life != _life) co_return;
    const eng::Vector3 direction = choose_direction().normalized().rotated(
        eng::Vector3::UP, eng::deg_to_rad(eng::randf_range(-SPREAD_DEGREES, SPREAD_DEGREES)));
    // Setting a whole basis would drop the node's scale, so the current scale is multiplied back
    // in.
    set_global_basis(eng::Basis::looking_at(-direction).scaled_local(get_scale()));
    co_await eng::next_physics_frame();
    if (life != _life) co_return;
    // The area is looked up again because the children may have changed during the waits.
    if ((area = damage_area())) area->enable_and_damage();
    _tween = create_tween();
    // All tweeners start together from here; only the delay below puts one after another.
    _tween->set_parallel();
    if (eng::Node3D* scale = scaler()) {
        _tween
            ->tween_method(eng::Callable<void(float)>::bind(this,
                                                            [this](float z) {
                                                                if (eng::Node3D* s = scaler()) {
                                                                    eng::Vector3 now = s->get_scale();
                                                                    now.z = z;
                                                                    s->set_scale(now);
                                                                }
                                                            }),
                           scale->get_scale().z, 1.0f, duration_in)
            .set_trans(eng::Trans::Cubic)
            .set_ease(eng::Ease::In);
    }
    const auto cutoff = eng::Callable<void(float)>::bind(this, [this](float v) { set_cutoff(v); });
    _tween->tween_method(cutoff, 0.0f, CLOSED, duration_in * 0.05);
    // The second step starts at three quarters of the opening and ends duration_out after it. With
    // duration_in at 0.4 seconds, the first step takes 0.02, this one starts at 0.3 and ends at
    // 0.4 + duration_out.
    _tween->tween_method(cutoff, CLOSED, 1.0f, duration_out + duration_in * 0.25)
        .set_delay(duration_in * 0.75)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
    if (auto* leaves = dynamic_cast<eng::CPUParticles3D*>(find_child("LeafParticle"))) leaves->restart();
    co_await _tween->finished;
    // Without this check an outdated run would repool the node while its next cut is still
    // playing.
    if (life != _life) co_return;
    ObjectPool::repool_or_free(this);
}
