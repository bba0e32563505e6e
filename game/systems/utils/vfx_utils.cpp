/*
 * Spreads effect instances over a box and over time. A spread is shared state captured by a tween
 * callback: each tween value goes to `spread_step`, which makes the instances now due through
 * `make_one` and hands them to a placer, either random within the box or directional by quadrant.
 * Without a duration the region spread runs that step once, at value 1. The boss's death nests two
 * parallel spreads in a sequence, followed by the return of the pillars and a final blast, and its
 * coroutine waits for that sequence or for the boss to go.
 */
#include "game/systems/utils/vfx_utils.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/coro/await_signal.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/math/transform3d.h"
#include "engine/render/camera_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/render/visual_instance_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/screen_effect_display.h"
#include "game/systems/utils/camera_shaker.h"

namespace {

// The boss's explosions start a second after its death and end with the flash.
constexpr double BOSS_EXPLOSIONS_DELAY = 1.0;
// The blast comes three quarters into the fade back.
constexpr double BOSS_BLAST_AT_FADE = 0.75;

// A random point of `box`.
eng::Vector3 random_point(const eng::AABB& box) {
    return box.position + box.size * eng::Vector3(eng::randf(), eng::randf(), eng::randf());
}

// Makes one instance of a scene drawn from `vfxs` under `parent` (the "elements" node when null), not placed.
eng::Node3D* make_one(const VFX_Utils::Scenes& vfxs, eng::Node* parent, bool pooled) {
    eng::Node* receiver = parent ? parent : InstantiateUtils::get_topmost_instantiate_node();
    // An empty list and a null entry both end in the warning below and a null result, so callers
    // must check what they get.
    const std::shared_ptr<eng::PackedScene> scene = vfxs.empty() ? nullptr : eng::pick(vfxs);
    if (!scene) {
        VFX_Utils::warn_null_vfx(receiver);
        return nullptr;
    }
    return spawn<eng::Node3D>(scene, {.parent = receiver, .pooled = pooled});
}

// What a spread keeps between the steps of its tween: the count belongs to the call and outlives loops.
struct Spread {
    VFX_Utils::Scenes scenes;
    eng::Weak<eng::Node> parent;
    // Tells a parent that was never given, which means the default receiver, from one that was
    // given and has since gone.
    bool has_parent = false;
    eng::Weak<eng::Node3D> region;
    int count = 0;
    int made = 0;
    // Places the instance it is given; a spread whose region has gone places nothing more.
    std::function<void(eng::Node3D&, const eng::AABB&, int index)> place;
    bool pooled = true;
};

std::shared_ptr<Spread> make_spread(const VFX_Utils::Scenes& scenes, eng::Node* parent, eng::Node3D* region,
                                    int count) {
    auto spread = std::make_shared<Spread>();
    spread->scenes = scenes;
    spread->parent = parent;
    spread->has_parent = parent != nullptr;
    spread->region = region;
    spread->count = count;
    return spread;
}

void spread_step(Spread& spread, float value) {
    // Catches up on all instances due since the last step. With a count of 4, a value of 0.6 has
    // passed 0, 0.25 and 0.5, so three are made by then. The comparison is strict: value 0 makes
    // none, while value 1 makes all four, the last threshold being 0.75. A count of 0 fails the
    // first test, so the division is never reached.
    while (spread.made < spread.count && value > float(spread.made) / float(spread.count)) {
        // Counted before the checks below, so an instance that cannot be made is dropped instead
        // of retried; otherwise the `continue` would loop for ever.
        const int index = spread.made++;
        eng::Node3D* region = spread.region.get();
        eng::Node* parent = spread.parent.get();
        if (!region || (spread.has_parent && !parent)) continue;
        const eng::AABB box = VFX_Utils::get_global_box(*region);
        if (eng::Node3D* inst = make_one(spread.scenes, parent, spread.pooled))
            spread.place(*inst, box, index);
    }
}

eng::MethodTweener<float>& append_spread(eng::Tween& tween, std::shared_ptr<Spread> spread, double duration) {
    // The lambda's shared pointer keeps the spread alive for as long as the tween holds the
    // callback.
    return tween.tween_method<float>(
        eng::Callable<void(float)>::bind(&tween, [spread](float v) { spread_step(*spread, v); }), 0.0f, 1.0f,
        duration);
}

// Places at a random point of the box, without scale or skew from the parent when `normalized`.
auto region_placer(bool normalized, VFX_Utils::OnInstance each) {
    return [normalized, each = std::move(each)](eng::Node3D& inst, const eng::AABB& box, int) {
        inst.set_global_position(random_point(box));
        if (normalized) inst.set_global_basis(inst.get_global_basis().orthonormalized());
        // Runs last, so the callback sees the instance already placed.
        if (each) each(&inst);
    };
}

// Places in the next upper quadrant, facing the main camera and pointing away from the box's centre.
auto directional_placer(std::shared_ptr<VFX_Utils::DirectionalInfo> info) {
    return [info](eng::Node3D& inst, const eng::AABB& box, int index) {
        // Reshuffles at every fourth index: instances 0 to 3 take one quadrant each, and 4 begins
        // a new order.
        if (index % 4 == 0) {
            std::vector<VFX_Utils::Quadrant> order(info->quadrants.begin(), info->quadrants.end());
            eng::shuffle(order);
            std::copy(order.begin(), order.end(), info->quadrants.begin());
        }
        info->index = index + 1;
        const VFX_Utils::Quadrant& q = info->quadrants[std::size_t(index % 4)];
        const eng::Vector3 half = box.size * 0.5f;
        // The flags count as 0 or 1. For a box of size 4 on each axis at the origin, {true, true,
        // false} starts at (2, 2, 0), and the random part then adds up to 2 on each axis, which
        // stays inside that quadrant.
        const eng::Vector3 corner = box.position + half * eng::Vector3(q[0], q[1], q[2]);
        const eng::Vector3 point = corner + half * eng::Vector3(eng::randf(), eng::randf(), eng::randf());
        const eng::Camera3D* camera = LevelCameraController::main_camera.get();
        // Without a main camera the world's z axis stands in.
        const eng::Vector3 z =
            camera ? camera->get_global_basis().z_axis().normalized() : eng::Vector3(0, 0, 1);
        const eng::Vector3 out = (point - box.get_center()).normalized();
        // Taking out the part along z leaves y at right angles to it. With z (0, 0, 1), an `out`
        // of (0.6, 0, 0.8) gives y (0.6, 0, 0), and z cross y gives x (0, 0.6, 0).
        const eng::Vector3 y = out - z * out.dot(z);
        inst.set_global_transform(eng::Transform3D(eng::Basis(z.cross(y), y, z), point));
    };
}

std::shared_ptr<VFX_Utils::DirectionalInfo> fresh_directional_info() {
    auto info = std::make_shared<VFX_Utils::DirectionalInfo>();
    info->quadrants = {{{false, true, false}, {true, true, false}, {false, true, true}, {true, true, true}}};
    return info;
}

// Hands back the pillars still standing under the holder, then frees it: they vanish with it but stay
// the pool's.
void free_pillar_holder(eng::Node* holder) {
    for (eng::Node* pillar : holder->get_children()) ObjectPool::repool_or_free(pillar);
    holder->queue_free();
}

}  // namespace

