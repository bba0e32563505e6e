/*
 * Plays the end credits from their real scene with a short made-up list and checks the scrolling,
 * the speed buttons, the pause at the start and the way the roll ends. SetUp() puts the scene in a
 * tree, play() starts the roll as a coroutine, and stepping frames moves it on. The returned
 * counter tells whether play_credits() has come back to its caller.
 */
#include "game/elements/ui/menus/credits_menu/credits_endgame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/coro/coro.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/ui/menus/credits_menu/credits_info.h"
#include "tests/support/log_capture.h"

namespace {

// A credits list a few screens long, so a run at full speed ends within seconds.
std::shared_ptr<CreditsInfo> record() {
    auto info = std::make_shared<CreditsInfo>();
    for (int s = 0; s < 4; ++s) {
        auto section = std::make_shared<CreditsSectionInfo>();
        section->section_title = "Team";
        for (int e = 0; e < 4; ++e) {
            auto entry = std::make_shared<CreditsEntryInfo>();
            entry->entry_name = "Ana";
            section->entries_list.push_back(entry);
        }
        info->sections_list.push_back(section);
    }
    return info;
}

// The count rises only after play_credits() has fully finished. Both parameters are copied into
// the coroutine, so the int they lead to has to outlive the roll.
eng::Coro<> play_and_count(eng::Weak<CreditsEndgame> credits, int* returned) {
    co_await credits.get()->play_credits();
    ++*returned;
}

class CreditsEndgameTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = eng::load<eng::PackedScene>(CreditsEndgame::SCENE_PATH)->instantiate_as<CreditsEndgame>();
        // Set before the node enters the tree, so the short list is already in place when the
        // scene starts up.
        made->_credits_info = record();
        credits = tree.get_root()->add_child(std::move(made));
        tree.step_frames(1);
    }
    // Runs at once up to the first wait, so a roll that gives up early has been counted before
    // this returns.
    void play() { eng::start(play_and_count(credits, &returned), credits); }
    // Starts at 0 and falls as the list scrolls up.
    float list_y() const { return credits->_control_to_scroll.get()->get_position().y; }
    // Emits the signal alone; its handlers run within the call, so tests can check the buttons
    // without a step.
    void press(const eng::Weak<eng::BaseButton>& button) { button.get()->button_down.emit(); }
    bool shown(const eng::Weak<Switch_Oning_Offing_AnimationPlayer>& sw) const {
        return sw.get()->is_set_to_on();
    }

    LogCapture log;
    eng::SceneTree tree;
    CreditsEndgame* credits = nullptr;
    int returned = 0;
};

TEST_F(CreditsEndgameTest, ItScrollsUpUntilTheFinishMarkerPassesTheMiddleThenHides) {
    play();
    tree.step_frames(30);
    EXPECT_TRUE(shown(credits->_animation));
    EXPECT_TRUE(shown(credits->_buttons_animation));
    EXPECT_TRUE(credits->_button_play.get()->is_pressed());
    EXPECT_LT(list_y(), 0.0f);
    EXPECT_EQ(log.last().rfind("[CREDITS] position ", 0), 0u) << log.last();
    EXPECT_NE(log.last().find(" false"), std::string::npos);

    press(credits->_button_ffw);
    // Capped at 3600 frames so that a roll that never ends fails the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 60 && !credits->finished; ++frame) tree.step_frames(1);
    ASSERT_TRUE(credits->finished);
    EXPECT_LT(credits->_finish_marker.get()->get_global_position().y,
              credits->_middle_marker.get()->get_global_position().y);
    EXPECT_FALSE(shown(credits->_buttons_animation));
    const float stopped_at = list_y();
    // Gives the closing animation time to run; the list must not move meanwhile.
    tree.step_frames(60);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(shown(credits->_animation));
    EXPECT_EQ(list_y(), stopped_at);
}

TEST_F(CreditsEndgameTest, FastForwardReachesFiveTimesTheSpeedWithinASecond) {
    play();
    tree.step_frames(30);
    press(credits->_button_ffw);
    EXPECT_TRUE(credits->_button_ffw.get()->is_pressed());
    EXPECT_FALSE(credits->_button_play.get()->is_pressed());
    tree.step_frames(30);
    // Negative ratios scroll up, so greater than -5 means not yet at full speed: the change is
    // gradual.
    EXPECT_GT(credits->_current_speed_ratio, -5.0f);
    tree.step_frames(30);
    EXPECT_FLOAT_EQ(credits->_current_speed_ratio, -5.0f);
}

TEST_F(CreditsEndgameTest, GoingBackPastTheStartPausesAndTheListSlowsToAStop) {
    play();
    tree.step_frames(90);
    ASSERT_LT(list_y(), 0.0f);
    press(credits->_button_back);
    EXPECT_FLOAT_EQ(credits->_target_speed_ratio, 1.0f);
    // Back means a ratio of 1, which moves the list down until it passes its starting place at 0.
    for (int frame = 0; frame < 600 && list_y() <= 0.0f; ++frame) tree.step_frames(1);
    EXPECT_FLOAT_EQ(credits->_target_speed_ratio, 0.0f);
    EXPECT_TRUE(credits->_button_pause.get()->is_pressed());
    tree.step_frames(30);
    EXPECT_FLOAT_EQ(credits->_current_speed_ratio, 0.0f);
    const float rest = list_y();
    // The speed takes some frames to die down after the pause, so the list comes to rest a little
    // past 0, not on it.
    EXPECT_GT(rest, 0.0f);
    tree.step_frames(10);
    EXPECT_EQ(list_y(), rest);
    EXPECT_FALSE(credits->finished);
}

TEST_F(CreditsEndgameTest, ASecondPlayTurnsOnAndStraightOffAgain) {
    // With the end already reached the list never scrolls, but the caller still waits for the
    // animations: not back after 20 frames, back after 60.
    credits->finished = true;
    play();
    tree.step_frames(20);
    EXPECT_EQ(returned, 0);
    tree.step_frames(40);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(shown(credits->_animation));
    EXPECT_EQ(list_y(), 0.0f);
}

TEST_F(CreditsEndgameTest, WithoutItsMarkersItReportsAndReturnsAtOnce) {
    credits->_finish_marker = nullptr;
    play();
    // Checked before a frame is stepped, so the return must happen within the call, with a single
    // problem logged.
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(log.problems.size(), 1u);
    tree.step_frames(30);
    EXPECT_FALSE(shown(credits->_animation));
}

}  // namespace
