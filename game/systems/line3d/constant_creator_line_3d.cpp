/*
 * Spawns walkers on a timer and moves them along a chain of lines or curve paths by the distance
 * each has walked. Each frame runs the spawn countdown first, then the walkers; a walker's place
 * is worked out afresh from its distance, with the chain turned into a list of legs at each query.
 * Crossing into the next leg starts a tween that moves the instance while walking is suspended.
 * The length that ends a walk is measured once in _ready, so the chain must be set up by then. A
 * Liner refers to its instance weakly; the scene tree or the pool owns the node.
 */
#include "game/systems/line3d/constant_creator_line_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/property.h"
#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/deletion_queue.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/math/basis_utils.h"
#include "game/systems/math/tween_utils.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// The hop between two lines: a pause at the end of the line, the jump, a pause on the next line.
constexpr double HOP_WAIT_BEFORE = 0.5;
constexpr double HOP_JUMP = 0.35;
constexpr double HOP_WAIT_AFTER = 0.25;

}  // namespace

// Both functions start empty, so each is tested before it is called.
ConstantCreatorLine3D::HealthLink ConstantCreatorLine3D::health_link;

// Having no parent is only a hint that the pool holds the instance; reuse() confirms it by asking
// the pool for the node.
bool ConstantCreatorLine3D::Liner::reuseable() const {
    eng::Node3D* node = instance.get();
    return node && !node->get_parent();
}

// ---------------------------------------------------------------- frames

void ConstantCreatorLine3D::_ready() {
    _max_length = 0.0f;
    std::vector<Leg> legs;
    chain_legs(legs);
    for (const Leg& leg : legs) _max_length += leg.length;
    // A negative countdown makes the first frame catch up: with warmed_time 5 and a fixed interval
    // of 2, walkers spawn with head starts of about 5, 3 and 1 seconds.
    _count = -warmed_time;
}

void ConstantCreatorLine3D::_process(double delta) {
    if (creating && create_interval <= 0.0f) {
        // A spawn loop without an interval would never end within the frame.
        eng::push_error(
            eng::str(get_name(), " needs a create_interval above zero to spawn; spawning stops."));
        // Switching off here also keeps the error from repeating every frame; existing walkers go
        // on moving.
        creating = false;
    }
    if (creating) {
        _count -= delta;
        while (_count < 0) {
            // The overdue time becomes the head start, so spacing along the line stays even when
            // one long frame covers several spawns.
            spawn(float(-_count));
            _count += create_interval + eng::randf() * create_interval_random_plus;
        }
    }
    // Handlers of the walk's signals may lock, free or add walkers: walk a snapshot.
    const std::vector<std::shared_ptr<Liner>> walking = _instances;
    for (const std::shared_ptr<Liner>& liner : walking) {
        // A handler that ran earlier in this pass may have dropped this walker, and the snapshot
        // would still hold it.
        if (std::find(_instances.begin(), _instances.end(), liner) == _instances.end()) continue;
        if (!walk(*liner, float(delta))) forget(*liner);
    }
}

// ---------------------------------------------------------------- spawning

std::shared_ptr<eng::PackedScene> ConstantCreatorLine3D::next_scene() {
    // The turn is counted even when nothing spawns, so a negative entry uses up its place in the
    // order. With three scenes and order {0, -1, 5}, the turns give scene 0, nothing, then scene 5
    // % 3 = 2.
    const int turn = _curr++;
    if (scenes.empty()) return nullptr;
    if (order.empty()) return eng::pick(scenes);
    const int entry = order[std::size_t(turn) % order.size()];
    if (entry < 0) return nullptr;
    return scenes[std::size_t(entry) % scenes.size()];
}

void ConstantCreatorLine3D::spawn(float head_start) {
    std::shared_ptr<eng::PackedScene> scene = next_scene();
    if (!scene || reuse(scene)) return;

    std::unique_ptr<eng::Node3D> made = scene->instantiate_as<eng::Node3D>();
    if (!made) return;
    auto liner = std::make_shared<Liner>();
    liner->instance = made.get();
    liner->scene = scene;
    liner->offset = random_offset();
    eng::Node3D* instance = add_child(std::move(made));
    liner->velocity = move_velocity + eng::randf() * move_velocity_random_add;
    // Velocity has to be drawn first, since the head start is in seconds and is turned into
    // distance here.
    liner->dist_walked = head_start * liner->velocity;
    instance->set_global_position(chain_point(*liner));
    if (stop_moving_dead_healths) listen_for_death(liner);
    // The walker is listed before the signal goes out, so a created listener can already lock it
    // through set_instance_locked.
    _instances.push_back(liner);
    created.emit(instance);
}

