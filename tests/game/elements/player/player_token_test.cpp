#include "game/elements/player/player_token.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/vibration_recorder.h"

namespace {

struct PlayerTokenTest : testing::Test, VibrationRecorder {
    PlayerToken* token = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(PlayerToken::SCENE_PATH)->instantiate_as<PlayerToken>());
};

TEST_F(PlayerTokenTest, ItsMovementDrivesItsVibration) {
    ASSERT_NE(token->vibration_profile, nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        token->set_position(token->get_position() + eng::Vector3(1, 0, 0));
        tree.step_frames(1);
    }
    EXPECT_EQ(pulses.size(), 1u);
}

TEST_F(PlayerTokenTest, EndingTakesItOutOfTheGameAndFreesIt) {
    eng::Weak<PlayerToken> alive = token;
    EXPECT_TRUE(token->is_in_game());
    token->end_token();
    EXPECT_FALSE(token->is_in_game());
    token->set_position(eng::Vector3(50, 0, 0));
    // It fades for 0.1 s before it frees itself.
    tree.step_frames(8);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_TRUE(pulses.empty());
}

}  // namespace
