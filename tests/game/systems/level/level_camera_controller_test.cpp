/*
 * Runs a camera rig in a scene tree and checks how its position comes together: constant speeds
 * and tweens move the rig, positioner callables and the player's drag add to it, and an offset is
 * laid on top. The tests advance the tree by whole frames of 1/60 s, so expected values follow
 * from frame counts. The last part covers the commands that the rig builds; steps_in_tree steps
 * the tree between command steps, since the tweens behind them advance only with the tree.
 */
#include "game/systems/level/level_camera_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/render/environment.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/sub_viewport_container.h"
#include "game/elements/player/player.h"
#include "game/systems/global_listener/global_listener.h"
#include "game/systems/level/level_commands.h"
#include "game/tests/test_scene_services.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
using Axis = LevelCameraController::MovementAxis;

struct LevelCameraControllerTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;

    eng::Node3D* manual(LevelCameraController* rig) {
        return rig->get_node<eng::Node3D>("Dynamic Position/Manual Control");
    }
};

TEST_F(LevelCameraControllerTest, WhenReadyItPublishesItselfAndItsCamera) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    EXPECT_EQ(LevelCameraController::instance.get(), rig);
    EXPECT_EQ(LevelCameraController::main_camera.get(), rig->find_child_of_type<eng::Camera3D>());
    // The latest rig to become ready takes over, and its removal leaves null instead of handing
    // back to the first rig, which still exists.
    LevelCameraController* next = add_camera_rig(tree.get_root());
    EXPECT_EQ(LevelCameraController::instance.get(), next);
    next->queue_free();
    // queue_free waits for the end of the frame, so the rig is still there until this step.
    tree.step_frames(1);
    EXPECT_EQ(LevelCameraController::instance.get(), nullptr);
}

TEST_F(LevelCameraControllerTest, TheFirstMovementsMeasureFromTheOrigin) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    rig->set_position(eng::Vector3(1, 0, 2));
    rig->add_dynamic_positioner([](double) { return eng::Vector3(0, 0, 3); });
    // The physics step comes first in a frame: it measures before the frame places "Dynamic Position".
    tree.step_frames(1);
    EXPECT_EQ(rig->get_pos_with_dynamic(), eng::Vector3(1, 0, 5));
    EXPECT_EQ(rig->last_frame_movement(), eng::Vector3(1, 0, 5));
    EXPECT_EQ(rig->last_physics_step_movement(), eng::Vector3(1, 0, 2));
    // The physics record now catches up with the 3 it missed, 5 - 2, while the frame record shows
    // no movement.
    tree.step_frames(1);
    EXPECT_EQ(rig->last_frame_movement(), eng::Vector3());
    EXPECT_EQ(rig->last_physics_step_movement(), eng::Vector3(0, 0, 3));
    tree.step_frames(1);
    EXPECT_EQ(rig->last_physics_step_movement(), eng::Vector3());
}

TEST_F(LevelCameraControllerTest, ConstantSpeedsMoveTheRigAndItsRecords) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    tree.step_frames(1);
    rig->_speed_x = 3.0f;
    rig->_speed_z = -6.0f;
    // 30 frames are 0.5 s: 3 * 0.5 = 1.5 and -6 * 0.5 = -3, with 0.05 and -0.1 as each frame's
    // share.
    tree.step_frames(30);
    EXPECT_TRUE(rig->get_position().is_equal_approx(eng::Vector3(1.5f, 0, -3.0f)));
    EXPECT_TRUE(rig->last_frame_movement().is_equal_approx(eng::Vector3(0.05f, 0, -0.1f)));
    EXPECT_TRUE(rig->last_physics_step_movement().is_equal_approx(eng::Vector3(0.05f, 0, -0.1f)));
}

