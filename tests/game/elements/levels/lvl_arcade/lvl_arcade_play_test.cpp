// A scripted player clears the arcade from its description: the lakeside stretch, the buying shop, the Crazy
// traffic, the factory stretches with their sacrifice shops and the lair doors, and Ju's match; the slot
// then holds the arcade's completion, highscore and the stars the run earned.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/elements/levels/level_infos.h"
#include "game/systems/game/game.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/score/score_manager.h"
#include "tests/support/level_play.h"

namespace {

constexpr int LEVEL_FRAMES = 60 * 60 * 10;
// Coins of an earlier visit, so that the shops open.
constexpr std::int64_t COINS = 400;
// Ju's own test plays a longer match; here one head hit leaves her a little health for the shots.
constexpr float KEEPER_HEALTH = 64.0f;
// The clear pays a tenth of the score; the sacrifices pay on top.
constexpr int SCORE_PER_COIN = 10;

TEST(ArcadePlay, FromItsDescriptionThroughItsStretchesShopsTrafficAndMatchToTheHub) {
    LevelPlay play(level_infos::LVL_INFO_ARCADE, 58);
    ASSERT_TRUE(play.ok);
    Kv7MetaManager* meta = play.wait_for_level("lvl_arcade");
    ASSERT_NE(meta, nullptr) << play.recent_log();
    meta->gain_coins(COINS);
    const std::int64_t coins_before = meta->get_coins_amount();
    bool keeper_down = false;
    play.on_keeper = [&keeper_down](Boss_Goleiro& keeper) {
        Health* health = keeper.health();
        health->max_amount = KEEPER_HEALTH;
        health->restore();
        health->dead.connect(health, [&keeper_down](Health*) { keeper_down = true; });
    };
    // The player plays on its own lives: with a fresh slot's hold weapon a catapult's fish may get through
    // on the shore, but the fingers keep clear of the walkers, the Crazy traffic's cars and copter lines.
    int hits = 0;
    std::optional<int> last_hp;
    play.each_frame = [&] {
        const int hp = Player::instance.get()->hp;
        if (last_hp && hp < *last_hp) ++hits;
        last_hp = hp;
    };

    GameOverMenu* menu = play.play_level("lvl_arcade", LEVEL_FRAMES);
    ASSERT_NE(menu, nullptr) << play.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_LE(hits, 1) << "only a catapult's fish gets through";
    EXPECT_TRUE(play.traffic_seen);
    EXPECT_TRUE(keeper_down);
    const int score = ScoreManager::instance.get()->get_current_score();
    const double seconds = Game::instance.get()->get_timer();
    const std::shared_ptr<LevelInfo> info = LevelManager::instance.get()->current_level_info;
    ASSERT_NE(info, nullptr);
    EXPECT_GT(score, 0);
    EXPECT_GE(meta->get_coins_amount(), coins_before + score / SCORE_PER_COIN);

    ASSERT_TRUE(play.continue_to_hub(*menu)) << play.recent_log();
    EXPECT_NE(play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS).find("lvl_arcade"), std::string::npos);
    const std::string highscores = play.stored(Kv7MetaManager::KEY_HIGHSCORES);
    EXPECT_NE(highscores.find("lvl_arcade"), std::string::npos) << highscores;
    EXPECT_NE(highscores.find(std::to_string(score)), std::string::npos) << highscores;
    // Every star the run earned is stored, and none it did not: the completion, the time star when the
    // run was fast enough and each score tier the score reached.
    const std::string stars = play.stored(Kv7MetaManager::KEY_UNLOCKED_STARS);
    ASSERT_EQ(info->star_list.size(), 6u);
    for (const std::shared_ptr<StarInfo>& star : info->star_list) {
        bool earned = true;
        if (star->type == StarInfo::StarType::TargetTime) earned = seconds <= star->get_target_time();
        if (star->type == StarInfo::StarType::TargetScore) earned = score >= star->get_target_score();
        EXPECT_EQ(stars.find(star->get_star_id()) != std::string::npos, earned)
            << star->get_star_id() << " after " << seconds << " s and " << score << " points: " << stars;
    }
    EXPECT_NE(stars.find("star_lvl_arcade_complete"), std::string::npos) << stars;
}

}  // namespace
