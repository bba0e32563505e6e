/*
 * Checks when the hand's animation tree counts as holding and how it reports that. is_holding is
 * first read from a bare tree with its fields set by hand. In a scene the tree then works frame by
 * frame: it sends hold_state_change when the answer differs from the last one sent, and passes
 * punch and two_fingers on as blend parameters.
 */
#include "game/elements/enemy/bosses/hand/boss_hand_animation_tree.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"

namespace {

TEST(BossHandAnimationTree, HoldsOnlyWhileNeitherPunchingTouchingNorStriking) {
    struct Case {
        float punch;
        bool touching, attack, holding;
    };
    // The limit is on the signed value of punch, not its size: 0.099 and -0.1 hold, 0.1 does not.
    const Case cases[] = {
        {0.0f, false, false, true},  {0.099f, false, false, true}, {0.1f, false, false, false},
        {-0.1f, false, false, true}, {0.0f, true, false, false},   {0.0f, false, true, false},
    };
    for (const Case& c : cases) {
        BossHandAnimationTree tree;
        tree.punch = c.punch;
        tree.touching = c.touching;
        tree.attack = c.attack;
        EXPECT_EQ(tree.is_holding(), c.holding) << c.punch << " " << c.touching << " " << c.attack;
    }
}

TEST(BossHandAnimationTree, ReportsHoldingOnItsFirstFrameThenEachChangeAndBlendsItsFields) {
    eng::SceneTree scene;
    auto* hand = scene.get_root()->add_child(
        eng::load<eng::PackedScene>(Boss_EvilHand::SCENE_PATH)->instantiate_as<Boss_EvilHand>());
    BossHandAnimationTree* tree = hand->tree.get();
    ASSERT_NE(tree, nullptr);
    std::vector<bool> reported;
    // Connected before the first frame, or the first report would be missed.
    tree->hold_state_change.connect(tree, [&](bool holding) { reported.push_back(holding); });
    scene.step_frames(1);
    EXPECT_EQ(reported, std::vector<bool>{true});
    tree->punch = 1.1f;
    tree->two_fingers = 0.5f;
    scene.step_frames(2);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(tree->get_float_parameter(BossHandAnimationTree::IDLE_PUNCH_BLEND), 1.0) << "clamped";
    EXPECT_DOUBLE_EQ(tree->get_float_parameter(BossHandAnimationTree::DOIS_DEDOS), 0.5);
    tree->punch = 0.0f;
    // Touching takes over as punch drops, so the hand is still not holding and this frame sends
    // nothing; the next report comes when touching ends.
    tree->touching = true;
    scene.step_frames(1);
    tree->touching = false;
    scene.step_frames(1);
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
}

}  // namespace
