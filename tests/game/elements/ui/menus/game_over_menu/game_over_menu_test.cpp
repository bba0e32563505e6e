/*
 * Plays the level-end menus of the game's scenes frame by frame and writes their reveal down as a
 * short string, so that one comparison covers groups, lines, summaries and buttons together. Each
 * fixture test opens a menu under the level manager, fills it before the first frame, and then
 * moves the clock and the paused tree in step. Presses are sent by emitting the buttons' signals.
 * Further tests cover the change of level behind the buttons, the stars line, the store review
 * between the last line and the buttons, and the choice of a tip.
 */
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/services/fake_in_app_review_plugin.h"
#include "engine/text/translation.h"
#include "engine/text/translation_server.h"
#include "game/elements/ui/menus/in_app_review_wrapper.h"
#include "game/elements/ui/menus/level_clear_menu/game_over_line_stars_all.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A level-end menu of the game's scenes under the level manager, in a paused tree, as the gameplay root
// leaves it after a death; frames step the real-time clock with them.
class GameOverMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.start();
        manager = audio.tree.add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        audio.tree.step_frames(1);
    }
    // The menu of `scene`, placed and then filled by `fill` in the same frame, and the tree paused.
    template <class Fill>
    GameOverMenu* open(std::string_view scene, Fill fill, InAppReviewWrapper* review = nullptr,
                       bool with_skip = true) {
        std::unique_ptr<GameOverMenu> made =
            eng::load<eng::PackedScene>(scene)->instantiate_as<GameOverMenu>();
        // The review wrapper and the missing skip button are arranged before the menu joins the
        // tree, so the menu already meets them on entry.
        if (review) made->_in_app_review = review;
        if (!with_skip) made->remove_child(made->_skip_button.get());
        menu = static_cast<GameOverMenu*>(manager->add_child_node(std::move(made)));
        // No frame runs between entry and filling, so a trace taken straight after open shows the
        // reveal before its first step.
        fill(*menu);
        audio.tree.set_paused(true);
        return menu;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the tree does, so a wait measured in real time sees the new
            // time within the same frame. Both advance by about a sixtieth of a second.
            audio.now_usec += 16'667;
            audio.tree.step(kFrame);
        }
    }
    // Rounds to the nearest frame, since the division may land just below a whole number and int
    // would cut it down. 0.25 s gives 15 frames, and these add 250,005 microseconds to the clock,
    // just past the quarter second.
    void step_seconds(double seconds) { step(int(seconds / kFrame + 0.5)); }
    void press_skip() { menu->_skip_button.get()->pressed.emit(); }
    bool buttons_on() const {
        const eng::BaseButton* go = menu->_continue_button.get();
        // Enabled alone is not enough: the button must also be fully opaque, so one that is still
        // fading in counts as off.
        return !go->is_disabled() && go->get_modulate().a == 1.0f;
    }
    // The reveal as it stands: per group "+" (shown) or "-" (hidden) and its lines shown ("A" when shown,
    // "." when not), then "|" and the summary lines the same way, then " on" once the buttons work.
    std::string trace() const {
        std::string out;
        for (GameOverLineGroup* group : menu->get_line_groups()) {
            // The sign comes from the group's opacity and the letters from the lines themselves. A
            // group that was shown and then put away therefore reads "-A", not "-.".
            out += group->get_modulate().a > 0 ? "+" : "-";
            for (GameOverLine* line : group->find_children_of_type<GameOverLine>(false))
                out += line->get_line_show_finished() ? "A" : ".";
            out += " ";
        }
        out += "|";
        // The container may be null, in which case nothing follows the bar.
        if (eng::Control* summaries = menu->_resume_container.get())
            for (GameOverLine* line : summaries->find_children_of_type<GameOverLine>(false))
                out += line->get_line_show_finished() ? "A" : ".";
        return out + (buttons_on() ? " on" : "");
    }

    LogCapture log;
    AudioWorld audio;
    LevelManager* manager = nullptr;
    GameOverMenu* menu = nullptr;
};

