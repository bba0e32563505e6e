/*
 * Drives the pause menu in a started audio world and checks what the player sees, hears and is
 * told by speech. The tests open and close the menu or press its tab buttons, then read the posted
 * interface events; reading also empties the record, so each check covers what happened since the
 * one before. Closing has two parts: game time, sounds and the animation change at once, while the
 * tree runs again a frame later. Tests that reopen the menu therefore step a frame in between.
 */
#include "game/modules/menu_system/pause_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/access/silent_tts_backend.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/services/fake_play_games_plugin.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button_group.h"
#include "game/elements/ui/themes/menu_themes.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/social_platform_system/social_platform_google_play_games.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/time/time_manager.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

class PauseMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both singletons are in the tree before the world starts. The menu is fetched after the
        // start, because its instance is empty until the menu has been added.
        time = world.tree.add_singleton(std::make_unique<TimeManager>());
        dev = world.tree.add_singleton(std::make_unique<DevManager>());
        world.start();
        menu = Menu::instance.get();
        // As after the first level transition.
        menu->show();
        auto tts = std::make_unique<eng::SilentTtsBackend>();
        tts->set_voices({{"gmw/en", "English", "en", 2}});
        // The pointer has to be taken before the backend is moved into the service, which owns it
        // from then on.
        spoken = tts.get();
        eng::Accessibility& access = eng::Accessibility::of(world.tree);
        access.set_tts_backend(std::move(tts));
        access.set_tts_enabled(true);
        // Drops what the start-up posted, so the first posted() of a test reports that test's own
        // events.
        world.record().clear();
    }
    // The interface events posted since the last call.
    std::vector<std::string> posted() {
        std::vector<std::string> out;
        // The name runs from the sixth character to the next space, so "post PLAY_UI_PAUSE_OPEN
        // ..." gives "PLAY_UI_PAUSE_OPEN". With no further space the rest of the line is taken.
        for (const std::string& call : world.record().calls())
            if (call.starts_with("post ")) out.push_back(call.substr(5, call.find(' ', 5) - 5));
        world.record().clear();
        return out;
    }
    std::vector<eng::Button*> tab_buttons() const {
        // Includes hidden buttons, in container order, so an index stays usable when a spare
        // button is hidden.
        return menu->_tab_buttons_container.get()->find_children_of_type<eng::Button>(false);
    }
    // A press as the player makes it.
    void press(eng::BaseButton* button) {
        // The action goes to the focused control, so the focus has to be on the button before the
        // input is pushed.
        button->grab_focus();
        world.tree.push_input(eng::InputEventAction("ui_accept", true));
    }

    AudioWorld world;
    TimeManager* time = nullptr;
    DevManager* dev = nullptr;
    PauseMenu* menu = nullptr;
    eng::SilentTtsBackend* spoken = nullptr;
};

TEST_F(PauseMenuTest, OpeningPausesOnceAndClosingRunsTheTreeAFrameLater) {
    menu->pause();
    EXPECT_TRUE(menu->is_paused());
    EXPECT_TRUE(time->is_game_paused());
    EXPECT_EQ(menu->_menu_openclose_button.get()->get_icon(),
              eng::load<eng::Texture2D>(PauseMenu::ICON_CLOSE));
    EXPECT_EQ(menu->_menu_openclose_button.get()->_tts_custom_hover_text, "tts_button_menu_close");
    EXPECT_TRUE(menu->animation_player.get()->is_set_to_on());
    EXPECT_TRUE(tab_buttons()[0]->is_pressed()) << "the first tab opens";
    EXPECT_EQ(menu->_tab_container.get()->get_current_tab(), 0);
    EXPECT_EQ(posted(), (std::vector<std::string>{"PLAY_GAME_PAUSED", "PLAY_UI_PAUSE_OPEN"}))
        << "the automatic first tab is silent";
    // Opening an open menu must post nothing a second time.
    menu->pause();
    EXPECT_TRUE(posted().empty());

    world.tree.step_frames(3);
    menu->unpause();
    EXPECT_FALSE(time->is_game_paused());
    EXPECT_EQ(menu->_menu_openclose_button.get()->_tts_custom_hover_text, "tts_button_menu_open");
    EXPECT_TRUE(menu->animation_player.get()->is_set_to_off());
    EXPECT_EQ(posted(), (std::vector<std::string>{"STOP_GAME_PAUSED", "PLAY_UI_PAUSE_CLOSE"}));
    EXPECT_TRUE(menu->is_paused()) << "one frame later";
    world.tree.step_frames(1);
    EXPECT_FALSE(menu->is_paused());
    menu->unpause();
    EXPECT_TRUE(posted().empty()) << "closing a running game does nothing";
}