TEST_F(LevelCameraControllerTest, APositionTweenZeroesItsAxisSpeedAndASpeedTweenEndsItsPositionTween) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    struct Case {
        Axis axis;
        float LevelCameraController::*speed;
        float LevelCameraController::*other_speed;
    };
    for (const Case c :
         {Case{LevelCameraController::X, &LevelCameraController::_speed_x, &LevelCameraController::_speed_z},
          Case{LevelCameraController::Z, &LevelCameraController::_speed_z,
               &LevelCameraController::_speed_x}}) {
        SCOPED_TRACE(int(c.axis));
        const Axis other =
            c.axis == LevelCameraController::X ? LevelCameraController::Z : LevelCameraController::X;
        // Both rounds share one rig, so tweens and speeds of the first must not reach the second.
        rig->stop_all_camera_movement();
        // Runs for 10 s on the other axis through all that follows, so the last check can show
        // that it was left running.
        rig->tween_speed(4.0f, 10.0, other);
        rig->tween_speed(3.0f, 10.0, c.axis);
        // Held here because the rig's own tween for this axis is replaced below, and is_valid()
        // has to be asked afterwards.
        const std::shared_ptr<eng::Tween> speed_tween = rig->get_camera_tween(c.axis);
        tree.step_frames(2);
        EXPECT_GT(rig->*c.speed, 0.0f);

        rig->tween_position(5.0f, 1.0, c.axis);
        // The speed is zeroed in the call itself, before any frame; otherwise speed and tween
        // would both move the axis.
        EXPECT_EQ(rig->*c.speed, 0.0f);
        EXPECT_FALSE(speed_tween->is_valid());
        EXPECT_NE(rig->get_camera_tween(other), nullptr) << "the other axis is untouched";
        const std::shared_ptr<eng::Tween> position_tween = rig->get_camera_tween(c.axis);
        rig->tween_speed(1.0f, 1.0, c.axis);
        EXPECT_FALSE(position_tween->is_valid());
        tree.step_frames(2);
        EXPECT_GT(rig->*c.other_speed, 0.0f);
    }
}

TEST_F(LevelCameraControllerTest, WithAnOffsetAPositionTweenEndsOnItsTargetAndSignalsXFirst) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    rig->set_offset(eng::Vector3(0, 26, 13));
    std::vector<std::string> signals;
    rig->tweened_x.connect([&] { signals.push_back("x"); });
    rig->tweened_z.connect([&] { signals.push_back("z"); });
    rig->tweened.connect([&] { signals.push_back("any"); });
    rig->tween_position_vector(eng::Vector3(2, 7, -10), 0.5);
    tree.step_frames(40);
    EXPECT_FLOAT_EQ(rig->get_x(), 2.0f);
    EXPECT_FLOAT_EQ(rig->get_z(), -10.0f);
    // get_x and get_z leave out the offset, while this position includes it on the ground plane: z
    // = -10 + 13 = 3. Neither the target's height of 7 nor the offset's 26 appears.
    EXPECT_TRUE(rig->get_pos_with_dynamic().is_equal_approx(eng::Vector3(2, 0, 3)));
    // Each axis signals first by its own name, then through the common signal.
    EXPECT_EQ(signals, (std::vector<std::string>{"x", "any", "z", "any"}));
    rig->set_instant_position(eng::Vector3(1, 0, 1));
    EXPECT_EQ(rig->get_pos(), eng::Vector3(1, 0, 1));
    EXPECT_EQ(rig->get_global_position(), eng::Vector3(1, 26, 14)) << "instantly, the height too";
}

