#pragma once

#include <optional>

#include "engine/core/instance.h"
#include "engine/math/vector3.h"

/// The full-screen effects of the heads-up display.
enum class ScreenEffect { ShortFlash, LongFlash, PowerupFlash, Damaged, BossDeath };

/// What the effects need of the heads-up display: its full-screen effects. The display implements it and
/// installs itself; without one, effects go without their flash.
class ScreenEffectDisplay {
public:
    /// Seconds of the white-out of a boss's death.
    static constexpr double boss_flash_duration = 8.0;
    /// Seconds of the fade back after that white-out.
    static constexpr double post_boss_flash_duration = 1.3;

    /// Cancels the running screen effect and starts `effect`, anchored at a world point when given.
    virtual void make_screen_effect(ScreenEffect effect,
                                    std::optional<eng::Vector3> effect_world_position = std::nullopt) = 0;

    /// The display in force (installed with the object whose end removes it), or null.
    static eng::Instance<ScreenEffectDisplay> current;

protected:
    ~ScreenEffectDisplay() = default;
};
