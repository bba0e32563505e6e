#pragma once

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

    /// Registers the meta manager; `owner` is the object whose end ends the registration.
    static void set_current(const eng::Object* owner, ConditionMetaSource* meta);
    /// The registered meta manager, or null when none is registered or it is gone.
    static ConditionMetaSource* get_current();
    /// The object that registered the current meta manager, or null.
    static eng::Object* get_current_owner();

protected:
    ~ConditionMetaSource() = default;
};
