/*
 * Checks how an upgrade display turns an UpgradeInfo and the saved progress into texts and a row
 * of level displays. The fixture builds the nodes by hand with one level display holding one star,
 * so further levels and stars have to be made by the display itself. Each test hands data in
 * through set_info or set_progress and reads labels, visibility and colours back from the nodes.
 * The saved progress lives in the slot, and changing it there must reach the display without
 * another set_info.
 */
#include "game/systems/kv7_meta/upgrade_info_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/systems/kv7_meta/star_info.h"
#include "tests/support/meta_slot.h"

namespace {

using K = Kv7MetaManager;

// An upgrade display with one level display (a label and one star) in its container.
struct UpgradeInfoDisplayTest : testing::Test {
    MetaSlot slot;
    UpgradeInfoDisplay* display = nullptr;
    eng::Label* first_label = nullptr;

    UpgradeInfoDisplayTest() {
        slot.open({{K::KEY_UPGRADES_PROGRESS, "{\"up\":1}"}});
        display = slot.tree.get_root()->add_new<UpgradeInfoDisplay>("Upgrade");
        display->_label_title = display->add_new<eng::Label>("Title", "");
        display->_label_current_progress = display->add_new<eng::Label>("Progress", "");
        auto* container = display->add_new<eng::Control>("Levels");
        display->_container_progress_displays = container;
        auto* level = container->add_new<UpdateProgressDisplay>("Level");
        // Kept apart from the tree lookups, so that a test can tell whether filling a copied level
        // display wrote into this original label.
        first_label = level->add_new<eng::Label>("Numeral", "");
        level->_label_progress_text = first_label;
        auto* stars = level->add_new<eng::Control>("Stars");
        level->_container_stars = stars;
        stars->add_new<eng::TextureRect>("Star");
    }
    static std::shared_ptr<UpgradeInfo> upgrade(std::vector<int> prices) {
        auto info = std::make_shared<UpgradeInfo>();
        info->set_upgrade_id("up");
        info->stars_per_progress = std::move(prices);
        return info;
    }
    // Counts just the visible stars, because a star that isn't needed may stay in the container
    // hidden.
    static std::vector<eng::TextureRect*> shown_stars(UpdateProgressDisplay* level) {
        std::vector<eng::TextureRect*> shown;
        for (auto* star :
             level->get_node<eng::Control>("Stars")->find_children_of_type<eng::TextureRect>(false))
            if (star->is_visible()) shown.push_back(star);
        return shown;
    }
};

TEST_F(UpgradeInfoDisplayTest, BoughtLevelsAreOpaqueWithFullStarsAndTheRestHalfTransparent) {
    // With progress 1, the prices 2, 3, 1 give one bought level of two stars and two unbought ones
    // of three stars and one.
    display->set_info(upgrade({2, 3, 1}));
    EXPECT_EQ(display->get_node<eng::Label>("Title")->get_text(), "up");
    EXPECT_EQ(display->get_node<eng::Label>("Progress")->get_text(), "I");
    const std::vector<UpdateProgressDisplay*> levels = display->get_progress_displays();
    ASSERT_EQ(levels.size(), 3u);
    const auto full = eng::load<eng::Texture2D>(StarInfo::ICON_STAR);
    const auto empty = eng::load<eng::Texture2D>(StarInfo::ICON_STAR_EMPTY);
    // One row per level, in price order: numeral, number of stars, icon and the alpha of the whole
    // level display.
    const struct {
        const char* numeral;
        std::size_t stars;
        std::shared_ptr<eng::Texture2D> icon;
        float alpha;
    } rows[] = {{"I", 2, full, 1.0f}, {"II", 3, empty, 0.5f}, {"III", 1, empty, 0.5f}};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels[i]->get_node<eng::Label>("Numeral")->get_text(), rows[i].numeral) << "its own label";
        const std::vector<eng::TextureRect*> stars = shown_stars(levels[i]);
        ASSERT_EQ(stars.size(), rows[i].stars);
        // Compares shared pointers, so the display must show the very texture object that the load
        // above returned.
        for (eng::TextureRect* star : stars) EXPECT_EQ(star->get_texture(), rows[i].icon);
        EXPECT_FLOAT_EQ(levels[i]->get_modulate().a, rows[i].alpha);
        // Two separate dimmings are in play: modulate fades unbought levels, self_modulate fades
        // bought levels that a later one has overtaken.
        EXPECT_FLOAT_EQ(levels[i]->get_self_modulate().a, 1.0f) << "the last bought and the unbought";
    }
    // Goes through the manager and not the display, and the level pointers taken before stay in
    // use, so the refresh has to change the existing displays in place.
    slot.meta->set_upgrade_progress("up", 2);
    EXPECT_FLOAT_EQ(levels[0]->get_self_modulate().a, 0.5f) << "an earlier bought level";
    EXPECT_FLOAT_EQ(levels[1]->get_modulate().a, 1.0f);
    EXPECT_EQ(display->get_node<eng::Label>("Progress")->get_text(), "II") << "follows meta_updated";
}

TEST_F(UpgradeInfoDisplayTest, GrowsItsLevelDisplaysForALongerUpgradeAndHidesTheSurplus) {
    display->set_info(upgrade({1, 1}));
    // The second call needs four displays where the first needed two, so the missing ones are
    // added to those already there.
    display->set_info(upgrade({1, 1, 1, 1}));
    std::vector<UpdateProgressDisplay*> levels = display->get_progress_displays();
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(first_label->get_text(), "I") << "copies never write into the first";
    EXPECT_EQ(levels[3]->get_node<eng::Label>("Numeral")->get_text(), "IV");
    // Shrinking to one level hides displays 1 to 3 and keeps them in the list, while level 0 has
    // to grow from one star to five.
    display->set_info(upgrade({5}));
    EXPECT_EQ(display->get_progress_displays().size(), 4u) << "never freed";
    EXPECT_TRUE(levels[0]->is_visible());
    EXPECT_EQ(shown_stars(levels[0]).size(), 5u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(levels[i]->is_visible()) << i;
    display->set_info(nullptr);
    EXPECT_EQ(display->get_node<eng::Label>("Title")->get_text(), "up") << "none leaves the texts";
    // Progress 0 would turn the text into "-" if the display still followed "up", so an unchanged
    // "I" shows that it let go of the upgrade.
    slot.meta->set_upgrade_progress("up", 0);
    EXPECT_EQ(display->get_node<eng::Label>("Progress")->get_text(), "I") << "none is remembered";
}

TEST_F(UpgradeInfoDisplayTest, ALevelDisplayWithANegativeIndexHides) {
    auto* level = display->get_progress_displays().front();
    // The index counts from zero, so -1 names no level. Hiding isn't final: index 0 shows the same
    // display again.
    level->set_progress(*upgrade({1}), -1);
    EXPECT_FALSE(level->is_visible());
    level->set_progress(*upgrade({1}), 0);
    EXPECT_TRUE(level->is_visible());
}

}  // namespace
