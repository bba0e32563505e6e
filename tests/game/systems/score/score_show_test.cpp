/*
 * Checks one score pop-up taken from its scene: colour and draw order from the boost, size from
 * the amount, and its place on the screen. The pop-ups are added to the tree by hand and filled
 * through set_score, so the HUD plays no part. The manager in the same tree supplies the boost.
 */
#include "game/systems/score/score_show.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/resource_loader.h"
#include "tests/game/systems/score/score_world.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

class ScoreShowTest : public ::testing::Test {
protected:
    LogCapture log;
    eng::SceneTree tree;
    ScoreWorld world{tree};

    ScoreShow* pop_up() {
        return tree.get_root()->add_child(
            eng::load<eng::PackedScene>(ScoreShow::SCENE_PATH)->instantiate_as<ScoreShow>());
    }
};

TEST_F(ScoreShowTest, TheBoostColoursAndOrdersThePopUp) {
    struct Case {
        double boost;
        eng::Color color;
        int z;
    };
    for (Case c : {Case{0.5, ScoreManager::COLOR_NO_COMBO, 0}, Case{1.5, ScoreManager::COLOR_COMBO, 2},
                   Case{3.0, ScoreManager::COLOR_MAX_COMBO, 3}}) {
        // Empties the boost left by the previous case. A finger hit also locks the boost for three
        // seconds, so the wait of 3.1 has to come before the next gain.
        world.player->finger_took_damage.emit(nullptr);
        world.step_seconds(3.1);
        world.manager->gain_boost(c.boost);
        ScoreShow* shown = pop_up();
        shown->set_score(12, world.info(10), nullptr);
        EXPECT_EQ(shown->_label.get()->get_theme_color("font_color"), c.color) << c.boost;
        // The text is the amount passed in, 12, and not the 10 of the info.
        EXPECT_EQ(shown->_label.get()->get_text(), "12");
        EXPECT_EQ(shown->get_z_index(), c.z) << c.boost;
    }
}

TEST_F(ScoreShowTest, TheAmountSizesThePopUpAlongItsCurve) {
    struct Case {
        int min_size;
        int max_size;
        int change;
        float at;
    };
    // The curve is read at the amount's share of the range: 5 in 5 to 300 gives 0, 300 gives 1,
    // and 100 in 0 to 200 gives 0.5. In the last case the range is empty, and the share must be 0
    // instead of a division by zero.
    for (Case c :
         {Case{5, 300, 5, 0.0f}, Case{5, 300, 300, 1.0f}, Case{0, 200, 100, 0.5f}, Case{10, 10, 50, 0.0f}}) {
        ScoreShow* shown = pop_up();
        shown->_min_score_size = c.min_size;
        shown->_max_score_size = c.max_size;
        shown->set_score(c.change, world.info(10), nullptr);
        const float expected = shown->_size_per_score->sample(c.at);
        EXPECT_EQ(shown->_to_set_size.get()->get_scale(), eng::Vector2(expected, expected)) << c.change;
    }
}

TEST_F(ScoreShowTest, ItFollowsTheCameraNotTheGiver) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    auto* robot = tree.get_root()->add_new<eng::Node3D>();
    robot->set_position(eng::Vector3(2, 0, 1));
    auto* giver = robot->add_new<ScoreGiver>();
    ScoreShow* shown = pop_up();
    shown->set_score(10, world.info(10), giver);
    EXPECT_EQ(shown->get_global_position(), rig->world_to_screen_position(eng::Vector3(2, 0, 1)));
    // Giver and camera both move. The expected place still uses the old point (2, 0, 1), but
    // projected through the moved camera: the pop-up keeps the world point from set_score and
    // works out its screen position anew.
    robot->set_position(eng::Vector3(-3, 0, 0));
    rig->set_position(eng::Vector3(0, 0, -1));
    tree.step_frames(1);
    EXPECT_EQ(shown->get_global_position(), rig->world_to_screen_position(eng::Vector3(2, 0, 1)));
    // It plays once; a second payment does not restart it.
    shown->set_score(99, world.info(10), giver);
    EXPECT_EQ(shown->_label.get()->get_text(), "10");
}

}  // namespace
