/*
 * Checks how a time manager merges several requested time factors into the one scale of the tree.
 * Changes are either held until removed or made by a freeze, a coroutine that holds its change for
 * a stretch of real time. The tests add them in different mixtures, step fixed frames and read the
 * scale back. The last test loads the manager's scene and follows the indicator that is on while
 * someone has registered for time control.
 */
#include "game/systems/time/time_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/control.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct TimeManagerTest : testing::Test {
    eng::SceneTree tree;
    TimeManager* tm = tree.get_root()->add_new<TimeManager>();

    // Starts the coroutine and returns at its first wait; the freeze then runs on as the tree is
    // stepped.
    void freeze(double duration, double factor, int wait_frames = 0) {
        eng::start(tm->frame_freeze(duration, factor, wait_frames));
    }
};

// One mixture of factors and the scale it must give, both while the freezes run and after them.
struct ScaleCase {
    std::string name;
    std::vector<double> held;     // changes held for the whole case
    std::vector<double> freezes;  // one-second freezes started together
    bool paused;
    double during;  // scale while the freezes run
    double after;   // scale once they have ended
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class TimeScaleTable : public TimeManagerTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTable, CombinesFactorsWithinTheirBounds) {
    const ScaleCase& c = GetParam();
    // The returned handle is not kept, so the manager itself has to hold the change.
    for (double factor : c.held) tm->add_time_change("held")->change_time_delta(factor);
    for (double factor : c.freezes) freeze(1.0, factor);
    if (c.paused) tm->set_game_paused();
    // Read before a frame has passed: a changed factor reaches the tree at once.
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), c.during);
    tree.step_frames(30, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), c.during);
    // 61 frames in total, one past the second that the freezes last.
    tree.step_frames(31, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), c.after);
}

// Factors below 1 do not multiply: 0.5 with 0.05 gives 0.05 and not 0.025. A speed-up does
// multiply with the slowdown, so 2.0 with 0.05 gives 0.1, and 0.5 with 2.0 gives 1.0. In the
// paused row the game is never unpaused, so the scale stays 1.0 after the freeze as well.
INSTANTIATE_TEST_SUITE_P(
    TimeManager, TimeScaleTable,
    testing::Values(ScaleCase{"Nothing", {}, {}, false, 1.0, 1.0},
                    ScaleCase{"SlowdownAndFreeze", {0.5}, {0.05}, false, 0.05, 0.5},
                    ScaleCase{"TwoSlowdownsGiveTheSmallest", {0.5, 0.8}, {}, false, 0.5, 0.5},
                    ScaleCase{"SpeedUpAlone", {2.0}, {}, false, 2.0, 2.0},
                    ScaleCase{"SpeedUpAndFreezeMultiply", {2.0}, {0.05}, false, 0.1, 2.0},
                    ScaleCase{"MixtureCancels", {0.5, 2.0}, {}, false, 1.0, 1.0},
                    ScaleCase{"TwoFreezesDoNotCompound", {}, {0.05, 0.05}, false, 0.05, 1.0},
                    ScaleCase{"PausedIsNormalSpeed", {0.5}, {0.05}, true, 1.0, 1.0}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST_F(TimeManagerTest, FreezeAtZeroEndsAfterItsRealTimeAlsoAcrossAPause) {
    // At scale 0 no scaled time passes, so a freeze that counted scaled time would never end.
    freeze(1.0, 0.0);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.0);
    tree.step_frames(30, kFrame);
    // The tree and the manager are told of the pause separately: the first stops the countdown,
    // the second sets the scale to 1.
    tree.set_paused(true);
    tm->set_game_paused();
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
    tree.step_frames(600, kFrame);
    // Ten seconds of pause have not used up the freeze, whose change is still held.
    EXPECT_EQ(tm->get_changes().size(), 1u);
    tree.set_paused(false);
    tm->set_game_unpaused();
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.0);
    // 30 frames before the pause and 29 after make 59 of 60, so it is still frozen; two more end
    // it.
    tree.step_frames(29, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.0);
    tree.step_frames(2, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
}

TEST_F(TimeManagerTest, FreezeWaitsItsFramesBeforeStarting) {
    freeze(1.0, 0.05, 2);
    // The first of two waiting frames leaves the scale alone, and the second starts the freeze.
    tree.step_frames(1, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
    tree.step_frames(1, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.05);
}

TEST_F(TimeManagerTest, DroppingAllDuringAFreezeLeavesNothingForItsEnd) {
    freeze(1.0, 0.05);
    tm->remove_all_time_changes();
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
    auto slow = tm->add_time_change("slow");
    slow->change_time_delta(0.5);
    // Runs well past the moment at which the freeze would have ended. Its end must not take away
    // the change added since.
    tree.step_frames(120, kFrame);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.5);
    ASSERT_EQ(tm->get_changes().size(), 1u);
    EXPECT_EQ(tm->get_changes()[0], slow);
}

TEST_F(TimeManagerTest, AddingAHeldChangeOrDroppingAnUnheldOneChangesNothing) {
    auto tc = tm->add_time_change("a");
    tc->change_time_delta(0.5);
    tm->readd_time_change(tc);
    EXPECT_EQ(tm->get_changes().size(), 1u);
    tm->remove_time_change(tc);
    // The second removal finds nothing to remove and has to do no harm.
    tm->remove_time_change(tc);
    EXPECT_TRUE(tm->get_changes().empty());
    // A change that is no longer held can still be altered, but the tree's scale does not follow
    // it.
    tc->change_time_delta(0.1);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
}

}  // namespace

namespace {

TEST(TimeManagerScene, TheIndicatorIsOnWhileAnyRequesterIsRegistered) {
    eng::SceneTree tree;
    auto scene = eng::load<eng::PackedScene>(TimeManager::SCENE_PATH);
    ASSERT_NE(scene, nullptr);
    // The cast is unchecked and relies on the scene's root being a TimeManager.
    auto* tm = static_cast<TimeManager*>(tree.get_root()->add_child_node(scene->instantiate()));
    Switch_Oning_Offing_AnimationPlayer* indicator = tm->_time_control_on_off_anim.get();
    ASSERT_NE(indicator, nullptr);
    auto* light = tm->get_node<eng::Control>("TimeControl/Indicator");
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->get_modulate().a, 0.0f);

    // Plain objects are enough, as requesters are told apart by identity.
    eng::Object hub;
    eng::Object dialogue;
    tm->add_control_requester(&hub);
    tm->add_control_requester(&dialogue);
    EXPECT_TRUE(indicator->is_set_to_on());
    tm->remove_control_requester(&hub);
    // One of two requesters is left, so the indicator must not turn off yet.
    EXPECT_TRUE(indicator->is_set_to_on());
    // Gives the turning animation time to finish, after which the light is fully opaque.
    tree.step_frames(30, kFrame);
    EXPECT_FLOAT_EQ(light->get_modulate().a, 1.0f);
    tm->remove_control_requester(&dialogue);
    // Removing the same requester again must not disturb the turn-off that has just begun.
    tm->remove_control_requester(&dialogue);
    EXPECT_EQ(indicator->get_state(), Switch_Oning_Offing_AnimationPlayer::State::Offing);
}

}  // namespace
