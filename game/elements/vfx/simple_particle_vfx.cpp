/*
 * Plays a particle effect as a coroutine and returns it to the pool at its end. Every entry into
 * the tree starts play() anew, and leaving the tree cancels it.
 */
#include "game/elements/vfx/simple_particle_vfx.h"

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "game/systems/pooling/object_pool.h"

void SimpleParticleVFX::_ready() {
    _readied = true;
    _playing = eng::start(play());
}

void SimpleParticleVFX::_enter_tree() {
    // The first entry is left to _ready(); without this check play() would start twice.
    if (_readied) _playing = eng::start(play());
}

void SimpleParticleVFX::_exit_tree() {
    _playing.cancel();
}

void SimpleParticleVFX::_process(double) {
    if (eng::Node3D* followed = _followed.get()) set_global_position(followed->get_global_position());
}

bool SimpleParticleVFX::following() const {
    // A followed node that has left its parent or is queued for deletion counts as gone.
    const eng::Node3D* followed = _followed.get();
    return followed && followed->get_parent() && !followed->is_queued_for_deletion();
}

eng::Coro<> SimpleParticleVFX::play() {
    set_global_transform(get_global_transform().orthonormalized());
    eng::CPUParticles3D* emitter = nullptr;
    if (eng::CPUParticles3D* cpu = cpuParticle.get(); cpu && cpu->is_visible()) {
        emitter = cpu;
    } else if (eng::CPUParticles3D* gpu = gpuParticle.get(); gpu && gpu->is_visible()) {
        emitter = gpu;
    }
    // With no visible emitter there is nothing to wait for, and the effect is handed back at once.
    if (emitter) {
        emitter->set_emitting(true);
        emitter->restart();
        if (emitter->get_one_shot()) {
            co_await emitter->finished;
        } else if (will_self_destruct_on_not_following) {
            while (following()) co_await eng::next_frame();
            emitter->set_emitting(false);
            co_await eng::seconds(FADE_SECONDS);
        } else {
            co_return;
        }
    }
    ObjectPool::repool_or_free(this);
}
