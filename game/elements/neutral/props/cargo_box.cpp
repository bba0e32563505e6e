/*
 * Ends the box through one tween: explode starts it, and its last step calls burst, which spawns
 * the effect and frees the box.
 */
#include "game/elements/neutral/props/cargo_box.h"

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

const eng::Vector3 SWOLLEN(1.2f, 1.4f, 1.2f);
constexpr double SWELL_DURATION = 0.075;

}  // namespace

void CargoBox::explode() {
    if (_exploding) return;
    _exploding = true;
    const std::shared_ptr<eng::Tween> swell = create_tween();
    if (auto* squished = dynamic_cast<eng::Node3D*>(get_node_or_null("Squished")))
        swell->tween_property(squished, eng::prop::scale, SWOLLEN, SWELL_DURATION)
            .set_ease(eng::Ease::In)
            .set_trans(eng::Trans::Circ);
    else
        swell->tween_interval(SWELL_DURATION);
    // Queued behind either branch, so the burst comes 0.075 seconds later with or without a
    // "Squished" node.
    swell->tween_callback(eng::Callable<void()>(this, &CargoBox::burst));
}

void CargoBox::burst() {
    if (explosion) InstantiateUtils::InstantiateInTree(explosion, this);
    queue_free();
}
