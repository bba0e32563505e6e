// A scripted player clears the third story level from its description: it takes a tap weapon among the
// sheds, shoots a lair door open to pick its route through the works, leaves the shop with its free ware,
// breaks Adao's wall and shoots the train's faces until it is beaten; the hub then opens the last level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/elements/levels/level_infos.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/score/score_manager.h"
#include "tests/support/level_play.h"

namespace {

constexpr int LEVEL_FRAMES = 60 * 60 * 8;
// Coins of an earlier visit, so that the shop opens.
constexpr std::int64_t COINS = 400;
// The train's own test plays its whole fight; here it is weakened as there, so that one opening ends it.
constexpr float TRAIN_HEALTH = 50.0f;
constexpr float FACE_HEALTH = 1.5f;
// The clear pays a tenth of the score.
constexpr int SCORE_PER_COIN = 10;

TEST(ThirdLevelPlay, FromItsDescriptionThroughTheDoorsTheShopAndTheTrainToTheHub) {
    LevelPlay play(level_infos::LVL_INFO_3, 57);
    ASSERT_TRUE(play.ok);
    Kv7MetaManager* meta = play.wait_for_level("lvl_3");
    ASSERT_NE(meta, nullptr) << play.recent_log();
    meta->gain_coins(COINS);
    const std::int64_t coins_before = meta->get_coins_amount();
    eng::Weak<Boss_Trem> weakened;
    bool train_down = false;
    bool door_opened = false;
    play.each_frame = [&] {
        auto* fight = dynamic_cast<LevelBossTrem*>(LevelPlay::sub_level());
        if (!door_opened)
            for (const eng::Weak<eng::Node3D>& special : play.specials)
                if (const auto* door = dynamic_cast<const Enemy_Lair_Door*>(special.get());
                    door && !door->is_alive())
                    door_opened = true;
        Boss_Trem* train = fight ? fight->get_train() : nullptr;
        if (!train || train == weakened.get()) return;
        weakened = train;
        Health* health = train->get_health();
        health->max_amount = TRAIN_HEALTH;
        health->restore();
        health->dead.connect(health, [&train_down](Health*) { train_down = true; });
        for (const eng::Weak<Boss_Trem_Face>& face : train->get_faces()) {
            face->max_health = FACE_HEALTH;
            face->get_health()->set_max_health(FACE_HEALTH, false);
        }
    };

    GameOverMenu* menu = play.play_level("lvl_3", LEVEL_FRAMES);
    ASSERT_NE(menu, nullptr) << play.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_TRUE(door_opened) << "a shot door picked the route";
    EXPECT_TRUE(play.train_seen);
    EXPECT_TRUE(train_down) << "the faces' shots beat the train";
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(meta->get_coins_amount(), coins_before + score / SCORE_PER_COIN);

    ASSERT_TRUE(play.continue_to_hub(*menu)) << play.recent_log();
    EXPECT_NE(play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS).find("lvl_3"), std::string::npos);
    const std::string highscores = play.stored(Kv7MetaManager::KEY_HIGHSCORES);
    EXPECT_NE(highscores.find("lvl_3"), std::string::npos) << highscores;
    EXPECT_NE(highscores.find(std::to_string(score)), std::string::npos) << highscores;
    EXPECT_NE(play.stored(Kv7MetaManager::KEY_UNLOCKED_STARS).find("star_lvl_3_complete"), std::string::npos)
        << play.stored(Kv7MetaManager::KEY_UNLOCKED_STARS);
    const LevelInfo* next = play.read_the_chat();
    ASSERT_NE(next, nullptr) << play.recent_log();
    EXPECT_EQ(next->lvl_id, "lvl_4");
    EXPECT_TRUE(next->is_unlocked());
}

}  // namespace
