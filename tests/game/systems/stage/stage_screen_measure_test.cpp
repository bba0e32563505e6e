/*
 * Places the measure scene in a tree and checks the outline it draws, its label and its warning,
 * then uses it to move the stage. Two commands do that: one sets the stage position at once, the
 * other also carries the camera there over time. Each command is prepared before it is processed,
 * and processing the second repeats until it returns true.
 */
#include "game/systems/stage/stage_screen_measure.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/stage/level_stage_controller.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

struct StageMeasureTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;

    std::unique_ptr<StageMeasure> make() {
        return eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>();
    }
    StageMeasure* add(std::unique_ptr<StageMeasure> measure) {
        StageMeasure* added = tree.get_root()->add_child(std::move(measure));
        tree.step_frames(1);
        return added;
    }
    static eng::Node3D* bar(StageMeasure* measure, const char* name) {
        return measure->get_node<eng::Node3D>(name);
    }
};

TEST_F(StageMeasureTest, TheOutlineIsTheScreensTrapezoidShiftedHalfAUnitBack) {
    StageMeasure* measure = add(make());
    EXPECT_FALSE(measure->is_visible()) << "hidden in play";
    // A depth of 25 centred on the origin spans -12.5 to 12.5, and the half unit back makes that
    // -12 to 13.
    EXPECT_FLOAT_EQ(bar(measure, "Top")->get_position().z, -12.0f);
    EXPECT_FLOAT_EQ(bar(measure, "Top")->get_scale().x, 13.3f);
    EXPECT_FLOAT_EQ(bar(measure, "Bottom")->get_position().z, 13.0f);
    EXPECT_FLOAT_EQ(bar(measure, "Bottom")->get_scale().x, 9.5f);
    const eng::Node3D* right = bar(measure, "Right");
    // The side runs between the half widths 6.65 at the top and 4.75 at the bottom, so its middle
    // is at x 5.7 and its length covers 1.9 across and 25 along.
    EXPECT_TRUE(right->get_position().is_equal_approx(eng::Vector3((6.65f + 4.75f) / 2, 0, 0.5f)));
    EXPECT_NEAR(right->get_scale().z, eng::Vector3(6.65f - 4.75f, 0, -25).length(), 1e-4f);
    EXPECT_NEAR(right->get_rotation().y,
                eng::Vector3(0, 0, -1).signed_angle_to({1.9f, 0, -25}, eng::Vector3::UP), 1e-5f);
    EXPECT_LT(right->get_rotation().y, 0.0f) << "leaning out to the right";
    EXPECT_TRUE(measure->find_child_of_type<eng::Label3D>()->get_position().is_equal_approx(
        eng::Vector3(0, 0, 0.5f)));

    // Drawn again when the rectangle changes: its x never matters, its y only with the origin at the top.
    measure->pivot = StageMeasure::Top;
    measure->rect = eng::Rect2(7, 0, 9.5f, 25);
    tree.step_frames(1);
    // From the top origin the depth runs from 0 to 25, shifted to 0.5 and 25.5.
    EXPECT_FLOAT_EQ(bar(measure, "Top")->get_position().z, 0.5f);
    EXPECT_FLOAT_EQ(bar(measure, "Bottom")->get_position().z, 25.5f);
    EXPECT_FLOAT_EQ(bar(measure, "Top")->get_position().x, 0.0f);
    measure->rect = eng::Rect2(0, 3, 9.5f, 25);
    tree.step_frames(1);
    // A y of 3 moves the top the other way: -3 + 0.5 = -2.5.
    EXPECT_FLOAT_EQ(bar(measure, "Top")->get_position().z, -2.5f);
    measure->pivot = StageMeasure::Center;
    measure->rect = eng::Rect2(0, 4, 9.5f, 25);
    tree.step_frames(1);
    // Back at the centre origin the y of 4 has no effect.
    EXPECT_FLOAT_EQ(bar(measure, "Top")->get_position().z, -12.0f);
}

TEST_F(StageMeasureTest, LabelsShowTheIndexInTheGroupAndExtraChildrenWarn) {
    StageMeasure* first = add(make());
    EXPECT_TRUE(log.problems.empty()) << "its five parts only";
    std::unique_ptr<StageMeasure> crowded = make();
    crowded->set_name("Crowded");
    // One child beyond the scene's own five sets off the warning, which quotes the node's name.
    crowded->add_new<eng::Node3D>("Extra");
    StageMeasure* second = add(std::move(crowded));
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(
        log.problems.front(),
        "StageScreenMeasure 'Crowded' has children. If they are meant to be seen, they will be invisible!");
    EXPECT_EQ(first->find_child_of_type<eng::Label3D>()->get_text(), "0");
    EXPECT_EQ(second->find_child_of_type<eng::Label3D>()->get_text(), "1");
}

TEST_F(StageMeasureTest, ItBecomesTheStageAndTheCameraMovesOntoItWithTheDefaultData) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    auto* stage = tree.get_root()->add_new<LevelStageController>();
    auto* level = tree.get_root()->add_new<Level>();
    std::unique_ptr<StageMeasure> made = make();
    made->set_position(eng::Vector3(2, 1, -30));
    StageMeasure* measure = add(std::move(made));
    ASSERT_EQ(measure->default_movement, nullptr);

    Level::CmdRef pivot = measure->cmd_set_pivot_to_this(level);
    pivot->_prepare();
    EXPECT_TRUE(pivot->_cmd_process(0.0));
    EXPECT_EQ(stage->get_pos(), eng::Vector3(2, 0, -30));

    // Resets the offset so that one left by the first command cannot satisfy the check after the
    // second.
    stage->set_pivot_offset(eng::Vector3());
    Level::CmdRef move = measure->cmd_default_camera_tween(level, 1.0f);
    EXPECT_EQ(measure->default_movement, CameraMovementData::DefaultData()) << "kept from then on";
    move->_prepare();
    int steps = 1;
    // The first call passes no time and the later ones a sixtieth of a second. The limit of 300
    // turns a command that never finishes into a failed count instead of a hang.
    while (!move->_cmd_process(steps == 1 ? 0.0 : 1.0 / 60) && steps < 300) {
        tree.step_frames(1);
        ++steps;
    }
    // 1.9 s at 60 frames a second is 114 steps, and the first one without time makes 115.
    EXPECT_NEAR(steps, 1.9 * 60 + 1, 1) << "the default data's duration, waited for in full";
    EXPECT_EQ(stage->get_pos(), eng::Vector3(2, 0, -30));
    tree.step_frames(2);
    EXPECT_FLOAT_EQ(rig->get_x(), 2.0f);
    EXPECT_FLOAT_EQ(rig->get_z(), -30.0f);
}

}  // namespace
