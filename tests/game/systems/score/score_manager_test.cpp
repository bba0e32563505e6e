/*
 * Covers the score manager's rules: payments, combos, boost, overtime, shop mode, the developer
 * key, score groups and the sound calls. A payment goes either straight into the score or into a
 * combo bucket, which is banked as bucket times count when the combo ends. Most checks compare the
 * signal lines that ScoreWorld writes down, so they fix the order of the signals as well as their
 * values. Calling take() empties that list, which is why tests call it before the step they want
 * to look at. Time passes only through stepped frames, sixty to the second.
 */
#include "game/systems/score/score_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "tests/game/systems/score/score_world.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;

class ScoreManagerTest : public ::testing::Test {
protected:
    LogCapture log;
    eng::SceneTree tree;
    ScoreWorld world{tree};
    ScoreManager* manager = world.manager;

    // Goes through the player's signal, which the manager connected to when the world was built,
    // and not through a method of the manager. The last argument marks the hit as scoring. A hit
    // adds a tenth of its amount to the boost, so 10 gives 1.0.
    void scoring_hit(float amount) {
        world.player->did_damage.emit(std::make_shared<Health::DamageData>(amount, nullptr, true));
    }
};

TEST_F(ScoreManagerTest, PaymentsTakeTheBoostMultiplierTruncatedTowardZero) {
    struct Case {
        double boost;
        int value;
        bool ignore_boost;
        int paid;
    };
    // The factor is 1 plus a tenth of the boost. A boost of 2.5 turns 10 into 12.5 and pays 12,
    // and 1.5 turns 13 into 14.95 and pays 14. The negative case tells truncation from rounding
    // down: -7 times 1.2 is -8.4, which pays -8 and not -9.
    for (Case c : {Case{0.0, 10, false, 10}, Case{1.0, 10, false, 11}, Case{2.5, 10, false, 12},
                   Case{2.5, 10, true, 10}, Case{3.0, 10, false, 13}, Case{1.5, 13, false, 14},
                   Case{2.0, -7, false, -8}}) {
        // A new manager for each case, outside any tree, so neither boost nor score carries over
        // from the case before.
        ScoreManager fresh;
        fresh.gain_boost(c.boost);
        auto info = world.info(c.value, false);
        info->ignore_boost_multiplier = c.ignore_boost;
        fresh.gain_score(info, nullptr);
        EXPECT_EQ(fresh.get_current_score(), c.paid) << c.boost << " " << c.value;
    }
}

TEST_F(ScoreManagerTest, AFirstPaymentStartsACombo) {
    world.pay(world.info(10));
    // While a combo runs, score_updated carries the payment and the banked score, and the latter
    // stays 0 until the combo ends.
    EXPECT_EQ(world.take(), (Lines{"combo_started 10 1", "score_gained 10", "score_updated 10 0"}));
    EXPECT_TRUE(manager->is_in_combo());
    // The ratio starts above 1, so a first payment lasts longer than the timeout alone: 1.25 times
    // 2.12 is 2.65 seconds.
    EXPECT_DOUBLE_EQ(manager->get_current_combo_time_ratio(), 1.25);
    EXPECT_DOUBLE_EQ(manager->get_combo_timeout(), 2.12);
}

TEST_F(ScoreManagerTest, AFinishedComboBanksCountTimesBucket) {
    world.pay(world.info(10), 3);
    world.take();
    manager->finish_combo();
    // The bucket holds 30 and the count is 3, so 90 is banked. The score is updated before the
    // combo is reported as finished.
    EXPECT_EQ(world.take(), (Lines{"score_updated 90 90", "combo_finished 90 3 Other"}));
    EXPECT_FALSE(manager->is_in_combo());
    EXPECT_EQ(manager->get_current_combo_count(), 0);
    EXPECT_EQ(manager->get_combo_timeout(), 0.0);
    // With no combo running, finishing must be silent and must not bank anything twice.
    manager->finish_combo();
    EXPECT_TRUE(world.take().empty());
}

TEST_F(ScoreManagerTest, TheTenthPaymentBanksTheComboAsMax) {
    world.pay(world.info(13), 9);
    world.take();
    world.pay(world.info(13));
    // Ten payments of 13 make a bucket of 130, times 10 is 1300. The tenth payment is part of the
    // banked sum, and its own two lines follow only afterwards, with the score already at 1300.
    EXPECT_EQ(world.take(), (Lines{"score_updated 1300 1300", "combo_finished 1300 10 Max", "score_gained 13",
                                   "score_updated 13 1300"}));
    EXPECT_FALSE(manager->is_in_combo());
}

