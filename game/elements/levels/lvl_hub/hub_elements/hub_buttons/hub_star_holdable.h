#pragma once

#include <memory>

#include "engine/audio/sound_event.h"
#include "engine/math/color.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_cable.h"
#include "game/systems/pressable/holdable.h"

/// What the stars lane's two hold buttons share: they follow the hub's upgrade selection and the slot's
/// progress, hold for one loop more than the stars involved (or never, while disabled), light their cable
/// while they can be held, and report their charge to the hub as it goes.
class HUBStarHoldable : public Holdable {
public:
    /// The cable leading to the button.
    eng::Weak<HUBCable> _hub_cable;

    /// Reads the hub's selection and the slot's progress again.
    virtual void refresh() = 0;

protected:
    // See Node::_ready
    void _ready() override;

    /// Holds for `stars` + 1 loops in the given colours, with the cable on.
    void show_enabled(int stars, eng::Color base, eng::Color highlight);
    /// Never charges, in grey, with the cable off.
    void show_disabled();
    /// Posts `sfx` on the button and makes `vfx` where the button stands.
    void celebrate(const std::shared_ptr<eng::PackedScene>& vfx, const std::shared_ptr<eng::SoundEvent>& sfx);
    /// Reports the charge to the hub.
    static void report(int start, int end, int current);
    /// A press started (reported only while the button can be held).
    virtual void on_pressed() = 0;
    /// The hold finished and was paid.
    virtual void on_hold_finished() = 0;
};
