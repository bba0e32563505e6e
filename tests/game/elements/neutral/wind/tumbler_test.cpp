/*
 * Steps a Tumbler through whole scene frames and reads back how far the prop leans, lifts and
 * comes to rest. The fixture puts graphics settings, a prop and a corner node in one tree, and
 * gives both nodes to the tumbler before adding it. Its tests run one frame first, then set a
 * target tumble and step on. The last test builds its own tree so that it can leave the corner
 * out.
 */
#include "game/elements/neutral/wind/tumbler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "tests/support/graphic_settings.h"
#include "tests/support/log_capture.h"

namespace {

// A prop of a box whose corner is at (0.5, 0, 0.5), tilted by a tumbler, with the graphics settings.
struct TumblerTest : testing::Test {
    TumblerTest() {
        settings = add_graphic_settings(tree);
        prop = tree.get_root()->add_new<eng::Node3D>("Prop");
        corner = tree.get_root()->add_new<eng::Node3D>("Corner");
        corner->set_position(eng::Vector3(0.5f, 0.0f, 0.5f));
        auto made = std::make_unique<Tumbler>();
        made->tumbler = prop;
        made->tumble_corner = corner;
        tumbler = tree.get_root()->add_child(std::move(made));
    }
    // Runs after each fixture test, including the one that leaves the quality at Low.
    ~TumblerTest() override { reset_graphic_settings(); }

    eng::SceneTree tree;
    GraphicSettingsManager* settings = nullptr;
    eng::Node3D* prop = nullptr;
    eng::Node3D* corner = nullptr;
    Tumbler* tumbler = nullptr;
};

TEST_F(TumblerTest, ATargetLeansThePropOnItsEdgeAndTheLeanStaysAfterward) {
    tree.step_frames(1);
    tumbler->set_target_tumble(eng::Vector3(0, 0, -2));
    // The -2 asked for reads back as -0.4, so the tumble is not simply the vector passed in.
    EXPECT_TRUE(tumbler->get_tumble().is_equal_approx(eng::Vector3(0, 0, -0.4f)));
    tree.step_frames(30);
    EXPECT_LT(prop->get_rotation().x, -0.05f);
    EXPECT_GT(prop->get_position().y, 0.0f);
    // Released, nothing pulls it back: it rests where its speed runs out.
    tumbler->set_active(false);
    tree.step_frames(240);
    // Taken after 240 free frames. The 60 that follow must not change it, and it must still be
    // below -0.05, so a prop that had swung upright would fail.
    const eng::Vector3 rested = prop->get_rotation();
    tree.step_frames(60);
    EXPECT_LT(rested.x, -0.05f);
    EXPECT_TRUE(prop->get_rotation().is_equal_approx(rested));
}

TEST_F(TumblerTest, AtLowQualityNothingMovesAndATiltStays) {
    tree.step_frames(1);
    tumbler->set_target_tumble(eng::Vector3(0, 0, -2));
    tree.step_frames(10);
    // The switch comes ten frames into the motion, while the prop is tilted. The check on tilt.x
    // at the end rules out a prop that never moved, for which the comparisons would also hold.
    settings->set_quality(GraphicSettingsManager::Quality::Low);
    const eng::Vector3 tilt = prop->get_rotation();
    const eng::Vector3 spring = tumbler->get_velocity();
    tree.step_frames(60);
    EXPECT_TRUE(prop->get_rotation().is_equal_approx(tilt));
    EXPECT_TRUE(tumbler->get_velocity().is_equal_approx(spring));
    EXPECT_LT(tilt.x, 0.0f);
}

TEST_F(TumblerTest, AHiddenPropStandsStill) {
    tree.step_frames(1);
    prop->hide();
    tumbler->set_target_tumble(eng::Vector3(0, 0, -2));
    tree.step_frames(30);
    EXPECT_TRUE(prop->get_rotation().is_zero_approx());
}

TEST(TumblerSetup, WithoutItsNodesItReportsOnceAndDoesNothing) {
    LogCapture log;
    eng::SceneTree tree;
    auto* tumbler = tree.get_root()->add_new<Tumbler>("Tumbler");
    // Only the prop is assigned; tumble_corner stays unset. Ten frames then log one problem, not
    // ten.
    tumbler->tumbler = tree.get_root()->add_new<eng::Node3D>("Prop");
    tree.step_frames(10);
    EXPECT_EQ(log.problems.size(), 1u);
    tumbler->set_target_tumble(eng::Vector3(0, 0, -2));
    tree.step_frames(10);
    EXPECT_TRUE(tumbler->tumbler.get()->get_rotation().is_zero_approx());
}

}  // namespace
