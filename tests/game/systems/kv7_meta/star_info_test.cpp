/*
 * Checks StarInfo's formatted scores and times, its identifier, its instructions and icon, and how
 * it is won. The texts depend on the star's type, its target value, an optional level and the
 * loaded translations. Winning goes through the current progress slot, which a recorder stands in
 * for; without one the star reports an error.
 */
#include "game/systems/kv7_meta/star_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/systems/level/level_info.h"
#include "tests/support/log_capture.h"
#include "tests/support/progress_recorder.h"

namespace {

TEST(StarInfo, ScoreTextsGroupEveryThreeDigits) {
    // 999 and 1000 mark where the first separator appears. The sign stays outside the grouping, so
    // -1500 gives -1.500.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},          {999, "999"},        {1000, "1.000"},        {1500, "1.500"},          {-1, "-1"},
        {-1500, "-1.500"}, {123456, "123.456"}, {1234567, "1.234.567"}, {10000000, "10.000.000"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(StarInfo::get_score_text(score), text) << score;
}

TEST(StarInfo, TimeTextsAreMinutesAndSeconds) {
    // Minutes run past 59 without turning into hours: 6000 / 60 = 100.
    const std::pair<int, std::string> cases[] = {
        {180, "03:00"}, {59, "00:59"}, {61, "01:01"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StarInfo::get_time_text_from_sec(seconds), text);
}

TEST(StarInfo, IsNamedAfterItsFileUnlessGivenAnIdentifierAndHasOneTarget) {
    StarInfo star;
    // Only the last part of the path serves as the identifier.
    star.set_path("res://elements/levels/stars/star_lvl_2_time");
    EXPECT_EQ(star.get_star_id(), "star_lvl_2_time");
    star.set_star_id("fast");
    EXPECT_EQ(star.get_star_id(), "fast");
    // An empty identifier removes the given one and brings the file name back.
    star.set_star_id("");
    EXPECT_EQ(star.get_star_id(), "star_lvl_2_time");
    EXPECT_EQ(star.type, StarInfo::StarType::LevelComplete);
    // One stored target serves both readings: 180 points or 180.0 seconds, depending on the star's
    // type.
    EXPECT_EQ(star.get_target_score(), 180);
    EXPECT_DOUBLE_EQ(star.get_target_time(), 180.0);
}

TEST(StarInfo, InstructionsSayHowToWinTheStar) {
    LevelInfo no_boss;
    LevelInfo with_boss;
    auto boss = std::make_shared<TextFlowZapSpeaker>();
    // The id becomes part of a translation key, here zap_char_pirulito_name. Without a boss, or
    // without a level, the instruction falls back to "The Boss".
    boss->id = "pirulito";
    with_boss.zap_speaker_bosses = {boss};
    using Type = StarInfo::StarType;
    // These texts hold only while the project's translations are not loaded; with them, "en" reads
    // "Find and defeat The Boss". A target of 95 seconds gives 60 + 35, so 01:35.
    const struct {
        Type type;
        int target;
        const LevelInfo* level;
        std::string text;
    } cases[] = {
        {Type::LevelComplete, 180, nullptr, "Encontre e derrote The Boss"},
        {Type::LevelComplete, 180, &no_boss, "Encontre e derrote The Boss"},
        {Type::LevelComplete, 180, &with_boss, "Encontre e derrote zap_char_pirulito_name"},
        {Type::TargetTime, 180, nullptr, "Finish in less than 03:00"},
        {Type::TargetTime, 95, &with_boss, "Finish in less than 01:35"},
        {Type::TargetScore, 25000, nullptr, "25.000"},
    };
    for (const auto& c : cases) {
        StarInfo star;
        star.type = c.type;
        star._target_value_int = c.target;
        EXPECT_EQ(star.get_instruction(c.level), c.text);
        // Only score stars have an icon of their own; for the other types the result must be null.
        EXPECT_EQ(star.get_icon(),
                  c.type == Type::TargetScore ? eng::load<eng::Texture2D>(StarInfo::ICON_SCORE) : nullptr);
    }
}

TEST(StarInfo, InstructionsReadInThePlayersLanguageWithTheirValuesFilledIn) {
    // Settings are reset and old translations dropped before loading, so that the texts come from
    // the project's own translations alone.
    eng::ProjectSettings::reset();
    eng::TranslationServer::clear();
    eng::TranslationServer::load_project_translations();
    using Type = StarInfo::StarType;
    const struct {
        const char* locale;
        Type type;
        std::string text;
    } cases[] = {
        {"en", Type::LevelComplete, "Find and defeat The Boss"},
        {"pt_BR", Type::LevelComplete, "Encontre e derrote O Chefe"},
        {"en", Type::TargetTime, "Finish in less than 03:00"},
        {"pt_BR", Type::TargetTime, "Termine em menos de 03:00"},
    };
    for (const auto& c : cases) {
        eng::TranslationServer::set_locale(c.locale);
        StarInfo star;
        star.type = c.type;
        EXPECT_EQ(star.get_instruction(nullptr), c.text) << c.locale;
    }
    eng::TranslationServer::set_locale("en");
    // Left loaded, the translations would change the untranslated texts that other tests expect.
    eng::TranslationServer::clear();
}

TEST(StarInfo, IsWonOnceInTheSlotAndReportsAMissingSlot) {
    LogCapture log;
    StarInfo star;
    star.set_star_id("fast");
    // Taken as a baseline, since the counter may already hold errors from earlier tests; only the
    // difference matters.
    const auto errors = eng::Log::error_count();
    EXPECT_FALSE(star.set_unlocked());
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
    EXPECT_NE(log.last().find("StarInfo 'fast': set_unlocked"), std::string::npos) << log.last();

    std::vector<std::string> calls;
    // From here on a slot exists, and the same star can be won.
    ProgressRecorder slot(calls);
    EXPECT_FALSE(star.is_unlocked());
    EXPECT_TRUE(star.set_unlocked());
    EXPECT_TRUE(star.is_unlocked());
    // False now means already won, whereas the first false above came with an error because there
    // was no slot.
    EXPECT_FALSE(star.set_unlocked());
    // The repeated attempt still reaches the slot, so it is the slot and not the star that decides
    // whether the win is new.
    EXPECT_EQ(calls, (std::vector<std::string>{"set_star_unlocked fast", "set_star_unlocked fast"}));
}

}  // namespace
