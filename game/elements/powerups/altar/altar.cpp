/*
 * Runs an altar's carrying, pressing and doors. `_ready` looks up the three nodes once and keeps
 * them weakly, so their users check for null. `carry` moves an object to the graphic's place and
 * listens to the pressable found in it; its events set the graphic and go out again as the altar's
 * own signals. A finished hold ends in `destroy`.
 */
#include "game/elements/powerups/altar/altar.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pressable/holdable.h"

void Altar::_ready() {
    _body = dynamic_cast<eng::CharacterBody3D*>(get_node_or_null("Body"));
    _graphic = dynamic_cast<Graphic_Altar*>(get_node_or_null("Altar_Graphic"));
    _npc = dynamic_cast<Graphic_NPC*>(get_node_or_null("Body/NPC_Graphic_Regular"));
}

void Altar::_physics_process(double delta) {
    Graphic_Altar* graphic = _graphic.get();
    const eng::CharacterBody3D* body = _body.get();
    if (graphic && body) graphic->set_altar_transform(body->get_global_transform(), delta);
}

bool Altar::is_pressed() const {
    const Pressable* pressable = carried_pressable.get();
    return pressable && pressable->is_pressed();
}

bool Altar::is_open() const {
    const Graphic_Altar* graphic = _graphic.get();
    return graphic && graphic->is_open();
}

void Altar::carry(eng::Node* node) {
    eng::start(carry_when_ready(eng::Weak<eng::Node>(node)));
}

eng::Coro<> Altar::carry_when_ready(eng::Weak<eng::Node> node) {
    // Before the altar is ready `_graphic` is unset, and the object would land under the altar
    // itself.
    if (!is_node_ready()) co_await ready;
    eng::Node* next = node.get();
    eng::Node* old = carried.get();
    // Carrying the same object again must not free it.
    if (old && old != next) old->queue_free();
    carried = next;
    // Cleared before the early returns below, so that none of them leaves the old pressable
    // behind.
    carried_pressable = nullptr;
    if (!next) co_return;
    Graphic_Altar* graphic = _graphic.get();
    eng::Node* place = graphic && graphic->get_instantiate_place() ? graphic->get_instantiate_place()
                                                                   : static_cast<eng::Node*>(this);
    // The object must already have a parent to be moved from. A refused one leaves the altar
    // empty, since the old object has been given up by then.
    if (next->get_parent()) {
        next->reparent(place, false);
    } else {
        eng::push_error(
            eng::str("[ALTAR] ", get_name(), " cannot carry ", next->get_name(), ": it has no parent"));
        carried = nullptr;
        co_return;
    }
    if (auto* spatial = dynamic_cast<eng::Node3D*>(next)) spatial->set_position(eng::Vector3::ZERO);
    Pressable* pressable = Pressable::FindPressable(next);
    carried_pressable = pressable;
    if (!pressable) co_return;
    pressable->pressed_player.connect(this, &Altar::on_carried_pressed);
    pressable->released_player.connect(this, &Altar::on_carried_released);
    if (auto* holdable = dynamic_cast<Holdable*>(pressable))
        holdable->button_hold_finished.connect(this, &Altar::on_carried_hold_finished);
}

void Altar::on_carried_pressed(const Player::Touch&) {
    if (Graphic_Altar* graphic = _graphic.get()) graphic->set_pressed(true);
    pressed.emit();
}

void Altar::on_carried_released(const Player::Touch&) {
    if (Graphic_Altar* graphic = _graphic.get()) graphic->set_pressed(false);
    released.emit();
}

void Altar::on_carried_hold_finished() {
    holdable_done.emit();
    destroy();
}

void Altar::destroy() {
    if (vfx_explode) {
        eng::Node3D* at = _body.get() ? static_cast<eng::Node3D*>(_body.get()) : this;
        InstantiateUtils::InstantiateInTree(vfx_explode, at);
    }
    // Emitted before the altar is queued for freeing, so listeners can still use it.
    destroyed.emit();
    queue_free();
}

void Altar::open(double delay) {
    eng::start(open_after(delay, true));
}

void Altar::close(double delay) {
    eng::start(open_after(delay, false));
}

eng::Coro<> Altar::open_after(double delay, bool open) {
    // Each call waits on its own and cancels no other: `open(2)` followed at once by `close(1)`
    // closes after one second and ends open.
    if (delay > 0) co_await eng::seconds(delay);
    // Listeners hear of the opening before the graphic is told to open, and even when there is no
    // graphic.
    if (open) opened.emit();
    if (Graphic_Altar* graphic = _graphic.get()) graphic->set_open(open);
}