TEST_F(GameOverMenuTest, GroupsRevealOneAtATimeAndAPressShowsTheRestOfAGroupAtOnce) {
    open(GameOverMenu::LEVEL_CLEAR_SCENE_PATH, [](GameOverMenu& m) {
        m.add_line("A");  // before any group: a group of its own
        // The true makes this summary stand from the start: the first trace already has an A for
        // it, while s1 and s2 wait for their groups.
        m.add_resume("s0", nullptr, true);
        m.add_resume("s1", nullptr);
        m.add_group(nullptr);
        m.add_line("B");
        m.add_separator();
        m.add_line("C", "1", nullptr, LevelEndMenu::LineStyle::Title, LevelEndMenu::LineColor::Good);
        m.add_resume("s2", nullptr);
        m.add_group(nullptr);
        m.add_line("D");
    });
    // The separator counts as a line, so the second group has three marks for B, the separator and
    // C.
    EXPECT_EQ(trace(), "-. -... -. |A..");
    step();
    EXPECT_EQ(trace(), "+. -... -. |A..");
    EXPECT_TRUE(menu->_skip_button.get()->is_visible());
    // The line of the first group, then the first summary not shown yet.
    step_seconds(0.25);
    EXPECT_EQ(trace(), "+A -... -. |A..");
    step_seconds(0.25);
    EXPECT_EQ(trace(), "+A -... -. |AA.");
    // A press within the pause after the flash does not count; the second group waits for one.
    press_skip();
    step_seconds(0.5);
    EXPECT_EQ(trace(), "+A -... -. |AA.");
    EXPECT_TRUE(menu->_next_switch.get()->is_set_to_on());
    // This press comes after the pause and is the one that counts. The first group is put away
    // with its line still marked as shown, and the second begins with none of its lines out.
    press_skip();
    step();
    EXPECT_EQ(trace(), "-A +... -. |AA.");
    // A press during the group shows all its lines and its summary in that frame.
    press_skip();
    step();
    EXPECT_EQ(trace(), "-A +AAA -. |AAA");
    // A whole second without a press changes nothing: a group that was cut short still waits for a
    // press of its own before the next one comes.
    step_seconds(1.0);
    EXPECT_EQ(trace(), "-A +AAA -. |AAA");
    press_skip();
    // After the last group nothing is left to wait for, so the buttons come on without another
    // press, and the skip button and the switch go away.
    step_seconds(0.5);
    EXPECT_EQ(trace(), "-A -AAA +A |AAA on");
    EXPECT_FALSE(menu->_skip_button.get()->is_visible());
    EXPECT_FALSE(menu->_next_switch.get()->is_set_to_on());
}