TEST_F(ScoreManagerTest, AComboTimesOutWhenItsTimeRunsOut) {
    world.pay(world.info(10));
    // These 156 frames end just short of the 2.65 seconds a single payment lasts, and the 6 below
    // go past it.
    world.step_seconds(2.6);
    EXPECT_TRUE(manager->is_in_combo());
    world.step_seconds(0.1);
    world.pay(world.info(10));
    // The first combo banks 10 as a timeout before the next payment opens a new one, whose last
    // line therefore shows 10 as the banked score.
    EXPECT_EQ(world.take(), (Lines{"combo_started 10 1", "score_gained 10", "score_updated 10 0",
                                   "score_updated 10 10", "combo_finished 10 1 Timeout", "combo_started 10 1",
                                   "score_gained 10", "score_updated 10 10"}));
}

TEST_F(ScoreManagerTest, APaymentOutsideTheComboGoesStraightToTheScore) {
    world.pay(world.info(10));
    world.step_seconds(1.0);
    const double ratio = manager->get_current_combo_time_ratio();
    world.take();
    world.pay(world.info(25, false));
    EXPECT_EQ(world.take(), (Lines{"score_gained 25", "score_updated 25 25"}));
    EXPECT_EQ(manager->get_current_combo_count(), 1);
    EXPECT_EQ(manager->get_current_combo_bucket(), 10);
    // The ratio is unchanged as well: a payment outside the combo must not buy the running combo
    // more time.
    EXPECT_DOUBLE_EQ(manager->get_current_combo_time_ratio(), ratio);
}

TEST_F(ScoreManagerTest, ScoringHitsFillTheBoostWhichDecaysAfterItsFreeze) {
    scoring_hit(10.0f);
    // This hit lacks the scoring flag, so the boost stays at 1.0 and does not reach 2.0.
    world.player->did_damage.emit(std::make_shared<Health::DamageData>(10.0f));
    EXPECT_DOUBLE_EQ(manager->get_current_boost(), 1.0);
    // The boost holds for two seconds after the last scoring hit and then falls by about one unit
    // a second, so half a second later it is near 0.5.
    world.step_seconds(2.0);
    EXPECT_DOUBLE_EQ(manager->get_current_boost(), 1.0);
    world.step_seconds(0.5);
    EXPECT_NEAR(manager->get_current_boost(), 0.5, 0.02);
    world.step_seconds(1.0);
    // Another second would take it below zero, so it has to stop at exactly 0.
    EXPECT_EQ(manager->get_current_boost(), 0.0);
    // Forty hits of 0.1 would add up to 4, but the boost is capped at 3.
    for (int i = 0; i < 40; ++i) scoring_hit(1.0f);
    EXPECT_DOUBLE_EQ(manager->get_current_boost(), 3.0);
    EXPECT_TRUE(manager->is_in_max_boost());
}

TEST_F(ScoreManagerTest, AFingerHitEmptiesTheBoostAndLocksItForThreeSeconds) {
    scoring_hit(20.0f);
    world.player->finger_took_damage.emit(nullptr);
    EXPECT_EQ(manager->get_current_boost(), 0.0);
    // 175 frames are a little under three seconds. A hit lands in each of them, which shows that
    // hits during the lock neither count nor make it longer. The 6 frames after the loop pass the
    // three-second mark.
    for (int frame = 0; frame < 175; ++frame) {
        scoring_hit(5.0f);
        tree.step_frames(1);
    }
    EXPECT_EQ(manager->get_current_boost(), 0.0);
    world.step_seconds(0.1);
    scoring_hit(5.0f);
    EXPECT_DOUBLE_EQ(manager->get_current_boost(), 0.5);
}

TEST_F(ScoreManagerTest, OvertimeBanksTheComboDropsTheBoostAndPaysOnlyShopInfos) {
    world.pay(world.info(10), 4);
    scoring_hit(15.0f);
    world.take();
    world.root.timer = 300.5;
    tree.step_frames(1);
    // The combo of 40 times 4 is banked before overtime is announced, so a listener to
    // entered_overtime already finds the final 160. The boost of 1.5 is dropped as well.
    EXPECT_EQ(world.take(),
              (Lines{"score_updated 160 160", "combo_finished 160 4 Timeout", "entered_overtime"}));
    EXPECT_TRUE(manager->get_is_in_overtime());
    EXPECT_EQ(manager->get_current_boost(), 0.0);

    // Refused because of overtime, like the same info further down with the shop open. Neither
    // writes a line.
    world.pay(world.info(10));
    auto shop_info = world.info(10);
    shop_info->works_in_shop_mode = true;
    manager->set_in_shop_mode(true);
    world.pay(world.info(10));
    scoring_hit(10.0f);
    world.pay(shop_info);
    // Only the shop info came through. It pays 11 because the hit just before it filled the boost
    // to 1.0 even in overtime.
    EXPECT_EQ(world.take(), (Lines{"combo_started 11 1", "score_gained 11", "score_updated 11 160"}));
    // Longer than both a combo and the boost's freeze last. With the shop open neither of them
    // runs down, so nothing is banked and nothing is signalled.
    world.step_seconds(5.0);
    EXPECT_TRUE(manager->is_in_combo());
    EXPECT_DOUBLE_EQ(manager->get_current_boost(), 1.0);
    EXPECT_TRUE(world.take().empty());
}

