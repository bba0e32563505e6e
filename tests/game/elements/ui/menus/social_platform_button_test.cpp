/*
 * Puts the achievements and leaderboard buttons into a tree with a social platform manager that
 * talks to a fake plugin. The first test is about when the buttons show themselves, which takes
 * either a signed-in player or the developer setting. The second sends touches through the tree
 * and reads from the fake's list of calls which page each press opened.
 */
#include "game/elements/ui/menus/social_platform_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/services/fake_play_games_plugin.h"
#include "game/elements/ui/menus/achievements_button.h"
#include "game/elements/ui/menus/leaderboard_button.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/social_platform_system/social_platform_google_play_games.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "tests/support/log_capture.h"

namespace {

class SocialButtonsTest : public ::testing::Test {
protected:
    void start(bool signed_in) {
        // The sign-in state and the backend factory must both be in place before initialize, which
        // works with them.
        fake.signed_in = signed_in;
        manager = tree.add_singleton(std::make_unique<SocialPlatformManager>());
        manager->set_backend_factory(
            [this] { return std::make_unique<SocialPlatformGooglePlayGames>(&fake); });
        eng::start(manager->initialize());
        tree.step_frames(2);
        // Drops the calls made while starting up, so the list holds just what the presses cause.
        fake.calls.clear();
    }
    void tap(eng::Vector2 at) {
        tree.push_input(eng::InputEventScreenTouch(0, at, true));
        tree.push_input(eng::InputEventScreenTouch(0, at, false));
        tree.step_frames(1);
    }

    LogCapture log;
    eng::SceneTree tree;
    eng::FakePlayGamesPlugin fake;
    SocialPlatformManager* manager = nullptr;
};

TEST_F(SocialButtonsTest, SignedOutWithTheSettingOffBothStayHiddenAndTheSettingShowsThem) {
    start(false);
    DevManager* dev = tree.add_singleton(std::make_unique<DevManager>());
    // New buttons are made in each round after the setting has changed, so they are judged by the
    // state they find on entry.
    for (bool setting : {false, true}) {
        dev->set_setting(DevManager::SETTING_INTEGRATIONS_UI_ENABLED, setting);
        auto* achievements = tree.get_root()->add_new<AchievementsButton>();
        auto* leaderboards = tree.get_root()->add_new<LeaderboardButton>();
        achievements->set_enable_text(true);
        leaderboards->set_enable_icon(true);
        EXPECT_EQ(achievements->is_visible(), setting);
        EXPECT_EQ(leaderboards->is_visible(), setting);
        EXPECT_EQ(achievements->get_text(), "playgames_achievements");
        EXPECT_NE(leaderboards->get_icon(), nullptr);
        // Only the icon was turned on for this one, so its text stays empty.
        EXPECT_EQ(leaderboards->get_text(), "");
        achievements->queue_free();
        leaderboards->queue_free();
        // queue_free waits for the frame, so the old buttons are gone before the next round adds
        // its own.
        tree.step_frames(1);
    }
}

TEST_F(SocialButtonsTest, PressesOpenTheAchievementsAllLeaderboardsOrTheChosenOne) {
    start(true);
    auto* achievements = tree.get_root()->add_new<AchievementsButton>();
    achievements->set_rect(eng::Rect2(0, 0, 100, 40));
    auto* leaderboards = tree.get_root()->add_new<LeaderboardButton>();
    // The two areas do not overlap: a tap at height 20 falls into the first, from 0 to 40, and one
    // at 120 into the second, from 100 to 140.
    leaderboards->set_rect(eng::Rect2(0, 100, 100, 40));
    ASSERT_TRUE(achievements->is_visible());
    tap({50, 20});
    tap({50, 120});
    // The choice is read at the press: the same tap opened all leaderboards before and now opens
    // this one.
    leaderboards->leaderboard_to_show = SocialPlatformManager::HS_LVL_3;
    tap({50, 120});
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"show_achievements", "show_all_leaderboards",
                                                    "show_leaderboard HS_LVL_3"}));
}

}  // namespace
