#pragma once

#include <cstdint>

#include "engine/scene/node.h"

/// The link between something that costs or pays coins and the slot's purse: a signed amount (positive
/// pays the player, negative is a price) that it applies or tests through the meta manager.
class CoinsChanger : public eng::Clones<CoinsChanger, eng::Node> {
public:
    /// The change of coins.
    int _change_amount = 0;

    /// Stores the amount.
    virtual void set_change_amount(int amount) { _change_amount = amount; }
    /// The stored amount.
    int get_change_amount() const { return _change_amount; }
    /// Pays or charges the amount; false, changing nothing, when the purse cannot pay a price or there is
    /// no meta manager.
    virtual bool do_change();
    /// Whether the purse covers the price (always for an amount of 0 or more); a refusal makes the meta
    /// manager emit `check_enough_coins_failed`.
    virtual bool check_enough_coins();
};
