#pragma once

#include "engine/core/instance.h"
#include "engine/core/object.h"

/// What the conditions read of the active save slot's progression. The meta manager implements it and
/// registers itself; the registration ends with it.
class ConditionMetaSource {
public:
    /// The slot's upgrade unlock stage.
    virtual int get_upgrade_unlock_stage() const = 0;
    /// The number of stars unlocked in the slot.
    virtual int get_unlocked_stars_count() const = 0;
    /// The unlocked stars not spent on upgrades.
    virtual int get_unused_stars_count() const = 0;

    /// The registered meta manager (the registration ends with its owner), or null.
    static eng::Instance<ConditionMetaSource> current;

protected:
    ~ConditionMetaSource() = default;
};