TEST_F(LevelCameraControllerTest, APositionerWhoseOwnerIsGoneHoldsTwoSecondsFadesTwoMoreAndGoes) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    auto* owner = tree.get_root()->add_new<eng::Node>();
    // Bound to owner, so it stops being callable when that node is freed; the second positioner
    // has no owner and shows that the others keep working.
    rig->add_dynamic_positioner(
        eng::Callable<eng::Vector3(double)>::bind(owner, [](double) { return eng::Vector3(0, 0, 3); }));
    rig->add_dynamic_positioner([](double) { return eng::Vector3(1, 0, 0); });
    tree.step_frames(1);
    EXPECT_EQ(rig->get_pos_with_dynamic(), eng::Vector3(1, 0, 3));
    owner->queue_free();
    // The owner goes in this frame; the times below count from here.
    tree.step_frames(1);
    tree.step_frames(114);  // 1.9 s
    EXPECT_EQ(rig->get_pos_with_dynamic(), eng::Vector3(1, 0, 3));
    // 174 frames since the owner went, 0.9 s into the fade of 2 s. A linear fade would still stand
    // at 3 * 0.55 = 1.65, above the limit of 1.5.
    tree.step_frames(60);  // 2.9 s: half way, eased out
    EXPECT_GT(rig->get_pos_with_dynamic().z, 0.0f);
    EXPECT_LT(rig->get_pos_with_dynamic().z, 1.5f);
    EXPECT_EQ(rig->get_dynamic_positioners().size(), 2u);
    // By now the faded positioner has also left the list, instead of staying there and adding
    // zero.
    tree.step_frames(72);  // 4.1 s
    EXPECT_TRUE(rig->get_pos_with_dynamic().is_equal_approx(eng::Vector3(1, 0, 0)));
    EXPECT_EQ(rig->get_dynamic_positioners().size(), 1u);
}

TEST_F(LevelCameraControllerTest, TrafficIsTrueExactlyInTheFramesInWhichTheMeasuredPointMoved) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    float offset = 0.0f;
    rig->add_dynamic_positioner([&](double) { return eng::Vector3(offset, 0, 0); });
    std::vector<bool> traffic;
    auto* listener = tree.get_root()->add_new<eng::Node>();
    GlobalListener::add_callable(
        "traffic", GlobalListener::VarCallable::bind(
                       listener, [&](const eng::Variant& v) { traffic.push_back(v.as_bool()); }));
    tree.step_frames(2);  // still at the origin
    offset = 1.0f;
    tree.step_frames(1);  // a positioner moved it
    tree.step_frames(1);
    rig->_speed_z = -6.0f;
    tree.step_frames(2);  // the speed moves it
    rig->_speed_z = 0.0f;
    tree.step_frames(1);
    EXPECT_EQ(traffic, (std::vector<bool>{false, false, true, false, true, true, false}));
    // The listener writes to the local vector, while the tree outlives that vector, so the node
    // goes before the test returns.
    listener->queue_free();
    tree.step_frames(1);
}

TEST_F(LevelCameraControllerTest, TheNudgeFollowsThePlayersDragCappedAndEasesBackAfterTheRelease) {
    auto* player =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    tree.step_frames(61);  // the rig hooks to the player after 1 s
    player->currentTouches.push_back(std::make_shared<Player::TouchData>());
    // The height of 5 is dropped, leaving a vector of length 1, just at the cap.
    player->just_moved_any_physics_process.emit(eng::Vector3(0.8f, 5.0f, 0.6f));
    EXPECT_TRUE(rig->fingers_movement.is_equal_approx(eng::Vector3(0.8f, 0, 0.6f)));
    player->just_moved_any_physics_process.emit(eng::Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(rig->fingers_movement.length(), 1.0f);

    // Touching: toward the target capped at 0.25, by (distance * 2 + 0.25) per second.
    const eng::Vector3 target = rig->fingers_movement.limit_length(0.25f);
    tree.step_frames(1);
    const float first = (0.25f * 2.0f + 0.25f) * float(FRAME);
    EXPECT_NEAR(rig->manual_position_unmultiplied.length(), first, 1e-5f);
    // The fixed part of 0.25 keeps the speed from fading to nothing near the target, so the nudge
    // arrives in about 0.55 s instead of only coming closer; 300 frames are 5 s.
    tree.step_frames(300);
    EXPECT_TRUE(rig->manual_position_unmultiplied.is_equal_approx(target));
    EXPECT_TRUE(manual(rig)->get_position().is_equal_approx(target));

    // Released: the drag is cleared and the nudge returns by (distance * 1 + 0.25) per second.
    player->currentTouches.clear();
    // In this order the rig hears of the release when the list is already empty.
    player->just_released_all.emit();
    EXPECT_EQ(rig->fingers_movement, eng::Vector3());
    tree.step_frames(1);
    EXPECT_NEAR(rig->manual_position_unmultiplied.length(), 0.25f - (0.25f + 0.25f) * float(FRAME), 1e-5f);
    tree.step_frames(120);
    EXPECT_EQ(rig->get_manual_position(), eng::Vector3());
}

TEST_F(LevelCameraControllerTest, WithoutAPlayerOrHighContrastControllerItWarnsAndGoesOn) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    // The player is looked for after 1 s, so 61 frames are needed to see both problems.
    tree.step_frames(61);
    EXPECT_EQ(log.problems.size(), 2u);
    EXPECT_EQ(rig->find_child_of_type<eng::Camera3D>()->get_environment(), nullptr);
    EXPECT_EQ(rig->get_manual_position(), eng::Vector3());
}

