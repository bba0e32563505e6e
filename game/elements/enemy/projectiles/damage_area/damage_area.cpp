/*
 * Turns overlaps into hits on healths. Enter and exit signals keep the list of what is inside, and
 * both contact and beat hits pass through `damage`, which filters the target, offers the hit and
 * announces it if accepted. Any hit or signal may free the area, so the code holds a weak
 * reference to itself and checks it before touching its state again.
 */
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/projectiles/damage_area/damage_dealing.h"

void DamageArea::_ready() {
    body_entered.connect(this, [this](eng::Node3D* body) { entered(body); });
    body_exited.connect(this, [this](eng::Node3D* body) { exited(body); });
    area_entered.connect(this, [this](eng::Area3D* area) { entered(area); });
    area_exited.connect(this, [this](eng::Area3D* area) { exited(area); });
}

void DamageArea::entered(eng::Node3D* body) {
    const eng::Weak<DamageArea> self(this);
    if (damage_on_contact) damage(body);
    // Recorded even when the hit was refused or the area is disabled, so that `enable_and_damage`
    // and later beats can still reach it.
    if (self) _state->inside.emplace_back(body);
}

void DamageArea::exited(eng::Node3D* body) {
    std::erase_if(_state->inside,
                  [body](const eng::Weak<eng::Node3D>& entry) { return entry.get() == body; });
}

std::vector<eng::Node3D*> DamageArea::get_inside() const {
    return damage_dealing::live(_state->inside);
}

bool DamageArea::damage(eng::Node3D* body) {
    if (!enabled || !body) return false;
    if (damage_dealing::is_negated(negate_body, body) ||
        (!negate_group.empty() && body->is_in_group(negate_group))) {
        if (debug) eng::print_line("[DAMAGE DEBUG] Trying to damage ", body->get_name(), " but negated");
        return false;
    }
    auto record = std::make_shared<Health::DamageData>(amountDamage, this, scores, recover_mana);
    record->never_delayed = dont_let_delay;
    if (debug) {
        const eng::SceneTree* tree = eng::SceneTree::of(*this);
        eng::push_warning(eng::str("[DAMAGE DEBUG] Trying to damage ", body->get_name(), " with ",
                                   record->to_string(), " [", tree ? tree->get_physics_frames() : 0, "]"),
                          true);
    }
    const eng::Weak<DamageArea> self(this);
    // A refused hit sends no signal and leaves the beat timer as it was.
    if (!Health::Damage(body, record)) return false;
    if (self) onDamaged.emit();
    if (self) onDamagedData.emit(record, body);
    if (self) _state->time_to_beat = damage_beat_duration;
    return true;
}

void DamageArea::damage_all_bodies() {
    const eng::Weak<DamageArea> self(this);
    // On a copy: a hit may free what it hits, or this area.
    const std::vector<eng::Weak<eng::Node3D>> inside = _state->inside;
    for (const eng::Weak<eng::Node3D>& entry : inside) {
        if (!self) return;
        if (eng::Node3D* body = entry.get()) damage(body);
    }
}

void DamageArea::enable_and_damage() {
    // Must come first, as `damage` refuses everything while the area is disabled.
    enabled = true;
    damage_all_bodies();
}

void DamageArea::_physics_process(double delta) {
    if (!hits_over_time()) return;
    const eng::Weak<DamageArea> self(this);
    _state->time_to_beat -= delta;
    // A long frame can owe several beats. With a 0.1 s beat and 0.25 s overdue, refused hits give
    // three pulses (-0.15, -0.05, 0.05), whereas an accepted hit resets the timer to 0.1 and ends
    // the loop after one.
    while (self && _state->time_to_beat <= 0.0) {
        _state->time_to_beat += damage_beat_duration;
        damage_pulse.emit();
        if (self) damage_all_bodies();
    }
}
