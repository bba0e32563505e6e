#pragma once

#include "game/systems/qor3d.h"

/// The price tag of a priced world object: it shows the amount, checks and charges it against the active
/// slot's coins, and animates while a finger holds the object. The amount is negative for a price.
class CoinsChangerTag : public QOR3D {
public:
    /// Stores the amount and shows its absolute value; an amount of 0 hides the tag.
    virtual void set_change_amount(int amount) = 0;
    /// Switches the interacting animation on.
    virtual void start_interacting() = 0;
    /// Switches the interacting animation off.
    virtual void stop_interacting() = 0;
    /// Whether the slot has at least the price (always for 0); when not, plays the failure feedback.
    virtual bool check_enough_coins() = 0;
    /// Applies the amount to the slot's coins; false, changing nothing, when the slot has too few.
    virtual bool do_change() = 0;
};