TEST_F(ScoreManagerTest, NoLimitMeansNoOvertime) {
    // An empty limit means scoring without an end, so even a timer of 1000 changes nothing.
    world.root.score_max_seconds.reset();
    world.root.timer = 1000.0;
    tree.step_frames(1);
    EXPECT_FALSE(manager->get_is_in_overtime());
}

TEST_F(ScoreManagerTest, TheDeveloperKeyPaysIntoTheComboOnlyWithShortcutsOnAndOutsideOvertime) {
    auto* dev = tree.get_root()->add_new<DevManager>();
    scoring_hit(10.0f);
    // The key is held for two frames and then released, and one such press must pay just once: the
    // bucket grows by 5500 with each press.
    auto press_key = [&] {
        eng::Input::parse_input_event(eng::InputEventKey(eng::Key::Num1, true));
        tree.step_frames(2);
        eng::Input::parse_input_event(eng::InputEventKey(eng::Key::Num1, false));
        tree.step_frames(1);
    };
    press_key();
    EXPECT_EQ(manager->get_current_combo_bucket(), 0);
    EXPECT_FALSE(ScoreManager::SCORE_INVALIDATED);

    dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, true);
    press_key();
    EXPECT_EQ(manager->get_current_combo_bucket(), 5500);
    EXPECT_EQ(manager->get_current_score(), 0);
    EXPECT_TRUE(ScoreManager::SCORE_INVALIDATED);

    // The developer info still pays while the shop is open, other infos do not.
    manager->set_in_shop_mode(true);
    world.pay(world.info(10));
    press_key();
    EXPECT_EQ(manager->get_current_combo_bucket(), 11000);
    manager->set_in_shop_mode(false);

    world.root.timer = 301.0;
    press_key();
    // Two presses made a bucket of 11000, banked times 2 as overtime begins. The third press adds
    // nothing, or the sum would be larger and a combo would be running.
    EXPECT_EQ(manager->get_current_score(), 2 * 11000);
    EXPECT_FALSE(manager->is_in_combo());
    dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, false);
}

TEST_F(ScoreManagerTest, AGroupFailsOnAMissAndPaysTheFrameAfterAllPaid) {
    auto bonus = world.info(100, false);
    bonus->score_title = "bonus";
    std::vector<std::string> expected_lines;
    for (bool miss : {true, false}) {
        const std::string id = miss ? "missed" : "shot";
        std::shared_ptr<ScoreManager::ScoreGroup> group = manager->get_score_group(id, bonus);
        // Log lines end with the physics frame. No frame is stepped between creating the group and
        // making it ready, so one suffix fits both lines.
        const std::string frame = eng::str(" [", tree.get_physics_frames(), "]");
        expected_lines.push_back("[SCORE GROUP] [SCORE MANAGER] Created score group '" + id + "' of type ''" +
                                 frame);
        expected_lines.push_back("[SCORE GROUP] Group '' started! Givers: 5, Given: 0, Missed: 0" + frame);
        // Asking again with a known id returns the existing group and ignores the other info. The
        // log count at the end confirms that no second group was created.
        EXPECT_EQ(manager->get_score_group(id, world.info(5)), group);
        std::vector<ScoreGiver*> givers;
        for (int i = 0; i < 5; ++i) {
            auto* thing = tree.get_root()->add_new<eng::Node3D>();
            givers.push_back(thing->add_new<eng::Node>()->add_new<ScoreGiver>());
            givers.back()->info = world.info(10);
            EXPECT_TRUE(group->add_obj_with_giver_inside(thing));
        }
        // A giver passed directly is refused, and the group still starts with five, as its log
        // line states.
        EXPECT_FALSE(group->add_obj_with_giver_inside(givers[0]));
        EXPECT_EQ(group->check_state(), ScoreManager::ScoreGroupState::Pending);
        group->set_group_ready();
        EXPECT_EQ(group->check_state(), ScoreManager::ScoreGroupState::Active);
        for (int i = 0; i < 4; ++i) givers[std::size_t(i)]->give_score();
        if (miss) {
            // Two steps up from the giver is the node that was added to the group. Deleting it
            // makes the unpaid giver leave the tree, which counts as a miss.
            givers[4]->get_parent()->get_parent()->queue_free();
        } else {
            givers[4]->give_score();
        }
        // Read after the last giver but before the frame that settles the group. The givers' own
        // payments sit in the combo bucket, so a change in the score can only come from the bonus,
        // which is outside the combo.
        const int before = manager->get_current_score();
        tree.step_frames(1);
        EXPECT_EQ(group->check_state(),
                  miss ? ScoreManager::ScoreGroupState::Fail : ScoreManager::ScoreGroupState::Success);
        EXPECT_EQ(manager->get_current_score() - before, miss ? 0 : 100);
        // One more frame shows that the bonus is paid once and not on every frame after the
        // success.
        tree.step_frames(1);
        EXPECT_EQ(manager->get_current_score() - before, miss ? 0 : 100);
        // Banks the givers' payments once the difference has been measured, so the next round
        // starts without a combo.
        manager->finish_combo();
    }
    for (const std::string& line : expected_lines) EXPECT_EQ(log.count(line), 1) << line;
}

