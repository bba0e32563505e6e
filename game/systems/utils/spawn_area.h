#pragma once

#include <memory>
#include <vector>

#include "engine/anim/method_tweener.h"
#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/packed_scene.h"

/// A box that spawns random scenes of its list inside itself, at once or spread over a tween; it also
/// serves as the box of the effect spreads.
class SpawnArea : public eng::Clones<SpawnArea, eng::VisibleOnScreenNotifier3D> {
public:
    std::vector<std::shared_ptr<eng::PackedScene>> scenes;        ///< each spawn takes one at random
    int spawn_multiple_default = 1;                               ///< count of `do_spawn_default`
    double spawn_multiple_default_duration = 0.0;                 ///< its duration; 0 spawns all at once
    eng::Ease spawn_multiple_default_ease = eng::Ease::In;        ///< ease of a spread started by `do_spawn`
    eng::Trans spawn_multiple_default_trans = eng::Trans::Quint;  ///< its transition
    eng::Weak<eng::Node3D> parent;         ///< receives the spawned instances; the "elements" node when none
    bool enforce_normalized_basis = true;  ///< spread instances get an orthonormal frame
    bool object_pooling = true;            ///< spread instances come from the pool

    /// The last tween made by `spawn_tween`.
    std::shared_ptr<eng::Tween> curr;

    /// Emitted when `do_spawn` starts.
    eng::Signal<> do_spawn_start;
    /// Emitted when `do_spawn` has finished (its spread ended or was killed).
    eng::Signal<> do_spawn_finish;
    /// Emitted at the end of a spread started by `spawn_tween` (of every loop).
    eng::Signal<> tween_finish;
    /// Emitted with each instance of a spread.
    eng::Signal<eng::Node3D*> instantiated;

    /// A uniformly random point of the box in the area's own coordinates.
    eng::Vector3 get_random_position_local() const;
    /// That point carried into the world.
    eng::Vector3 get_random_position() const;
    /// A uniformly random scene of `scenes`, or null when there is none.
    std::shared_ptr<eng::PackedScene> get_next_scene() const;

    /// Spawns `how_many` pooled instances at once at the area's position plus random box offsets (not
    /// turned by the area), with the area's rotation, then moves them under `parent` when set.
    void spawn_multiple(int how_many);
    /// A new tween bound to the area (kept in `curr`) that spreads `how_many` instances over the box in
    /// `duration` with `ease` and `trans`, then emits `tween_finish`.
    std::shared_ptr<eng::Tween> spawn_tween(int how_many, double duration, eng::Ease ease = eng::Ease::In,
                                            eng::Trans trans = eng::Trans::Quint);
    /// Appends the same spread to `tween` and returns its step (null with a duration of 0: all made now).
    eng::MethodTweener<float>* spawn_tweener(eng::Tween& tween, int how_many, double duration);
    /// Emits `do_spawn_start`, spawns at once (duration 0) or over a spread with the default ease and
    /// transition and waits for it, then emits `do_spawn_finish`.
    eng::Coro<> do_spawn(int number, double duration = 0.0);
    /// `do_spawn` with the defaults.
    eng::Coro<> do_spawn_default();
};
