// A scripted player clears the second story level from its description: it takes a tap weapon from the
// altars, shoots its way along the lake, keeps a finger clear of the traffic and takes its prize, knocks the
// church down, leaves the shop with its free ware and wins Ju's match; the hub then opens the third level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/level_stage_controller.h"
#include "tests/support/level_play.h"

namespace {

constexpr int LEVEL_FRAMES = 60 * 60 * 8;
// Coins of an earlier visit, so that the shop opens.
constexpr std::int64_t COINS = 400;
// Ju's own test plays a longer match; here one head hit leaves her a little health for the shots.
constexpr float KEEPER_HEALTH = 64.0f;
// The clear pays a tenth of the score.
constexpr int SCORE_PER_COIN = 10;

TEST(SecondLevelPlay, FromItsDescriptionThroughTheTrafficTheChurchTheShopAndTheMatchToTheHub) {
    LevelPlay play(level_infos::LVL_INFO_2, 56);
    ASSERT_TRUE(play.ok);
    Kv7MetaManager* meta = play.wait_for_level("lvl_2");
    ASSERT_NE(meta, nullptr) << play.recent_log();
    meta->gain_coins(COINS);
    const std::int64_t coins_before = meta->get_coins_amount();
    // The blow that ends Ju: a shot, not the head hit after a goal.
    float last_blow = 0.0f;
    bool keeper_down = false;
    play.on_keeper = [&](Boss_Goleiro& keeper) {
        Health* health = keeper.health();
        health->max_amount = KEEPER_HEALTH;
        health->restore();
        health->hit.connect(
            health, [&last_blow](const Health::DamagePtr& damage, Health*) { last_blow = damage->amount; });
        health->dead.connect(health, [&keeper_down](Health*) { keeper_down = true; });
    };
    // How far the camera stands from the middle of the road at the end of each stretch: the traffic's side
    // street lies between the two.
    std::map<std::string, float> off_the_middle;
    play.each_frame = [&off_the_middle] {
        const Level* stretch = dynamic_cast<RoadStretch*>(LevelPlay::sub_level());
        const LevelCameraController* rig = LevelCameraController::instance.get();
        const LevelStageController* road = LevelStageController::instance.get();
        if (!stretch || !rig || !road || !road->get_reference_piece()) return;
        off_the_middle[stretch->get_name()] =
            std::abs(rig->get_pos().x - road->get_pivot_position(LevelStagePiece::FORWARD).x);
    };

    GameOverMenu* menu = play.play_level("lvl_2", LEVEL_FRAMES);
    ASSERT_NE(menu, nullptr) << play.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_TRUE(play.traffic_seen);
    for (const char* stretch : {"lvl_2_stretch_1", "lvl_2_stretch_2"}) {
        ASSERT_TRUE(off_the_middle.count(stretch)) << stretch;
        EXPECT_LT(off_the_middle[stretch], 0.1f) << stretch;
    }
    EXPECT_TRUE(play.church_seen && play.church_down) << "the fingers knocked the church down";
    ASSERT_TRUE(play.keeper_met);
    EXPECT_TRUE(keeper_down);
    EXPECT_GT(last_blow, 0.0f);
    EXPECT_LT(last_blow, KEEPER_HEALTH - 1.0f) << "the shots finished Ju";
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(meta->get_coins_amount(), coins_before + score / SCORE_PER_COIN);

    ASSERT_TRUE(play.continue_to_hub(*menu)) << play.recent_log();
    EXPECT_NE(play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS).find("lvl_2"), std::string::npos);
    const std::string highscores = play.stored(Kv7MetaManager::KEY_HIGHSCORES);
    EXPECT_NE(highscores.find("lvl_2"), std::string::npos) << highscores;
    EXPECT_NE(highscores.find(std::to_string(score)), std::string::npos) << highscores;
    EXPECT_NE(play.stored(Kv7MetaManager::KEY_UNLOCKED_STARS).find("star_lvl_2_complete"), std::string::npos)
        << play.stored(Kv7MetaManager::KEY_UNLOCKED_STARS);
    const LevelInfo* next = play.read_the_chat();
    ASSERT_NE(next, nullptr) << play.recent_log();
    EXPECT_EQ(next->lvl_id, "lvl_3");
    EXPECT_TRUE(next->is_unlocked());
}

}  // namespace
