#pragma once

#include <memory>

#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_star_holdable.h"

/// The stars lane's hold button that undoes the selected upgrade's last level for coins and gives its stars
/// back: a level bought for s stars costs s × `cost_required_per_star` coins, shown on its price tag, and
/// takes s + 1 loops. Disabled without a selected upgrade or with nothing bought.
class HUBHoldableButtonStarRecover : public eng::Clones<HUBHoldableButtonStarRecover, HUBStarHoldable> {
public:
    /// Made where the button stands when a level has been undone.
    std::shared_ptr<eng::PackedScene> _vfx_upgrade_removed;
    /// Coins per star given back.
    int cost_required_per_star = 100;
    /// Posted on the button when a level has been undone.
    std::shared_ptr<eng::SoundEvent> _sfx_upgrade_removed;

    // See HUBStarHoldable::refresh
    void refresh() override;
    // See Holdable::on_animation_looped
    void on_animation_looped() override;

protected:
    // See HUBStarHoldable::on_pressed
    void on_pressed() override;
    // See HUBStarHoldable::on_hold_finished
    void on_hold_finished() override;
};