TEST_F(ScoreManagerTest, AGroupOfNoGiversSucceedsAtTheNextFrame) {
    auto bonus = eng::load<ScoreInfo>(ScoreManager::SCORE_INFO_GROUP_COPTER);
    ASSERT_NE(bonus, nullptr);
    manager->get_score_group("copters", bonus)->set_group_ready();
    tree.step_frames(1);
    EXPECT_EQ(manager->get_current_score(), bonus->score_value);
    // Without an info there is no group: the call logs a problem and returns null.
    EXPECT_EQ(manager->get_score_group("none", nullptr), nullptr);
    EXPECT_EQ(log.problems, (Lines{"[SCORE MANAGER] No score info in creating score group!!"}));
}

TEST_F(ScoreManagerTest, AMissingInfoIsAnError) {
    auto* giver = tree.get_root()->add_new<eng::Node>("Robot")->add_new<ScoreGiver>("Giver");
    manager->gain_score(nullptr, giver);
    manager->gain_score(nullptr, nullptr);
    // Both calls are logged and neither sends a signal. A missing giver is named none, so the
    // message can be built without one.
    EXPECT_EQ(log.problems, (Lines{"[SCORE MANAGER] NULL Info given by Giver 'Giver (none)'!",
                                   "[SCORE MANAGER] NULL Info given by Giver 'none (none)'!"}));
    EXPECT_TRUE(world.take().empty());
}

TEST(ScoreManagerText, ScoresShowAsSevenDigitsAtLeast) {
    EXPECT_EQ(ScoreManager::get_text_for_score(0), "0000000");
    EXPECT_EQ(ScoreManager::get_text_for_score(150), "0000150");
    // Seven is a minimum width, so a longer score is not cut.
    EXPECT_EQ(ScoreManager::get_text_for_score(12345678), "12345678");
}

TEST(ScoreManagerStart, WithoutAPlayerItWarnsAndHitsChangeNothing) {
    LogCapture log;
    eng::SceneTree tree;
    auto* manager = tree.get_root()->add_new<ScoreManager>();
    tree.step_frames(2);
    EXPECT_EQ(log.problems.size(), 1u);
    // This player comes after the manager has started. The manager does not pick it up later, so
    // its scoring hit leaves the boost at 0.
    auto* player = tree.get_root()->add_new<Player>();
    tree.step_frames(1);
    player->did_damage.emit(std::make_shared<Health::DamageData>(10.0f, nullptr, true));
    EXPECT_EQ(manager->get_current_boost(), 0.0);
}

TEST(ScoreManagerSound, TheBoostParameterFollowsAndWholeStepsSound) {
    LogCapture log;
    AudioWorld audio;
    audio.start();
    ScoreWorld world(audio.tree);
    const std::string parameter = eng::str("parameter ", ZK::GAME_PARAMETERS::GAME_SCOREBOOST, " = ");
    Lines calls = audio.record().calls();
    EXPECT_EQ(calls.back(), parameter + "0 global");
    audio.record().clear();
    world.manager->gain_boost(0.5);
    // The boost goes from 0.5 to 1.25 and passes 1 here, which gives the one increase sound. The
    // step to 0.5 reached no whole unit and stays silent.
    world.manager->gain_boost(0.75);
    world.player->finger_took_damage.emit(nullptr);
    Lines posted;
    for (const std::string& call : audio.record().calls())
        if (call.rfind("post ", 0) == 0) posted.push_back(call.substr(0, call.find(" as ")));
    EXPECT_EQ(posted, (Lines{"post PLAY_UI_SCORE_BOOST_INCREASE on AudioManager",
                             "post PLAY_UI_SCORE_BOOST_DECREASE on AudioManager"}));
    calls = audio.record().calls();
    ASSERT_GE(calls.size(), 2u);
    // Emptying the boost sets the parameter to 0 just before the last recorded call.
    EXPECT_EQ(calls[calls.size() - 2], parameter + "0 global");
}

}  // namespace