TEST_F(GameOverMenuTest, ASingleGroupNeedsNoPressAndItsButtonsComeOnInAPausedTree) {
    open(GameOverMenu::GAME_OVER_SCENE_PATH, [](GameOverMenu& m) {
        m.add_group(nullptr);
        m.add_line("menu_gameover_coins_tax", "10%");
        m.add_line("menu_gameover_coins_fee", "-50%", nullptr, LevelEndMenu::LineStyle::Default,
                   LevelEndMenu::LineColor::Bad);
        // Has no effect in this scene: the traces below have nothing after the bar, and no problem
        // is logged.
        m.add_resume("ignored", nullptr);
    });
    step();
    EXPECT_EQ(trace(), "+.. |");
    step_seconds(0.25);
    EXPECT_EQ(trace(), "+A. |");
    step_seconds(0.25);
    // One frame and two quarter seconds bring out both lines and then the buttons. No press is
    // sent, because no further group follows.
    EXPECT_EQ(trace(), "+AA | on");
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(GameOverMenuTest, RetryAndContinueAnswerTheirFirstPressOnlyOnceTheyAreOn) {
    open(GameOverMenu::GAME_OVER_SCENE_PATH, [](GameOverMenu& m) { m.add_line("x"); });
    eng::BaseButton* go = menu->_continue_button.get();
    EXPECT_EQ(menu->_retry_button.get()->get_modulate().a, 0.0f);
    EXPECT_EQ(go->get_mouse_filter(), eng::Control::MouseFilter::Ignore);
    step_seconds(0.5);
    ASSERT_TRUE(buttons_on());
    // A weak handle, since the menu is gone by the end of the test and the plain pointer could not
    // be asked.
    eng::Weak<GameOverMenu> alive = menu;
    // A press that counted while a change runs is refused by the transition with this warning.
    const std::string refused =
        "[Level Transition] Trying to transition when already trasitioning. Will ignore";
    go->pressed.emit();
    EXPECT_TRUE(manager->is_transitioning);
    // The second press never reaches the transition, or the warning would be in the log by now.
    // The count of 0 shows that the menu itself swallowed it.
    go->pressed.emit();
    EXPECT_EQ(log.count(refused), 0);
    // Retry keeps its own first press, apart from the one used up on continue. That press gets
    // through and is refused with one warning, and the next is swallowed, so the count stays at 1.
    menu->_retry_button.get()->pressed.emit();
    menu->_retry_button.get()->pressed.emit();
    EXPECT_EQ(log.count(refused), 1);
    // The menu ends with the level: once the manager announces the removal, one frame is enough
    // for it to be freed.
    manager->removing_current_level.emit();
    step();
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(GameOverMenuTest, AStarsLineSkippedWhileItsStarsAnimateIsShownAndItsStarsEndFast) {
    GameOverLineStarsAll* stars = nullptr;
    open(GameOverMenu::LEVEL_CLEAR_SCENE_PATH, [&](GameOverMenu& m) {
        m.add_group(nullptr);
        stars = dynamic_cast<GameOverLineStarsAll*>(m.add_stars_line());
        stars->add_star(0, true, false);
        stars->add_star(180, true, true);
        stars->add_star(25000, false, false);
        stars->add_star(1, true, true);
    });
    ASSERT_NE(stars, nullptr);
    // The four add_star calls together are expected to leave exactly one problem in the log.
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(stars->groups[1].get()->_text.get()->get_text(), "180");
    // Thousands are set apart with a dot, so 25000 reads "25.000", while 180 stays as it is.
    EXPECT_EQ(stars->groups[2].get()->_text.get()->get_text(), "25.000");
    EXPECT_EQ(stars->groups[1].get()->get_style(), GameOverLineStarAllGroup::AnimStyle::New);
    EXPECT_EQ(stars->groups[2].get()->get_style(), GameOverLineStarAllGroup::AnimStyle::Off);
    step_seconds(0.4);
    // Makes sure that the press really falls into a running animation. If the stars had not begun
    // or were already done, the checks after it would prove nothing.
    ASSERT_TRUE(stars->groups[0].get()->is_animating() || stars->groups[1].get()->is_animating());
    ASSERT_FALSE(stars->get_line_show_finished());
    press_skip();
    step();
    EXPECT_TRUE(stars->get_line_show_finished());
    // The line counts as shown in the frame of the press, but the stars get two more frames to
    // bring their animations to an end.
    step(2);
    for (const auto& group : stars->groups) EXPECT_FALSE(group.get()->is_animating());
    EXPECT_TRUE(buttons_on());
}

TEST_F(GameOverMenuTest, WithoutASkipButtonTheGroupsRevealWithoutWaitingAfterOneError) {
    open(
        GameOverMenu::LEVEL_CLEAR_SCENE_PATH,
        [](GameOverMenu& m) {
            m.add_stars_line();  // before any group: a group of its own
            m.add_group(nullptr);
            m.add_line("B");
        },
        nullptr, false);
    step(2);
    // The missing button is reported once, not again for each group.
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("No skip button"), std::string::npos);
    ASSERT_EQ(menu->get_line_groups().size(), 2u);
    // The group made for a line that came before any add_group has no icon.
    EXPECT_EQ(menu->get_line_groups()[0]->group_icon, nullptr);
    // Bounded to 300 frames, about five seconds, so a reveal that got stuck waiting for a press
    // fails on the trace below instead of hanging the test.
    for (int frame = 0; frame < 300 && !buttons_on(); ++frame) step();
    EXPECT_EQ(trace(), "-A +A | on");
}

// One row of the review test: whether the level asks for a review, whether a star was gained, how
// the plugin answers the request for review info, and how many launches must follow.
struct ReviewCase {
    const char* name;
    bool asks;
    bool star_gained;
    eng::FakeInAppReviewPlugin::Answer info;
    int launches;
};

class GameOverMenuReview : public GameOverMenuTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(GameOverMenuReview, TheReviewComesAfterTheLastLineAndBeforeTheButtons) {
    const ReviewCase& c = GetParam();
    auto wrapper = std::make_unique<InAppReviewWrapper>();
    auto* plugin = wrapper->add_new<eng::FakeInAppReviewPlugin>();
    plugin->info_answer = c.info;
    // The review takes a few frames, so the buttons have something to wait for.
    plugin->flow_frames = 3;
    // The tree owns the wrapper from here on, and the menu is handed the plain pointer.
    InAppReviewWrapper* review = audio.tree.get_root()->add_child(std::move(wrapper));
    auto level = std::make_shared<LevelInfo>();
    level->does_call_in_app_review = c.asks;
    open(
        GameOverMenu::LEVEL_CLEAR_SCENE_PATH,
        [&](GameOverMenu& m) {
            m.set_level(level);
            m.add_line("x");
            if (c.star_gained) m.set_star_gained();
        },
        review);
    step();
    // Forgets the sounds of the first frame, so a completion sound found in the loop was posted
    // while the loop ran.
    audio.record().clear();
    for (int frame = 0; frame < 60 && !buttons_on(); ++frame) {
        step();
        const std::vector<std::string> calls = audio.record().calls();
        const bool completed = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            return call.starts_with("post PLAY_UI_LEVELCLEAR_COMPLETE");
        });
        // Checked after each frame as "if launched, then completed": as long as there is no launch
        // it holds by itself, and from the launch on the completion sound must be in the record.
        EXPECT_TRUE(plugin->get_flow_launches() == 0 || completed);
    }
    // Also holds when the plugin never answers: the menu must get over the missing answer within
    // the 60 frames, about one second, and turn its buttons on without a launch.
    EXPECT_TRUE(buttons_on());
    EXPECT_EQ(plugin->get_flow_launches(), c.launches);
}