TEST_F(PauseMenuTest, AnInstantCloseOnARunningGameShowsTheMenuQuietly) {
    // Pauses the game time without opening the menu, so the close below finds the tree running and
    // the time paused.
    time->set_game_paused();
    menu->hide();
    menu->unpause(true);
    EXPECT_FALSE(time->is_game_paused());
    EXPECT_EQ(menu->animation_player.get()->get_state(), Switch_Oning_Offing_AnimationPlayer::State::Off);
    // The hidden menu is shown again by the deferred part of the close, so it needs this frame.
    world.tree.step_frames(1);
    EXPECT_TRUE(menu->is_visible());
    EXPECT_EQ(posted(), std::vector<std::string>{}) << "no loop ran and no close sound plays";
}

TEST_F(PauseMenuTest, EachTopLevelSectionGetsATabButtonWithItsIcon) {
    auto icon = eng::load<eng::Texture2D>(PauseMenu::ICON_PAUSE);
    // "Dev" is added before "Access" but has -1 against 10, so the tabs must follow priority and
    // not the order of addition.
    menu->get_aggregator({"Dev"})->set_info("menu_developer_title", "", -1, icon);
    menu->get_aggregator({"Access"})->set_info("menu_accessibility_title", "", 10, icon);
    std::vector<eng::Button*> buttons = tab_buttons();
    ASSERT_EQ(buttons.size(), 3u);
    eng::TabContainer* tabs = menu->_tab_container.get();
    const std::vector<std::string> order = {"General", "Access", "Dev"};
    // Button i stands for tab i. Both are checked by the same index, since a mismatch would open
    // the wrong section.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(tabs->get_tab_control(i)->get_name(), order[i]);
        EXPECT_EQ(buttons[i]->get_icon(), static_cast<MenuAggregator*>(tabs->get_tab_control(i))->get_icon());
        EXPECT_EQ(buttons[i]->get_text(), "");
        // The shared group is what lets one tab button replace another as the pressed one.
        EXPECT_EQ(buttons[i]->get_button_group(), buttons[0]->get_button_group());
    }
    EXPECT_EQ(buttons[0]->get_icon(), eng::load<eng::Texture2D>(PauseMenu::ICON_SETTINGS));
    menu->get_aggregator({"Access"})->queue_free();
    world.tree.step_frames(1);
    // "Info" takes the place of the freed "Access", so there are three tabs again and the third
    // button is in use.
    menu->get_aggregator({"Info"});
    EXPECT_TRUE(tab_buttons()[2]->is_visible());
    menu->get_aggregator({"Dev"})->queue_free();
    world.tree.step_frames(1);
    // Two tabs are left for three buttons. Writing the priority reorders the sections, and the
    // spare button is hidden rather than removed, so index 2 still exists.
    menu->get_aggregator({"General"})->set_priority(1000);
    EXPECT_FALSE(tab_buttons()[2]->is_visible()) << "more buttons than tabs: the extra one hides";
}

