#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/systems/condition/condition_player_source.h"

/// A player as the conditions read it, registered while it exists.
class FakePlayer : public eng::Object, public ConditionPlayerSource {
public:
    FakePlayer() { current.set(this, this); }

    int hp = 3;
    Levels levels;
    eng::Signal<> weapon_any_change;

    int get_hp() const override { return hp; }
    Levels get_levels() const override { return levels; }
    eng::Signal<>& get_weapon_any_change() override { return weapon_any_change; }
};
