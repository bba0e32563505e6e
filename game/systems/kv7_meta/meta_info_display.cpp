/*
 * Turns one manager value, picked by the info type, into text and puts it on whichever labels are
 * set. `_ready` shows it once and then settles how later refreshes arrive: through `meta_updated`
 * or through `_process`, not both. No value is kept here, so a refresh reads the manager again.
 */
#include "game/systems/kv7_meta/meta_info_display.h"

#include "engine/core/str.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

namespace {

std::string value_text(const Kv7MetaManager& meta, MetaInfoDisplay::InfoType type) {
    switch (type) {
        case MetaInfoDisplay::InfoType::UnlockedStarsCount:
            return eng::str(meta.get_unlocked_stars_count());
        case MetaInfoDisplay::InfoType::CoinsAmount:
            return eng::str(meta.get_coins_amount());
        case MetaInfoDisplay::InfoType::AllocatedStarsCount:
            return eng::str(meta.get_allocated_total_stars());
        case MetaInfoDisplay::InfoType::UnusedStarsCount:
            return eng::str(meta.get_unused_stars_count());
        case MetaInfoDisplay::InfoType::Playtime:
            return meta.get_playtime_text();
        case MetaInfoDisplay::InfoType::UpgradeUnlockStage:
            return eng::str(meta.get_upgrade_unlock_stage());
    }
    return "";
}

}  // namespace

void MetaInfoDisplay::_ready() {
    refresh();
    // The play time changes every frame without announcing it.
    const bool every_frame = _info_type == InfoType::Playtime;
    set_process(every_frame);
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // The connection is tried only here, so the manager has to exist by now for later changes to
    // show.
    if (meta && !every_frame) meta->meta_updated.connect(this, [this] { refresh(); });
}

void MetaInfoDisplay::_process(double) {
    refresh();
}

void MetaInfoDisplay::refresh() {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    if (!meta) return;
    const std::string text = value_text(*meta, _info_type);
    // Play time refreshes every frame while its text moves in whole seconds, so an equal text is
    // not set again.
    if (eng::Label* label = _label_text.get(); label && label->get_text() != text) label->set_text(text);
    if (eng::Label3D* label = _label3d_text.get(); label && label->get_text() != text) label->set_text(text);
}
