/*
 * Checks the hub's lane system by letting it slide a carrier node between three anchors and
 * recording what it emits. The fixture connects the position and arrival signals to two vectors,
 * steps one frame and clears the sounds, so a test sees only its own posts. The first choice of a
 * lane jumps, a later one to another lane tweens over frames that the test steps by hand. What a
 * test may expect therefore depends on how much time it has stepped since the last choice.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_lanes_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_lane_movement_listener.h"
#include "tests/support/sound_posts.h"

namespace {

// A lane system with three lanes at x = 0, 10 and -10, posting its sounds on a loaded bank.
struct Lanes : ::testing::Test {
    Lanes() {
        lanes = tree.get_root()->add_new<HUBLanesSystem>("Lanes");
        carrier = lanes->add_new<eng::Node3D>("Carrier");
        for (float x : {0.0f, 10.0f, -10.0f}) {
            auto* anchor = carrier->add_new<eng::Node3D>("Anchor");
            anchor->set_position(eng::Vector3(x, 0.0f, 0.0f));
            lanes->lane_tabs.emplace_back(anchor);
        }
        lanes->lane_moving_graphic = carrier;
        lanes->sfx_movement_start = std::make_shared<eng::SoundEvent>("PLAY_WORLD_LANES_HUB");
        lanes->sfx_movement_stop = std::make_shared<eng::SoundEvent>("STOP_WORLD_LANES_HUB");
        lanes->lane_movement_ratio_updated.connect(lanes, [this](float v) { positions.push_back(v); });
        lanes->lane_set_finished.connect(lanes, [this](int lane) { reports.push_back(lane); });
        tree.step_frames(1);
        sounds.clear();
    }
    void seconds(double s) {
        // The added 0.5 rounds to the nearest frame, since the cast alone cuts down: 1.2 s gives
        // 72 steps even if the product lands just under 72.
        for (int i = 0; i < int(s * 60.0 + 0.5); ++i) tree.step(1.0 / 60.0);
    }
    std::vector<std::string> posted() const {
        std::vector<std::string> names;
        // Keeps the event name in front of the first space. A post without a space is kept whole,
        // as `find` then returns `npos`.
        for (const std::string& post : sounds.posts()) names.push_back(post.substr(0, post.find(' ')));
        return names;
    }

    eng::SceneTree tree;
    SoundPosts sounds{tree, "SFX_Ambience"};
    HUBLanesSystem* lanes = nullptr;
    eng::Node3D* carrier = nullptr;
    std::vector<float> positions;
    std::vector<int> reports;
};

TEST_F(Lanes, TheFirstChoiceSnapsSilentlyWithOneUpdateAndNoReport) {
    lanes->set_lane_tab(2);
    // The carrier moves opposite to the anchor: lane 2 has its anchor at x = -10, so the carrier
    // goes to 10 to bring it to the centre.
    EXPECT_FLOAT_EQ(carrier->get_position().x, 10.0f);
    EXPECT_EQ(positions, std::vector<float>{10.0f});
    seconds(2.0);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(lanes->get_lane_tab(), 2);
}

TEST_F(Lanes, ALaterChoiceTweensForASecondAndReportsOnArrival) {
    lanes->set_lane_tab(0);
    lanes->set_lane_tab(1);
    EXPECT_EQ(lanes->get_lane_tab(), 1) << "set when the move starts";
    seconds(0.5);
    EXPECT_TRUE(reports.empty());
    EXPECT_GT(positions.size(), 10u);
    seconds(0.6);
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_FLOAT_EQ(carrier->get_position().x, -10.0f);
    EXPECT_FLOAT_EQ(lanes->get_lane_position(), -10.0f);
    EXPECT_EQ(posted(), (std::vector<std::string>{"PLAY_WORLD_LANES_HUB", "STOP_WORLD_LANES_HUB"}));
}

TEST_F(Lanes, TheLaneItStandsOnReportsAtOnceAndACutMoveNever) {
    lanes->set_lane_tab(0);
    lanes->set_lane_tab(0);
    EXPECT_EQ(reports, std::vector<int>{0});
    // Choosing the lane it already stands on posts a stop without a start.
    EXPECT_EQ(posted(), std::vector<std::string>{"STOP_WORLD_LANES_HUB"});
    reports.clear();
    sounds.clear();
    lanes->set_lane_tab(1);
    // 18 frames into a move of one second, so the next choice cuts it. The cut move still posts
    // its stop, but lane 1 is not reported.
    seconds(0.3);
    lanes->set_lane_tab(2);
    seconds(1.2);
    EXPECT_EQ(reports, std::vector<int>{2});
    EXPECT_EQ(posted(), (std::vector<std::string>{"PLAY_WORLD_LANES_HUB", "STOP_WORLD_LANES_HUB",
                                                  "PLAY_WORLD_LANES_HUB", "STOP_WORLD_LANES_HUB"}));
    lanes->set_lane_tab(7);
    EXPECT_EQ(lanes->get_lane_tab(), 0) << "out of range";
}

TEST_F(Lanes, ListenersFollowFromTheFirstTweenedMoveAndTurnBySignedPowers) {
    auto* turner = tree.get_root()->add_new<HUBLaneMovementListener>("Turner");
    turner->rotate_z = true;
    turner->conversion = 0.5f;
    turner->multiplier = 2.0f;
    auto* mover = tree.get_root()->add_new<HUBLaneMovementListener>("Mover");
    mover->conversion = 0.5f;
    mover->multiplier = 3.0f;
    lanes->set_lane_tab(0);
    tree.step_frames(1);
    EXPECT_EQ(mover->get_position().x, 0.0f) << "the snap comes before they listen";
    lanes->set_lane_tab(1);
    seconds(1.1);
    const float degrees = 3.14159265f / 180.0f;
    EXPECT_NEAR(mover->get_position().x, -15.0f, 1e-4);
    // When turning, `conversion` is an exponent: 10 to the power 0.5, times 2, in degrees. When
    // moving it is a factor: -10 * 0.5 * 3 = -15.
    EXPECT_NEAR(turner->get_rotation().y, -std::sqrt(10.0f) * 2.0f * degrees, 1e-4);
    // A negative base with a fractional exponent gives NaN in `std::pow`, so the sign has to be
    // kept apart from the power.
    EXPECT_FALSE(std::isnan(turner->get_rotation().y));
    EXPECT_EQ(turner->get_rotation().x, 0.0f);
}

}  // namespace
