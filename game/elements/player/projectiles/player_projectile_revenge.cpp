/*
 * The shockwave swells from almost nothing to full size while its shape spins, and the node frees
 * itself when both tweens are done. The first entry starts this from _ready and later entries from
 * _enter_tree, so the child nodes are there when start looks them up.
 */
#include "game/elements/player/projectiles/player_projectile_revenge.h"

#include "engine/anim/animation_player.h"
#include "engine/math/math_funcs.h"
#include "engine/render/mesh_instance_3d.h"

namespace {

// Small but not zero, because a zero scale leaves a basis that cannot be inverted.
constexpr float START_SCALE = 0.001f;
constexpr float END_SCALE = 20.0f;
constexpr float TURNS = 8.0f;

}  // namespace

void Player_Projectile_Revenge::_ready() {
    // The shape gets its own copy of the mesh, so changes made to it do not show on other nodes
    // sharing the original.
    if (auto* shape = dynamic_cast<eng::MeshInstance3D*>(find_child("Shape")); shape && shape->get_mesh())
        shape->set_mesh(std::dynamic_pointer_cast<eng::Mesh>(shape->get_mesh()->duplicate()));
    start();
}

void Player_Projectile_Revenge::_enter_tree() {
    Clones::_enter_tree();
    ++_count;
    // The first entry starts once the shockwave is ready.
    if (is_node_ready()) start();
}

void Player_Projectile_Revenge::_exit_tree() {
    Clones::_exit_tree();
    --_count;
}

void Player_Projectile_Revenge::start() {
    auto* grows = dynamic_cast<eng::Node3D*>(find_child("ToIncrease", false));
    auto* shape = dynamic_cast<eng::Node3D*>(find_child("Shape"));
    if (grows) grows->set_scale(eng::Vector3(START_SCALE, START_SCALE, START_SCALE));
    if (_tween) _tween->kill();
    _tween = create_tween();
    _tween->set_parallel();
    if (shape) {
        _tween
            ->tween_property(shape, eng::prop::rotation_y, shape->get_rotation().y + TURNS * eng::TAU,
                             duration)
            .set_trans(eng::Trans::Cubic)
            .set_ease(eng::Ease::Out);
    }
    if (grows) {
        _tween
            ->tween_property(grows, eng::prop::scale, eng::Vector3(END_SCALE, END_SCALE, END_SCALE), duration)
            .set_trans(eng::Trans::Quart)
            .set_ease(eng::Ease::Out);
    }
    // Chaining makes the release wait for the parallel tweens instead of running beside them.
    _tween->chain().tween_callback(eng::Callable<void()>::bind(this, [this] { queue_free(); }));
    // A duration of 0.5 plays the animation at speed 2, so one that is a second long ends with the
    // tweens. The check on duration avoids a division by zero.
    if (auto* animation = find_child_of_type<eng::AnimationPlayer>(); animation && duration > 0.0)
        animation->play("explode", -1, 1.0 / duration);
}
