#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/physics/character_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_manager.h"
#include "game/tests/boss_goalkeeper_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int FRAME_LIMIT = 60 * 400;
// A small goalkeeper, so that the scripted finger wins in a test's time: two head hits.
constexpr float KEEPER_HEALTH = 120.0f;

bool is_fight_sound(const std::string& event) {
    return (event.starts_with("MUSIC_") || event.starts_with("PLAY_BOSS_")) &&
           event != "PLAY_BOSS_LV2_BALL_BOUNCE";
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

// The match through the test description with its scripted finger, the player immune and the
// generator seeded; the trace holds the fight's sounds and the moments the test watches, in order.
struct Match {
    Match() {
        FileManager::reset();
        eng::seed(51);
        eng::Time::set_ticks_source([this] { return now_usec; });
        EXPECT_TRUE(
            kv7::install_startup_scene(tree, {.level = std::string(boss_goalkeeper_scene::INFO_PATH)}));
    }
    ~Match() {
        eng::Input::parse_input_event(eng::InputEventScreenTouch(0, {}, false));
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }

    Boss_Goleiro_Level* level() const {
        const LevelManager* manager = LevelManager::instance.get();
        auto* top = manager ? dynamic_cast<Level*>(manager->current_level.get()) : nullptr;
        return top ? dynamic_cast<Boss_Goleiro_Level*>(top->get_current_sub_level()) : nullptr;
    }

    void play() {
        std::size_t heard = 0;
        for (frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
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
                if (is_fight_sound(event)) trace.push_back(event);
            }
            watch();
        }
    }

    void watch() {
        Boss_Goleiro_Level* l = level();
        if (!l) {
            if (keeper_seen) ended = true;
            return;
        }
        Boss_Goleiro* keeper = l->boss.get();
        Boss_Goleiro_Ball* ball = l->ball.get();
        if (!keeper || !ball) return;
        if (!keeper_seen) meet(*keeper, *ball);
        if (keeper->get_state() != state) {
            state = keeper->get_state();
            trace.push_back(state == Boss_Goleiro::State::Vulnerable ? "Vulnerable" : "Normal");
            state_frames.push_back(frame);
        }
        const eng::CharacterBody3D* body = keeper->body();
        if (body && rising_frame < 0 && body->get_position().y > 0.01f) rising_frame = frame;
    }

    void meet(Boss_Goleiro& keeper, Boss_Goleiro_Ball& ball) {
        keeper_seen = true;
        Health* health = keeper.health();
        health->max_amount = KEEPER_HEALTH;
        health->restore();
        health->hit.connect(health, [this](const Health::DamagePtr& damage, Health*) {
            if (damage->origin.get() && damage->amount >= 60.0f) {
                trace.push_back("head hit");
                head_hits.push_back(damage->amount);
            }
        });
        ball.started.connect(&ball, [this, &ball] {
            kick_offs.push_back(ball.get_ball_velocity().z < 0.0f ? "to boss" : "to player");
        });
        ball.goal_allied.connect(&ball, [this] {
            trace.push_back("goal_allied");
            goal_frames.push_back(frame);
        });
        ball.goal_enemy.connect(&ball, [this] { trace.push_back("goal_enemy"); });
    }

    TempUserDir user_dir;
    LogCapture log;
    std::uint64_t now_usec = 0;
    eng::SceneTree tree;
    std::unique_ptr<SoundPosts> sounds;
    std::vector<std::string> trace;
    std::vector<std::string> kick_offs;
    std::vector<float> head_hits;
    std::vector<int> goal_frames;
    std::vector<int> state_frames;
    Boss_Goleiro::State state = Boss_Goleiro::State::Normal;
    bool keeper_seen = false;
    bool immune = false;
    bool ended = false;
    int frame = 0;
    int rising_frame = -1;
};

TEST(Lvl2SubBoss, TheScriptedFingerWinsTheMatchAndTheSubLevelEndsASecondAfterTheDeath) {
    Match match;
    match.play();
    const std::vector<std::string>& t = match.trace;
    std::string told;
    for (const std::string& item : t) told += item + " ";
    ASSERT_TRUE(match.ended) << "the sub-level ends: " << told;
    EXPECT_TRUE(in_order(t, {"PLAY_BOSS_LV2_ANIM_FIRSTPHASE_REVEAL", "MUSIC_STOP", "MUSIC_BOSS_START",
                             "goal_allied", "head hit", "PLAY_BOSS_LV2_GOAL_PLAYER", "Vulnerable", "Normal",
                             "MUSIC_STOP", "PLAY_BOSS_LV2_ANIM_DEATH", "PLAY_BOSS_DEATH"}))
        << told;
    EXPECT_EQ(std::count(t.begin(), t.end(), "MUSIC_BOSS_START"), 1) << told;
    ASSERT_FALSE(match.kick_offs.empty());
    EXPECT_EQ(match.kick_offs.front(), "to boss");
    EXPECT_EQ(match.head_hits.size(), match.goal_frames.size()) << "one head hit after every player's goal";
    for (const float amount : match.head_hits) EXPECT_FLOAT_EQ(amount, 60.0f);
    // The first goal's Vulnerable ends 5 s after it; the sub-level ends 1 s after Ju starts rising.
    ASSERT_GE(match.state_frames.size(), 2u);
    EXPECT_NEAR((match.state_frames[1] - match.goal_frames.front()) * kFrame, 5.0, 0.05);
    EXPECT_NEAR((match.frame - 1 - match.rising_frame) * kFrame, 1.0, 0.05);
    EXPECT_TRUE(match.log.problems.empty()) << match.log.problems.front();
}

}  // namespace
