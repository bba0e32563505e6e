/*
 * Presses the hub's upgrade and level buttons over a real HUBLevel and checks what the hub, the
 * buttons and the stored progress show afterwards. HubWorld::open() has to run first: it fills the
 * slot, then puts the hub into the slot's tree, and the buttons join the same tree later. From
 * there a press changes the hub's selection or starts a charge, the hub sends its charge reports
 * into `stats`, and a purchase shows up in the slot's meta manager. Tests that loop over cases
 * build a separate HubWorld per case, so that progress, coins and reports never carry over.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/str.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star_recover.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_level_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_info_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_set_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level_info.h"
#include "tests/support/meta_slot.h"

namespace {

using K = Kv7MetaManager;
using Stats = std::array<int, 3>;

// Builds the stored text of the unlocked stars under made-up ids: 2 gives {"s0":true,"s1":true}
// and 0 gives {}. The comma goes before each entry except the first, so none trails at the end.
std::string won_stars(int count) {
    std::string won = "{";
    for (int i = 0; i < count; ++i) won += eng::str(i ? "," : "", "\"s", i, "\":true");
    return won + "}";
}

// A hub over a slot in memory whose selection will be the first upgrade of the hold set (prices 1, 2, 3),
// or, with `custom`, a set holding one upgrade of prices 2, 3, 12; the hub's charge reports are written to
// `stats`.
struct HubWorld {
    // `stars` counts stars won, not stars free to spend: with the prices 1, 2, 3 and a progress of
    // 2, three of them are already used up. `progress` is the number of levels bought of the one
    // upgrade under test.
    void open(int stars, int progress, int coins = 0, bool custom = false) {
        if (custom) {
            upgrade = std::make_shared<UpgradeInfo>();
            upgrade->set_upgrade_id("up");
            upgrade->stars_per_progress = {2, 3, 12};
            set = std::make_shared<UpgradeSet>();
            set->upgrades_list = {upgrade};
            set->color = eng::Color(0.1f, 0.2f, 0.3f);
            set->color_highlight = eng::Color(0.4f, 0.5f, 0.6f);
        } else {
            set = slot.meta->get_upgrade_sets().front();
            upgrade = set->get_upgrade(0);
        }
        // The upgrade has to be chosen before this point, because its id is the key under which
        // the progress is stored.
        slot.open(
            {{K::KEY_UNLOCKED_STARS, won_stars(stars)},
             {K::KEY_UPGRADES_PROGRESS, eng::str("{\"", upgrade->get_upgrade_id(), "\":", progress, "}")},
             {K::KEY_COINS_AMOUNT, eng::str(coins)}});
        auto made = std::make_unique<HUBLevel>();
        made->_zap_levels = {std::make_shared<LevelInfo>()};
        made->_zap_levels[0]->lvl_id = "lvl_1";
        hub = slot.tree.get_root()->add_child(std::move(made));
        // Collects the three numbers of each report in the order of arrival, so a test can compare
        // a whole charge with a list.
        hub->upgrading_stats_updated.connect(hub, [this](int a, int b, int c) {
            stats.push_back({a, b, c});
        });
    }
    template <class T>
    T* add_hold_button() {
        // The cable and, for the recovering button, the price tag are attached while the button is
        // still outside the tree, so they are in place when it enters.
        auto made = std::make_unique<T>();
        Holdable::build_round(*made);
        made->hold_finished_mode = Holdable::HoldFinishedMode::WAIT_NEXT_PRESS;
        made->protect_against_leaving_screen();
        made->_hub_cable = made->template add_new<HUBCable>("Cable");
        // Only the recovering button has a tag member, so this branch must be dropped at compile
        // time for the other type.
        if constexpr (std::is_same_v<T, HUBHoldableButtonStarRecover>) {
            auto* tag = static_cast<CoinsChangerTag*>(
                made->add_child(eng::load<eng::PackedScene>(CoinsChangerTag::SCENE_PATH)->instantiate()));
            made->_coins_changer_tag = tag;
        }
        return slot.tree.get_root()->add_child(std::move(made));
    }
    // The set comes first because the index counts within the selected set, and choosing another
    // set clears the index to -1.
    void select() {
        hub->select_upgrade_set(set);
        hub->select_upgrade_index(0);
    }
    // Presses the button and steps until its charge has stopped (at most twenty seconds).
    void hold(Holdable& button) {
        // The finger stays down when hold() returns; a test that needs the release calls
        // end_pressing() itself with the same touch.
        button.start_pressing(touch);
        for (int i = 0; i < 1200 && button.button_pressed_feedback.get()->is_playing(); ++i)
            slot.tree.step(1.0 / 60.0);
    }

    MetaSlot slot;
    // Owned by the slot's tree and null until open() has run.
    HUBLevel* hub = nullptr;
    std::shared_ptr<UpgradeInfo> upgrade;
    std::shared_ptr<UpgradeSet> set;
    // One finger shared by the presses of a world, so that a release matches its press.
    Player::Touch touch = std::make_shared<Player::TouchData>();
    std::vector<Stats> stats;
};

// Each fixture test inherits a world that is not opened yet; it either calls open() on it or
// leaves it alone and builds its own.
struct HubButtons : testing::Test, HubWorld {};

// The slot holds no stars here, so the loop counts follow from the price alone: price 2 gives 2 +
// 1 = 3 loops, price 12 gives -1 for disabled, and price 0 gives 0 + 1 = 1. What can be paid is
// only tested by the charge itself.
TEST_F(HubButtons, TheStarButtonHoldsOneLoopMoreThanThePriceAndIsDisabledWithoutAnUpgradeOrFromTenStars) {
    open(0, 0, 0, true);
    auto* button = add_hold_button<HUBHoldableButtonStar>();
    // Set before the selection, since it is the selection that writes the glow: energy 2 in the
    // set's highlight colour when enabled, energy 0 when disabled.
    button->_material_to_set_color = std::make_shared<eng::StandardMaterial3D>();
    EXPECT_EQ(button->animation_loops, -1) << "nothing selected";
    select();
    EXPECT_EQ(button->animation_loops, 3);
    EXPECT_TRUE(button->_hub_cable.get()->is_on());
    EXPECT_FLOAT_EQ(button->_material_to_set_color->get_emission_energy(), 2.0f);
    EXPECT_EQ(button->_material_to_set_color->get_emission(), set->color_highlight);
    slot.meta->set_upgrade_progress("up", 2);
    EXPECT_EQ(button->animation_loops, -1) << "a level of 12 stars";
    EXPECT_FALSE(button->_hub_cable.get()->is_on());
    EXPECT_FLOAT_EQ(button->_material_to_set_color->get_emission_energy(), 0.0f);
    slot.meta->set_upgrade_progress("up", 3);
    EXPECT_EQ(button->animation_loops, 1) << "every level bought: price 0, one loop";
    hub->deselect_upgrade_index();
    EXPECT_EQ(button->animation_loops, -1);
}

// Each loop that ends reports one star more as the third number. With 2 unused stars the reports
// stop at 2 and the level is not bought; with 3 they reach 3, the extra fourth loop buys, and {-1,
// -1, 0} marks the end of the charge.
TEST_F(HubButtons, TheStarChargeStopsAtTheFirstLoopPastTheUnusedStarsAndBuysAtTheLast) {
    struct Case {
        int stars;
        std::vector<Stats> reports;
        int progress_after;
    };
    const Case cases[] = {
        {2, {{0, 3, 0}, {0, 3, 1}, {0, 3, 2}}, 2},
        {3, {{0, 3, 0}, {0, 3, 1}, {0, 3, 2}, {0, 3, 3}, {-1, -1, 0}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        HubWorld run;
        // Three stars already spent on the first two levels; the third costs 3.
        run.open(c.stars + 3, 2);
        // With c.stars = 2 the slot has 5 stars won, of which 1 + 2 = 3 are spent, leaving 2
        // against a price of 3.
        auto* button = run.add_hold_button<HUBHoldableButtonStar>();
        run.select();
        run.hold(*button);
        EXPECT_EQ(run.stats, c.reports);
        EXPECT_EQ(run.upgrade->get_progress(), c.progress_after);
        // After the failed purchase the end has not been reported yet, so the release has to do
        // it. After the successful one the last report is already the end, and it must still be
        // so.
        button->end_pressing(run.touch);
        EXPECT_EQ(run.stats.back(), (Stats{-1, -1, 0})) << "the release reports the end";
    }
}

// The first case has no stars against a price of 1. The second has 20 - 6 = 14 stars unused but
// all three levels bought, so there is nothing left to pay for.
TEST_F(HubButtons, AStarPressWithNothingToPayOrNothingToBuyStopsTheChargeAtOnce) {
    for (const auto& [stars, progress] : {std::pair{0, 0}, std::pair{20, 3}}) {
        SCOPED_TRACE(progress);
        HubWorld run;
        run.open(stars, progress);
        auto* button = run.add_hold_button<HUBHoldableButtonStar>();
        run.select();
        button->start_pressing(run.touch);
        EXPECT_FALSE(button->button_pressed_feedback.get()->is_playing());
        // Runs on with the finger still down, to show that a stopped charge does not start again
        // or buy something later.
        run.slot.tree.step_frames(240);
        EXPECT_EQ(run.upgrade->get_progress(), progress);
    }
}

// The last level bought cost 2 stars, so taking it back costs 2 * 100 = 200 coins. With 200 coins
// the progress drops to 1 and the purse to 0; with 150 the charge never completes a loop and
// nothing changes.
TEST_F(HubButtons, RecoveringALevelCostsAHundredCoinsAStarAndGivesItsStarsBack) {
    struct Case {
        int coins;
        int progress_after;
        int coins_after;
        bool charged;
    };
    for (const Case& c : {Case{200, 1, 0, true}, Case{150, 2, 150, false}}) {
        SCOPED_TRACE(c.coins);
        HubWorld run;
        // The second level was bought for 2 stars.
        run.open(3, 2, c.coins);
        auto* button = run.add_hold_button<HUBHoldableButtonStarRecover>();
        EXPECT_EQ(button->animation_loops, -1);
        run.select();
        // Same rule as for buying, one loop more than the stars involved: 2 + 1 = 3. The length
        // does not depend on the coins, so the case that cannot pay shows 3 as well.
        EXPECT_EQ(button->animation_loops, 3);
        EXPECT_EQ(button->_coins_changer_tag.get()->get_change_amount(), -200);
        run.hold(*button);
        EXPECT_EQ(button->button_pressed_feedback.get()->get_loops() > 0, c.charged);
        EXPECT_EQ(run.upgrade->get_progress(), c.progress_after);
        EXPECT_EQ(run.slot.meta->get_coins_amount(), c.coins_after);
        if (c.charged) {
            // The third number counts down here, from the 2 stars still held by the level to 0,
            // before the end is reported.
            EXPECT_EQ(run.stats, (std::vector<Stats>{{2, 0, 2}, {2, 0, 1}, {2, 0, 0}, {-1, -1, 0}}));
            EXPECT_EQ(button->animation_loops, 2) << "the first level was bought for 1 star";
            // Three stars won, and only the first level's 1 star still spent: 3 - 1 = 2.
            EXPECT_EQ(run.slot.meta->get_unused_stars_count(), 2);
        }
    }
}

// The stars lane's toggles: three set buttons and two slots over a hub.
struct StarsLane : HubButtons {
    // The first set holds two upgrades and the second none, while there are three slots. Slot 2
    // therefore has no upgrade even with the full set selected.
    void build() {
        open(4, 0, 0, true);
        set->upgrades_list.push_back(std::make_shared<UpgradeInfo>());
        set->upgrades_list.back()->set_upgrade_id("up_2");
        for (int i = 0; i < 2; ++i) {
            auto made = std::make_unique<UpgradeSetPressableButton>();
            PressableButton::build_round(*made);
            made->upgrade_set = i == 0 ? set : std::make_shared<UpgradeSet>();
            sets[i] = slot.tree.get_root()->add_child(std::move(made));
        }
        for (int i = 0; i < 3; ++i) {
            auto made = std::make_unique<UpgradeInfoPressableButton>();
            PressableButton::build_round(*made);
            made->index_in_upgrade_set = i;
            made->label_allocated_stars = made->add_new<eng::Label3D>("Stars", "");
            slots[i] = slot.tree.get_root()->add_child(std::move(made));
        }
        slot.tree.step_frames(2);
    }
    // The 30 frames after the release give the button's look time to turn on, which is when a set
    // fills the slots. Checking earlier would find them still empty.
    void press(PressableButton& button) {
        button.start_pressing(touch);
        button.end_pressing(touch);
        slot.tree.step_frames(30);
    }

    std::array<UpgradeSetPressableButton*, 2> sets{};
    std::array<UpgradeInfoPressableButton*, 3> slots{};
};

// Two moments are kept apart: the hub knows the set as soon as the button is pressed, but the
// slots get their upgrades only after the look has turned on. That is why the first press is
// written out instead of using press().
TEST_F(StarsLane, ASetFillsTheSlotsOnceItsButtonHasTurnedOnAndAnEmptySlotWillNotStayOn) {
    build();
    slot.meta->set_upgrade_progress("up", 1);
    sets[0]->start_pressing(touch);
    EXPECT_EQ(hub->get_selected_upgrade_set(), set);
    EXPECT_EQ(slots[0]->get_upgrade_info(), nullptr) << "filled only when the set's look has turned on";
    sets[0]->end_pressing(touch);
    slot.tree.step_frames(30);
    EXPECT_EQ(slots[0]->get_upgrade_info(), upgrade);
    // The label shows the stars already spent on the upgrade, 2 for its first level, not the 3
    // that the next level costs.
    EXPECT_EQ(slots[0]->label_allocated_stars.get()->get_text(), "2");
    EXPECT_EQ(slots[2]->get_upgrade_info(), nullptr);
    // Index 2 lies past the set's two upgrades, so the slot turns itself off and the hub's index
    // stays at -1.
    press(*slots[2]);
    EXPECT_FALSE(slots[2]->is_toggled());
    EXPECT_EQ(hub->get_selected_upgrade_info_index(), -1);
    press(*slots[1]);
    EXPECT_EQ(hub->get_selected_upgrade_info_index(), 1);
    press(*slots[0]);
    EXPECT_TRUE(slots[0]->is_toggled());
    EXPECT_FALSE(slots[1]->is_toggled()) << "the hub's selection turned it off";
    // Switching sets drops the selected index too, which in turn switches off the slot that was
    // on.
    press(*sets[1]);
    EXPECT_FALSE(sets[0]->is_toggled());
    EXPECT_EQ(hub->get_selected_upgrade_info_index(), -1);
    EXPECT_FALSE(slots[0]->is_toggled());
    press(*sets[1]);
    EXPECT_EQ(hub->get_selected_upgrade_set(), nullptr) << "a second press clears the set";
}

// Two stars against three meshes cover the three looks: a won star gets the unlocked material, one
// not won the normal material, and a mesh without a star is hidden.
TEST_F(HubButtons, ALevelButtonShowsItsWonStarsAndALockedLevelTurnsItOffAgain) {
    open(0, 0, 0, true);
    slot.meta->set_star_unlocked("won");
    slot.meta->set_level_unlocked("lvl_2");
    slot.meta->set_level_complete("lvl_2");
    auto level = std::make_shared<LevelInfo>();
    level->lvl_id = "lvl_2";
    for (const char* id : {"won", "not_won"}) {
        level->star_list.push_back(std::make_shared<StarInfo>());
        level->star_list.back()->set_star_id(id);
    }
    // This level is never unlocked in the slot, which is what makes its button grey and keeps it
    // from staying on.
    auto locked = std::make_shared<LevelInfo>();
    locked->lvl_id = "lvl_3";
    std::array<HUBLevelPressableButton*, 2> buttons{};
    for (int i = 0; i < 2; ++i) {
        auto made = std::make_unique<HUBLevelPressableButton>();
        PressableButton::build_round(*made);
        auto* stars = made->add_new<eng::Node3D>("Stars");
        for (int s = 0; s < 3; ++s) stars->add_new<eng::MeshInstance3D>("Star");
        made->stars_info = stars;
        made->material_star_unlocked = std::make_shared<eng::StandardMaterial3D>();
        made->material_star_normal = std::make_shared<eng::StandardMaterial3D>();
        made->set_level_info(i == 0 ? level : locked);
        buttons[i] = slot.tree.get_root()->add_child(std::move(made));
    }
    const std::vector<eng::Node*> meshes = buttons[0]->stars_info.get()->get_children();
    const auto star = [&](int i) { return static_cast<eng::MeshInstance3D*>(meshes[i]); };
    EXPECT_TRUE(star(0)->is_visible());
    EXPECT_EQ(star(0)->get_material_override(), buttons[0]->material_star_unlocked);
    EXPECT_TRUE(star(1)->is_visible());
    EXPECT_EQ(star(1)->get_material_override(), buttons[0]->material_star_normal);
    EXPECT_FALSE(star(2)->is_visible());
    EXPECT_EQ(buttons[1]->get_graphic()->get_button_color(), KV7Colors::GREY_DARK);
    buttons[0]->start_pressing(touch);
    // Pressed after the open level on purpose: the hub must keep the earlier selection, and the
    // first button must stay on.
    buttons[1]->start_pressing(touch);
    EXPECT_EQ(hub->selected_level, level);
    EXPECT_TRUE(buttons[0]->is_toggled());
    EXPECT_FALSE(buttons[1]->is_toggled());
}

}  // namespace
