#include "game/systems/kv7_meta/star_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/progress_recorder.h"

namespace {

TEST(StarInfo, ScoreTextsGroupEveryThreeDigits) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},          {999, "999"},        {1000, "1.000"},        {1500, "1.500"},          {-1, "-1"},
        {-1500, "-1.500"}, {123456, "123.456"}, {1234567, "1.234.567"}, {10000000, "10.000.000"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(StarInfo::get_score_text(score), text) << score;
}

TEST(StarInfo, TimeTextsAreMinutesAndSeconds) {
    const std::pair<int, std::string> cases[] = {
        {180, "03:00"}, {59, "00:59"}, {61, "01:01"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StarInfo::get_time_text_from_sec(seconds), text);
}

TEST(StarInfo, IsNamedAfterItsFileUnlessGivenAnIdentifierAndHasOneTarget) {
    StarInfo star;
    star.set_path("res://elements/levels/stars/star_lvl_2_time");
    EXPECT_EQ(star.get_star_id(), "star_lvl_2_time");
    star.set_star_id("fast");
    EXPECT_EQ(star.get_star_id(), "fast");
    star.set_star_id("");
    EXPECT_EQ(star.get_star_id(), "star_lvl_2_time");
    EXPECT_EQ(star.type, StarInfo::StarType::LevelComplete);
    EXPECT_EQ(star.get_target_score(), 180);
    EXPECT_DOUBLE_EQ(star.get_target_time(), 180.0);
}

TEST(StarInfo, IsWonOnceInTheSlotAndReportsAMissingSlot) {
    LogCapture log;
    StarInfo star;
    star.set_star_id("fast");
    const auto errors = eng::Log::error_count();
    EXPECT_FALSE(star.set_unlocked());
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
    EXPECT_NE(log.last().find("StarInfo 'fast': set_unlocked"), std::string::npos) << log.last();

    std::vector<std::string> calls;
    ProgressRecorder slot(calls);
    EXPECT_FALSE(star.is_unlocked());
    EXPECT_TRUE(star.set_unlocked());
    EXPECT_TRUE(star.is_unlocked());
    EXPECT_FALSE(star.set_unlocked());
    EXPECT_EQ(calls, (std::vector<std::string>{"set_star_unlocked fast", "set_star_unlocked fast"}));
}

}  // namespace
