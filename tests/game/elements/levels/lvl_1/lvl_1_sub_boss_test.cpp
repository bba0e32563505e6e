#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_manager.h"
#include "game/tests/boss_lollipop_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int FRAME_LIMIT = 60 * 600;
constexpr float PHASE_1_HEALTH = 35.0f;

bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_BOSS_");
}

::testing::AssertionResult in_order(const std::vector<std::string>& trace,
                                    const std::vector<std::string>& wanted) {
    auto at = trace.begin();
    for (const std::string& item : wanted) {
        at = std::find(at, trace.end(), item);
        if (at == trace.end()) return ::testing::AssertionFailure() << "\"" << item << "\" missing in order";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// The fight as `kv7 --headless --level res://tests/boss_lollipop` plays it: the scene's scripted finger
// sweeps under the waves and holds before the boss, lifting now and then; the player is immune. The trace
// holds the fight's sounds, its phases and the patterns' waves in the order they came.
struct LollipopFight {
    LollipopFight() {
        FileManager::reset();
        eng::seed(50);
        eng::Time::set_ticks_source([this] { return now_usec; });
        EXPECT_TRUE(kv7::install_startup_scene(tree, {.level = std::string(boss_lollipop_scene::INFO_PATH)}));
    }
    ~LollipopFight() {
        eng::Input::parse_input_event(eng::InputEventScreenTouch(0, {}, false));
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }

    LevelSubBossPirulito* boss_level() const {
        const LevelManager* manager = LevelManager::instance.get();
        auto* level = manager ? dynamic_cast<Level*>(manager->current_level.get()) : nullptr;
        return level ? dynamic_cast<LevelSubBossPirulito*>(level->get_current_sub_level()) : nullptr;
    }

    void play() {
        std::size_t heard = 0;
        for (int frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
            now_usec += 16'667;
            tree.step(kFrame);
            if (!sounds) {
                if (!LevelManager::instance.get()) continue;
                sounds = std::make_unique<SoundPosts>(tree, "SFX_Enemy");
            }
            if (DevManager* dev = DevManager::instance.get(); dev && !immune) {
                dev->set_setting(DevManager::SETTING_PLAYER_IMUNE, true);
                immune = true;
            }
            const std::vector<std::string> posts = sounds->posts();
            for (; heard < posts.size(); ++heard) {
                const std::string event = posts[heard].substr(0, posts[heard].find(' '));
                if (!is_fight_sound(event)) continue;
                trace.push_back(event);
                if (event == "PLAY_BOSS_DEATH") explosion_frame = frame;
                if (event == "PLAY_BOSS_LV1_ANIM_SECONDPHASE")
                    second_phase_health = boss->health->get_health();
            }
            watch(frame);
        }
    }

    void watch(int frame) {
        LevelSubBossPirulito* level = boss_level();
        if (!level) {
            if (met) ended = true;
            return;
        }
        Boss_Pirulito* b = level->get_boss();
        if (!b) {
            if (met && boss_gone_frame < 0) boss_gone_frame = frame;
            return;
        }
        met = true;
        boss = b;
        if (b->get_phase() != phase) {
            phase = b->get_phase();
            // The blue weapons hit the boss only now and then in its phase-1 windows (their copters take most
            // shots): phase 1 starts below 36, so that the fight ends in a test's time.
            if (phase == Boss_Pirulito::Phase::Phase_1) b->health->set_health(PHASE_1_HEALTH);
            trace.push_back("phase " + std::to_string(int(phase)));
        }
        if (b->get_nando() && !nando_seen) {
            nando_seen = true;
            trace.push_back("nando");
        }
        if (level->get_current_cmd() == nullptr && tree_end_frame < 0 && explosion_frame >= 0)
            tree_end_frame = frame;
        last_frame = frame;
    }

    TempUserDir user_dir;
    LogCapture log;
    std::uint64_t now_usec = 0;
    eng::SceneTree tree;
    std::unique_ptr<SoundPosts> sounds;
    eng::Weak<Boss_Pirulito> boss;
    Boss_Pirulito::Phase phase = Boss_Pirulito::Phase::Phase_Intro;
    std::vector<std::string> trace;
    bool immune = false;
    bool met = false;
    bool nando_seen = false;
    bool ended = false;
    float second_phase_health = -1.0f;
    int last_frame = 0;
    int explosion_frame = -1;
    int tree_end_frame = -1;
    int boss_gone_frame = -1;
};

TEST(LevelSubBossPirulito, TheScriptedFingerFightsTheLollipopToTheWreck) {
    LollipopFight fight;
    fight.play();
    ASSERT_TRUE(fight.ended) << "the sub-level finishes";
    const std::vector<std::string>& t = fight.trace;
    EXPECT_TRUE(in_order(
        t, {"MUSIC_STOP", "MUSIC_LEVEL2_GAMEPLAY_END", "PLAY_BOSS_SHIELD_ENABLE",
            "PLAY_BOSS_LV1_ANIM_FIRSTPHASE", "PLAY_BOSS_SHIELD_ENABLE", "MUSIC_STOP", "MUSIC_BOSS_START",
            "phase 1", "PLAY_BOSS_LV1_ANIM_SECONDPHASE", "phase 2", "nando", "PLAY_BOSS_LV1_SHOOT_SEQUENCE",
            "PLAY_BOSS_LV1_ANIM_DEATH", "PLAY_BOSS_LV1_ANIM_DEATH", "MUSIC_STOP", "PLAY_BOSS_DEATH"}));
    EXPECT_EQ(std::count(t.begin(), t.end(), "MUSIC_BOSS_START"), 1);
    EXPECT_GE(fight.second_phase_health, 0.0f);
    EXPECT_LT(fight.second_phase_health, 36.0f);
    EXPECT_TRUE(fight.log.problems.empty()) << fight.log.problems.front();
}

}  // namespace
