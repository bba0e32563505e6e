#pragma once

#include "engine/coro/coro.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/node_3d.h"

/// A pooled effect of one particle emitter that plays on every entry into the tree, optionally following a
/// node. A one-shot emitter hands the effect back when it has finished; a continuous one stops once the
/// followed node is gone and hands it back a second later (or, without `will_self_destruct_on_not_following`,
/// stays for good).
class SimpleParticleVFX : public eng::Clones<SimpleParticleVFX, eng::Node3D> {
public:
    /// Seconds a continuous emitter's particles get to fade once it stops.
    static constexpr double FADE_SECONDS = 1.0;

    eng::Weak<eng::CPUParticles3D> cpuParticle;       ///< used when set and visible
    eng::Weak<eng::CPUParticles3D> gpuParticle;       ///< used when the first is not, and set and visible
    bool will_self_destruct_on_not_following = true;  ///< a continuous emitter stops with its followed node

    /// Copies `node`'s global position every frame from now on.
    void follow(eng::Node3D* node) { _followed = node; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> play();
    bool following() const;

    eng::Weak<eng::Node3D> _followed;
    bool _readied = false;
    eng::CoroRef _playing;
};
