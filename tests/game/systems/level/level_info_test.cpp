/*
 * Checks a level's data object against two recorders: one acts as the current progress slot, the
 * other is hooked into the social platform. Both append to a single list of calls, so a test can
 * compare the whole sequence across saving and platform. The level itself is not put in the tree;
 * it finds the slot and the platform on its own. The tests pin the defaults, what unlocking,
 * completing and scoring send where, and what remains when the slot is taken away.
 */
#include "game/systems/level/level_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"
#include "tests/support/progress_recorder.h"

namespace {

using Calls = std::vector<std::string>;

// A level with achievement 3 and leaderboard 2, a recording slot and a signed-in games service.
struct LevelInfoTest : testing::Test {
    LogCapture log;
    // Declared before slot, since members are built in order and slot takes this list in its
    // constructor.
    Calls calls;
    ProgressRecorder slot{calls};
    eng::SceneTree tree;
    LevelInfo level;

    LevelInfoTest() {
        level.lvl_id = "lvl_2";
        level._achievement_beat_id = SocialPlatformManager::ACH_BEAT_LVL_3;
        level._leaderboard_id = SocialPlatformManager::HS_LVL_2;
        record_social_calls(*tree.get_root()->add_new<SocialPlatformManager>(), calls);
    }
};

TEST(LevelInfo, StartsWithTheDesignDefaults) {
    const LevelInfo level;
    EXPECT_EQ(level.lvl_id, "");
    EXPECT_EQ(level.npc_mode, LevelInfo::NPCMode::Priest);
    EXPECT_EQ(level.church_npc_max_count, 0);
    EXPECT_EQ(level.score_max_seconds, 300);
    EXPECT_EQ(level.level_goal_text, "Encontre e derrote!");
    EXPECT_EQ(level.lvl_color, KV7Colors::SKY_BLUE);
    EXPECT_EQ(level.lvl_color_highlight, KV7Colors::GREENISH_BLUE);
    EXPECT_EQ(level.map_scale, 0.0f);
    EXPECT_EQ(level._leaderboard_id, SocialPlatformManager::HS_NONE);
    EXPECT_EQ(level._achievement_beat_id, SocialPlatformManager::ACH_NONE);
    // One check for three flags: the expression is false only when all of them are false.
    EXPECT_FALSE(level.is_arcade_mode || level.always_unlocked || level.does_call_in_app_review);
    EXPECT_EQ(level.dial_zap, "zap_lvl");
    const std::string keys[] = {level.dial_hub_welcome,
                                level.dial_hub_win,
                                level.dial_hub_pre_unlock,
                                level.dial_hub_pos_unlock,
                                level.dial_hub_lvl_still_locked,
                                level.dial_hub_stars_locked,
                                level.dial_hub_stars_unlocked_first,
                                level.dial_hub_stars_unlocked_full};
    const std::string names[] = {"dial_hub_welcome",
                                 "dial_hub_win",
                                 "dial_hub_pre_unlock",
                                 "dial_hub_pos_unlock",
                                 "dial_hub_lvl_still_locked",
                                 "dial_hub_stars_locked",
                                 "dial_hub_stars_unlocked_first",
                                 "dial_hub_stars_unlocked_full"};
    // Pairs by index, so both arrays must list the keys in the same order; each key's default text
    // is its own member name.
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(keys[i], names[i]);
    EXPECT_TRUE(level.dial_hub_win_array.empty() && level.star_list.empty() && level.buy_start.empty());
}

TEST_F(LevelInfoTest, AnAlwaysUnlockedLevelIsUnlockedWithAnEmptySlotAndStillRecordsIt) {
    EXPECT_FALSE(level.is_unlocked());
    level.always_unlocked = true;
    EXPECT_TRUE(level.is_unlocked());
    // The flag answers is_unlocked but does not touch the slot: the first set_unlocked still
    // returns true because the slot had no record, the second false.
    EXPECT_TRUE(level.set_unlocked());
    EXPECT_FALSE(level.set_unlocked());
    EXPECT_EQ(slot.unlocked, (std::set<std::string>{"lvl_2"}));
    // The achievement is revealed before the slot records, on every call.
    EXPECT_EQ(calls, (Calls{"reveal 3", "set_level_unlocked lvl_2", "reveal 3", "set_level_unlocked lvl_2"}));
}

TEST_F(LevelInfoTest, CompletesOnceAndUnlocksTheAchievementOnEveryCall) {
    EXPECT_FALSE(level.is_complete());
    // The result says whether the slot newly recorded the completion; the repeat returns false,
    // yet both calls reach the platform and the slot.
    EXPECT_TRUE(level.set_complete());
    EXPECT_TRUE(level.is_complete());
    EXPECT_FALSE(level.set_complete());
    EXPECT_EQ(calls, (Calls{"unlock 3", "set_level_complete lvl_2", "unlock 3", "set_level_complete lvl_2"}));
}

TEST_F(LevelInfoTest, KeepsTheBestScoreAndSendsOnlyValidScoresToTheLeaderboard) {
    // -1 means no score is stored, and the text shows it as it is; 2500 further down gets a dot
    // between the thousands.
    EXPECT_EQ(level.get_highscore(), -1);
    EXPECT_EQ(level.get_highscore_text(), "-1");
    level.submit_score(1500, false);
    level.submit_score(1500, false);  // a tie is stored again
    level.submit_score(900, false);   // a lower one is not
    level.submit_score(2500, true);   // invalidated: the slot only
    EXPECT_EQ(level.get_highscore(), 2500);
    EXPECT_EQ(level.get_highscore_text(), "2.500");
    // 900 goes to the leaderboard though the slot keeps 1500, while 2500 raises the slot's best
    // without a leaderboard call.
    EXPECT_EQ(calls, (Calls{"submit_score lvl_2 1500", "leaderboard 2 1500", "submit_score lvl_2 1500",
                            "leaderboard 2 1500", "leaderboard 2 900", "submit_score lvl_2 2500"}));
}

TEST_F(LevelInfoTest, WithoutASlotReadsAnswerNothingAndWritesReportTheLevelAndTheCall) {
    LevelProgress::current.set(nullptr, nullptr);
    // The counter is static and may already hold errors, so the checks use the difference from
    // this value.
    const auto errors = eng::Log::error_count();
    EXPECT_FALSE(level.is_unlocked());
    EXPECT_FALSE(level.is_complete());
    EXPECT_EQ(level.get_highscore(), -1);
    EXPECT_EQ(eng::Log::error_count(), errors);

    EXPECT_FALSE(level.set_unlocked());
    EXPECT_FALSE(level.set_complete());
    level.submit_score(10, false);
    // One error for each of the three writes; the reads above added none.
    EXPECT_EQ(eng::Log::error_count() - errors, 3u);
    EXPECT_NE(log.last().find("LevelInfo 'lvl_2': submit_score"), std::string::npos) << log.last();
    // The platform still hears of it.
    EXPECT_EQ(calls, (Calls{"reveal 3", "unlock 3", "leaderboard 2 10"}));
    level.always_unlocked = true;
    EXPECT_TRUE(level.is_unlocked());
}

}  // namespace