TEST_F(LevelCameraControllerTest, HighContrastFogsTheSceneryByTheBackgroundVisibility) {
    test_scenes::start_accessibility(tree);
    eng::Accessibility& access = eng::Accessibility::of(tree);
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    const eng::Camera3D* camera = rig->find_child_of_type<eng::Camera3D>();
    EXPECT_EQ(camera->get_environment(), nullptr);
    access.set_high_contrast_enabled(true);
    ASSERT_NE(camera->get_environment(), nullptr);
    // The camera shows the loaded resource itself, not a copy, so the colour and density set on it
    // are shared with whoever loads the same path.
    EXPECT_EQ(camera->get_environment(),
              eng::load<eng::Environment>(LevelCameraController::ENVIRONMENT_HIGH_CONTRAST));
    EXPECT_EQ(camera->get_environment()->get_fog_light_color(), access.get_high_contrast_background_color());
    // The three densities fit 1 - visibility squared: 1 - 0.25 = 0.75 at one half, while 1.2 would
    // give -0.44 and is held at 0.
    for (const auto& [visibility, density] : {std::pair{0.0f, 1.0f}, {0.5f, 0.75f}, {1.2f, 0.0f}}) {
        access.set_high_contrast_background_visibility(visibility);
        EXPECT_FLOAT_EQ(camera->get_environment()->get_fog_density(), density) << visibility;
    }
    access.set_high_contrast_enabled(false);
    EXPECT_EQ(camera->get_environment(), nullptr);
}

