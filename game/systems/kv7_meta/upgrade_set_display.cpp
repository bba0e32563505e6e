/*
 * Copies a set's texts, star total and icon into whichever linked parts exist; the total is
 * computed at the moment of the call, so it has to be called again to show newly spent stars.
 */
#include "game/systems/kv7_meta/upgrade_set_display.h"

#include "engine/core/str.h"

void UpgradeSetDisplay::set_upgrade_set(const std::shared_ptr<UpgradeSet>& set) {
    if (!set) return;
    if (eng::Label* label = _label_title.get()) label->set_text(set->get_set_id());
    if (eng::Label* label = _label_description.get()) label->set_text(set->get_set_description());
    if (eng::Label* label = _label_current_allocated_stars.get())
        label->set_text(eng::str(set->get_allocated_summed_stars()));
    if (eng::TextureRect* icon = _texrect_icon.get()) icon->set_texture(set->icon);
}