void VFX_Utils::warn_null_vfx(const eng::Node* receiver) {
    eng::push_warning(
        eng::str("[VFX-Utils] trying to make null vfx in '", receiver ? receiver->get_name() : "", "'"));
}

eng::AABB VFX_Utils::get_global_box(const eng::Node3D& region) {
    eng::AABB local;
    if (const auto* visual = dynamic_cast<const eng::VisualInstance3D*>(&region)) {
        local = visual->get_aabb();
    } else if (const auto* notifier = dynamic_cast<const eng::VisibleOnScreenNotifier3D*>(&region)) {
        local = notifier->get_aabb();
    }
    return region.get_global_transform() * local;
}

void VFX_Utils::instantiate_vfx_set_for_damage(const std::shared_ptr<Health::DamageData>& damage,
                                               eng::Vector3 position,
                                               const std::shared_ptr<eng::PackedScene>& hit_vfx,
                                               float vfx_hit_radius) {
    // NaN would slip through the comparison alone, and neither NaN nor infinity has a defined
    // conversion to the int below.
    if (!damage || !std::isfinite(damage->amount) || damage->amount <= 0.0f) return;
    // Rounded up, so that even a weak hit shows: 0.2 damage gives 0.4 and so 1 effect, 1.2 gives
    // 2.4 and so 3.
    const int count = int(std::ceil(damage->amount / damage_per_vfx));
    for (int i = 0; i < count; ++i) {
        const float angle = eng::randf() * eng::TAU;
        const eng::Vector3 at =
            position + eng::Vector3(std::cos(angle), 0.0f, std::sin(angle)) * vfx_hit_radius;
        // A second draw, so the effect's turn does not depend on its place on the circle.
        const eng::Basis turn(eng::Vector3::UP, eng::randf() * eng::TAU);
        spawn<eng::Node3D>(hit_vfx, {.transform = eng::Transform3D(turn, at)});
    }
}

eng::MethodTweener<float>* VFX_Utils::make_vfxs_in_region(eng::Tween* tween, const Scenes& vfxs,
                                                          eng::Node* parent, eng::Node3D* region_global,
                                                          int explosions, double duration, bool object_pool,
                                                          bool enforce_normalized_basis,
                                                          OnInstance on_each_instance) {
    std::shared_ptr<Spread> spread = make_spread(vfxs, parent, region_global, explosions);
    spread->pooled = object_pool;
    spread->place = region_placer(enforce_normalized_basis, std::move(on_each_instance));
    if (duration <= 0.0) {
        // Value 1 exceeds every threshold k / explosions, so one step makes them all. The tween is
        // not touched on this path and may be null.
        spread_step(*spread, 1.0f);
        return nullptr;
    }
    assert(tween && "a spread over time needs a tween");
    return &append_spread(*tween, std::move(spread), duration);
}

