#pragma once

#include <string>

#include "engine/coro/coro.h"
#include "engine/ui/control.h"
#include "game/elements/ui/hud/hud_powerup_text.h"
#include "game/elements/ui/hud/hud_weapon_unit.h"
#include "game/systems/ui/progress_bar_float_multiple.h"
#include "game/systems/ui/progress_bar_indexed.h"

class Player;
class PlayerWeaponHold;

/// The hold-weapon panel: the hold potential over one bar per hold level, the fire-rate, warm-up and
/// extra-shot levels, the weapon's badge, and pop-ups for a new weapon and for each level that rose. Its
/// remembered levels start at 0, so at the start of a level those the player already owns pop up once.
class HudWeaponHold : public eng::Clones<HudWeaponHold, eng::Control> {
public:
    eng::Weak<ProgressBarFloatMultiple> _progress_bar;        ///< the hold potential
    eng::Weak<ProgressBarIndexed> _progress_bar_fire_rate;    ///< the fire-rate level
    eng::Weak<ProgressBarIndexed> _progress_bar_warm_up;      ///< the warm-up level
    eng::Weak<ProgressBarIndexed> _progress_bar_extra_shots;  ///< the extra-shot level
    eng::Weak<HUDWeaponUnit> _weapon_unit;                    ///< the weapon's badge
    eng::Weak<HUDPowerupText> _powerup_text;                  ///< the pop-up

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> connect_next_frame();
    void refresh();
    void show_level(int& remembered, int level, const eng::Weak<ProgressBarIndexed>& bar, const char* text,
                    const PlayerWeaponHold& weapon);
    void pop_up(const std::string& text, const PlayerWeaponHold& weapon, HUDPowerupText::Mode mode);

    eng::Weak<PlayerWeaponHold> _weapon;
    int _lvl = 0;
    int _fire_rate_level = 0;
    int _warm_up_level = 0;
    int _extra_shot_level = 0;
};
