/*
 * Plays the fight with Ivo to the end of the ending sequence and checks the order and the timing
 * of what happened. Every frame advances the run, and watch() turns changes in the boss, the
 * environment, the camera and the ending into entries; the frame's log lines and sounds follow.
 * Each entry is stored with its second, so the test can measure the time between two moments as
 * well as their order. The run stops once the ending sequence has been seen to start and to
 * finish.
 */
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/enemy/bosses/ivo/ending_sequence.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/tests/boss_final_scene.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

// 9000 frames, 150 s at 60 a second; a fight that stalls leaves the loop with ended still false,
// and the test stops at its first assertion with the trace printed.
constexpr int FRAME_LIMIT = 60 * 150;
constexpr float FIGHT_HEALTH = 15.0f;

// Matching by suffix takes both the PLAY_ and the STOP_ event of the appearance, the cry and the
// drag, since the test checks where each of them begins and ends.
bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.ends_with("FINALBOSS_LV4_FINAL_APPEAR") ||
           event.ends_with("FINALBOSS_LV4_FINAL_CRY") || event.ends_with("FINALBOSS_LV4_FINAL_DRAG") ||
           event == "PLAY_FINALBOSS_LV4_FINAL_DEATH";
}

// The fight as `kv7 --headless --level res://tests/boss_final` plays it, its scripted finger shooting Ivo and
// the player immune. The trace holds the fight's sounds, the environment's flag and phases, the camera's
// speeds, the log line of the crash and the moments of the end, in order, each with its second.
struct FinalFight {
    Boss_Final* boss() const {
        const auto* fight = run.sub_level<LevelBossIvo>();
        return fight ? fight->get_boss() : nullptr;
    }

    // Keeps trace and seconds the same length, so that one index serves both. frame is a member so
    // that the signal handler connected in watch() can stamp its entry while run.step() is still
    // working.
    void note(const std::string& what) {
        trace.push_back(what);
        seconds.push_back(double(frame) * BossLevelRun::FRAME);
    }

    void play() {
        EXPECT_TRUE(run.ok);
        for (frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
            // The order within a frame is fixed: signals raised during the step, then changes
            // found by watch(), then log lines, then sounds. Moving one of these changes the trace
            // for things that happen in the same frame.
            const std::vector<std::string> events = run.step();
            watch();
            const std::vector<std::string>& lines = run.log.lines;
            // read carries over from frame to frame, so a log line is looked at once and the crash
            // is not noted again on later frames.
            for (; read < lines.size(); ++read)
                if (lines[read].find("O BOSS VAI PARAR") != std::string::npos) note("O BOSS VAI PARAR");
            for (const std::string& event : events) {
                if (!is_fight_sound(event)) continue;
                note(event);
                // The music stops before the first phase too; only a stop with Ivo's health used
                // up is the defeat, and there the timer has to be paused.
                if (event == "MUSIC_STOP" && ivo && !ivo->boss_health.get()->is_alive()) {
                    const Game* game = Game::instance.get();
                    timer_paused_at_death = game && game->is_timer_paused();
                }
            }
        }
    }

    void watch() {
        Boss_Final* b = boss();
        if (!b) {
            if (ivo) ended = true;
            return;
        }
        if (!ivo) {
            ivo = b;
            // A smaller health keeps the whole fight, every phase and transition in full, within a minute.
            b->boss_health.get()->set_max_health(FIGHT_HEALTH);
            b->ended_animation.connect(b, [this] { note("ended_animation"); });
        }
        const LevelEnvironment* environment = LevelEnvironment::main_environment.get();
        const auto* look =
            environment ? dynamic_cast<const Level4_AnimationTree*>(environment->_tree.get()) : nullptr;
        if (look && look->final_boss && !final_boss) {
            final_boss = true;
            note("final_boss");
        }
        // phase starts at -1, so the environment's first phase, 0, is written down as a change as
        // well.
        if (look && look->boss_phase != phase) {
            phase = look->boss_phase;
            note(eng::str("boss_phase ", phase));
        }
        if (const LevelCameraController* rig = LevelCameraController::instance.get()) {
            const float speed = rig->get_axis_speed(LevelCameraController::Z);
            // Only the arrival at one of these speeds is noted, not the values passed on the way.
            // Going from -12.5 through -14 to -16 adds just "speed -16". As last_speed starts at
            // 0, a camera standing still at first adds nothing.
            for (const float wanted : {-12.5f, -16.0f, 0.0f})
                if (std::abs(speed - wanted) < 1e-3f && std::abs(last_speed - wanted) >= 1e-3f)
                    note(eng::str("speed ", wanted));
            last_speed = speed;
        }
        const EndingSequence* ending = b->ending_sequence.get();
        // in_ending starts false, so the first change is the start of the ending and the second
        // its finish, which also ends the run.
        if (ending && ending->is_in_sequence() != in_ending) {
            in_ending = ending->is_in_sequence();
            note(in_ending ? "ending" : "ending over");
            if (!in_ending) ended = true;
        }
    }