TEST_F(LevelCameraControllerTest, GroundCastsMeetTheGroundOrFallBackToTheCameraWithAWarning) {
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 10, 0.001f));
    tree.get_root()->set_size(eng::Vector2i(400, 800));
    const eng::Vector2 centre(200, 400);
    EXPECT_TRUE(rig->cast_point_to_zero_height(centre).is_equal_approx(eng::Vector3()));
    const eng::Rect2 rect = rig->get_screen_ground_rect();
    EXPECT_LT(rect.position.x, 0.0f);
    EXPECT_GT(rect.size.x, 0.0f);
    EXPECT_GT(rect.size.y, 0.0f);
    EXPECT_EQ(log.lines.back().rfind("GOT RECTD ", 0), 0u);

    auto* camera = rig->find_child_of_type<eng::Camera3D>();
    // The camera now looks upward from height 10, so the ray through the centre never meets height
    // 0. The answer is the camera's own place put on the ground.
    camera->look_at_from_position(eng::Vector3(3, 10, 4), eng::Vector3(3, 20, 5));
    log.problems.clear();
    const eng::Vector3 missed = rig->cast_point_to_zero_height(centre);
    EXPECT_EQ(missed, eng::Vector3(3, 0, 4));
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(LevelCameraControllerTest, ScreenPointsCrossASubViewportContainerByItsScale) {
    auto* container = tree.get_root()->add_new<eng::SubViewportContainer>();
    container->set_position(eng::Vector2(100, 50));
    container->set_size(eng::Vector2(720, 1280));
    auto* viewport = container->add_new<eng::SubViewport>();
    // Half the container's size in both directions, so one viewport pixel covers two on screen: a
    // point at (10, 20) inside lands at (100 + 20, 50 + 40).
    viewport->set_size(eng::Vector2i(360, 640));
    LevelCameraController* rig = add_camera_rig(viewport);
    const eng::Vector3 world(2, 0, -1);
    const eng::Vector2 inside = rig->world_to_viewport_position(world);
    EXPECT_TRUE(rig->world_to_screen_position(world).is_equal_approx(eng::Vector2(100, 50) + inside * 2.0f));

    LevelCameraController* plain = add_camera_rig(tree.get_root());
    EXPECT_EQ(plain->world_to_screen_position(world), plain->world_to_viewport_position(world));

    // An empty viewport has no scale to divide by, so the position comes back unconverted.
    viewport->set_size(eng::Vector2i(0, 0));
    EXPECT_EQ(rig->world_to_screen_position(world), rig->world_to_viewport_position(world));
}

}  // namespace

// ---------------------------------------------------------------- commands

// Runs a command as the level does, the tree stepping between its steps; answers the finishing step (1 for
// the first, at 0 s) or 0 when it has not finished after `max_steps`.
int steps_in_tree(eng::SceneTree& tree, Level::CMD& command, int max_steps = 600) {
    command._prepare();
    for (int step = 1; step <= max_steps; ++step) {
        // The tree moves before each later step, so a tween begun in step 1 has had 30 frames by
        // step 31.
        if (step > 1) tree.step_frames(1);
        if (command._cmd_process(step == 1 ? 0.0 : FRAME)) return step;
    }
    return 0;
}

struct BuilderCase {
    std::string name;
    // Takes the rig as an argument because each test makes a new one, long after the cases are
    // listed.
    std::function<Level::CmdRef(LevelCameraController&)> make;
    int finishing_step;
};

class CameraCommandBuilders : public testing::TestWithParam<BuilderCase> {};

TEST_P(CameraCommandBuilders, FinishInTheirFrame) {
    LogCapture log;
    eng::SceneTree tree;
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    Level::CmdRef command = GetParam().make(*rig);
    EXPECT_EQ(steps_in_tree(tree, *command), GetParam().finishing_step);
}

