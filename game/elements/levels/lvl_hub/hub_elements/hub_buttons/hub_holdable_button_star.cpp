/*
 * Drives the hold button that pays unused stars for the selected upgrade's next level. refresh
 * sets the number of charge loops from the level's cost, a press reports the starting stats to the
 * hub, each counted loop updates them or stops the charge, and a finished hold buys the level. The
 * selection comes from the hub and the star count from the meta manager, both looked up afresh on
 * each call, and a missing one counts as no selection or zero stars.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star.h"

#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

namespace {

constexpr float GLOW_ENERGY = 2.0f;

int unused_stars() {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    return meta ? meta->get_unused_stars_count() : 0;
}

std::shared_ptr<UpgradeInfo> selected_upgrade() {
    const HUBLevel* hub = HUBLevel::instance.get();
    return hub ? hub->get_selected_upgrade_info() : nullptr;
}

}  // namespace

void HUBHoldableButtonStar::refresh() {
    const HUBLevel* hub = HUBLevel::instance.get();
    const std::shared_ptr<UpgradeSet> set = hub ? hub->get_selected_upgrade_set() : nullptr;
    const std::shared_ptr<UpgradeInfo> upgrade = selected_upgrade();
    // A cost of 9 stars is still enabled, with 10 loops; a cost of 10 is shown as disabled.
    if (set && upgrade && upgrade->get_required_stars() < MAX_STARS) {
        show_enabled(upgrade->get_required_stars(), set->color, set->color_highlight);
        set_glow(set->color_highlight, GLOW_ENERGY);
        return;
    }
    show_disabled();
    set_glow(eng::Color(), 0.0f);
    if (HoldableChargingFeedback* feedback = button_pressed_feedback.get()) feedback->set_pressed(false);
}

// With zero energy the emission is switched off and the colour passed in is ignored.
void HUBHoldableButtonStar::set_glow(eng::Color color, float energy) {
    eng::StandardMaterial3D* material = _material_to_set_color.get();
    if (!material) return;
    if (energy > 0.0f) material->set_emission(color);
    material->set_emission_enabled(energy > 0.0f);
    material->set_emission_energy(energy);
}

void HUBHoldableButtonStar::_start_pressing(const Player::Touch& touch) {
    HUBStarHoldable::_start_pressing(touch);
    const std::shared_ptr<UpgradeInfo> upgrade = selected_upgrade();
    if (!upgrade) return;
    // Nothing to pay with, or nothing left to buy: the charge stops at once.
    if (unused_stars() <= 0 || upgrade->get_progress() >= upgrade->get_max_progress()) {
        if (HoldableChargingFeedback* feedback = button_pressed_feedback.get()) {
            feedback->set_pressed(false);
            feedback->finish_playing();
        }
    }
}

void HUBHoldableButtonStar::on_pressed() {
    // The reported range runs from zero to the star cost: a level of 3 stars has 4 loops and
    // reports 0 to 3, starting at 0.
    report(0, animation_loops - 1, 0);
}

void HUBHoldableButtonStar::on_animation_looped() {
    // Read before the loop is counted: the loop that finishes the hold buys the level first.
    const int unused = unused_stars();
    // Also read early, because a purchase can lead to a refresh that changes animation_loops for
    // the next level.
    const int end = animation_loops - 1;
    HUBStarHoldable::on_animation_looped();
    // With 2 unused stars, loops 1 and 2 are reported and loop 3 releases the feedback instead.
    if (unused < loops) {
        if (HoldableChargingFeedback* feedback = button_pressed_feedback.get()) feedback->set_pressed(false);
        return;
    }
    if (!waiting_next_press) report(0, end, loops);
}

// The effect and sound play only if the upgrade accepts the new level.
void HUBHoldableButtonStar::on_hold_finished() {
    const std::shared_ptr<UpgradeInfo> upgrade = selected_upgrade();
    if (upgrade && upgrade->set_progress_upgrade()) celebrate(_vfx_on_complete, _sfx_upgrade_complete);
}
