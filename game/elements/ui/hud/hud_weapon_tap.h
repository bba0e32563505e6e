#pragma once

#include <memory>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/coro/coro.h"
#include "engine/ui/control.h"
#include "game/elements/ui/hud/hud_powerup_text.h"
#include "game/elements/ui/hud/hud_weapon_unit.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/ui/progress_bar_float_multiple.h"
#include "game/systems/ui/progress_bar_indexed.h"

class PlayerWeaponTap;

/// The tap-weapon panel: the tap bar over one bar per equipped tap weapon (the newest first) and grey
/// placeholders up to the most the player may equip, the missile and recovery levels, the weapon's badge,
/// whether a tap can be fired now, and pop-ups for a new weapon and for a tap that has become ready (also
/// at the start of a level).
class HudWeaponTap : public eng::Clones<HudWeaponTap, eng::Control> {
public:
    eng::Weak<ProgressBarFloatMultiple> _progress_bar;                        ///< the tap bar
    eng::Weak<ProgressBarIndexed> _progress_bar_recover;                      ///< the recovery level, or none
    eng::Weak<eng::Control> _progress_bar_recover_container;                  ///< shown from recovery level 1
    eng::Weak<ProgressBarIndexed> _progress_bar_projectiles;                  ///< the missile level, or none
    eng::Weak<HUDWeaponUnit> _weapon_unit;                                    ///< the weapon's badge
    double _extra_bar_size = 10.0;                                            ///< capacity of a placeholder
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _tap_available_animation;  ///< on while a tap can fire
    eng::Weak<eng::AnimationPlayer> _tap_animations;                          ///< "success", "fail"
    eng::Weak<HUDPowerupText> _powerup_text;                                  ///< the pop-up
    std::shared_ptr<eng::SoundEvent> _sfx_tap_ready;  ///< posted when a tap becomes ready, or none

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> connect_next_frame();
    void refresh();
    void on_tap_bar_change(float amount);
    void play_tap_animation(const char* name);

    bool _can_use_tap = false;
    eng::Weak<PlayerWeaponTap> _weapon;
};
