#pragma once

#include <memory>

#include "engine/render/standard_material_3d.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_star_holdable.h"

/// The stars lane's hold button that spends unused stars on the next level of the selected upgrade: a level
/// that costs n stars takes n + 1 charge loops, and the charge stops at the first loop that counts more
/// loops than the slot has unused stars. Disabled without a selected upgrade and for a level of 10 stars or
/// more.
class HUBHoldableButtonStar : public eng::Clones<HUBHoldableButtonStar, HUBStarHoldable> {
public:
    /// Levels of 10 stars or more cannot be bought here.
    static constexpr int MAX_STARS = 10;

    /// Glows in the selected set's highlight colour while the button is enabled.
    std::shared_ptr<eng::StandardMaterial3D> _material_to_set_color;
    /// Made where the button stands when a level has been bought.
    std::shared_ptr<eng::PackedScene> _vfx_on_complete;
    /// Posted on the button when a level has been bought.
    std::shared_ptr<eng::SoundEvent> _sfx_upgrade_complete;

    // See HUBStarHoldable::refresh
    void refresh() override;
    // See Holdable::on_animation_looped
    void on_animation_looped() override;

protected:
    // See Pressable::_start_pressing
    void _start_pressing(const Player::Touch& touch) override;
    // See HUBStarHoldable::on_pressed
    void on_pressed() override;
    // See HUBStarHoldable::on_hold_finished
    void on_hold_finished() override;

private:
    void set_glow(eng::Color color, float energy);
};
