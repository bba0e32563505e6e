/*
 * Holds what the two star buttons share: when to refresh, how the enabled and disabled looks are
 * shown, and how charge stats reach the hub. A change of upgrade selection or of the meta data
 * calls the subclass's refresh, which answers with show_enabled or show_disabled. Those set
 * animation_loops, which also decides whether a press counts.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_star_holdable.h"

#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/pooling/instantiate_utils.h"

void HUBStarHoldable::_ready() {
    Holdable::_ready();
    if (HUBLevel* hub = HUBLevel::instance.get()) {
        hub->upgrade_set_selected.connect(this, [this] { refresh(); });
        hub->upgrade_index_selected.connect(this, [this] { refresh(); });
    }
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->meta_updated.connect(this, [this] { refresh(); });
    // The subclass acts first and the hub's stats are cleared after it, with -1 for both ends of
    // the range. A release clears them in the same way.
    button_hold_finished.connect(this, [this] {
        on_hold_finished();
        report(-1, -1, 0);
    });
    released.connect(this, [] { report(-1, -1, 0); });
    pressed.connect(this, [this] {
        // A disabled button has -1 loops, so pressing it reports nothing.
        if (animation_loops > 0) on_pressed();
    });
    refresh();
}

void HUBStarHoldable::show_enabled(int stars, eng::Color base, eng::Color highlight) {
    // One loop more than the stars, so a level that costs nothing still takes one full loop and
    // one of 3 stars takes 4.
    animation_loops = stars + 1;
    if (HoldableButtonGraphic* graphic = button_graphic.get()) graphic->set_colors(base, highlight);
    if (HUBCable* cable = _hub_cable.get()) cable->set_on();
}

void HUBStarHoldable::show_disabled() {
    animation_loops = -1;
    if (HoldableButtonGraphic* graphic = button_graphic.get())
        graphic->set_colors(KV7Colors::GREY_DARK, KV7Colors::GREY);
    if (HUBCable* cable = _hub_cable.get()) cable->set_off();
}

void HUBStarHoldable::celebrate(const std::shared_ptr<eng::PackedScene>& vfx,
                                const std::shared_ptr<eng::SoundEvent>& sfx) {
    if (sfx) sfx->post(this);
    if (vfx) InstantiateUtils::InstantiateTransform3D(vfx, get_global_transform());
}

void HUBStarHoldable::report(int start, int end, int current) {
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->set_upgrading_stats(start, end, current);
}
