/*
 * Checks the snippet in two ways: make_pos() directly for where a wave's altars stand, and the
 * whole command for when altars and copters appear. The second test steps a small level through
 * both waves, collects the frame of each copter's creation from the group signal, and compares the
 * counts at the start and at the end.
 */
#include "game/elements/levels/lvl_4/level_snippet_challenge_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pressable/holdable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

// Members are built in the order they stand: provider and lines both use world.level, so world has
// to come before them.
struct ChallengeLinesTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    TestLevelProvider provider{world.level};
    CommandTrace trace;
    Level_Snippet_ChallengeLines* lines = make_lines();

    Level_Snippet_ChallengeLines* make_lines() {
        auto* made = world.level->add_new<Level_Snippet_ChallengeLines>();
        made->altar_scene = eng::load<eng::PackedScene>(AltarTweenable::SCENE_PATH);
        made->button_scene = eng::load<eng::PackedScene>(Holdable::SCENE_PATH);
        made->copter_ok = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
        return made;
    }
    // A time of exactly 0.0 marks an altar that does not open.
    int zeros() const { return int(std::count(lines->open_times.begin(), lines->open_times.end(), 0.0)); }
};

TEST_F(ChallengeLinesTest, AWaveAlternatesSidesAndHasNoMoreAltarsThanPlaces) {
    lines->_cmd(world.level);
    for (int amount : {4, 6, 3}) {
        const std::vector<float> wave = lines->make_pos(amount);
        // There are four places, 2 and 4.5 on either side, so a wish for 6 gives 4 positions while
        // 3 gives 3.
        ASSERT_EQ(wave.size(), std::size_t(std::min(amount, 4))) << amount;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            EXPECT_EQ(wave[i] > 0, i % 2 == 0) << "right, then left";
            EXPECT_TRUE(std::abs(wave[i]) == 2.0f || std::abs(wave[i]) == 4.5f);
        }
    }
}

TEST_F(ChallengeLinesTest, EachWaveHasOneAltarThatNeverOpensAndTheCoptersComeAtSixAndEightSeconds) {
    // Two entries here and one in copters2 make three copters: the pair comes at 6 s, the single
    // one at 8 s.
    lines->copters1 = {0, 0};
    lines->copters2 = {0};
    lines->copters_line1 = {20};
    lines->copters_line2 = {-20};
    std::vector<std::uint64_t> copters_at;  // the frame of each copter's creation, from the start
    world.tree.step_frames(1);
    const std::uint64_t start = world.tree.get_process_frames();
    world.objs->get_group_signals("copter").added.connect(
        lines, [&] { copters_at.push_back(world.tree.get_process_frames() - start); });
    world.level->cmd_array({lines->cmd(world.level), cmd_callable(trace.mark("done"))});
    world.tree.step_frames(1);
    EXPECT_EQ(lines->get_altars().size(), 1u) << "the first altar at once";
    EXPECT_EQ(lines->open_times.size(), 4u);
    EXPECT_EQ(zeros(), 1);
    // Two waves of four altars, at most 3.5 s apart, then 4 s before the end.
    world.step_seconds(34.0);
    ASSERT_EQ(copters_at.size(), 3u);
    EXPECT_NEAR(double(copters_at[0]) * LevelWorld::FRAME, 6.0, 0.05);
    EXPECT_NEAR(double(copters_at[1]) * LevelWorld::FRAME, 6.0, 0.05);
    EXPECT_NEAR(double(copters_at[2]) * LevelWorld::FRAME, 8.0, 0.05);
    EXPECT_EQ(lines->get_altars().size(), 8u);
    // open_times still has 4 entries after eight altars, so it covers one wave at a time, while
    // get_altars() keeps both waves.
    EXPECT_EQ(lines->open_times.size(), 4u);
    EXPECT_EQ(zeros(), 1);
    // At most 8 * 3.5 + 4 = 32 s pass, so the command has ended within the 34 s stepped.
    EXPECT_EQ(trace.calls, std::vector<std::string>{"done"});
    world.tree.step_frames(1);
    for (const eng::Weak<AltarTweenable>& altar : lines->get_altars()) EXPECT_EQ(altar.get(), nullptr);
}

}  // namespace
