/*
 * Checks the heal that two held fingers start when the player is on the last hit point. Fingers
 * are pressed and lifted through the finger world, the heal answers with start, step, completed or
 * decayed signals, and the fixture lists them in order. The orb shown by the heal's graphic is
 * followed alongside. Between passes of a loop the fingers are lifted, since only a new touch can
 * start a heal.
 */
#include "game/elements/player/emergency_heal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/elements/player/emergency_heal_graphic.h"
#include "game/elements/player/emergency_healing_element.h"
#include "tests/support/finger_world.h"

namespace {

// FingerWorld is a base, so it is built before the members and its player can be used in their
// initializers.
struct HealTest : testing::Test, FingerWorld {
    // The player scene's own heal and its orb.
    EmergencyHeal* heal = player->emergency_heal.get();
    EmergencyHealGraphic* graphic = player->find_child_of_type<EmergencyHealGraphic>(false);
    std::vector<std::string> events;

    HealTest() {
        // Upgrade level 1 and one hit point are what a heal needs to start; tests change one of
        // them to block it.
        player->currentState->emergency_heal_level = 1;
        player->hp = 1;
        heal->healing_start.connect([this] { events.push_back("start"); });
        heal->healing_step.connect([this] { events.push_back("step"); });
        heal->healing_completed.connect([this] { events.push_back("completed"); });
        heal->healing_decayed.connect([this] { events.push_back("decayed"); });
    }
    void hold_two() {
        press(0, eng::Vector3(-1, 0, 0));
        press(1, eng::Vector3(1, 0, 0));
        step();
    }
    void step_seconds(double s) { step(int(s * 60.0 + 0.5)); }
    using Lines = std::vector<std::string>;
};

TEST_F(HealTest, WithoutTheUpgradeOrAtZeroHitPointsNothingStarts) {
    // Each pass lacks one condition: first the upgrade, with one hit point, then the hit points,
    // with the upgrade. Six seconds would be enough for a whole heal.
    for (const bool upgrade : {false, true}) {
        player->currentState->emergency_heal_level = upgrade ? 1 : 0;
        player->hp = upgrade ? 0 : 1;
        hold_two();
        step_seconds(6);
        EXPECT_TRUE(events.empty()) << upgrade;
        EXPECT_EQ(player->hp, upgrade ? 0 : 1);
        lift(0);
        lift(1);
        step();
    }
}

TEST_F(HealTest, TwoFingersOnTheLastPointHealOneInFiveStepsWithoutRaisingTheMaximum) {
    const int max_hp = player->maxHP;
    press(0, eng::Vector3(-1, 0, 0));
    step();
    EXPECT_TRUE(events.empty());
    press(1, eng::Vector3(1, 0, 0));
    // No frame is stepped after the press, so the start is sent from within the touch itself.
    EXPECT_EQ(events, Lines{"start"}) << "on the second finger";
    ASSERT_TRUE(graphic->get_orb());
    // The heal takes five seconds. At 4.9 s the hit points have not moved, so they rise on
    // completion and not with each step; at 5.1 s they have.
    step_seconds(4.9);
    EXPECT_EQ(player->hp, 1);
    step_seconds(0.2);
    EXPECT_EQ(events, (Lines{"start", "step", "step", "step", "step", "step", "completed"}));
    EXPECT_EQ(player->hp, 2);
    EXPECT_EQ(player->maxHP, max_hp);
    EXPECT_FLOAT_EQ(heal->get_current_healing_process(), 1.0f);
    EXPECT_FALSE(graphic->get_orb()) << "the orb flies off on its own";
}

TEST_F(HealTest, LiftingAFingerFallsBackAtOnceOrOverTheDecayTime) {
    // An infinite time_decay drops the progress within one frame. With 1.0 it falls gradually: two
    // of five seconds gave about 0.4, and one frame after the lift more than 0.3 remains.
    for (const double decay : {std::numeric_limits<double>::infinity(), 1.0}) {
        events.clear();
        heal->time_decay = decay;
        hold_two();
        step_seconds(2);
        lift(1);
        step();
        if (decay == 1.0) {
            EXPECT_EQ(events.back(), "step") << "still falling back";
            EXPECT_GT(heal->get_current_healing_process(), 0.3f);
            step_seconds(1);
        }
        EXPECT_EQ(events.back(), "decayed") << decay;
        EXPECT_FLOAT_EQ(heal->get_current_healing_process(), 0.0f);
        EXPECT_EQ(heal->get_current_healing_step(), 0);
        EXPECT_EQ(player->hp, 1);
        // Finger 0 is still down; lifting it makes the next hold_two two new touches.
        lift(0);
        step();
    }
}

TEST_F(HealTest, FingersHeldBeforeTheLastPointWaitForANewTouch) {
    // With two hit points the touches start nothing, and losing one later does not make up for it.
    player->hp = 2;
    hold_two();
    player->hp = 1;
    step_seconds(1);
    EXPECT_TRUE(events.empty());
    press(2, eng::Vector3(0, 0, 1));
    EXPECT_EQ(events, Lines{"start"});
}

TEST_F(HealTest, TheOrbFloatsAboveTheFingersAndKeepsItsPlaceWhenTheyAreGone) {
    hold_two();
    step_seconds(1);
    EmergencyHealingElement* orb = graphic->get_orb();
    ASSERT_TRUE(orb);
    // The fingers' middle is the origin, so the orb hovers about 2 above it and 3 towards -z.
    EXPECT_LT(orb->get_global_position().distance_to(eng::Vector3(0, 2, -3)), 0.5f);
    player->remove_all_touches();
    step_seconds(1);
    const eng::Vector3 settled = orb->get_global_position();
    step_seconds(1);
    // This has to stop the test if the orb was replaced, because the next line reads through the
    // old pointer.
    ASSERT_EQ(graphic->get_orb(), orb) << "a removal is no lift";
    EXPECT_LT(orb->get_global_position().distance_to(settled), 0.3f);
}

}  // namespace
