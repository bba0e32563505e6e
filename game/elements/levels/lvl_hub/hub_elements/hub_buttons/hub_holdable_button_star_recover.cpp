/*
 * Drives the hold button that takes back the selected upgrade's last bought level for coins. It
 * mirrors the buying button with the stats counting down: refresh sets loops and price, the press
 * and each loop report the stars left, and a finished hold downgrades the upgrade.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star_recover.h"

#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_level.h"

void HUBHoldableButtonStarRecover::refresh() {
    const HUBLevel* hub = HUBLevel::instance.get();
    const std::shared_ptr<UpgradeInfo> upgrade = hub ? hub->get_selected_upgrade_info() : nullptr;
    const int progress = upgrade ? upgrade->get_progress() : 0;
    if (progress > 0) {
        // Costs are indexed from zero, so at progress 3 the last bought level is index 2. If it
        // cost 3 stars, the default price is 300 coins.
        const int stars = upgrade->get_required_stars(progress - 1);
        show_enabled(stars, KV7Colors::RED, KV7Colors::RED_LIGHT);
        set_cost(stars * cost_required_per_star);
        return;
    }
    show_disabled();
    set_cost(0);
}

void HUBHoldableButtonStarRecover::on_pressed() {
    report(animation_loops - 1, 0, animation_loops - 1);
}

void HUBHoldableButtonStarRecover::on_animation_looped() {
    // Read before the base call, since finishing the hold can refresh the button. For 3 stars the
    // start is 3, and the first loop reports 2.
    const int start = animation_loops - 1;
    HUBStarHoldable::on_animation_looped();
    if (!waiting_next_press) report(start, 0, start - loops);
}

void HUBHoldableButtonStarRecover::on_hold_finished() {
    const HUBLevel* hub = HUBLevel::instance.get();
    const std::shared_ptr<UpgradeInfo> upgrade = hub ? hub->get_selected_upgrade_info() : nullptr;
    if (upgrade && upgrade->set_progress_downgrade()) {
        celebrate(_vfx_upgrade_removed, _sfx_upgrade_removed);
        return;
    }
    // The downgrade was refused, so the charging feedback is ended without a celebration.
    if (HoldableChargingFeedback* feedback = button_pressed_feedback.get()) {
        feedback->set_pressed(false);
        feedback->finish_playing();
    }
}
