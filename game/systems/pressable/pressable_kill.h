#pragma once

#include "game/systems/health/health.h"
#include "game/systems/pressable/pressable.h"

/// A pressable whose accepted press kills a health, with the pressing finger as the origin and no score.
class Pressable_Kill : public eng::Clones<Pressable_Kill, Pressable> {
public:
    eng::Weak<Health> health_to_kill;  ///< the health a press kills; none: a press kills nothing

protected:
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
};
