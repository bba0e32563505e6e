/*
 * Works out the texts, lookups and star total of an upgrade set, falling back to names derived
 * from the resource path where none was set.
 */
#include "game/systems/kv7_meta/upgrade_set.h"

std::string UpgradeSet::get_set_id() const {
    return _set_id.empty() ? get_id_from_path() : _set_id;
}

std::string UpgradeSet::get_set_description() const {
    // Builds on get_set_id, so a set identifier changes the default too: "abc" gives
    // "abc_description".
    return _set_description.empty() ? get_set_id() + "_description" : _set_description;
}

std::shared_ptr<UpgradeInfo> UpgradeSet::get_upgrade(int index) const {
    if (index < 0 || index >= int(upgrades_list.size())) return nullptr;
    return upgrades_list[std::size_t(index)];
}

int UpgradeSet::get_allocated_summed_stars() const {
    int stars = 0;
    // Empty entries in the list are passed over and add nothing.
    for (const std::shared_ptr<UpgradeInfo>& upgrade : upgrades_list)
        if (upgrade) stars += upgrade->get_allocated_stars();
    return stars;
}
