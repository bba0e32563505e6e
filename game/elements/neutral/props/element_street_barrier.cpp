/*
 * Slides the barrier's mesh onto its static body and only then switches the body's collision
 * shapes. No flag records the state: is_blocking reads it back from the shapes, so it keeps its
 * old answer while a slide runs.
 */
#include "game/elements/neutral/props/element_street_barrier.h"

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"

namespace {

constexpr double SLIDE_DURATION = 0.5;

}  // namespace

void Element_StreetBarrier::set_active(bool active) {
    auto* mesh = dynamic_cast<eng::Node3D*>(get_node_or_null("Mesh"));
    auto* body = dynamic_cast<eng::StaticBody3D*>(get_node_or_null("StaticBody3D"));
    // Without either child the call does nothing, and the shapes keep their state.
    if (!mesh || !body) return;
    const std::shared_ptr<eng::Tween> slide = create_tween();
    slide->tween_property(mesh, eng::prop::position, body->get_position(), SLIDE_DURATION)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Sine);
    // Queued behind the slide in the same tween, so the shapes switch after the 0.5 s.
    slide->tween_callback(eng::Callable<void()>::bind(
        this, [this, active] { set_blocking(active); }, "set blocking"));
}

void Element_StreetBarrier::set_blocking(bool blocking) {
    if (auto* body = dynamic_cast<eng::StaticBody3D*>(get_node_or_null("StaticBody3D")))
        for (auto* shape : body->find_children_of_type<eng::CollisionShape3D>(false))
            shape->set_disabled(!blocking);
}

bool Element_StreetBarrier::is_blocking() const {
    auto* body = dynamic_cast<eng::StaticBody3D*>(get_node_or_null("StaticBody3D"));
    if (!body) return false;
    for (auto* shape : body->find_children_of_type<eng::CollisionShape3D>(false))
        if (!shape->is_disabled()) return true;
    // Also the answer for a body without shapes.
    return false;
}
