#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "game/systems/screen/screen_effect_display.h"

// Stands in for the heads-up display's screen effects while it lives, recording what is asked of it.
struct ScreenEffectRecorder : eng::Object, ScreenEffectDisplay {
    ScreenEffectRecorder() { current.set(this, this); }
    void make_screen_effect(ScreenEffect effect, std::optional<eng::Vector3>) override {
        effects.push_back(effect);
    }
    std::vector<ScreenEffect> effects;
};
