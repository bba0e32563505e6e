/*
 * A LevelInfoDisplay fills its labels, colours and boss portraits from a LevelInfo. The portraits
 * come from one template, which shows the first boss itself and is copied when a level has more
 * bosses than there are portraits. Copies stay for later levels and are hidden when not needed, so
 * what a row looks like depends on the levels shown before.
 */
#include "game/systems/ui/level_info_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/project_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/modules/text_flow/zap/zap_speaker_portrait.h"
#include "game/systems/level/level_info.h"
#include "tests/support/log_capture.h"

namespace {

// A portrait that shows the id of its speaker.
class Portrait : public eng::Clones<Portrait, eng::Control>, public ZapSpeakerPortrait {
public:
    // Null hides the portrait and clears the id, so a spare one does not keep its last boss.
    void set_speaker(const std::shared_ptr<TextFlowZapSpeaker>& speaker) override {
        set_visible(speaker != nullptr);
        shown = speaker ? speaker->id : "";
    }
    std::string shown;
};

// The bosses are named boss1, boss2 and so on, so their order in the row can be read from the ids.
std::shared_ptr<LevelInfo> level(int bosses) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_test";
    info->level_goal_text = "goal";
    info->lvl_color = eng::Color(1, 0, 0);
    info->lvl_color_highlight = eng::Color(0, 1, 0);
    for (int i = 1; i <= bosses; ++i) {
        auto speaker = std::make_shared<TextFlowZapSpeaker>();
        speaker->id = "boss" + std::to_string(i);
        info->zap_speaker_bosses.push_back(speaker);
    }
    return info;
}

class LevelInfoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = tree.get_root()->add_new<LevelInfoDisplay>("Card");
        auto* row = display->add_new<eng::Control>("Bosses");
        // The controls on both sides of the template show where the copies are inserted.
        row->add_new<eng::Control>("Before");
        display->_boss_display_duplicate = row->add_new<Portrait>("Portrait");
        row->add_new<eng::Control>("After");
        display->_label_level_name = display->add_new<eng::Label>("Name", "");
        display->_level_goal_text = display->add_new<eng::Label>("Goal", "");
        display->_level_highscore_text = display->add_new<eng::Label>("Highscore", "");
        display->_to_set_level_color = {display->add_new<eng::Control>("Tinted")};
        display->_to_set_level_highlight_color = {display->add_new<eng::Control>("Highlighted")};
    }
    // The row's portraits in screen order: the shown speaker's id, or "-" when hidden.
    std::vector<std::string> row() const {
        std::vector<std::string> seen;
        for (Portrait* portrait : display->find_children_of_type<Portrait>())
            seen.push_back(portrait->is_visible() ? portrait->shown : "-");
        return seen;
    }

    LogCapture log;
    eng::SceneTree tree;
    LevelInfoDisplay* display = nullptr;
};

TEST_F(LevelInfoDisplayTest, ShowsTheLevelWithNoHighscoreAsMinusOne) {
    display->set_level(level(0));
    EXPECT_EQ(display->_label_level_name.get()->get_text(), "lvl_test");
    EXPECT_EQ(display->_level_goal_text.get()->get_text(), "goal");
    EXPECT_EQ(display->_level_highscore_text.get()->get_text(), "-1");
    EXPECT_EQ(display->_to_set_level_color.front().get()->get_modulate(), eng::Color(1, 0, 0));
    EXPECT_EQ(display->_to_set_level_highlight_color.front().get()->get_modulate(), eng::Color(0, 1, 0));
}

TEST_F(LevelInfoDisplayTest, TheDefaultGoalReadsInThePlayersLanguage) {
    // Settings and tables are static, so both are reset before the project's own translations are
    // loaded in place of any test tables.
    eng::ProjectSettings::reset();
    eng::TranslationServer::clear();
    eng::TranslationServer::load_project_translations();
    const std::pair<const char*, const char*> cases[] = {{"en", "Find and defeat!"},
                                                         {"pt_BR", "Encontre e derrote!"}};
    for (const auto& [locale, goal] : cases) {
        eng::TranslationServer::set_locale(locale);
        // A new LevelInfo keeps its default goal text. The translated words are read with
        // get_lines.
        display->set_level(std::make_shared<LevelInfo>());
        EXPECT_EQ(display->_level_goal_text.get()->get_lines(), std::vector<std::string>{goal}) << locale;
    }
    // Leaves the shared server without tables for the tests that follow.
    eng::TranslationServer::set_locale("en");
    eng::TranslationServer::clear();
}

TEST_F(LevelInfoDisplayTest, CopiesPortraitsAfterTheTemplateAndHidesTheSpareOnes) {
    struct Case {
        int bosses;
        std::vector<std::string> row;
    };
    // The cases share one display, so their order matters. For 3 bosses two copies are made, each
    // put right after the template, which leaves boss3 before boss2. 1 and 0 bosses hide the spare
    // ones. 101 hides all and adds no copies. 4 needs one more copy, which again goes right after
    // the template: boss1, boss4, boss3, boss2.
    const std::vector<Case> cases = {
        {3, {"boss1", "boss3", "boss2"}},
        {1, {"boss1", "-", "-"}},
        {101, {"-", "-", "-"}},
        {0, {"-", "-", "-"}},
        {4, {"boss1", "boss4", "boss3", "boss2"}},
    };
    for (const Case& c : cases) {
        display->set_level(level(c.bosses));
        EXPECT_EQ(row(), c.row) << c.bosses << " bosses";
    }
    // The copies stand between the template and the row's other controls.
    const std::vector<eng::Node*> children = display->get_node("Bosses")->get_children();
    EXPECT_EQ(children.front()->get_name(), "Before");
    EXPECT_EQ(children.back()->get_name(), "After");
    // The template counts as a display too: one template and three copies.
    EXPECT_EQ(display->get_bosses_displays().size(), 4u);
}

TEST_F(LevelInfoDisplayTest, NoLevelChangesNothingWithAWarning) {
    display->set_level(level(1));
    // The earlier level stays on the card, so the checks below still find its name and its boss.
    display->set_level(nullptr);
    EXPECT_EQ(display->_label_level_name.get()->get_text(), "lvl_test");
    EXPECT_EQ(row(), (std::vector<std::string>{"boss1"}));
    // The one problem comes from the null level; the valid level before it logged none.
    ASSERT_EQ(log.problems.size(), 1u);
}

}  // namespace
