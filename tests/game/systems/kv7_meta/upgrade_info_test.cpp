/*
 * Checks the arithmetic and the buying rules of an upgrade, and how a set sums up its upgrades. An
 * UpgradeInfo holds the prices, while its progress is kept in the save under its id, so the tests
 * change either side and read the result from the other. The price of the next level is the entry
 * at the current progress, and the allocated stars are the sum of the entries before it. The set
 * test loads a real resource and so also pins its contents.
 */
#include "game/systems/kv7_meta/upgrade_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/kv7_meta/upgrade_set.h"
#include "tests/support/meta_slot.h"

namespace {

using K = Kv7MetaManager;

// An upgrade of prices 2, 3, 5 stored as "up", in a slot with `stars` won stars.
struct UpgradeInfoTest : testing::Test {
    MetaSlot slot;
    UpgradeInfo upgrade;

    void open(int stars, const std::string& progress = "") {
        std::string won = "{";
        // Writes the comma before each entry but the first: two stars give {"s0":true,"s1":true}.
        for (int i = 0; i < stars; ++i) won += eng::str(i ? "," : "", "\"s", i, "\":true");
        slot.open({{K::KEY_UNLOCKED_STARS, won + "}"}, {K::KEY_UPGRADES_PROGRESS, progress}});
        upgrade.set_upgrade_id("up");
        upgrade.stars_per_progress = {2, 3, 5};
    }
};

TEST_F(UpgradeInfoTest, PricesAllocationsAndNumeralsFollowTheProgress) {
    open(0);
    struct Row {
        int progress;
        int price;
        int allocated;
        const char* text;
    };
    // Progress 2 has paid 2 + 3 = 5 and asks 5 for the next level; progress 3 has paid all 10, and
    // with no level left the price is 0.
    for (const Row& row : {Row{0, 2, 0, "-"}, Row{2, 5, 5, "II"}, Row{3, 0, 10, "III"}}) {
        slot.meta->set_upgrade_progress("up", row.progress);
        EXPECT_EQ(upgrade.get_required_stars(), row.price) << row.progress;
        EXPECT_EQ(upgrade.get_allocated_stars(), row.allocated) << row.progress;
        EXPECT_EQ(upgrade.get_progress_text(), row.text) << row.progress;
    }
    // Numerals exist for 1 to 10 here, and numbers outside that range read as "-", as progress 0
    // does.
    const std::pair<int, const char*> numerals[] = {{1, "I"},  {4, "IV"}, {8, "VIII"}, {9, "IX"},
                                                    {10, "X"}, {11, "-"}, {-3, "-"}};
    for (const auto& [number, text] : numerals) EXPECT_EQ(UpgradeInfo::roman_numeral(number), text) << number;
    EXPECT_EQ(upgrade.get_required_stars(-2), 0) << "no read before the list";
    EXPECT_EQ(upgrade.get_required_stars(1), 3);
}

TEST_F(UpgradeInfoTest, AStoredProgressOutsideTheLevelsIsCorrectedOrReadAsNothing) {
    // Progress 7 is past the three levels, so it counts as 3 and the allocation is 2 + 3 + 5 = 10.
    // The save itself is rewritten to 3 as well.
    open(0, "{\"up\":7}");
    EXPECT_EQ(upgrade.get_allocated_stars(), 10);
    EXPECT_EQ(slot.meta->get_current_save()->get_data(K::KEY_UPGRADES_PROGRESS), "{\"up\":3}");
    // Set through the manager, a negative progress gets past the clamp of set_progress, so the
    // readers must cope with it and answer 0.
    slot.meta->set_upgrade_progress("up", -4);
    EXPECT_EQ(upgrade.get_required_stars(), 0);
    EXPECT_EQ(upgrade.get_allocated_stars(), 0);
    upgrade.set_progress(9);
    EXPECT_EQ(upgrade.get_progress(), 3) << "clamped to the levels";
}

TEST_F(UpgradeInfoTest, BuyingNeedsTheUnusedStarsAndReportsTheStarUse) {
    open(4, "{\"up\":2}");
    // Drops the calls recorded while the slot was opened, so that the list holds just what buying
    // causes.
    slot.calls.clear();
    EXPECT_FALSE(upgrade.set_progress_upgrade()) << "4 unused of 5";
    EXPECT_TRUE(slot.calls.empty());
    // The argument true buys the level in spite of the missing stars. The order of the two
    // recorded calls is part of the check.
    EXPECT_TRUE(upgrade.set_progress_upgrade(true));
    EXPECT_EQ(upgrade.get_progress(), 3);
    EXPECT_EQ(slot.calls, (std::vector<std::string>{"meta_updated", "unlock 9"}));
    EXPECT_TRUE(upgrade.set_progress_upgrade()) << "the last level costs 0 and keeps the progress";
    EXPECT_EQ(upgrade.get_progress(), 3);
    // Steps back from 3 to 0, one level per call; the call after the loop finds nothing left to
    // give back and is refused.
    for (int progress : {3, 2, 1}) {
        EXPECT_TRUE(upgrade.set_progress_downgrade());
        EXPECT_EQ(upgrade.get_progress(), progress - 1);
    }
    EXPECT_FALSE(upgrade.set_progress_downgrade());
}

TEST(UpgradeSet, NamesItselfAfterItsFileAndSumsItsUpgrades) {
    MetaSlot slot;
    // Two of the three upgrades in the set have progress, and the third adds nothing to the sum.
    slot.open({{K::KEY_UPGRADES_PROGRESS, "{\"upgrade_tap_max\":2,\"upgrade_tap_speed\":1}"}});
    auto tap = eng::load<UpgradeSet>(UpgradeSet::TAP);
    // Stops the test here on a failed load, since the lines below dereference the set.
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->get_set_id(), "upgradeset_tap");
    EXPECT_EQ(tap->get_set_description(), "upgradeset_tap_description");
    EXPECT_EQ(tap->color, KV7Colors::MAGENTA) << "the hub's buttons show the set in its colours";
    EXPECT_EQ(tap->color_highlight, KV7Colors::PINK_BRIGHT);
    ASSERT_EQ(tap->get_upgrades_list().size(), 3u);
    EXPECT_EQ(tap->get_upgrade(1)->get_upgrade_id(), "upgrade_tap_max");
    EXPECT_EQ(tap->get_upgrade(1)->get_upgrade_description(), "upgrade_tap_max_description");
    EXPECT_EQ(tap->get_upgrade(1)->stars_per_progress, (std::vector<int>{1, 2, 3}));
    // An index past the end or below zero gives null and must not read outside the list.
    EXPECT_EQ(tap->get_upgrade(3), nullptr);
    EXPECT_EQ(tap->get_upgrade(-1), nullptr);
    // One level of the speed upgrade costs 1, and two levels of the max upgrade cost 1 + 2 = 3.
    EXPECT_EQ(tap->get_allocated_summed_stars(), 1 + 3);
    EXPECT_EQ(slot.meta->get_allocated_total_stars(), 4);
    tap->set_set_description("tap_text");
    EXPECT_EQ(tap->get_set_description(), "tap_text");
    tap->set_set_description("");
    // A new upgrade without an id has a single level of price 3 and no progress.
    UpgradeInfo bare;
    EXPECT_EQ(bare.stars_per_progress, (std::vector<int>{3}));
    EXPECT_EQ(bare.get_progress(), 0);
}

}  // namespace
