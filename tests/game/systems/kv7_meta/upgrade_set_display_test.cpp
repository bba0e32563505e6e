/*
 * Checks that a set display writes its title and star count once, when the set is handed over, and
 * doesn't follow the save afterwards. This differs from the upgrade display, which refreshes when
 * the progress changes.
 */
#include "game/systems/kv7_meta/upgrade_set_display.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "tests/support/meta_slot.h"

namespace {

TEST(UpgradeSetDisplay, ShowsTheSetAsGivenAndNotLaterChanges) {
    MetaSlot slot;
    slot.open({{Kv7MetaManager::KEY_UPGRADES_PROGRESS, "{\"upgrade_health_heal\":2}"}});
    auto* display = slot.tree.get_root()->add_new<UpgradeSetDisplay>();
    auto* title = display->add_new<eng::Label>("Title", "");
    auto* stars = display->add_new<eng::Label>("Stars", "");
    display->_label_title = title;
    display->_label_current_allocated_stars = stars;
    display->set_upgrade_set(eng::load<UpgradeSet>(UpgradeSet::HEALTH));
    EXPECT_EQ(title->get_text(), "upgradeset_health");
    EXPECT_EQ(stars->get_text(), "3");
    // The allocation in the save drops, yet the label keeps 3 until a set is given again.
    slot.meta->clear_all_upgrades_progress();
    EXPECT_EQ(stars->get_text(), "3");
    // Null is accepted and leaves the old title standing.
    display->set_upgrade_set(nullptr);
    EXPECT_EQ(title->get_text(), "upgradeset_health");
}

}  // namespace
