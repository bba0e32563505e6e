/*
 * Runs a parked car's reactions to damage and to a finger. A hit rocks the model, while a death
 * starts the `wreck` coroutine, which wears the model one phase and revives the health. Letting go
 * of the car kills its health, so a press ends in the same `wreck` as any other death.
 */
#include "game/elements/neutral/car/car_prop.h"

#include "engine/coro/await_frame.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// Frames between a death and the wreck it makes.
constexpr int WRECK_DELAY_FRAMES = 4;
constexpr float IMMUNITY_AFTER_WRECK = 0.5f;

}  // namespace

void CarProp::_connect_scene() {
    _health = dynamic_cast<Health*>(get_node_or_null("Health"));
    _model = dynamic_cast<Graphic_Car*>(get_node_or_null("Model"));
    if (Health* health = _health.get()) {
        health->hit.connect(this, [this](const Health::DamagePtr& damage) {
            if (Graphic_Car* model = _model.get()) model->hit(damage ? damage->origin.get() : nullptr);
        });
        health->dead.connect(this, [this] { eng::start(wreck()); });
    }
    if (auto* press = dynamic_cast<Pressable*>(get_node_or_null("Pressable"))) {
        press->pressed_player.connect(this, &CarProp::on_pressed);
        press->released_player.connect(this, &CarProp::on_released);
    }
}

void CarProp::on_pressed(const Player::Touch&) {
    pressed.emit();
    if (Graphic_Car* model = _model.get()) {
        // Hits stay off until the release, so a held car can't start rocking again after `relax`.
        model->set_possible_to_hit(false);
        model->relax();
    }
}

void CarProp::on_released(const Player::Touch&) {
    unpressed.emit();
    if (Graphic_Car* model = _model.get()) model->set_possible_to_hit(true);
    if (Health* health = _health.get()) health->kill();
}

eng::Coro<> CarProp::wreck() {
    for (int i = 0; i < WRECK_DELAY_FRAMES; ++i) co_await eng::next_frame();
    // Looked up only after the wait, since either child may have gone in those frames.
    Graphic_Car* model = _model.get();
    Health* health = _health.get();
    if (!model || !health) co_return;
    model->walk_health_phase();
    health->set_immunity_mark(IMMUNITY_AFTER_WRECK);
    health->restore();
    if (vfx_destroy) InstantiateUtils::InstantiateInTree(vfx_destroy, model);
    // The first death takes the model from `Fine` to `Crashed` and the car stays; the second
    // reaches `Destroyed` and removes it.
    if (model->get_current_health_phase() == Graphic_Car::HealthPhase::Destroyed) queue_free();
}
