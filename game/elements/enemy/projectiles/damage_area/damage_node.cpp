/*
 * Deals contact and beat damage for bodies reported through `add_body` and `remove_body`; it
 * connects to no collision signals itself. A touch counts only after a delay from entering the
 * tree, and the body is kept for later hits only if a beat is set. Contacts and beats share
 * `damage`, after which the node checks that it still exists.
 */
#include "game/elements/enemy/projectiles/damage_area/damage_node.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collision_shape_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_dealing.h"

namespace {

std::int64_t now_msec() {
    return static_cast<std::int64_t>(eng::Time::ticks_msec());
}

}  // namespace

void DamageNode::_enter_tree() {
    // Entering the tree again restarts the delay, and `_ready` stamps the time once more.
    mark_entered();
}

void DamageNode::_ready() {
    mark_entered();
}

void DamageNode::mark_entered() {
    _state->entered_mark = now_msec();
}

float DamageNode::time_since_entered_tree() const {
    // Subtracts in whole milliseconds before converting: a float near 100,000,000 moves in steps
    // of 8, which would blur short delays.
    return static_cast<float>(now_msec() - _state->entered_mark) / 1000.0f;
}

void DamageNode::add_body(eng::Node3D* body) {
    if (!body) return;
    if (_debug) eng::print_line("[Damage Node] Touched ", body->get_name(), "!");
    // With a delay of 0.5, a touch at 0.4 s is dropped and one at 0.6 s counts. A dropped body is
    // not stored either, so it stays unhit until it is reported again.
    if (time_since_entered_tree() <= only_valid_after_seconds) return;
    const eng::Weak<DamageNode> self(this);
    damage(body);
    // Without a beat the touch is the only hit, so there is nothing to remember.
    if (!self || !hits_over_time()) return;
    _state->bodies.emplace_back(body);
    if (_debug) eng::print_line("[Damage Node] Added body ", body->get_name(), "!");
}

void DamageNode::remove_body(eng::Node3D* body) {
    std::erase_if(_state->bodies,
                  [body](const eng::Weak<eng::Node3D>& entry) { return entry.get() == body; });
    if (_debug && body) eng::print_line("[Damage Node] Removed body ", body->get_name(), "!");
}

std::vector<eng::Node3D*> DamageNode::get_bodies() const {
    return damage_dealing::live(_state->bodies);
}

bool DamageNode::damage(eng::Node3D* body) {
    if (!body || damage_dealing::is_negated(negate_body, body)) return false;
    if (!enabled) return false;
    // The hit is credited to `origin`, not to this node.
    auto record = std::make_shared<Health::DamageData>(amountDamage, origin.get(), scores, recover_mana);
    const eng::Weak<DamageNode> self(this);
    if (!Health::Damage(body, record)) return false;
    if (self) onDamaged.emit();
    if (self) onDamagedData.emit(record, body);
    if (!self) return true;
    // An accepted hit, from a touch or a beat, puts the next beat a full period away.
    _state->time_to_beat = damage_beat_duration;
    if (_debug) {
        eng::print_line("[Damage Node] Damaged ", body->get_name(), "!");
        if (_debug_every_collider_sibling) log_sibling_colliders(*body);
    }
    return true;
}

void DamageNode::log_sibling_colliders(const eng::Node3D& body) const {
    if (!get_parent()) return;
    for (eng::Node* sibling : get_parent()->get_children())
        if (const auto* shape = dynamic_cast<const eng::CollisionShape3D*>(sibling))
            eng::print_line("[Damage Node]\tCollider ", shape->get_name(), " on ",
                            shape->get_global_position(), " while target is ", body.get_global_position());
}

void DamageNode::_physics_process(double delta) {
    if (!hits_over_time()) return;
    const eng::Weak<DamageNode> self(this);
    // The timer is tested before this frame's time is taken off, so a beat that falls due now
    // fires on the next frame. With a 0.5 s beat, -0.01 becomes 0.49, or 0.5 after an accepted
    // hit, and then loses the frame time.
    while (self && _state->time_to_beat <= 0.0) {
        _state->time_to_beat += damage_beat_duration;
        // On a copy: a hit may free what it hits, or this node.
        const std::vector<eng::Weak<eng::Node3D>> bodies = _state->bodies;
        for (const eng::Weak<eng::Node3D>& entry : bodies)
            if (eng::Node3D* body = entry.get(); body && self) damage(body);
    }
    if (self) _state->time_to_beat -= delta;
}