// A launch needs both the level's flag and a new star, so one row leaves out each of them. The
// names become part of the test names, where GoogleTest takes only letters, digits and underscores
// and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverMenuReview,
    ::testing::Values(ReviewCase{"NewStarAndAsked", true, true, eng::FakeInAppReviewPlugin::Answer::Success,
                                 1},
                      ReviewCase{"NoNewStar", true, false, eng::FakeInAppReviewPlugin::Answer::Success, 0},
                      ReviewCase{"NotAsked", false, true, eng::FakeInAppReviewPlugin::Answer::Success, 0},
                      ReviewCase{"TimingOut", true, true, eng::FakeInAppReviewPlugin::Answer::Never, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameOverMenuTips, OneTrimmedPieceOrNothing) {
    // A fixed seed makes the twenty draws the same on each run, so finding both pieces does not
    // depend on luck.
    eng::seed(7);
    std::vector<std::string> picks;
    for (int i = 0; i < 20; ++i) picks.push_back(GameOverMenu::pick_tip(" a % b  "));
    EXPECT_NE(std::find(picks.begin(), picks.end(), "a"), picks.end());
    EXPECT_NE(std::find(picks.begin(), picks.end(), "b"), picks.end());
    for (const std::string& pick : picks) EXPECT_TRUE(pick == "a" || pick == "b") << pick;
    // Texts with nothing between the separators give an empty string, not a failure.
    for (const char* none : {"", "%", "%%"}) EXPECT_EQ(GameOverMenu::pick_tip(none), "") << none;
}

TEST(GameOverMenuTips, TheTipLabelShowsAPieceOfTheTranslatedTipsOrHides) {
    struct Case {
        const char* tips;
        const char* shown;
    };
    // The last text splits into a sentence and an empty piece. No seed is set here, so the
    // sentence is a sure result only because empty pieces are not drawn.
    for (const Case& c :
         {Case{"", nullptr}, Case{"%%", nullptr}, Case{"  Hold to charge. %", "Hold to charge."}}) {
        SCOPED_TRACE(c.tips);
        auto table = std::make_shared<eng::Translation>("en");
        table->add_message(std::string(GameOverMenu::TIPS_KEY), c.tips);
        // Registered before the menu is made, because the label is checked right after entry,
        // without a frame.
        eng::TranslationServer::add_translation(table);
        eng::TranslationServer::set_locale("en");
        eng::SceneTree tree;
        auto* menu = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(GameOverMenu::GAME_OVER_SCENE_PATH)->instantiate_as<GameOverMenu>());
        const eng::Label* tip = menu->_tip.get();
        EXPECT_EQ(tip->is_visible(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(tip->get_text(), c.shown);
        }
        // The server is shared by the whole process, so a table left behind could still answer for
        // the next case or another test.
        eng::TranslationServer::remove_translation(table);
    }
}

}  // namespace
