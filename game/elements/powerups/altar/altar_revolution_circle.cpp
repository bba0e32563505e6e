/*
 * Fills a turning circle with altars in one of two ways. With `spawn_on_ready` all of them are
 * placed at once; otherwise `start_spawning` can add them one by one at the arc's start, while
 * `_physics_process` turns the circle and clears room for the next. Both ways go through
 * `make_altar`, which hands over the button and passes on the altar's destruction. The circle is
 * found or made in `_ready`, and adding altars before that does nothing.
 */
#include "game/elements/powerups/altar/altar_revolution_circle.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/powerups/altar/altar_tweenable.h"

namespace {

// A null scene gives no button, which becomes an empty altar, so the number of altars and their
// spacing hold.
std::unique_ptr<eng::Node> instance_of(const std::shared_ptr<eng::PackedScene>& scene) {
    return scene ? scene->instantiate() : nullptr;
}

std::string scene_name(const std::shared_ptr<eng::PackedScene>& scene) {
    return scene ? scene->get_path() : "<null>";
}

}  // namespace

void Altar_Revolution_Circle::_ready() {
    auto* circle = dynamic_cast<ChildrenInCircle*>(get_node_or_null("Circle"));
    if (!circle) circle = add_new<ChildrenInCircle>("Circle");
    _circle = circle;
    // A "Circle" placed in the scene is reused, but its settings are overwritten by those of this
    // node.
    circle->radius = circle_radius;
    circle->circ_multiplier = circle_multiplier;
    circle->walk_min_arc = arc_min_radians();
    circle->walk_max_arc = arc_max_radians();
    circle->offset_angle = circle_offset;
    if (!spawn_on_ready) return;
    std::vector<std::unique_ptr<eng::Node>> buttons;
    for (const auto& scene : get_button_list()) buttons.push_back(instance_of(scene));
    add_altars(std::move(buttons), arc_min_radians(), arc_max_radians());
}

void Altar_Revolution_Circle::_physics_process(double delta) {
    if (ChildrenInCircle* circle = _circle.get())
        circle->walk_elements(float(delta) * eng::deg_to_rad(velocity_angle));
}

std::vector<std::shared_ptr<eng::PackedScene>> Altar_Revolution_Circle::get_button_list() const {
    // With 2 extras and an amount of 5, three normal buttons are added; 7 extras stay 7.
    // `start_spawning` takes only `circle_amount` of them, so there the shuffle decides which
    // extras appear.
    std::vector<std::shared_ptr<eng::PackedScene>> list = extra_buttons;
    while (int(list.size()) < circle_amount) list.push_back(normal_button_scene);
    eng::global_rng().shuffle(list);
    return list;
}

std::unique_ptr<AltarTweenable> Altar_Revolution_Circle::make_altar(std::unique_ptr<eng::Node> button) {
    auto scene = eng::load<eng::PackedScene>(AltarTweenable::SCENE_PATH);
    std::unique_ptr<AltarTweenable> altar = scene ? scene->instantiate_as<AltarTweenable>() : nullptr;
    if (!altar) return nullptr;
    altar->id = id;
    // The altar takes the button from under itself once it is ready, in the circle.
    if (button) altar->carry(altar->add_child(std::move(button)));
    // One shot, so an altar is reported at most once even if `destroy` runs again before it is
    // gone.
    altar->destroyed.connect(
        this, [this] { altar_destroyed.emit(); }, eng::ConnectFlags::OneShot);
    return altar;
}

void Altar_Revolution_Circle::add_altar(std::unique_ptr<eng::Node> button) {
    ChildrenInCircle* circle = _circle.get();
    if (!circle) return;
    // The name is read before the move below empties `button`.
    const std::string what = button ? button->get_name() : "<nothing>";
    if (std::unique_ptr<AltarTweenable> altar = make_altar(std::move(button)))
        circle->add_element(std::move(altar), arc_min_radians());
    log_added(what);
}

void Altar_Revolution_Circle::add_altars(std::vector<std::unique_ptr<eng::Node>> buttons, float arc_min,
                                         float arc_max) {
    ChildrenInCircle* circle = _circle.get();
    if (!circle) return;
    std::vector<eng::Node3D*> altars;
    std::string what = "[";
    for (std::unique_ptr<eng::Node>& button : buttons) {
        what += eng::str(altars.empty() ? "" : ", ", button ? button->get_name() : "<nothing>");
        if (std::unique_ptr<AltarTweenable> altar = make_altar(std::move(button)))
            altars.push_back(circle->add_child(std::move(altar)));
    }
    // Spacing comes after the loop because it depends on how many altars were really made: 4 over
    // a full turn stand TAU/4 apart.
    circle->add_elements_equally_spaced(altars, arc_min, arc_max, false);
    log_added(what + "]");
}

void Altar_Revolution_Circle::log_added(const std::string& what) const {
    if (!debug) return;
    // Both callers return early without a circle, so it is used unchecked here.
    const ChildrenInCircle* circle = _circle.get();
    eng::print_line(eng::str("[REVOLUTION CIRCLE] ", id, " added ", what, " to circle. ",
                             circle->get_child_count(), " -> circles: ", circle->get_angles_string()));
}

eng::Coro<> Altar_Revolution_Circle::start_spawning() {
    std::vector<std::shared_ptr<eng::PackedScene>> list = get_button_list();
    const float arc = std::abs(arc_max_radians() - arc_min_radians());
    const float speed = std::abs(eng::deg_to_rad(velocity_angle));
    if (circle_amount > 0 && speed == 0.0f) {
        // Waiting for a circle that never turns would never end.
        eng::push_warning(
            eng::str("[REVOLUTION CIRCLE] ", id, " does not turn: all its altars come at once"));
        std::vector<std::unique_ptr<eng::Node>> buttons;
        for (int i = 0; i < circle_amount && !list.empty(); ++i) {
            buttons.push_back(instance_of(list.back()));
            list.pop_back();
        }
        add_altars(std::move(buttons), arc_min_radians(), arc_max_radians());
        co_return;
    }
    for (int i = 0; i < circle_amount && !list.empty(); ++i) {
        eng::print_line(eng::str("adding altar ", scene_name(list.back())));
        std::shared_ptr<eng::PackedScene> scene = list.back();
        list.pop_back();
        add_altar(instance_of(scene));
        // The time to turn by one spacing: 6 altars over 360 degrees at 30 degrees per second come
        // 60 / 30 = 2 s apart. Neither divisor can be zero, as the loop needs a positive amount
        // and a speed of zero has returned above.
        co_await eng::seconds((arc / float(circle_amount)) / speed);
    }
}