// A builder that does not wait ends on step 1. One that waits 0.5 s ends on 31, the step at 0 s
// plus 30 frames.
INSTANTIATE_TEST_SUITE_P(
    LevelCameraController, CameraCommandBuilders,
    testing::Values(
        BuilderCase{"Position", [](LevelCameraController& c) { return c.cmd_position(5, 0.5); }, 1},
        BuilderCase{"PositionWait", [](LevelCameraController& c) { return c.cmd_position_wait(5, 0.5); }, 31},
        BuilderCase{"Vector",
                    [](LevelCameraController& c) {
                        return c.cmd_position_vector({1, 0, 5}, 0.5);
                    },
                    1},
        BuilderCase{"VectorWait",
                    [](LevelCameraController& c) {
                        return c.cmd_position_vector_wait({1, 0, 5}, 0.5);
                    },
                    31},
        BuilderCase{"XThenZ",
                    [](LevelCameraController& c) {
                        // The command ends when X is done and leaves Z to run on its own.
                        return c.cmd_position_vector_x_then_z({1, 0, 5}, 0.5, 0.25, false);
                    },
                    31},
        BuilderCase{"XThenZWaitingForZ",
                    [](LevelCameraController& c) {
                        // 30 frames for X and 15 for Z after the first step: 46.
                        return c.cmd_position_vector_x_then_z({1, 0, 5}, 0.5, 0.25, true);
                    },
                    46},
        BuilderCase{"Speed", [](LevelCameraController& c) { return c.cmd_speed(3, 0.5); }, 1},
        BuilderCase{"SpeedWait", [](LevelCameraController& c) { return c.cmd_speed_wait(3, 0.5); }, 31},
        BuilderCase{"SpeedMoveDuration",
                    [](LevelCameraController& c) {
                        // Both ramps lie within the total of 1 s: 0.25 up, 0.5 steady and 0.25
                        // down.
                        return c.cmd_speed_move_duration(-6, 1.0, LevelCameraController::Z, 0.25, 0.25);
                    },
                    61},
        BuilderCase{"ZeroRamps", [](LevelCameraController& c) { return c.cmd_speed_move_duration(-6, 0.5); },
                    31},
        BuilderCase{"TotalBelowItsRamps",
                    [](LevelCameraController& c) {
                        // The ramps alone need 0.5 s, more than the total of 0.25 s; they run in
                        // full, with no steady part between, and end on step 31.
                        return c.cmd_speed_move_duration(-6, 0.25, LevelCameraController::Z, 0.25, 0.25);
                    },
                    31}),
    [](const testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

TEST_F(LevelCameraControllerTest, TheReachTestIsExactAtRestAndPassedInTheDirectionOfTheSpeed) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    struct Case {
        float position, speed;
        bool reached;
    };
    // At speed 0 only equality counts. Moving toward lower values, 4.9 has passed 5 and 5.1 has
    // not; moving upward it is the other way round.
    for (const Case c : {Case{5.0f, 0.0f, true},
                         {5.1f, 0.0f, false},
                         {4.9f, -1.0f, true},
                         {5.1f, -1.0f, false},
                         {5.1f, 1.0f, true},
                         {4.9f, 1.0f, false}}) {
        rig->set_position(eng::Vector3(0, 0, c.position));
        rig->_speed_z = c.speed;
        EXPECT_EQ(rig->has_reached(5.0f, LevelCameraController::Z), c.reached)
            << c.position << " " << c.speed;
    }
}

TEST_F(LevelCameraControllerTest, ASpeedMoveToAPositionWaitsOnItsOwnAxisThenRampsDown) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    rig->_speed_z = -1.0f;  // the Z axis neither ends nor delays the wait on X
    Level::CmdRef move = rig->cmd_speed_move_position(6.0f, 1.0f, LevelCameraController::X, 0.0, 0.5);
    move->_prepare();
    EXPECT_FALSE(move->_cmd_process(0.0));
    EXPECT_EQ(rig->_speed_x, 0.0f) << "a ramp of 0 s sets the speed at the next tween step";
    tree.step_frames(1);
    EXPECT_FLOAT_EQ(rig->_speed_x, 6.0f);
    int steps = 1;
    float x_when_ramping = 0.0f;
    // The bound ends the loop even if the move never finishes, and the check on the step count
    // would then fail.
    while (steps < 200 && !move->_cmd_process(FRAME)) {
        // 0 stands for not yet recorded, which works because x is past 1 when the ramp begins;
        // only the first slower step is kept.
        if (x_when_ramping == 0.0f && rig->_speed_x < 6.0f) x_when_ramping = rig->get_x();
        tree.step_frames(1);
        ++steps;
    }
    EXPECT_GT(x_when_ramping, 1.0f);
    EXPECT_LT(x_when_ramping, 1.2f) << "the stop ramp starts in the step that finds the target passed";
    // At 6 per second x gains 0.1 per frame, so it passes 1 after 10 or 11 frames; the stop ramp
    // adds 30. The range of 2 absorbs rounding at x = 1.
    EXPECT_NEAR(steps, 11 + 30, 2);
    tree.step_frames(1);
    EXPECT_EQ(rig->_speed_x, 0.0f);
}
