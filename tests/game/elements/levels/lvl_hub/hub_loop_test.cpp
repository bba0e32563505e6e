// The hub played through from the save-slot screen as a new player plays it, headless, frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_info_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_set_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_info_panel.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/levels/lvl_hub/lvl_hub.h"
#include "game/elements/levels/lvl_load/lvl_load.h"
#include "game/elements/levels/lvl_load/slot_panel_button.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/text_flow/zap/text_flow_player_zap.h"
#include "game/startup/startup_scene.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_transition.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The start-up over a fresh user folder, with a real-time clock that passes frame by frame.
class HubLoop : public testing::Test {
protected:
    void SetUp() override {
        FileManager::reset();
        eng::Time::set_ticks_source([this] { return now_usec; });
        tree = std::make_unique<eng::SceneTree>();
        ASSERT_TRUE(kv7::install_startup_scene(*tree, {}));
    }
    void TearDown() override {
        tree.reset();
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }

    void step() {
        now_usec += 16667;
        tree->step(FRAME);
    }
    // Steps up to `seconds` until `done` holds; whether it does. Frames of a level change do not count: its
    // level loads on the loader thread, which a busy machine holds up by any number of frames.
    template <class F>
    bool step_until(F done, double seconds) {
        for (int counted = 0, i = 0; counted < int(seconds / FRAME) && i < 100000 && !done(); ++i) {
            step();
            const LevelManager* manager = LevelManager::instance.get();
            if (!manager || !manager->is_changing_level()) ++counted;
        }
        return done();
    }
    // Whether the level of the description at `path` runs, uncovered.
    bool at(std::string_view path) const {
        const LevelManager* manager = LevelManager::instance.get();
        return manager && manager->current_level.get() && manager->current_level_info &&
               manager->current_level_info->get_path() == path && !manager->is_transitioning &&
               !manager->is_changing_level();
    }
    HUBLevel* hub_open() const {
        HUBLevel* hub = HUBLevel::instance.get();
        return at(lvl_hub::LEVEL_INFO) && hub && !hub->are_controls_locked() ? hub : nullptr;
    }
    template <class T>
    T* find() const {
        const std::vector<T*> found = tree->get_root()->find_children_of_type<T>();
        return found.empty() ? nullptr : found.front();
    }
    SlotPanelButton* slot_panel(std::string_view id) const {
        for (SlotPanelButton* panel : tree->get_root()->find_children_of_type<SlotPanelButton>())
            if (panel->slot_id == id) return panel;
        return nullptr;
    }
    int slot_tab(std::string_view id) const {
        SlotPanelButton* panel = slot_panel(id);
        const eng::TabContainer* tabs = panel ? panel->tab_container.get() : nullptr;
        return tabs ? tabs->get_current_tab() : -1;
    }
    // A press and release of a world button, then a moment for its look to settle.
    void tap(Pressable& pressable) {
        pressable.start_pressing(touch);
        pressable.end_pressing(touch);
        for (int i = 0; i < 30; ++i) step();
    }

    LogCapture log;
    TempUserDir user_dir;
    std::uint64_t now_usec = 0;
    std::unique_ptr<eng::SceneTree> tree;
    Player::Touch touch = std::make_shared<Player::TouchData>();
};