    // Gives the second of the first entry with this text, or -1 when there is none. Two missing
    // moments differ by 0, which the timing checks below do not accept.
    double at(const std::string& what) const {
        for (std::size_t i = 0; i < trace.size(); ++i)
            if (trace[i] == what) return seconds[i];
        return -1.0;
    }

    BossLevelRun run{boss_final_scene::INFO_PATH, 54};
    eng::Weak<Boss_Final> ivo;
    std::vector<std::string> trace;
    std::vector<double> seconds;
    int frame = 0;
    std::size_t read = 0;
    int phase = -1;
    float last_speed = 0.0f;
    bool final_boss = false;
    bool in_ending = false;
    bool ended = false;
    bool timer_paused_at_death = false;
};

TEST(LevelBossIvo, AScriptedFingerShootsIvoThroughEveryPhaseToTheEnding) {
    FinalFight fight;
    fight.play();
    const std::vector<std::string>& t = fight.trace;
    std::string all;
    for (std::size_t i = 0; i < t.size(); ++i) all += eng::str(t[i], " @", fight.seconds[i], "; ");
    ASSERT_TRUE(fight.ended) << all;
    EXPECT_TRUE(in_order(t, {"final_boss",
                             "boss_phase 0",
                             "PLAY_FINALBOSS_LV4_FINAL_APPEAR",
                             "boss_phase 1",
                             "STOP_FINALBOSS_LV4_FINAL_APPEAR",
                             "MUSIC_STOP",
                             "MUSIC_BOSS_FINAL_PHASE1_START",
                             "MUSIC_BOSS_FINAL_PHASE2_START",
                             "PLAY_FINALBOSS_LV4_FINAL_DRAG",
                             "boss_phase 2",
                             "speed -12.5",
                             "O BOSS VAI PARAR",
                             "MUSIC_BOSS_FINAL_PHASE3_START",
                             "boss_phase 3",
                             "speed -16",
                             "STOP_FINALBOSS_LV4_FINAL_DRAG",
                             "PLAY_FINALBOSS_LV4_FINAL_CRY",
                             "speed 0",
                             "MUSIC_STOP",
                             "STOP_FINALBOSS_LV4_FINAL_CRY",
                             "PLAY_FINALBOSS_LV4_FINAL_DEATH",
                             "ended_animation",
                             "ending",
                             "ending over"}))
        << all;
    EXPECT_TRUE(fight.timer_paused_at_death) << all;
    // The defeat flight ends 4 s after it starts, the ending begins with the white-out's end 4.5 s later and
    // returns after its 13 s.
    EXPECT_NEAR(fight.at("ending") - fight.at("ended_animation"), 4.5, 0.05) << all;
    // The times are whole frames, so the tolerance of 0.05 s leaves room for three frames at 60 a
    // second.
    EXPECT_NEAR(fight.at("ending over") - fight.at("ending"), EndingSequence::DURATION, 0.05) << all;
    // The phase music comes without a stop before it.
    for (const char* music : {"MUSIC_BOSS_FINAL_PHASE2_START", "MUSIC_BOSS_FINAL_PHASE3_START"}) {
        const auto found = std::find(t.begin(), t.end(), music);
        // Without this stop a missing start would make the next line look at the last entry of the
        // trace instead of the one before the music.
        ASSERT_NE(found, t.end()) << music;
        EXPECT_NE(*(found - 1), "MUSIC_STOP") << music;
    }
    EXPECT_TRUE(fight.run.log.problems.empty()) << fight.run.log.problems.front();
}

}  // namespace
