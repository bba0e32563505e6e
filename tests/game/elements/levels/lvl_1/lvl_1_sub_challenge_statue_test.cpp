/*
 * Plays a whole statue fight frame by frame, then checks the order of its events, what was spawned
 * and how long the ending lasts. A frame first runs the step and records its sounds, then polls
 * the level, the statue and Zur for changes; connected signals write to the same trace. The first
 * sight of the statue lowers its health, connects those signals and puts the finger down. Once the
 * sub-level is gone after that, the run is over and the test reads the records.
 */
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/tests/boss_statue_scene.h"
#include "game/tests/test_scene_level.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

using Zur = Enemy_Statue_Ivo_Zur_Sidekick;

// 14400 frames; a fight that never finishes stops here with `ended` still false, which the test
// reports.
constexpr int FRAME_LIMIT = 60 * 240;
// A small statue, so that the hold weapon brings it down in a test's time.
constexpr float STATUE_HEALTH = 60.0f;
// Where the scripted finger holds: below the statue, clear of it and of Zur.
const eng::Vector2 FINGER_GRID(0.0f, -5.0f);

bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_BOSS_");
}

// The fight through the test description, as `kv7 --headless --level res://tests/boss_statue` plays it,
// with a finger held below the statue and the player immune; the trace holds the fight's sounds, the
// statue's signals and Zur's states in the order they came, and its notes what each moment showed.
struct StatueFight {
    LevelChallengeEstatua* challenge() const { return run.sub_level<LevelChallengeEstatua>(); }

    void play() {
        EXPECT_TRUE(run.ok);
        for (int frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
            for (const std::string& event : run.step()) {
                if (!is_fight_sound(event)) continue;
                trace.push_back(event);
                if (event == "PLAY_BOSS_DEATH") explosion_frame = frame;
            }
            watch_statue(frame);
        }
    }

    void watch_statue(int frame) {
        LevelChallengeEstatua* level = challenge();
        // A missing sub-level has two meanings: before the statue was met the fight has not come
        // yet, afterwards it is over.
        if (!level) {
            if (statue) ended = true;
            return;
        }
        Enemy_Statue_Ivo* s = level->get_statue();
        if (!s) return;
        if (!statue) meet(s);
        Zur* zur = s->zur.get();
        // Polled once a frame, so a state that came and went within one step is not recorded. The
        // sprite index is part of the entry: "speech" with index 0 and then 1 gives "speech0" and
        // "speech1".
        if (zur && zur->get_state() != zur_state) {
            zur_state = zur->get_state();
            zur_states.push_back(eng::str(zur_state.name, zur_state.sprite_index));
        }
        const Health* health = s->_health.get();
        // The flag starts false, so the first entry written is "invulnerable" and the two
        // alternate from there.
        if (health && health->invulnerable != invulnerable) {
            invulnerable = health->invulnerable;
            trace.push_back(invulnerable ? "invulnerable" : "vulnerable");
        }
        // Only groups that exist: asking for one would make it.
        LevelObjectsController* objects = LevelObjectsController::instance.get();
        for (std::string_view column : Enemy_Statue_Ivo::COLUMNS) {
            const std::string name(column);
            if (objects->peek_group_elements_count(name) < 0) continue;
            // Cuts the name at its first digit or "@", so "BombRoboto12" is stored as
            // "BombRoboto"; a name with neither is kept whole, and the set drops repeats.
            for (eng::Node* member : objects->get_group_node(name)->get_children())
                spawned.insert(member->get_name().substr(0, member->get_name().find_first_of("0123456789@")));
        }
        if (Game* game = Game::instance.get()) timer_paused = game->is_timer_paused();
        // Reached only while the level still has its statue, so it stays at the last such frame;
        // the test measures the ending up to it.
        last_frame = frame;
    }

