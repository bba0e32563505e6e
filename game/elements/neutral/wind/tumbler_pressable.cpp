/*
 * Turns the signals of a Pressable into calls on the base tumbler: press and release switch the
 * drive, and each processed touch renews the target.
 */
#include "game/elements/neutral/wind/tumbler_pressable.h"

#include "game/elements/player/player_token.h"

void TumblerPressable::_ready() {
    Tumbler::_ready();
    Pressable* source = pressable.get();
    if (!source) return;
    source->pressed.connect(this, [this] { set_active(true); });
    source->released.connect(this, [this] { set_active(false); });
    source->pressed_process.connect(this, [this](const Player::Touch& touch, double) {
        const PlayerToken* token = touch ? touch->instance.get() : nullptr;
        // Without a touch or its token, the previous target stays in force.
        if (token) set_target_tumble(eng::Vector3(0.0f, 0.0f, -token->get_global_position().y));
    });
}