bool ConstantCreatorLine3D::reuse(const std::shared_ptr<eng::PackedScene>& scene) {
    for (const std::shared_ptr<Liner>& liner : _instances) {
        if (liner->scene != scene || !liner->reuseable()) continue;
        // An instance that handed itself back to the pool is held there until someone takes it back.
        std::unique_ptr<eng::Node> owned = ObjectPool::take_back(liner->instance.get());
        if (!owned) continue;
        add_child_node(std::move(owned));
        return true;
    }
    return false;
}

eng::Vector3 ConstantCreatorLine3D::random_offset() const {
    // A zero radius skips the random draws as well as the rotation.
    if (create_random_position_circle_radius == 0.0f) return eng::Vector3::ZERO;
    const float t = eng::TAU * eng::randf();
    // A second draw scales the radius, so offsets gather toward the centre.
    const eng::Vector3 flat =
        eng::Vector3(std::cos(t), 0.0f, std::sin(t)) * eng::randf() * create_random_position_circle_radius;
    // The disc is built flat in the xz plane, then tilted so that up lands on the chosen normal.
    return BasisUtils::rotate_from_up_to(create_random_position_circle_normal).xform(flat);
}

eng::Node* ConstantCreatorLine3D::get_health(eng::Node* node) {
    if (!node) return nullptr;
    // Once a path is known, the search function is not called again, so later instances need their
    // health component at the same relative path. While nothing has been found the path stays
    // empty and each call searches anew.
    if (!_health_path.empty()) return node->get_node_or_null(_health_path);
    if (!health_link.find) return nullptr;
    eng::Node* health = health_link.find(node);
    if (health) _health_path = node->get_path_to(health);
    return health;
}

void ConstantCreatorLine3D::listen_for_death(const std::shared_ptr<Liner>& liner) {
    eng::Node* health = get_health(liner->instance.get());
    eng::Signal<>* death = (health && health_link.death_signal) ? health_link.death_signal(health) : nullptr;
    if (!death) return;
    // A weak reference keeps the signal connection from prolonging the Liner's life; once the
    // Liner is gone, a death is ignored.
    std::weak_ptr<Liner> watched = liner;
    death->connect(
        this,
        [this, watched] {
            std::shared_ptr<Liner> dying = watched.lock();
            if (!dying) return;
            eng::Node3D* instance = dying->instance.get();
            // Forgetting comes before the signal, so listeners no longer see the walker in
            // get_instances(). The node is not freed here, and free() will not reach it
            // afterwards. The local shared pointer keeps the Liner alive through the erase.
            forget(*dying);
            dead.emit(instance);
        },
        eng::ConnectFlags::OneShot);
}

// ---------------------------------------------------------------- walking

bool ConstantCreatorLine3D::walk(Liner& liner, float delta) {
    eng::Node3D* instance = liner.instance.get();
    if (!instance) return false;
    // During a hop the tween sets the position, so the distance is held and walking resumes from
    // the same value.
    if ((liner.tween && liner.tween->is_valid()) || liner.locked) return true;
    liner.dist_walked += liner.velocity * delta;
    if (liner.dist_walked > _max_length) {
        // A finished listener may free the instance, so it is looked up again through a weak
        // reference after the signal.
        eng::Weak<eng::Node3D> walker = instance;
        finished.emit(instance);
        // Nothing else would own it: unless a listener took it elsewhere, it goes at the end of the frame.
        if (eng::Node3D* left = walker.get(); left && left->get_parent() == this) {
            eng::free_at_end_of_frame(remove_child(left));
        }
        return false;
    }
    instance->set_global_position(chain_point(liner) + liner.offset);
    moved.emit(instance);
    return true;
}

