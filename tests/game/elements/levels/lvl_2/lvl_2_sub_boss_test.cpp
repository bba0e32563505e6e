/*
 * Plays a goalkeeper match one frame at a time and writes sounds, goals, head hits and state
 * changes into one ordered trace, which the test then checks for order and timing. Each step runs
 * the game first, when the signal handlers connected in meet() add their entries; the step's
 * sounds follow, and watch() adds what it polls last. They share the frame counter, so the
 * difference of two stored frames times BossLevelRun::FRAME gives seconds.
 */
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/physics/character_body_3d.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"
#include "game/systems/health/health.h"
#include "game/tests/boss_goalkeeper_scene.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

constexpr int FRAME_LIMIT = 60 * 400;
// A small goalkeeper, so that the scripted finger wins in a test's time: two head hits.
constexpr float KEEPER_HEALTH = 120.0f;

bool is_fight_sound(const std::string& event) {
    return (event.starts_with("MUSIC_") || event.starts_with("PLAY_BOSS_")) &&
           event != "PLAY_BOSS_LV2_BALL_BOUNCE";
}

// The match through the test description with its scripted finger, the player immune and the
// generator seeded; the trace holds the fight's sounds and the moments the test watches, in order.
struct Match {
    Boss_Goleiro_Level* level() const { return run.sub_level<Boss_Goleiro_Level>(); }

    // Ending leaves frame one past the frame that saw it: if watch() sets ended in frame 900,
    // ++frame still runs before the condition is tested, so frame is 901. The test's frame - 1
    // undoes that.
    void play() {
        EXPECT_TRUE(run.ok);
        for (frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
            for (const std::string& event : run.step())
                if (is_fight_sound(event)) trace.push_back(event);
            watch();
        }
    }

    void watch() {
        Boss_Goleiro_Level* l = level();
        if (!l) {
            // A missing level means the end only after the keeper was met; before that the level
            // has not come up yet.
            if (keeper_seen) ended = true;
            return;
        }
        Boss_Goleiro* keeper = l->boss.get();
        Boss_Goleiro_Ball* ball = l->ball.get();
        if (!keeper || !ball) return;
        if (!keeper_seen) meet(*keeper, *ball);
        // state starts as Normal, so the first entry is the change to Vulnerable: state_frames[0]
        // holds that frame and state_frames[1] the return to Normal.
        if (keeper->get_state() != state) {
            state = keeper->get_state();
            trace.push_back(state == Boss_Goleiro::State::Vulnerable ? "Vulnerable" : "Normal");
            state_frames.push_back(frame);
        }
        const eng::CharacterBody3D* body = keeper->body();
        // Keeps the first frame in which the body is higher than 0.01; later frames no longer
        // change it.
        if (body && rising_frame < 0 && body->get_position().y > 0.01f) rising_frame = frame;
    }

    void meet(Boss_Goleiro& keeper, Boss_Goleiro_Ball& ball) {
        keeper_seen = true;
        Health* health = keeper.health();
        // The maximum comes before restore(), so that the refill goes up to 120, which two head
        // hits of 60 use up.
        health->max_amount = KEEPER_HEALTH;
        health->restore();
        health->hit.connect(health, [this](const Health::DamagePtr& damage, Health*) {
            // Hits below 60, and hits without a live origin, stay out of the trace.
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

    BossLevelRun run{boss_goalkeeper_scene::INFO_PATH, 51};
    std::vector<std::string> trace;
    std::vector<std::string> kick_offs;
    std::vector<float> head_hits;
    std::vector<int> goal_frames;
    std::vector<int> state_frames;
    Boss_Goleiro::State state = Boss_Goleiro::State::Normal;
    bool keeper_seen = false;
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
    EXPECT_NEAR((match.state_frames[1] - match.goal_frames.front()) * BossLevelRun::FRAME, 5.0, 0.05);
    EXPECT_NEAR((match.frame - 1 - match.rising_frame) * BossLevelRun::FRAME, 1.0, 0.05);
    // The front() after << is evaluated only on failure, when the list is not empty.
    EXPECT_TRUE(match.run.log.problems.empty()) << match.run.log.problems.front();
}

}  // namespace
