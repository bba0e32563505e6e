/*
 * Loads the five level descriptions and compares them with a table written out by hand. The first
 * test checks one description at a time against its row, including the dialogue names derived from
 * the level's id. The second looks across the levels at the order, uniqueness and total of the
 * stars. Both walk the same table, so a new level needs a row here, and its stars change the total
 * at the end.
 */
#include "game/elements/levels/level_infos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/systems/level/level_info.h"

namespace {

struct Expected {
    // A view that does not own its text, so the path constant it refers to must outlive the table.
    std::string_view path;
    const char* id;
    const char* resource;
    // Order counts, because the whole list is compared at once.
    std::vector<std::string> bosses;
    SocialPlatformManager::Achievement achievement;
    SocialPlatformManager::Leaderboard leaderboard;
    std::size_t stars;
    bool arcade;
};

const std::vector<Expected> LEVELS{
    {level_infos::LVL_INFO_1,
     "lvl_1",
     "res://elements/levels/lvl_1/lvl_1",
     {"nando", "nene", "zur"},
     SocialPlatformManager::ACH_BEAT_LVL_1,
     SocialPlatformManager::HS_LVL_1,
     3,
     false},
    {level_infos::LVL_INFO_2,
     "lvl_2",
     "res://elements/levels/lvl_2/lvl_2",
     {"ju"},
     SocialPlatformManager::ACH_BEAT_LVL_2,
     SocialPlatformManager::HS_LVL_2,
     3,
     false},
    {level_infos::LVL_INFO_3,
     "lvl_3",
     "res://elements/levels/lvl_3/lvl_3",
     {"adao"},
     SocialPlatformManager::ACH_BEAT_LVL_3,
     SocialPlatformManager::HS_LVL_3,
     3,
     false},
    {level_infos::LVL_INFO_4,
     "lvl_4",
     "res://elements/levels/lvl_4/lvl_4",
     {"ivo", "vevivu", "zur"},
     SocialPlatformManager::ACH_BEAT_LVL_4,
     SocialPlatformManager::HS_LVL_4,
     3,
     false},
    {level_infos::LVL_INFO_ARCADE,
     "lvl_arcade",
     "res://elements/levels/lvl_arcade/lvl_arcade",
     {},
     SocialPlatformManager::ACH_BEAT_LVL_ARCADE,
     SocialPlatformManager::HS_LVL_ARCADE,
     6,
     true},
};

TEST(LevelInfosTest, EveryDescriptionNamesItsSceneBossesStarsAndIdentifiers) {
    for (const Expected& expected : LEVELS) {
        // Adds the level's id to failure messages, which would otherwise not tell which turn of
        // the loop failed.
        SCOPED_TRACE(expected.id);
        auto info = eng::load<LevelInfo>(expected.path);
        // A failed assertion leaves the whole test, so the levels after a missing one go
        // unchecked.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->lvl_id, expected.id);
        EXPECT_EQ(info->lvl_resource_path, expected.resource);
        std::vector<std::string> bosses;
        // An empty entry becomes "(none)", which shows up as a mismatch in the comparison instead
        // of being dereferenced.
        for (const auto& boss : info->zap_speaker_bosses) bosses.push_back(boss ? boss->id : "(none)");
        EXPECT_EQ(bosses, expected.bosses);
        EXPECT_EQ(info->_achievement_beat_id, expected.achievement);
        EXPECT_EQ(info->_leaderboard_id, expected.leaderboard);
        EXPECT_EQ(info->star_list.size(), expected.stars);
        EXPECT_EQ(info->is_arcade_mode, expected.arcade);
        EXPECT_NE(info->lvl_icon, nullptr);
        EXPECT_GT(info->map_scale, 0.0f);
        EXPECT_EQ(info->church_npc_max_count, 8);
        EXPECT_FALSE(info->always_unlocked);
        // Each level says its own hub lines and sends its own chat message.
        EXPECT_EQ(info->dial_zap, std::string("zap_") + expected.id);
        // The names follow from the id: lvl_2 must give zap_lvl_2 and dial_hub_welcome_lvl_2.
        EXPECT_EQ(info->dial_hub_welcome, std::string("dial_hub_welcome_") + expected.id);
        EXPECT_EQ(info->dial_hub_stars_unlocked_full,
                  std::string("dial_hub_stars_unlocked_full_") + expected.id);
    }
}

TEST(LevelInfosTest, StarsAreOrderedAndTheirIdentifiersUniqueAcrossLevels) {
    std::set<std::string> ids;
    std::size_t count = 0;
    for (const Expected& expected : LEVELS) {
        auto info = eng::load<LevelInfo>(expected.path);
        ASSERT_NE(info, nullptr);
        // Guards the three fixed positions read below; the arcade level's further stars are not
        // checked for their type.
        ASSERT_GE(info->star_list.size(), 3u);
        EXPECT_EQ(info->star_list[0]->type, StarInfo::StarType::LevelComplete);
        EXPECT_EQ(info->star_list[1]->type, StarInfo::StarType::TargetTime);
        EXPECT_EQ(info->star_list[1]->get_target_time(), 180.0);
        EXPECT_EQ(info->star_list[2]->type, StarInfo::StarType::TargetScore);
        for (const auto& star : info->star_list) {
            ids.insert(star->get_star_id());
            ++count;
        }
    }
    // The set drops duplicates while the counter does not, so the two agree only if no identifier
    // occurs twice, within a level or between levels.
    EXPECT_EQ(ids.size(), count);
    EXPECT_TRUE(ids.count("star_lvl_1_complete"));
    // The most stars any achievement asks for can be won.
    EXPECT_EQ(count, 18u);
}

}  // namespace
