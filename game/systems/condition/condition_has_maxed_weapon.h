#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/systems/condition/condition.h"

/// Never true; it announces its answer on every change of the player's weapons while it is in the tree.
class Condition_HasMaxedWeapon : public eng::Clones<Condition_HasMaxedWeapon, Condition> {
public:
    // Weapon
    eng::Weak<PlayerWeapon> specific_weapon;              ///< the weapon asked about (none: any weapon)
    std::optional<PlayerWeapon::WeaponType> weapon_type;  ///< the kind asked about (none: any kind)

    // See Condition::is_condition
    bool is_condition() const override { return false; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    eng::Weak<eng::Object> _player_owner;
    eng::Signal<>* _weapon_any_change = nullptr;
};
