#pragma once

#include "game/elements/neutral/wind/tumbler.h"
#include "game/systems/pressable/pressable.h"

/// A tumbler driven by the finger that presses its prop: while pressed the prop leans toward −z by the
/// height of the pressing finger's body, so a finger on top of a taller prop leans it further.
class TumblerPressable : public eng::Clones<TumblerPressable, Tumbler> {
public:
    eng::Weak<Pressable> pressable;  ///< whose presses drive the tilt

protected:
    // See Node::_ready
    void _ready() override;
};
