/*
 * Plays the evil hand's fight until the hand is gone and a little beyond, then checks the trace
 * and a few moments caught on the way. Each frame's sounds are handled first, and some of them
 * trigger a look at the game at that instant: the boss bar when the boss music starts, the level
 * timer when the music stops at death. watch() then follows the hand itself, its change to two
 * fingers, its car and finally its disappearance. The frame numbers of the explosion and of the
 * disappearance give the time between them.
 */
#include "game/elements/levels/lvl_4/lvl_4_sub_hand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"
#include "game/elements/enemy/bosses/hand/boss_hand_animation_tree.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/tests/boss_lvl4_scene.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

constexpr int FRAME_LIMIT = 60 * 200;
// Half a second at 60 frames a second, counted from freed_frame; MUSIC_LEVEL5_BOSS_HAND_END, the
// last entry the test expects, can still reach the trace in it.
constexpr int AFTER_END = 30;
// A smaller health keeps the whole fight, both phases and the end in full, near a minute of play.
constexpr float FIGHT_HEALTH = 15.0f;

// The prefix also lets in the appearance's PUNCH_PRE and PUNCH sounds, which the test expects; the
// death sounds are matched whole.
bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_MIDBOSS_LV4_HAND_APPEAR") ||
           event == "PLAY_MIDBOSS_LV4_HAND_DEATH" || event == "PLAY_MIDBOSS_LV4_HAND_DEATH_LEAVE" ||
           event == "PLAY_BOSS_DEATH";
}

// The fight as `kv7 --headless --level res://tests/boss_hand` plays it, its scripted finger shooting the
// hand down. The trace holds the fight's sounds and what the hand showed, in order.
struct HandFight {
    LevelBossHand* arena() const { return run.sub_level<LevelBossHand>(); }

    void play() {
        EXPECT_TRUE(run.ok);
        // A few frames past the hand's end let the level go on to its next command.
        for (frame = 0; frame < FRAME_LIMIT && (!ended || frame < freed_frame + AFTER_END); ++frame) {
            for (const std::string& event : run.step()) {
                if (!is_fight_sound(event)) continue;
                trace.push_back(event);
                // The bar is read after the step that gave the event, so it counts as shown if it
                // was switched on anywhere in that same frame.
                if (event == "MUSIC_BOSS_START" && hand) bar_at_music = bar_shown();
                if (event == "PLAY_BOSS_DEATH") explosion_frame = frame;
                if (event == "MUSIC_STOP" && hand && !hand->health.get()->is_alive()) {
                    const Game* game = Game::instance.get();
                    timer_running_at_death = game && !game->is_timer_paused();
                }
            }
            watch();
        }
    }

    // Static, because the test asks again after the fight to see that the bar has gone. Without a
    // HUD or its animation the answer is false.
    static bool bar_shown() {
        const HUD* hud = HUD::instance.get();
        const Switch_Oning_Offing_AnimationPlayer* bar = hud ? hud->_boss_hud_animation.get() : nullptr;
        return bar && bar->is_set_to_on();
    }

    void watch() {
        LevelBossHand* level = arena();
        Boss_EvilHand* h = level ? level->get_hand() : nullptr;
        if (!h) {
            // hand_met tells a hand that has gone from one that has not come yet; ended keeps
            // freed_frame at the first frame without it.
            if (hand_met && !ended) {
                freed_frame = frame;
                ended = true;
            }
            return;
        }
        if (!hand_met) h->health.get()->set_max_health(FIGHT_HEALTH);
        hand = h;
        hand_met = true;
        const BossHandAnimationTree* t = h->tree.get();
        // Noted once, when the value reaches 0.9. The comparison is written into the entry, so a
        // change at 0.4 of the health or more reads "false" and fails the order check.
        if (t && t->two_fingers >= 0.9f && !two_fingers) {
            two_fingers = true;
            trace.push_back(eng::str("two fingers below 0.4: ", h->health_fraction() < 0.4f));
        }
        if (h->zur_car.get() && !car_seen) car_seen = true;
        // The car is also null before it arrives, so its absence counts only after it has been
        // seen. This is checked while the hand exists, so the car has to go before the hand does.
        if (car_seen && !h->zur_car.get() && !car_gone) {
            car_gone = true;
            trace.push_back("car gone");
        }
    }

    BossLevelRun run{boss_lvl4_scene::HAND_INFO_PATH, 53};
    eng::Weak<Boss_EvilHand> hand;
    std::vector<std::string> trace;
    int frame = 0;
    int explosion_frame = -1;
    int freed_frame = -1;
    bool hand_met = false;
    bool two_fingers = false;
    bool car_seen = false;
    bool car_gone = false;
    bool bar_at_music = false;
    bool ended = false;
    bool timer_running_at_death = false;
};

TEST(LevelBossHand, ShotsWearTheHandDownThroughBothPhasesAndItGoesEightSecondsAfterItsExplosion) {
    HandFight fight;
    fight.play();
    const std::vector<std::string>& t = fight.trace;
    std::string all;
    for (const std::string& line : t) all += line + "; ";
    // Whole seconds, for the failure message only: frame 3570 prints 59, and a hand that never
    // went, still at -1, prints 0.
    all += eng::str("freed at ", fight.freed_frame / 60, " s");
    ASSERT_TRUE(fight.ended) << all;
    EXPECT_TRUE(
        in_order(t, {"PLAY_MIDBOSS_LV4_HAND_APPEAR", "PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH_PRE",
                     "PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH", "MUSIC_BOSS_START", "two fingers below 0.4: true",
                     "PLAY_MIDBOSS_LV4_HAND_DEATH", "PLAY_MIDBOSS_LV4_HAND_DEATH_LEAVE", "PLAY_BOSS_DEATH",
                     "MUSIC_STOP", "car gone", "MUSIC_LEVEL5_BOSS_HAND_END"}))
        << all;
    EXPECT_TRUE(fight.bar_at_music) << "the bar and the boss music come together";
    EXPECT_FALSE(HandFight::bar_shown()) << "the bar is gone";
    EXPECT_TRUE(fight.timer_running_at_death);
    // 8 s are 480 frames, and the tolerance allows about 6 more or fewer: an explosion at frame
    // 3000 wants the hand gone near frame 3480.
    EXPECT_NEAR((fight.freed_frame - fight.explosion_frame) / 60.0, 8.0, 0.1);
    EXPECT_TRUE(fight.run.log.problems.empty()) << fight.run.log.problems.front();
}

}  // namespace
