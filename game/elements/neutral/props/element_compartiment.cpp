/*
 * Keeps an item out of the tree while its compartment stands and returns it when the compartment
 * leaves. hide_item moves ownership into _held, _process notes where origin and destination are,
 * and _exit_tree uses those notes to hand the item to the topmost instantiate node and start
 * give_item_transform. That coroutine moves and grows the item, then spawns the effect. setup can
 * run before _ready, which then finds the item set and skips its search.
 */
#include "game/elements/neutral/props/element_compartiment.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// A released item starts this far along the way, at this share of its size.
constexpr float RELEASE_START = 0.25f;
constexpr float SMALLEST_SCALE = 0.001f;
// A compartment that goes sooner after it became ready releases nothing.
constexpr float GUARD_SECONDS = 1.0f;

void place_along(eng::Node3D& item, const eng::Transform3D& from, const eng::Transform3D& to, float along) {
    eng::Transform3D at = from.interpolate_with(to, along);
    at.basis = at.basis.orthonormalized();
    item.set_global_transform(at);
    item.set_scale(eng::Vector3::ONE * (SMALLEST_SCALE + (1.0f - SMALLEST_SCALE) * along));
}

}  // namespace

eng::Coro<> Element_Compartiment::give_item(eng::Node3D* item, eng::Node3D* from, eng::Node3D* to,
                                            std::shared_ptr<eng::PackedScene> vfx, double duration) {
    if (!item || !from || !to) co_return;
    // Both transforms are read once here, so moving the two nodes later does not bend the way.
    co_await give_item_transform(item, from->get_global_transform(), to->get_global_transform(),
                                 std::move(vfx), duration);
}

eng::Coro<> Element_Compartiment::give_item_transform(eng::Node3D* item, eng::Transform3D from,
                                                      eng::Transform3D to,
                                                      std::shared_ptr<eng::PackedScene> vfx,
                                                      double duration) {
    if (!item) co_return;
    // The item may be freed while it moves, so each step and the landing ask this weak reference
    // first.
    const eng::Weak<eng::Node3D> released(item);
    eng::print(eng::str("[COMPARTMENT] Opening up with ", item->get_name(), " (duration ", duration, ") ",
                        from.to_string(), " to ", to.to_string()));
    // Made by the item and not by a compartment, which is already leaving the tree when it
    // releases.
    const std::shared_ptr<eng::Tween> tween = item->create_tween();
    tween
        ->tween_method(eng::Callable<void(float)>::bind(
                           item,
                           [released, from, to](float along) {
                               if (eng::Node3D* moving = released.get())
                                   place_along(*moving, from, to, along);
                           },
                           "release"),
                       RELEASE_START, 1.0f, duration)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Cubic);
    co_await tween->finished;
    eng::Node3D* landed = released.get();
    if (landed && vfx) InstantiateUtils::InstantiateInTree(vfx, landed);
}

void Element_Compartiment::setup(eng::Node3D* new_origin, eng::Node3D* new_destination,
                                 eng::Node3D* what_inside) {
    origin = new_origin;
    destination = new_destination;
    item = what_inside;
    hide_item();
}

void Element_Compartiment::_ready() {
    if (!item.get()) {
        for (eng::Node* child : get_children()) {
            auto* candidate = dynamic_cast<eng::Node3D*>(child);
            if (!candidate || candidate == origin.get() || candidate == destination.get()) continue;
            // The landing point is moved while the candidate is still in the tree; hide_item below
            // takes it out, and its global transform is no longer to be had there.
            item = candidate;
            if (eng::Node3D* landing = destination.get())
                landing->set_global_transform(candidate->get_global_transform());
            else
                eng::push_error("[COMPARTMENT] " + get_path() +
                                " takes its item from its children but has no destination; it lands here");
            break;
        }
    }
    // The defaults come after the search. Set earlier, a missing destination would be this
    // compartment, and the search would move the compartment itself onto the item.
    if (!origin.get()) origin = this;
    if (!destination.get()) destination = this;
    hide_item();
    _guard = GUARD_SECONDS;
}

void Element_Compartiment::hide_item() {
    eng::Node3D* hidden = item.get();
    // An item without a parent is left alone, so the second call, from _ready after setup, does
    // not disturb what _held already owns.
    if (!hidden || !hidden->get_parent()) return;
    *_held = hidden->get_parent()->remove_child(hidden);
}

void Element_Compartiment::_process(double delta) {
    // The guard runs down only here, so time without processing does not count towards the first
    // second.
    _guard -= float(delta);
    // If either node is freed, its last noted transform stays in use.
    if (const eng::Node3D* from = origin.get()) _origin_noted = from->get_global_transform();
    if (const eng::Node3D* to = destination.get()) _destination_noted = to->get_global_transform();
}

void Element_Compartiment::_exit_tree() {
    // A guard of exactly 0 already releases. While it is above 0 the item stays in _held.
    if (!*_held || _guard > 0.0f) return;
    eng::Node3D* elements = InstantiateUtils::get_topmost_instantiate_node();
    // A level that is being freed keeps what it hid.
    if (!elements || elements->is_being_freed() || !elements->is_inside_tree()) return;
    // The cast holds because hide_item puts nothing but a Node3D into _held. Ownership passes to
    // the new parent.
    auto* released = static_cast<eng::Node3D*>(elements->add_child_node(std::move(*_held)));
    // Replaces the rotation alone; the landing position stays as noted.
    if (global_basis_identity) _destination_noted.basis = eng::Basis();
    eng::start(
        give_item_transform(released, _origin_noted, _destination_noted, vfx_on_fall, default_duration),
        released);
}
