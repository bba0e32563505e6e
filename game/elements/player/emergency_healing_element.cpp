/*
 * Animates the healing orb with coroutines that each start a tween and wait for its end. They
 * share `_tween` through new_tween, which kills the running animation so that two never fight over
 * the scale. leave plays one of the two ends and then frees the orb, while set_val sizes the fill
 * independently of the tweens.
 */
#include "game/elements/player/emergency_healing_element.h"

#include "engine/coro/await_signal.h"

namespace {

// Just above 0, which keeps the basis of the scaled node invertible.
constexpr float SMALL = 0.01f;
constexpr float PULSE = 0.75f;
const eng::Color FLASH(0.97f, 0.97f, 1.0f);
constexpr float RISE = 22.0f;
constexpr float FILL_GROWTH = 0.2f;

eng::Vector3 uniform(float s) {
    return eng::Vector3(s, s, s);
}

}  // namespace

void EmergencyHealingElement::_ready() {
    // Read once, before any flash. With the heal's default timing steps come 1 second apart while
    // the fade takes 1.5, so a tint read in step() would be a half-faded one.
    if (const eng::SpriteBase3D* sprite = sprite_3d.get()) _tint = sprite->get_modulate();
}

std::shared_ptr<eng::Tween> EmergencyHealingElement::new_tween() {
    if (_tween) _tween->kill();
    _tween = create_tween();
    return _tween;
}

eng::Coro<> EmergencyHealingElement::begin() {
    set_scale(uniform(SMALL));
    std::shared_ptr<eng::Tween> tween = new_tween();
    tween->tween_property(this, eng::prop::scale, uniform(1.0f), 0.5)
        .set_trans(eng::Trans::Spring)
        .set_ease(eng::Ease::Out);
    co_await tween->finished;
}

eng::Coro<> EmergencyHealingElement::step() {
    set_scale(uniform(PULSE));
    eng::SpriteBase3D* sprite = sprite_3d.get();
    if (sprite) sprite->set_modulate(FLASH);
    std::shared_ptr<eng::Tween> tween = new_tween();
    tween->set_parallel();
    tween->tween_property(this, eng::prop::scale, uniform(1.0f), 1.25)
        .set_trans(eng::Trans::Elastic)
        .set_ease(eng::Ease::Out);
    if (sprite) {
        tween->tween_method(
            eng::Callable<void(eng::Color)>::bind(this,
                                                  [this](eng::Color c) {
                                                      // Looked up again at every call, as the sprite may
                                                      // be gone before the fade ends.
                                                      if (eng::SpriteBase3D* s = sprite_3d.get())
                                                          s->set_modulate(c);
                                                  }),
            FLASH, _tint, 1.5);
    }
    co_await tween->finished;
}

eng::Coro<> EmergencyHealingElement::good_end() {
    std::shared_ptr<eng::Tween> tween = new_tween();
    // The goal is fixed when the flight starts: 22 units above the orb's place at that moment.
    tween->tween_property(this, eng::prop::position, get_position() + eng::Vector3(0, RISE, 0), 1.5)
        .set_trans(eng::Trans::Quart)
        .set_ease(eng::Ease::In);
    co_await tween->finished;
}

eng::Coro<> EmergencyHealingElement::bad_end() {
    std::shared_ptr<eng::Tween> tween = new_tween();
    tween->tween_property(this, eng::prop::scale, uniform(SMALL), 0.5)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
    co_await tween->finished;
}

eng::Coro<> EmergencyHealingElement::leave(bool healed) {
    if (healed) {
        co_await good_end();
    } else {
        co_await bad_end();
    }
    // Only after the awaited end, since freeing the orb earlier would cut its animation short.
    queue_free();
}

void EmergencyHealingElement::set_val(float v) {
    // The fill grows by a fifth over the whole heal: scale 1 at progress 0, 1.1 at 0.5 and 1.2 at
    // 1.
    if (eng::Node3D* fill = fill_feedback.get()) fill->set_scale(uniform(1.0f + FILL_GROWTH * v));
}
