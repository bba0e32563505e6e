/*
 * Turns area contacts into presses. A contact that resolves to a finger body is offered to that
 * body through `add_presseable`, and the body later calls `start_pressing`, `pressing_process` and
 * `end_pressing`. When a contact ends, the finger is either let go or parked in
 * `current_tethered`, which `_physics_process` checks until the finger returns, strays too far or
 * leaves the game. `_pressing` holds the accepted touches and is updated before the hooks and
 * signals run, so `is_pressed()` is already right inside them.
 */
#include "game/systems/pressable/pressable.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player_token.h"

namespace {

const char* yes_no(bool value) {
    return value ? "true" : "false";
}

// Accepts null because the debug lines print the token before it is known whether the node is one.
std::string name_of(const eng::Node* node) {
    return node ? node->get_name() : std::string("<null>");
}

}  // namespace

// ------------------------------------------------------------------ finding

PlayerToken* Pressable::check_for_player_token(eng::Node* node) {
    // Null comes back for a null node as well as for one of another type, so callers need a single
    // check.
    return dynamic_cast<PlayerToken*>(node);
}

Pressable* Pressable::FindPressable(eng::Node* node, bool recursive, bool includeInternal, bool debug) {
    if (!node) return nullptr;
    // The node itself is tested before its children, so a pressable nested inside another is not
    // reached from the outer one.
    if (auto* found = dynamic_cast<Pressable*>(node)) {
        if (debug) eng::print_line("FOUND in ", node->get_name());
        return found;
    }
    if (recursive) {
        for (eng::Node* child : node->get_children(includeInternal)) {
            if (debug)
                eng::print_line("looking for presseable in ", node->get_name(), "'s ", child->get_name(),
                                " (", yes_no(dynamic_cast<Pressable*>(child) != nullptr),
                                "), recursive: ", yes_no(recursive));
            if (Pressable* found = FindPressable(child, recursive, includeInternal, debug)) return found;
        }
    }
    if (debug) eng::print_line("found no presseable in ", node->get_name());
    return nullptr;
}

// ------------------------------------------------------------------ areas

void Pressable::_ready() {
    // An explicit area switches the search off; the search itself looks at direct children only,
    // not deeper.
    if (eng::Area3D* area = pressable_area.get()) {
        setup_area(area);
    } else if (search_for_area_inside) {
        for (eng::Node* child : get_children())
            if (auto* area = dynamic_cast<eng::Area3D*>(child)) setup_area(area);
    }
}

void Pressable::setup_area(eng::Area3D* area) {
    if (!area) return;
    // This makes `set_disabled` work on contacts: once processing is disabled, the area is taken
    // out of the physics world instead of continuing to report touches.
    area->set_disable_mode(eng::CollisionObject3D::DisableMode::Remove);
    // Bodies and areas are both connected, so a finger is recognised whichever kind of node it is.
    area->body_entered.connect(this, [this](eng::Node3D* node) { add_touched(node); });
    area->area_entered.connect(this, [this](eng::Area3D* node) { add_touched(node); });
    area->body_exited.connect(this, [this](eng::Node3D* node) { remove_touched(node); });
    area->area_exited.connect(this, [this](eng::Area3D* node) { remove_touched(node); });
}

unsigned long long Pressable::physics_frame() const {
    return get_tree() ? get_tree()->get_physics_frames() : 0;
}

void Pressable::add_touched(eng::Node* node) {
    PlayerToken* token = check_for_player_token(node);
    if (debug)
        eng::print_line("[PRESSABLE] touched by ", name_of(node), " (is it token? ", name_of(token), ") [",
                        physics_frame(), "]");
    if (!token) return;
    if (debug) eng::print_line("[PRESSABLE] ", get_name(), " PRESSED player ", token->get_name());
    // The tethered finger has come back. Its press was never withdrawn while it was away, so
    // dropping the tether is enough, and offering the pressable again would be a second offer for
    // the same press.
    if (token == current_tethered.get()) {
        remove_tether(token, false);
        return;
    }
    // A new finger takes over: the tethered one loses its press before the new one is offered the
    // pressable.
    if (PlayerToken* other = current_tethered.get()) remove_tether(other, true);
    token->add_presseable(this);
}