bool ConstantCreatorLine3D::chain_legs(std::vector<Leg>& legs) const {
    switch (where_from) {
        case Style::ChildLine3D:
            for (const eng::Weak<ChildLine3D>& line : lines) {
                ChildLine3D* l = line.get();
                if (!l) continue;
                // The raw pointer is captured only for the current query: the legs are rebuilt on
                // each call and dropped when the caller returns.
                legs.push_back({l->get_line_length(), [l](float d) { return l->get_position_in_line(d); }});
            }
            return true;
        case Style::Path3D:
            for (const eng::Weak<eng::Path3D>& path : paths) {
                eng::Path3D* p = path.get();
                if (!p || !p->get_curve()) continue;
                // Curve points count in the spawner's space, not in the path node's.
                const eng::Transform3D space = get_global_transform();
                std::shared_ptr<eng::Curve3D> curve = p->get_curve();
                legs.push_back({curve->get_baked_length(),
                                [space, curve](float d) { return space.xform(curve->sample_baked(d)); }});
            }
            return true;
    }
    eng::push_error(eng::str(get_name(), " has no style to get from!"));
    return false;
}

// Maps the walked distance to a world point and detects a crossing by comparing it with the
// distance of the previous query. With legs of 3 and 4, going from 2.9 to 3.1 crosses the joint: a
// hop starts toward 0.1 on the second leg and the end of the first is returned. At 3.2 the
// previous value is already past 3, so no second hop starts and the result is 0.2 on the second
// leg.
eng::Vector3 ConstantCreatorLine3D::chain_point(Liner& liner) {
    std::vector<Leg> legs;
    if (!chain_legs(legs)) return eng::Vector3::ZERO;
    float d = liner.dist_walked;
    float before = liner.dist_used_before;
    // Storing the distance makes this query change the walker, so an extra call for the same
    // walker could use up a crossing.
    liner.dist_used_before = d;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const float length = legs[i].length;
        if (before <= length && length < d && i + 1 < legs.size()) {
            start_hop(liner, legs[i + 1].point_at(d - length));
            return legs[i].point_at(length);
        }
        if (d < length) return legs[i].point_at(d);
        // Both distances are made relative to the next leg, so the crossing test works the same
        // way at every joint.
        d -= length;
        before -= length;
    }
    // Reached when the distance is at or past the end of the last leg, which has no next leg to
    // hop to.
    return legs.empty() ? eng::Vector3::ZERO : legs.back().point_at(legs.back().length);
}

void ConstantCreatorLine3D::start_hop(Liner& liner, eng::Vector3 target) {
    eng::Node3D* instance = liner.instance.get();
    eng::Weak<eng::Node3D> walker = instance;
    liner.tween = create_tween();
    eng::Tween& hop = *liner.tween;
    // The callbacks hold the instance weakly because it may be freed before its step comes up.
    hop.tween_callback(eng::Callable<void()>::bind(this, [this, walker] {
        if (eng::Node3D* w = walker.get()) jump_start.emit(w);
    }));
    hop.tween_interval(HOP_WAIT_BEFORE);
    TweenUtils::tween_jump_vector3<eng::Node3D>(instance, hop, eng::prop::global_position,
                                                instance->get_global_position(), target,
                                                eng::Vector3::UP * jump_height, HOP_JUMP)
        .set_ease(eng::Ease::OutIn)
        .set_trans(eng::Trans::Linear);
    hop.tween_callback(eng::Callable<void()>::bind(this, [this, walker] {
        if (eng::Node3D* w = walker.get()) jump_end.emit(w);
    }));
    hop.tween_interval(HOP_WAIT_AFTER);
}

// Matches by address and drops the list's reference, which may destroy the Liner; callers keep
// their own shared pointer while they still use it. The instance node is left alone.
void ConstantCreatorLine3D::forget(const Liner& liner) {
    std::erase_if(_instances, [&](const std::shared_ptr<Liner>& l) { return l.get() == &liner; });
}

// ---------------------------------------------------------------- control

void ConstantCreatorLine3D::set_instance_locked(eng::Node* instance, bool locked) {
    for (const std::shared_ptr<Liner>& liner : _instances) {
        // Only a flag is set; the distance is kept, so an unlocked walker continues from the chain
        // point where it stopped.
        if (liner->instance.get() == instance) liner->locked = locked;
    }
}

void ConstantCreatorLine3D::free() {
    for (const std::shared_ptr<Liner>& liner : _instances) {
        eng::Node3D* instance = liner->instance.get();
        if (!instance) continue;
        // An instance in the tree can be queued for deletion, while a parentless one must first be
        // taken out of the pool.
        if (instance->get_parent())
            instance->queue_free();
        else
            eng::free_at_end_of_frame(ObjectPool::take_back(instance));
    }
    _instances.clear();
}
