/*
 * Loads the whole score HUD from its scene and checks that what the manager does turns up in the
 * right widget: pop-ups, the digit display, the boost bars, the combo panels and the overtime
 * sign. Tests act only through the manager, the player's signals and the level timer, then look
 * into the HUD's own containers and animations. Audio runs as well, and its tree holds everything
 * else. Any problem logged along the way fails the test at its end.
 */
#include "game/systems/score/score_hud.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/systems/score/score_combo_show.h"
#include "game/systems/score/score_show.h"
#include "game/systems/score/unpositioned_score_show.h"
#include "tests/game/systems/score/score_world.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

class ScoreHUDTest : public ::testing::Test {
protected:
    LogCapture log;
    AudioWorld audio;
    ScoreWorld* world = nullptr;
    ScoreHUD* hud = nullptr;

    void SetUp() override {
        // Audio is started before the world and the HUD are built in its tree. This is why the
        // world is made here on the heap and not as a plain member.
        audio.start();
        owned_world = std::make_unique<ScoreWorld>(audio.tree);
        world = owned_world.get();
        hud = audio.tree.get_root()->add_child(
            eng::load<eng::PackedScene>(ScoreHUD::SCENE_PATH)->instantiate_as<ScoreHUD>());
        audio.tree.step_frames(2);
    }
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    void TearDown() override { EXPECT_TRUE(log.problems.empty()) << log.problems.front(); }

    template <class T>
    std::vector<T*> in(const eng::Weak<eng::Control>& container) const {
        return container.get()->find_children_of_type<T>(false);
    }

    // Declared last and so destroyed first, while the tree it refers to still exists.
    std::unique_ptr<ScoreWorld> owned_world;
};

TEST_F(ScoreHUDTest, PopUpsShowWhereALiveGiverIsAndInTheListOtherwise) {
    auto* robot = audio.tree.get_root()->add_new<eng::Node3D>("Robot");
    auto* giver = robot->add_new<ScoreGiver>("ScoreGiver");
    auto flat = world->info(10);
    flat->world_positioned = false;
    world->manager->gain_score(world->info(10), giver);
    EXPECT_EQ(in<ScoreShow>(hud->_score_show_container).size(), 1u);
    world->manager->gain_score(world->info(10), nullptr);
    world->manager->gain_score(flat, giver);
    // The giver is only marked for deletion here. No frame is stepped before the next payment, so
    // the pointer still leads to a live object, but the pop-up must already treat the giver as
    // gone.
    giver->queue_free();
    world->manager->gain_score(world->info(10), giver);
    EXPECT_EQ(in<ScoreShow>(hud->_score_show_container).size(), 1u);
    // The three are the payment without a giver, the one whose info is not world positioned, and
    // the one from the giver being deleted.
    EXPECT_EQ(in<UnpositionedScoreShow>(hud->_unpositioned_score_show_container).size(), 3u);
    // Pop-ups go once they have shown.
    world->step_seconds(2.0);
    EXPECT_TRUE(in<ScoreShow>(hud->_score_show_container).empty());
    EXPECT_TRUE(in<UnpositionedScoreShow>(hud->_unpositioned_score_show_container).empty());
}

TEST_F(ScoreHUDTest, TheDisplayShowsTheBankedScore) {
    world->pay(world->info(10), 3);
    world->manager->finish_combo();
    // Three payments of 10 bank as 30 times 3, which is 90. The wait gives the letters time to
    // flip one after another.
    world->step_seconds(1.5);
    std::string shown;
    for (ScoreDisplayLetter* letter : hud->_score_display.get()->get_letters())
        shown += letter->get_shown_letter();
    EXPECT_EQ(shown, "0000090");
}

TEST_F(ScoreHUDTest, BoostLightsOneBarPerStartedUnitAndFillsThemInOrder) {
    auto fills = [&] {
        std::vector<double> values;
        for (ProgressBarFloat* bar : hud->_score_boost_progress.get()->get_bars())
            values.push_back(bar->_progress_bar.get()->get_value());
        return values;
    };
    EXPECT_EQ(hud->_score_boost_progress.get()->get_bars().size(), 3u);
    world->manager->gain_boost(2.3);
    // A boost of 2.3 has started its third unit, so three bars are lit: two full and one at 0.3.
    // That last fill is compared with a tolerance because 2.3 less 2 is not exactly 0.3 in
    // floating point.
    EXPECT_EQ(hud->get_bars_on(), 3);
    ASSERT_EQ(fills().size(), 3u);
    EXPECT_DOUBLE_EQ(fills()[0], 1.0);
    EXPECT_DOUBLE_EQ(fills()[1], 1.0);
    EXPECT_NEAR(fills()[2], 0.3, 1e-9);
    world->step_seconds(0.5);
    EXPECT_FALSE(hud->_max_boost_animation.get()->is_set_to_on());
    // This takes 2.3 past the maximum of 3, as the boost has not begun to decay after half a
    // second. The animation must switch in the same call, with no frame in between.
    world->manager->gain_boost(1.0);
    EXPECT_TRUE(hud->_max_boost_animation.get()->is_set_to_on());
    world->player->finger_took_damage.emit(nullptr);
    EXPECT_EQ(hud->get_bars_on(), 0);
    EXPECT_EQ(fills(), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_TRUE(hud->_max_boost_animation.get()->is_set_to_off());
}

TEST_F(ScoreHUDTest, EachComboGetsAPanelAndOvertimeTurnsItsSignOn) {
    world->pay(world->info(10), 2);
    std::vector<ScoreComboShow*> panels = in<ScoreComboShow>(hud->_score_combo_show_container);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->_label_count.get()->get_text(), "2");
    world->manager->finish_combo();
    // A payment after the finished combo opens a second panel. The first must keep its count of 2
    // and not follow the new combo.
    world->pay(world->info(10));
    EXPECT_EQ(in<ScoreComboShow>(hud->_score_combo_show_container).size(), 2u);
    EXPECT_EQ(panels[0]->_label_count.get()->get_text(), "2");
    // Far beyond the world's limit of 300 seconds.
    world->root.timer = 1000.0;
    world->step_seconds(0.5);
    EXPECT_TRUE(hud->_overtime_animation.get()->is_set_to_on());
}

}  // namespace
