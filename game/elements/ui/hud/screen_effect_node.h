#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/systems/screen/screen_effect_display.h"

/// A node of a level scene that plays a screen effect chosen in the scene on the heads-up display.
class ScreenEffectNode : public eng::Clones<ScreenEffectNode, eng::Node> {
public:
    ScreenEffect effect = ScreenEffect::ShortFlash;  ///< the effect to play

    /// Starts the effect on the display (when there is one), then emits `screen_effect_done` at once.
    void do_screen_effect();

    /// Follows every `do_screen_effect`, right after the effect has started.
    eng::Signal<> screen_effect_done;
};