TEST_F(PauseMenuTest, PlayerTabPressesSpeakAndSoundOnlyAfterTheOpening) {
    menu->get_aggregator({"Access"})->set_info("menu_accessibility_title", "", 10);
    menu->pause();
    // Throws away the events of the opening, so the next list holds the tab press alone.
    posted();
    // Moves the clock past the opening, whose own press of the first tab makes no sound.
    world.advance_msec(2);
    press(tab_buttons()[1]);
    EXPECT_EQ(menu->_tab_container.get()->get_current_tab(), 1);
    EXPECT_EQ(spoken->get_spoken().back().text, eng::tr("menu_accessibility_title"));
    EXPECT_EQ(posted(), (std::vector<std::string>{"PLAY_UI_PAUSE_TAB_CHANGE"})) << "the toggle was spoken";
    // Pressing the open tab again releases it, despite the group, and closes the tab area.
    press(tab_buttons()[1]);
    EXPECT_FALSE(tab_buttons()[1]->is_pressed()) << "the player may release the open tab";
    EXPECT_TRUE(menu->_tab_animation_player.get()->is_set_to_off());
    EXPECT_EQ(posted(), (std::vector<std::string>{"PLAY_UI_PAUSE_TAB_CLOSE"}));

    menu->unpause();
    world.tree.step_frames(1);
    // The list of spoken texts keeps growing, so the test compares sizes to see whether an opening
    // said something new.
    const std::size_t said = spoken->get_spoken().size();
    menu->pause();
    EXPECT_TRUE(tab_buttons()[0]->is_pressed()) << "after a release the next opening presses the first tab";
    EXPECT_TRUE(menu->_tab_animation_player.get()->is_set_to_on());
    ASSERT_GT(spoken->get_spoken().size(), said);
    EXPECT_EQ(spoken->get_spoken().back().text, eng::tr("menu_options_title"));
    // From here a tab stays pressed across the closing, so reopening toggles nothing and the size
    // must not change.
    const std::size_t said_then = spoken->get_spoken().size();
    menu->unpause();
    world.tree.step_frames(1);
    menu->pause();
    EXPECT_EQ(spoken->get_spoken().size(), said_then) << "the first tab was still pressed: nothing to say";
}

TEST_F(PauseMenuTest, TheSocialRowFollowsTheSettingAndTheSignInAcrossOpenings) {
    eng::FakePlayGamesPlugin fake;
    auto* social = world.tree.add_singleton(std::make_unique<SocialPlatformManager>());
    social->set_backend_factory([&] { return std::make_unique<SocialPlatformGooglePlayGames>(&fake); });
    eng::start(social->initialize());
    world.tree.step_frames(2);
    // Looks the section up afresh each time, since the row can be removed and made anew between
    // openings. A missing section gives an empty list, just like one without buttons.
    const auto social_buttons = [&] {
        std::vector<std::string> texts;
        if (MenuAggregator* general = menu->get_aggregator({"General"}))
            if (auto* section = dynamic_cast<MenuAggregator*>(general->find_child("Social", true)))
                for (eng::Button* button : section->find_children_of_type<eng::Button>())
                    texts.push_back(button->get_text());
        return texts;
    };
    // The first step completes the close, as the tree resumes a frame late; the second lets the
    // changes made by the opening settle before the buttons are read.
    const auto reopen = [&] {
        menu->unpause();
        world.tree.step_frames(1);
        menu->pause();
        world.tree.step_frames(1);
    };
    menu->pause();
    EXPECT_TRUE(social_buttons().empty());
    // The setting is enough to bring the row up while the player is still signed out.
    dev->set_setting(DevManager::SETTING_INTEGRATIONS_UI_ENABLED, true);
    reopen();
    EXPECT_EQ(social_buttons(),
              (std::vector<std::string>{"playgames_leaderboards", "playgames_achievements"}));
    dev->set_setting(DevManager::SETTING_INTEGRATIONS_UI_ENABLED, false);
    reopen();
    EXPECT_TRUE(social_buttons().empty());
    // The setting is off now, so the row can come back only through the sign-in. The flag is set
    // before initialize() runs again and reads it.
    fake.signed_in = true;
    eng::start(social->initialize());
    world.tree.step_frames(2);
    reopen();
    EXPECT_EQ(social_buttons().size(), 2u) << "made anew";
}

TEST_F(PauseMenuTest, TheThemeFollowsHighContrastOnceTheServiceStarts) {
    LogCapture log;
    world.tree.step_frames(2);
    EXPECT_EQ(menu->get_theme(), nullptr);
    eng::Accessibility& access = eng::Accessibility::of(world.tree);
    access.initialize(
        menu, [](const std::string&) {}, [] { return std::string(); });
    // The first theme arrives with this frame after initialize(). The contrast change below takes
    // effect at once and needs no step.
    world.tree.step_frames(1);
    EXPECT_EQ(log.count("[PAUSE MENU] Will set DEFAULT MENU THEME"), 1);
    EXPECT_EQ(menu->get_theme(), MenuThemes::theme_for(false));
    access.set_high_contrast_enabled(true);
    EXPECT_EQ(log.count("[PAUSE MENU] Will set HIGH CONTRAST THEME"), 1);
    EXPECT_EQ(menu->get_theme(), MenuThemes::theme_for(true));
}

}  // namespace