TEST_F(HubLoop, ANewSlotMeetsThePriestReadsTheChatPlaysComesBackToTheVictorySpendsAStarAndGoesBack) {
    // The save-slot screen: a new slot starts the hub.
    ASSERT_TRUE(step_until([&] { return at(lvl_load::LEVEL_INFO) && slot_tab("slot_1") == 0; }, 30.0));
    slot_panel("slot_1")->_on_button_pressed();

    // The introduction, then the controls open on the play lane with the phone ringing.
    ASSERT_TRUE(step_until([&] { return hub_open() != nullptr; }, 120.0));
    HUBLevel* hub = hub_open();
    EXPECT_EQ(hub->get_reception(), HUBLevel::Reception::Introduction);
    EXPECT_TRUE(hub->get_has_shown_intro());
    ASSERT_TRUE(step_until([&] { return hub->_hub_mobile.get()->is_ringing(); }, 5.0));
    EXPECT_EQ(hub->_tutorial.get()->get_target(), hub->_hub_mobile.get());
    HUBInfoPanel* panel = hub->_info_panel.get();
    EXPECT_TRUE(panel->is_visible()) << "the open controls show the info panel";
    const eng::Rect2 page = panel->get_node<eng::Control>("Back")->get_global_rect();
    const eng::Vector2 screen = panel->get_viewport()->get_visible_rect().size;
    EXPECT_NEAR(page.get_center().x, screen.x / 2.0f, 1.0f) << "centred";
    EXPECT_GT(page.size.y, 0.0f);
    EXPECT_LE(page.end().y, screen.y) << "whole on screen";

    // The chat: the first level's messages unlock and select it.
    tap(*hub->_mobile_phone_pressable.get());
    TextFlowPlayerZap* chat = hub->_hub_mobile.get()->_zap_player.get();
    ASSERT_TRUE(step_until([&] { return !chat->has_incoming_message() && !chat->is_playing(); }, 60.0));
    EXPECT_TRUE(hub->are_controls_locked());
    for (int i = 0; i < 30; ++i) step();
    EXPECT_FALSE(hub->_info_panel.get()->is_visible()) << "faded out under the chat, it takes no presses";
    chat->close_pressed.emit();
    ASSERT_TRUE(step_until([&] { return hub_open() != nullptr; }, 10.0));
    const std::shared_ptr<LevelInfo> first = hub->get_current_level();
    ASSERT_EQ(first->get_path(), level_infos::LVL_INFO_1);
    EXPECT_TRUE(first->is_unlocked());
    EXPECT_EQ(hub->selected_level, first);
    EXPECT_FALSE(hub->_hub_mobile.get()->is_ringing());

    // The play hold starts the selected level.
    Holdable* play = nullptr;
    for (Holdable* holdable : hub->_play_button_altar.get()->find_children_of_type<Holdable>())
        play = holdable;
    ASSERT_NE(play, nullptr);
    play->start_pressing(touch);
    ASSERT_TRUE(step_until([&] { return at(level_infos::LVL_INFO_1); }, 30.0));

    // Won: back in the hub, the victory talk, and the second level's chat rings.
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    meta->set_level_complete(first->lvl_id);
    meta->set_star_unlocked("loop_star");
    LevelManager* manager = LevelManager::instance.get();
    eng::start(manager->change_with_transition(eng::load<eng::PackedScene>(LevelTransition::SCENE_PATH),
                                               eng::load<LevelInfo>(lvl_hub::LEVEL_INFO)));
    ASSERT_TRUE(step_until([&] { return hub_open() != nullptr; }, 120.0));
    hub = hub_open();
    EXPECT_EQ(hub->get_reception(), HUBLevel::Reception::Victory);
    EXPECT_EQ(hub->get_previous_level()->lvl_id, first->lvl_id);
    EXPECT_EQ(hub->get_current_level()->get_path(), level_infos::LVL_INFO_2);
    ASSERT_TRUE(step_until([&] { return hub->_hub_mobile.get()->is_ringing(); }, 5.0));

    // The stars lane: the hold set, its first upgrade, one star spent on it.
    tap(*hub->_lanes_system.get()->tab_buttons[1].get());
    ASSERT_TRUE(step_until([&] { return hub->_lanes_system.get()->get_lane_tab() == 1; }, 5.0));
    for (int i = 0; i < 90; ++i) step();
    for (UpgradeSetPressableButton* set : hub->find_children_of_type<UpgradeSetPressableButton>())
        if (set->upgrade_set == meta->get_upgrade_sets().front()) tap(*set);
    ASSERT_EQ(hub->get_selected_upgrade_set(), meta->get_upgrade_sets().front());
    for (UpgradeInfoPressableButton* slot : hub->find_children_of_type<UpgradeInfoPressableButton>())
        if (slot->index_in_upgrade_set == 0) tap(*slot);
    const std::shared_ptr<UpgradeInfo> upgrade = hub->get_selected_upgrade_info();
    ASSERT_NE(upgrade, nullptr);
    auto* star = find<HUBHoldableButtonStar>();
    ASSERT_NE(star, nullptr);
    star->start_pressing(touch);
    ASSERT_TRUE(step_until([&] { return upgrade->get_progress() == 1; }, 20.0));
    star->end_pressing(touch);
    EXPECT_EQ(meta->get_unused_stars_count(), 0);

    // The pause menu's way back: the slot shows its summary.
    hub->_on_back_pressed();
    ASSERT_TRUE(step_until([&] { return at(lvl_load::LEVEL_INFO) && slot_tab("slot_1") == 1; }, 60.0));
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