eng::MethodTweener<float>& VFX_Utils::make_vfxs_in_region_directional(eng::Tween& tween, const Scenes& vfxs,
                                                                      eng::Node* where,
                                                                      eng::Node3D* region_global,
                                                                      int explosions, double duration) {
    std::shared_ptr<Spread> spread = make_spread(vfxs, where, region_global, explosions);
    // Each spread gets its own quadrant state, so spreads running together do not disturb each
    // other's order.
    spread->place = directional_placer(fresh_directional_info());
    return append_spread(tween, std::move(spread), duration);
}

std::shared_ptr<eng::Tween> VFX_Utils::start_boss_explosion(eng::Node3D& boss, eng::Node3D& region) {
    std::shared_ptr<eng::Tween> sequence = boss.create_tween();
    auto holder = std::make_unique<eng::Node3D>();
    holder->set_name("PillarsOfLight");

    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::BossDeath);
    CameraShaker::screen_shake(eng::load<CameraShakeData>(CAMERA_SHAKE_BOSS_DEATH).get());
    if (AudioManager* audio = AudioManager::instance.get())
        audio->post_one_shot_event(ZK::EVENTS::PLAY_BOSS_DEATH);
    // Ownership passes to the boss here; `pillars` is a borrowed pointer from now on, which is why
    // the later callback takes a weak one.
    eng::Node* pillars = boss.add_child(std::move(holder));

    // A tween of its own lets the two spreads run side by side while `sequence` still goes step
    // after step.
    std::shared_ptr<eng::Tween> spreads = boss.create_tween();
    spreads->set_parallel(true);
    const Scenes explosions{eng::load<eng::PackedScene>(VFX_EXPLOSION)};
    // The delay is taken off the duration so that this spread ends together with the pillars. The
    // chained calls need a step that is not null, which holds while the flash lasts longer than
    // the delay. The cubic ease-in holds explosions back: halfway through, the value is 0.125 and
    // only 20 of the 160 are made.
    make_vfxs_in_region(spreads.get(), explosions, &boss, &region, BOSS_EXPLOSIONS,
                        ScreenEffectDisplay::boss_flash_duration - BOSS_EXPLOSIONS_DELAY)
        ->set_delay(BOSS_EXPLOSIONS_DELAY)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
    const Scenes pillar{eng::load<eng::PackedScene>(VFX_PILLAR_OF_LIGHT)};
    // Linear spacing brings the pillars at an even pace, 14 over 8 s being one about every 0.57 s.
    make_vfxs_in_region_directional(*spreads, pillar, pillars, &region, BOSS_PILLARS,
                                    ScreenEffectDisplay::boss_flash_duration)
        .set_trans(eng::Trans::Linear);
    // Nested as a single step, so the steps added below wait for both spreads to end.
    sequence->tween_subtween(spreads);

    // The steps are the boss's: a step whose owner has gone would kill the whole sequence.
    eng::Weak<eng::Node> pillar_holder = pillars;
    sequence->tween_callback(eng::Callable<void()>::bind(&boss, [pillar_holder] {
        if (eng::Node* holder_node = pillar_holder.get()) free_pillar_holder(holder_node);
    }));
    sequence->tween_interval(ScreenEffectDisplay::post_boss_flash_duration * BOSS_BLAST_AT_FADE);
    // The region may go before the blast is due; the blast is then left out and the sequence still
    // runs to its end.
    eng::Weak<eng::Node3D> box = &region;
    sequence->tween_callback(eng::Callable<void()>::bind(&boss, [box] {
        const eng::Node3D* blast_region = box.get();
        if (!blast_region) return;
        InstantiateUtils::InstantiatePositionRotation(eng::load<eng::PackedScene>(VFX_BOSS_EXPLOSION),
                                                      get_global_box(*blast_region).get_center());
    }));
    return sequence;
}

eng::Coro<std::shared_ptr<eng::Tween>> VFX_Utils::make_boss_explosion(eng::Node3D* bossNode,
                                                                      eng::Node3D* global_aabb) {
    if (!bossNode || !global_aabb) co_return nullptr;
    eng::Weak<eng::Node3D> boss = bossNode;
    std::shared_ptr<eng::Tween> sequence = start_boss_explosion(*bossNode, *global_aabb);
    // A boss freed before the end kills the sequence: the caller hears of it then instead of never.
    while (true) {
        eng::Node3D* still = boss.get();
        // Looked up afresh after every wait, since the boss may have gone meanwhile. Leaving the
        // tree does not by itself mean being freed: a boss that is still alive is waited on again.
        if (!still || still->is_being_freed()) co_return nullptr;
        // Rebuilt on each round because the list is moved into the wait.
        std::vector<eng::SignalRef> ends;
        ends.emplace_back(sequence->finished);
        ends.emplace_back(still->tree_exiting);
        const int fired = co_await eng::any_of(std::move(ends));
        // Index 0 is the sequence's `finished`, the first reference put in the list, so the order
        // above matters.
        if (fired == 0) co_return sequence;
    }
}