void Pressable::remove_touched(eng::Node* node, bool force) {
    PlayerToken* token = check_for_player_token(node);
    if (debug)
        eng::print_line("[PRESSABLE] untouched by ", name_of(node), " (is it token? ", name_of(token), ") [",
                        physics_frame(), "]");
    if (!token) return;
    if (debug) eng::print_line("[PRESSABLE] ", get_name(), " unpressed player ", token->get_name());
    // Only a finger still in the game is tethered; one that has ended is released at once. `force`
    // skips this branch so that letting go of a tether cannot create it again.
    if (!force && pressable_tether_distance > 0.0f && token->is_in_game()) {
        add_tether(token);
        return;
    }
    token->remove_presseable(this);
}

// ------------------------------------------------------------------ tether

void Pressable::add_tether(PlayerToken* token) {
    if (PlayerToken* other = current_tethered.get(); other && other != token) remove_tether(other, true);
    current_tethered = token;
    if (debug) eng::print_line("[PRESSABLE] tethered ", name_of(token), " [", physics_frame(), "]");
    tethered.emit();
    tethered_player.emit(token);
}

void Pressable::remove_tether(PlayerToken* token, bool also_remove_touched) {
    if (debug)
        eng::print_line("[PRESSABLE] try to remove tethered ", name_of(token),
                        " (current: ", name_of(current_tethered.get()), ")) [", physics_frame(), "]");
    if (!token || token != current_tethered.get()) return;
    // Cleared before the signals and the forced release, so a handler that calls back in for the
    // same token stops at the check above.
    current_tethered = nullptr;
    // The argument is the opposite of the parameter: true tells listeners that the press goes on.
    tether_released.emit(!also_remove_touched);
    tether_released_player.emit(token);
    if (also_remove_touched) remove_touched(token, true);
}

void Pressable::_physics_process(double) {
    PlayerToken* token = current_tethered.get();
    if (!token) return;
    // The distance runs from the pressable's origin, not from the edge of its area. With a tether
    // of 0.5, a finger leaving a centred area at 0.8 is tethered and then dropped on the next
    // physics step; a tether of 1.2 holds it up to and including 1.2.
    const bool too_far =
        token->get_global_position().distance_to(get_global_position()) > pressable_tether_distance;
    if (!token->is_in_game() || too_far) remove_tether(token, true);
}

// ------------------------------------------------------------------ pressing

void Pressable::start_pressing(const Player::Touch& touch) {
    if (!touch) return;
    if (pressable_only_if_downwards && !touch->is_downwards()) return;
    current = touch;
    if (debug) eng::print_line("[PRESSABLE] Pressing ", get_name());
    // Counted before the hook, because `PressableButton` reads `is_pressed()` inside
    // `_start_pressing`.
    _pressing.push_back(touch);
    _start_pressing(touch);
    pressed.emit();
    pressed_player.emit(touch);
    changed_pressed_state.emit(true);
    if (_sfx_pressed) _sfx_pressed->post(this);
}

void Pressable::end_pressing(const Player::Touch& touch) {
    const auto at = std::find(_pressing.begin(), _pressing.end(), touch);
    // A touch that was refused or has already ended is not in the list, so it sends no release
    // signals and plays no sound.
    if (!touch || at == _pressing.end()) return;
    current = nullptr;
    if (debug) eng::print_line("[PRESSABLE] Unpressing ", get_name());
    // Removed before the hook so that `is_pressed()` speaks for the remaining fingers: with two
    // touches held, ending one leaves it true, and ending the second makes it false.
    _pressing.erase(at);
    _end_pressing(touch);
    released.emit();
    released_player.emit(touch);
    changed_pressed_state.emit(false);
    if (_sfx_released) _sfx_released->post(this);
}

void Pressable::pressing_process(const Player::Touch& touch, double delta) {
    pressed_process.emit(touch, delta);
    _pressing_process(touch, delta);
}

void Pressable::_start_pressing(const Player::Touch&) {}

void Pressable::_pressing_process(const Player::Touch&, double) {}

void Pressable::_end_pressing(const Player::Touch&) {}

// ------------------------------------------------------------------ disabling

void Pressable::set_disabled(bool disabled) {
    // Repeated calls with the same value emit nothing.
    if (disabled == _disabled) return;
    _disabled = disabled;
    // Enabling returns to the inherited mode, so a disabled parent still keeps this pressable from
    // processing.
    set_process_mode(disabled ? ProcessMode::Disabled : ProcessMode::Inherit);
    disabled_changed.emit(disabled);
}
