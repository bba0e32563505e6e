/*
 * Translates between an upgrade's design prices and the progress the meta manager keeps under
 * `get_upgrade_id`. Writes pass through `set_progress`, which clamps them to the number of levels.
 * Star totals are summed from the progress on demand, so buying or giving back a level changes
 * just that one number.
 */
#include "game/systems/kv7_meta/upgrade_info.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

std::string UpgradeInfo::get_upgrade_id() const {
    return _upgrade_id.empty() ? get_id_from_path() : _upgrade_id;
}

std::string UpgradeInfo::get_upgrade_description() const {
    return _upgrade_description.empty() ? get_upgrade_id() + "_description" : _upgrade_description;
}

int UpgradeInfo::get_progress() const {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    return meta ? meta->get_upgrade_progress(get_upgrade_id()) : 0;
}

int UpgradeInfo::get_required_stars(int progress) const {
    if (progress == -1) progress = get_progress();
    // With prices {3, 5}, progress 0 gives 3 and progress 1 gives 5; progress 2 has no next level
    // and gives 0.
    if (progress < 0 || progress >= get_max_progress()) return 0;
    return stars_per_progress[std::size_t(progress)];
}

int UpgradeInfo::get_allocated_stars() const {
    int progress = get_progress();
    // The loop below indexes the prices by level, so a stored progress beyond their number has to
    // be lowered first. The correction is a real write through the manager, although this is a
    // const getter.
    if (progress > get_max_progress()) {
        progress = get_max_progress();
        set_progress(progress);
    }
    int stars = 0;
    for (int level = 0; level < progress; ++level) stars += stars_per_progress[std::size_t(level)];
    return stars;
}

std::string UpgradeInfo::roman_numeral(int number) {
    static const char* const NUMERALS[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (number < 1 || number > 10) return "-";
    return NUMERALS[number - 1];
}

std::string UpgradeInfo::get_progress_text(int progress) const {
    return roman_numeral(progress == -1 ? get_progress() : progress);
}

void UpgradeInfo::set_progress(int progress) const {
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    if (!meta) {
        eng::push_error("[UpgradeInfo] " + get_upgrade_id() + ": no meta manager to store the progress in");
        return;
    }
    meta->set_upgrade_progress(get_upgrade_id(), std::clamp(progress, 0, get_max_progress()));
}

bool UpgradeInfo::set_progress_upgrade(bool ignore_stars) const {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    if (!meta) return false;
    if (!ignore_stars && meta->get_unused_stars_count() < get_required_stars()) return false;
    // At the last level the clamp in `set_progress` turns this extra step back into the same
    // progress.
    set_progress(get_progress() + 1);
    if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
        social->unlock_achievement(SocialPlatformManager::ACH_USE_STAR_1);
    return true;
}

bool UpgradeInfo::set_progress_downgrade() const {
    const int progress = get_progress();
    if (progress <= 0) return false;
    // No stars are handed back explicitly: `get_allocated_stars` sums one price fewer, so with
    // prices {3, 5} going from 2 to 1 lowers it from 8 to 3.
    set_progress(progress - 1);
    return true;
}
