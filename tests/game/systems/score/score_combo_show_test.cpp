/*
 * Feeds score combos to the panel that displays them, and checks its texts, colours, scale and
 * sound. One test calls the panel's handlers directly to reach each kind of ending; the other pays
 * through the score world and lets the panel follow the manager. A finished panel removes itself
 * after a while.
 */
#include "game/systems/score/score_combo_show.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/resource_loader.h"
#include "tests/game/systems/score/score_world.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

using Mode = ScoreManager::ComboFinishMode;

class ScoreComboShowTest : public ::testing::Test {
protected:
    LogCapture log;
    AudioWorld audio;
    // Declared after the audio world, whose tree it is built on, so it is destroyed first.
    std::unique_ptr<ScoreWorld> world;

    void SetUp() override {
        audio.start();
        world = std::make_unique<ScoreWorld>(audio.tree);
    }

    // A panel that follows a combo of `count` payments of 10.
    ScoreComboShow* panel_for(int count) {
        auto* panel = audio.tree.get_root()->add_child(
            eng::load<eng::PackedScene>(ScoreComboShow::SCENE_PATH)->instantiate_as<ScoreComboShow>());
        auto info = world->info(10);
        panel->start_combo(info);
        // With a count of 0 the combo is started but nothing is paid, which leaves the panel
        // hidden and its counter at "?".
        for (int i = 1; i <= count; ++i) panel->on_combo_updated(10 * i, i, info, nullptr);
        return panel;
    }
    static eng::Color color_of(const eng::Weak<eng::Label>& label) {
        return label.get()->get_theme_color("font_color");
    }
};

TEST_F(ScoreComboShowTest, CountsPaymentsAndClosesWithTheWordOfItsEnd) {
    struct Case {
        Mode mode;
        int count;
        std::string text;
        float scale;
    };
    // After a timeout the word depends on the number of payments, and the combo part shrinks to a
    // scale of 0. The other endings have their own text or none, and keep the scale at 1.
    for (const Case& c :
         {Case{Mode::Timeout, 2, "hud_score_combo_1", 0.0f},
          Case{Mode::Timeout, 5, "hud_score_combo_2", 0.0f},
          Case{Mode::Timeout, 7, "hud_score_combo_3", 0.0f},
          Case{Mode::Timeout, 8, "hud_score_combo_4", 0.0f},
          Case{Mode::Timeout, 9, "hud_score_combo_5", 0.0f}, Case{Mode::Max, 10, "hud_score_combo_max", 1.0f},
          Case{Mode::Swap, 3, "Enemy Swap!", 1.0f}, Case{Mode::Hurt, 3, "Combo!", 1.0f},
          Case{Mode::Other, 1, "", 1.0f}}) {
        ScoreComboShow* panel = panel_for(c.count);
        EXPECT_TRUE(panel->is_visible());
        EXPECT_EQ(panel->_label_count.get()->get_text(), std::to_string(c.count));
        EXPECT_EQ(color_of(panel->_label_count), ScoreManager::COLOR_COMBO);
        // The total is the sum of the payments times their number: five payments of 10 give 50 * 5
        // = 250.
        panel->on_combo_finished(10 * c.count * c.count, c.count, world->info(10), nullptr, c.mode);
        EXPECT_TRUE(panel->is_finished());
        EXPECT_EQ(panel->_post_text_label.get()->get_text(), c.text) << c.count;
        EXPECT_EQ(panel->_combo_scale.get()->get_scale().x, c.scale) << c.count;
        EXPECT_EQ(panel->_label_points.get()->get_text(), std::to_string(10 * c.count * c.count));
        const eng::Color expected =
            c.mode == Mode::Max ? ScoreManager::COLOR_MAX_COMBO : ScoreManager::COLOR_COMBO;
        EXPECT_EQ(color_of(panel->_label_count), expected);
        EXPECT_EQ(color_of(panel->_post_text_label), expected);
        EXPECT_EQ(color_of(panel->_label_points) == ScoreManager::COLOR_MAX_COMBO, c.mode == Mode::Max);
        // A finished panel ignores the next combo.
        panel->on_combo_updated(10, 1, world->info(10), nullptr);
        EXPECT_EQ(panel->_label_count.get()->get_text(), std::to_string(c.count));
    }
    // Time for the panels of all the rounds, which were left in the tree, to close and free
    // themselves.
    world->step_seconds(2.0);
    EXPECT_TRUE(audio.tree.get_root()->find_children_of_type<ScoreComboShow>(false).empty());
    EXPECT_TRUE(log.problems.empty());
}

TEST_F(ScoreComboShowTest, FollowsTheManagersComboTimeAndSoundsEachPayment) {
    ScoreComboShow* panel = panel_for(0);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_EQ(panel->_label_count.get()->get_text(), "?");
    // Forgets the earlier calls, so a sound found below belongs to the payments that follow.
    audio.record().clear();
    world->pay(world->info(10), 2);
    EXPECT_TRUE(panel->is_visible());
    EXPECT_EQ(panel->_label_count.get()->get_text(), "2");
    audio.tree.step_frames(1);
    EXPECT_NEAR(panel->_timer_bar.get()->get_value(), world->manager->get_current_combo_time_ratio(), 0.01);
    bool posted = false;
    for (const std::string& call : audio.record().calls())
        posted |= call.rfind("post PLAY_UI_SCORE_COMBO_INCREASE on ScoreComboShow", 0) == 0;
    EXPECT_TRUE(posted);
    // No payment comes during this time, so the manager ends the combo by timeout. Two payments of
    // 10 then show 20 * 2 = 40 points and the lowest word.
    world->step_seconds(1.4);
    ASSERT_TRUE(panel->is_finished());
    EXPECT_EQ(panel->_post_text_label.get()->get_text(), "hud_score_combo_1");
    EXPECT_EQ(panel->_label_points.get()->get_text(), "40");
}

}  // namespace
