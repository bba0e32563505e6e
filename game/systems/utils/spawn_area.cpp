/*
 * Spawns random scenes inside the node's box, either at once through InstantiateUtils or as a
 * tween step built by VFX_Utils. `do_spawn` picks the path by its duration and brackets it with
 * the start and finish signals; the tweened path goes through `spawn_tween`, which leaves its
 * tween in the shared `curr`. Only the VFX_Utils path reads the pooling and basis flags and emits
 * `instantiated`.
 */
#include "game/systems/utils/spawn_area.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/utils/vfx_utils.h"

eng::Vector3 SpawnArea::get_random_position_local() const {
    const eng::AABB& box = get_aabb();
    return box.position + box.size * eng::Vector3(eng::randf(), eng::randf(), eng::randf());
}

eng::Vector3 SpawnArea::get_random_position() const {
    return get_global_transform().xform(get_random_position_local());
}

std::shared_ptr<eng::PackedScene> SpawnArea::get_next_scene() const {
    return scenes.empty() ? nullptr : eng::pick(scenes);
}

void SpawnArea::spawn_multiple(int how_many) {
    for (int i = 0; i < how_many; ++i) {
        const std::shared_ptr<eng::PackedScene> scene = get_next_scene();
        if (!scene) {
            VFX_Utils::warn_null_vfx(InstantiateUtils::get_topmost_instantiate_node());
            continue;
        }
        eng::Node3D* inst = InstantiateUtils::InstantiateInTree(scene, this, get_random_position_local());
        if (eng::Node3D* receiver = parent.get(); inst && receiver) inst->reparent(receiver);
    }
}

eng::MethodTweener<float>* SpawnArea::spawn_tweener(eng::Tween& tween, int how_many, double duration) {
    return VFX_Utils::make_vfxs_in_region(&tween, scenes, parent.get(), this, how_many, duration,
                                          object_pooling, enforce_normalized_basis,
                                          [self = eng::Weak<SpawnArea>(this)](eng::Node3D* inst) {
                                              // The caller's tween may outlive the area, so the
                                              // callback holds a weak reference and emits only
                                              // while the area exists.
                                              if (SpawnArea* area = self.get()) area->instantiated.emit(inst);
                                          });
}

std::shared_ptr<eng::Tween> SpawnArea::spawn_tween(int how_many, double duration, eng::Ease ease,
                                                   eng::Trans trans) {
    curr = create_tween();
    // With no duration the instances are already made and no step comes back; the callback below
    // is then the tween's only step.
    if (eng::MethodTweener<float>* step = spawn_tweener(*curr, how_many, duration))
        step->set_ease(ease).set_trans(trans);
    curr->tween_callback(eng::Callable<void()>::bind(this, [this] { tween_finish.emit(); }));
    return curr;
}

eng::Coro<> SpawnArea::do_spawn(int number, double duration) {
    do_spawn_start.emit();
    if (duration == 0.0) {
        spawn_multiple(number);
    } else {
        // Held locally because another call of `spawn_tween` would replace `curr` while this one
        // is still waiting.
        const std::shared_ptr<eng::Tween> spread =
            spawn_tween(number, duration, spawn_multiple_default_ease, spawn_multiple_default_trans);
        // A spread that is killed never finishes: its end is when it stops being valid.
        while (spread->is_valid()) co_await eng::next_frame();
    }
    do_spawn_finish.emit();
}

eng::Coro<> SpawnArea::do_spawn_default() {
    co_await do_spawn(spawn_multiple_default, spawn_multiple_default_duration);
}