    void meet(Enemy_Statue_Ivo* s) {
        statue = s;
        Health* health = s->_health.get();
        // Both amounts are lowered before restore(), so that the refill works from 60 and not from
        // the scene's own values.
        health->max_amount = STATUE_HEALTH;
        health->min_amount = STATUE_HEALTH;
        health->restore();
        s->finished_rotating.connect(s, [this] { trace.push_back("finished_rotating"); });
        s->rose.connect(s, [this] { trace.push_back("rose"); });
        // Finger 0 goes down once and is not lifted here, so the hold lasts through the fight.
        eng::Input::parse_input_event(eng::InputEventScreenTouch(
            0, test_scenes::screen_of(challenge()->stage_grid(FINGER_GRID.x, FINGER_GRID.y)), true));
    }

    BossLevelRun run{boss_statue_scene::INFO_PATH, 49};
    eng::Weak<Enemy_Statue_Ivo> statue;
    Zur::AnimationLocale zur_state;
    std::vector<std::string> trace;
    std::vector<std::string> zur_states;
    std::set<std::string> spawned;
    bool invulnerable = false;
    // Starts true, so the final check for false passes only if a running timer was really seen.
    bool timer_paused = true;
    bool ended = false;
    int last_frame = 0;
    int explosion_frame = -1;
};

TEST(LevelChallengeEstatua, TheWholeFightRunsInOrderAndTheLevelTimerRunsOn) {
    StatueFight fight;
    fight.play();
    ASSERT_TRUE(fight.ended) << "the sub-level ends";
    const std::vector<std::string>& t = fight.trace;
    EXPECT_TRUE(
        in_order(t, {"MUSIC_STOP", "MUSIC_LEVEL1_GAMEPLAY_END", "PLAY_BOSS_LV0_ANIM_FIRSTPHASE",
                     "finished_rotating", "MUSIC_STOP", "MUSIC_BOSS_START", "PLAY_BOSS_LV0_SHOOT_CHARGE",
                     "PLAY_BOSS_LV0_SHOOT_RELEASE", "PLAY_BOSS_LV0_ANIM_SECONDPHASE", "invulnerable", "rose",
                     "vulnerable", "PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE", "PLAY_BOSS_LV0_ANIM_DEATH",
                     "MUSIC_STOP", "PLAY_BOSS_DEATH"}));
    EXPECT_EQ(std::count(t.begin(), t.end(), "MUSIC_BOSS_START"), 1);
    // If the second phase never came this is end(), and the two checks below cover the whole
    // trace.
    const auto second_phase = std::find(t.begin(), t.end(), "PLAY_BOSS_LV0_ANIM_SECONDPHASE");
    EXPECT_EQ(std::count(t.begin(), second_phase, "PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE"), 0);
    int charges = 0;
    // Keeps a running balance: a charge takes it to 1 and its release back to 0, so a second
    // release without a new charge finds 0 and fails.
    for (auto it = t.begin(); it != second_phase; ++it) {
        if (*it == "PLAY_BOSS_LV0_SHOOT_CHARGE") ++charges;
        if (*it == "PLAY_BOSS_LV0_SHOOT_RELEASE") {
            EXPECT_GT(charges--, 0) << "every phase-1 shot is pumped";
        }
    }
    EXPECT_TRUE(fight.spawned.count("PizzaRoboto")) << "tier 2 sends pizzas";
    EXPECT_TRUE(fight.spawned.count("BombRoboto")) << "tier 3 sends bombs";
    // Compared as a whole list, so an extra, missing or repeated state fails, while the spawned
    // names above need only be present.
    EXPECT_EQ(fight.zur_states, (std::vector<std::string>{"hidden0", "appear10", "appear20", "speech0",
                                                          "speech1", "return_cable1", "rise1", "pose1",
                                                          "laugh1", "laugh_but_worried1", "shock1"}));
    // The explosion, then 8 s and 0.25 s, the statue's break, and 3.25 s to the end.
    EXPECT_NEAR((fight.last_frame - fight.explosion_frame) * BossLevelRun::FRAME, 11.5, 0.1);
    EXPECT_FALSE(fight.timer_paused) << "a boss in the middle of a level leaves the timer running";
    // front() is evaluated only when the check fails, and then the list has an entry to show.
    EXPECT_TRUE(fight.run.log.problems.empty()) << fight.run.log.problems.front();
}

}  // namespace
