/*
 * Picks a random place and playing speed for one play of a pooled effect, then runs that play as a
 * coroutine that starts the parts, waits for them and hands the node back. The first play starts
 * from _ready() and later ones from _enter_tree(), both through startAnim(). The base speeds read
 * in _ready() are shared by all plays. Leaving the tree cancels the coroutine held in _playing.
 */
#include "game/elements/vfx/simple_vfx.h"

#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/tasks/task.h"

namespace {

void show_all(const std::vector<eng::Weak<eng::Node3D>>& nodes, bool shown) {
    for (const eng::Weak<eng::Node3D>& node : nodes)
        if (eng::Node3D* n = node.get()) n->set_visible(shown);
}

// Emitting is switched on here because play() later waits for it to go off again.
void restart(eng::CPUParticles3D* emitter) {
    if (!emitter) return;
    emitter->set_emitting(true);
    emitter->restart();
}

}  // namespace

void SimpleVFX::_ready() {
    if (!_animated_sprite_3d.get())
        _animated_sprite_3d = dynamic_cast<eng::AnimatedSprite3D*>(find_child("Sprite3D", false));
    // Base speeds must be read before startAnim() overwrites them; reading them on later plays
    // would add one random change on top of another.
    if (auto* sprite = _animated_sprite_3d.get()) _sprite_speed = sprite->get_speed_scale();
    if (auto* player = _animation_player.get()) _player_speed = player->get_speed_scale();
    if (auto* cpu = _cpu_particles_3d.get()) _cpu_speed = cpu->get_speed_scale();
    if (auto* gpu = _gpu_particles_3d.get()) _gpu_speed = gpu->get_speed_scale();
    readied = true;
    startAnim();
}

void SimpleVFX::_enter_tree() {
    // On the first entry readied is still false, so _ready() starts the play and the random offset
    // is not applied twice.
    if (readied) startAnim();
}

void SimpleVFX::_exit_tree() {
    // A play does not go on out of the tree: the next entry plays afresh.
    _playing.cancel();
}

void SimpleVFX::_process(double) {
    if (glued_to_screen == 0.0f) return;
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        global_translate(rig->last_frame_movement() * glued_to_screen);
}

void SimpleVFX::startAnim() {
    if (xzRandomRange != 0.0f) {
        // A random heading times a random share of the range: with a range of 2 the effect lands 0
        // to 2 units away. The offset adds to the current position, so a position set after entry
        // replaces it.
        const float angle = eng::randf() * eng::TAU;
        const eng::Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        global_translate(direction * eng::randf() * xzRandomRange);
    }
    if (yRandomRange != 0.0f)
        global_translate(eng::Vector3(0.0f, eng::randf_range(-0.5f, 0.5f) * yRandomRange, 0.0f));
    if (animationSpeedScaleRange != 0.0f) {
        // One change serves all parts, so they speed up or slow down together. A range of 0.4
        // gives -0.2 to +0.2, turning a base speed of 1.0 into 0.8 to 1.2.
        const float change = eng::randf_range(-0.5f, 0.5f) * animationSpeedScaleRange;
        if (auto* sprite = _animated_sprite_3d.get()) sprite->set_speed_scale(_sprite_speed + change);
        if (auto* player = _animation_player.get()) player->set_speed_scale(_player_speed + change);
        if (auto* cpu = _cpu_particles_3d.get()) cpu->set_speed_scale(_cpu_speed + change);
        if (auto* gpu = _gpu_particles_3d.get()) gpu->set_speed_scale(_gpu_speed + change);
    }
    for (const std::shared_ptr<eng::PackedScene>& joint : jointInstantiates)
        InstantiateUtils::InstantiateInTree(joint, this);
    // A call during a running play must end that play first, or two coroutines would both hand the
    // node back.
    _playing.cancel();
    _playing = eng::start(play());
}

eng::Coro<> SimpleVFX::play() {
    // Values that a caller sets in the same frame, after adding the node, are in place before the
    // parts start.
    co_await eng::next_frame();
    if (eng::SoundEmitter3D* emitter = sound.get()) emitter->post_event();
    // The task is not awaited, so the end of the play does not depend on it.
    if (Task* task = _task.get()) eng::start(task->start_task());
    if (auto* sprite = _animated_sprite_3d.get()) sprite->play();
    if (auto* player = _animation_player.get()) player->play(_animation_name);
    restart(_cpu_particles_3d.get());
    restart(_gpu_particles_3d.get());
    show_all(visibility_while_animating, true);
    show_all(visibility_until_particles, true);

    while (_animated_sprite_3d.get() && _animated_sprite_3d.get()->is_playing()) co_await eng::next_frame();
    while (_animation_player.get() && _animation_player.get()->is_playing()) co_await eng::next_frame();
    // The two waits run in turn, so the longer part counts: a 0.3 s sprite and a 0.5 s animation
    // hide these nodes after 0.5 s. A looping animation would hold the play here for good.
    show_all(visibility_while_animating, false);
    while (_cpu_particles_3d.get() && _cpu_particles_3d.get()->is_emitting()) co_await eng::next_frame();
    while (_gpu_particles_3d.get() && _gpu_particles_3d.get()->is_emitting()) co_await eng::next_frame();
    show_all(visibility_until_particles, false);

    done.emit();
    ObjectPool::repool_or_free(this);
}
