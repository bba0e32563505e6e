/*
 * Plays the train level frame by frame in two ways: with a held finger that shoots the opened
 * faces, and with a player who does not shoot. Sounds, signals and polled changes go through
 * note(), which stamps them with the current time, and the tests compare their order and the gaps
 * between them. watch() runs after each step: it waits for the train, hooks it up through meet(),
 * polls faces, strike and health, and moves the finger last, so that it follows the faces as they
 * stand after the step.
 */
#include "game/elements/levels/lvl_3/lvl_3_sub_boss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "game/elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall.h"
#include "game/elements/enemy/bosses/trem/boss_trem.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/elements/player/player.h"
#include "game/elements/stage_pieces/fabrica/stage_piece_fabrica.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"
#include "game/tests/boss_train_scene.h"
#include "game/tests/test_scene_level.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

constexpr int FRAME_LIMIT = 60 * 120;
// A smaller train with weaker faces, so that one finger wins the fight in a test's time.
constexpr float TRAIN_HEALTH = 250.0f;
constexpr float FACE_HEALTH = 1.5f;
constexpr int FINGER = 0;
// The finger holds this far behind the camera's point, below its target.
constexpr float FINGER_BACK = 2.0f;

bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_BOSS_") || event.starts_with("STOP_BOSS_");
}

// The train level as `kv7 --level res://tests/boss_train` plays it, seeded, with the sounds recorded; with
// `shoots` finger 0 holds below the wall and then below each opened face until it dies, the player immune
// and at the strongest hold, so that one finger fells a face in a second or two. The trace holds the fight's
// sounds, the train's signals, face openings and phases in the order they came.
struct TrainFight {
    // The same flag picks the input and the rules: without shots the player is not immune either,
    // so that the strike can kill.
    explicit TrainFight(bool shoots)
        : shoots(shoots),
          run(boss_train_scene::INFO_PATH, 52, {.immune = shoots, .strongest_hold = shoots}) {}

    LevelBossTrem* level() const { return run.sub_level<LevelBossTrem>(); }
    double seconds() const { return double(frame) * BossLevelRun::FRAME; }

    void play(int limit = FRAME_LIMIT) {
        EXPECT_TRUE(run.ok);
        for (frame = 0; frame < limit && !ended; ++frame) {
            for (const std::string& event : run.step())
                if (is_fight_sound(event)) note(event);
            watch();
        }
    }

    // trace and times grow together, so index i of one belongs to index i of the other; an entry
    // pushed to trace alone would shift the later times.
    void note(const std::string& what) {
        trace.push_back(what);
        times.push_back(seconds());
    }
    // Gives the time of the first entry with this name, or -1 if there is none. With trace {a, b,
    // a} and times {1.0, 2.5, 4.0}, asking for a gives 1.0.
    double time_of(const std::string& what) const {
        const auto at = std::find(trace.begin(), trace.end(), what);
        return at == trace.end() ? -1.0 : times[std::size_t(at - trace.begin())];
    }

    void watch() {
        LevelBossTrem* l = level();
        if (!l) {
            // Before the train was seen, no level means that it is not there yet; afterwards it
            // means the fight is over.
            if (train_seen) ended = true;
            return;
        }
        // Without shots the wall is broken for the player.
        if (Boss_Trem_AdaoWall* wall = l->get_wall(); wall && !shoots)
            if (auto* h = dynamic_cast<Health*>(wall->get_node_or_null("Health"))) h->kill();
        if (Boss_Trem* t = l->get_train(); t && !train.get()) meet(t);
        Boss_Trem* t = train.get();
        if (t) {
            // struck keeps this to one entry, at the first frame in which the train has won.
            if (t->has_won() && !struck) {
                struck = true;
                note("strike");
            }
            for (const eng::Weak<Boss_Trem_Face>& face : t->get_faces()) {
                const Health* h = face->get_health();
                // A face counts as open while it lives with health above zero. The entry is
                // written on the change from closed to open, so a face that closes and opens again
                // is noted again.
                const bool open = h && h->is_alive() && h->get_health() > 0.0f;
                bool& was = face_open[face->get_name()];
                if (open && !was) note("open " + face->get_name());
                was = open;
            }
            const Health* h = t->get_health();
            const float fraction = h ? h->get_health_percentage() : 0.0f;
            // Each line is stored once, when the health is first seen below it. At 190 of 250
            // (0.76) the list holds just 0.8; a drop to 90 (0.36) then adds 0.6 and 0.4 in the
            // same frame. The stored order is therefore always falling, and the test's comparison
            // shows whether all four were passed.
            for (const float line : {0.8f, 0.6f, 0.4f, 0.15f})
                if (fraction < line && std::find(phases.begin(), phases.end(), line) == phases.end())
                    phases.push_back(line);
        }
        // Overwritten while the level exists, so after the fight it holds the value from the last
        // frame before the level went.
        if (Game* game = Game::instance.get()) timer_paused = game->is_timer_paused();
        if (t) note_road();
        hold_finger();
    }

    void meet(Boss_Trem* t) {
        train = t;
        train_seen = true;
        Health* h = t->get_health();
        h->max_amount = TRAIN_HEALTH;
        h->restore();
        for (const eng::Weak<Boss_Trem_Face>& face : t->get_faces()) {
            face_open[face->get_name()] = false;
            // Both the face's own field and its health component carry the maximum, so both get
            // the weaker value.
            face->max_health = FACE_HEALTH;
            face->get_health()->set_max_health(FACE_HEALTH, false);
        }
        t->intro_end.connect(t, [this] { note("intro_end"); });
        t->deaccelerate.connect(t, [this] { note("deaccelerate"); });
        h->hit.connect(t, [this](Health::DamagePtr damage, Health*) {
            // Other amounts are left out. Five such hits make up the train's 250.
            if (damage->amount == 50.0f) note("50 damage");
        });
        if (Player* player = Player::instance.get())
            player->dead.connect(player, [this] { note("player dead"); });
    }

    // The scenes of the stage pieces under the fight.
    void note_road() {
        const LevelStageController* stage = LevelStageController::instance.get();
        if (!stage) return;
        // The road changes as the fight runs, so each frame adds the pieces standing now; the set
        // keeps one copy of a path.
        for (const LevelStagePiece* piece : stage->find_children_of_type<LevelStagePiece>())
            road.insert(piece->get_scene_file_path());
    }

    // Below the wall while it stands, then below the first opened face that lives.
    void hold_finger() {
        if (!shoots) return;
        LevelBossTrem* l = level();
        const LevelCameraController* rig = LevelCameraController::instance.get();
        if (!l || !rig) return;
        float x = 0.0f;
        if (Boss_Trem* t = train.get()) {
            for (const eng::Weak<Boss_Trem_Face>& face : t->get_faces()) {
                const Health* h = face->get_health();
                if (h && h->is_alive() && h->get_health() > 0.0f) {
                    x = face->get_global_position().x;
                    // The order of get_faces() decides when several faces are open.
                    break;
                }
            }
        }
        const eng::Vector2 screen =
            test_scenes::screen_of(rig->get_pos() + eng::Vector3(x, 0.0f, FINGER_BACK));
        // The finger goes down once and is never lifted; afterwards a drag is sent only if the
        // screen point has moved.
        if (!finger_down) {
            eng::Input::parse_input_event(eng::InputEventScreenTouch(FINGER, screen, true));
            finger_down = true;
        } else if (screen != finger_at) {
            eng::Input::parse_input_event(eng::InputEventScreenDrag(FINGER, screen, screen - finger_at));
        }
        // Kept for the next drag, whose relative motion is the new point minus this one.
        finger_at = screen;
    }

    bool shoots;
    BossLevelRun run;
    eng::Weak<Boss_Trem> train;
    std::map<std::string, bool> face_open;
    std::vector<std::string> trace;
    std::vector<double> times;
    std::vector<float> phases;
    std::set<std::string> road;
    bool train_seen = false;
    bool struck = false;
    bool finger_down = false;
    eng::Vector2 finger_at;
    bool timer_paused = false;
    bool ended = false;
    int frame = 0;
};

TEST(LevelBossTrem, AFingerUnderEachOpenedFaceWinsThroughEveryPhase) {
    TrainFight fight(true);
    fight.play();
    ASSERT_TRUE(fight.train_seen) << "the wall breaks and the train comes";
    std::string heard;
    for (const std::string& item : fight.trace) heard += item + " ";
    ASSERT_TRUE(fight.ended) << "the sub-level ends; heard " << heard;
    const std::vector<std::string>& t = fight.trace;
    EXPECT_TRUE(in_order(t, {"MUSIC_LEVEL4_GAMEPLAY_END", "MUSIC_BOSS_START", "PLAY_BOSS_LV3_TRAIN_MOVEMENT",
                             "open faceTrain3", "open faceTrain2", "intro_end", "open faceTrain"}));
    EXPECT_TRUE(
        in_order(t, {"deaccelerate", "PLAY_BOSS_LV3_TRAIN_DEACCELERATE", "PLAY_BOSS_LV3_MAIN_IMMUNE_DISABLE",
                     "50 damage", "PLAY_BOSS_LV3_MAIN_IMMUNE_ENABLE"}));
    EXPECT_NEAR(fight.time_of("open faceTrain3") - fight.time_of("PLAY_BOSS_LV3_TRAIN_MOVEMENT"), 1.0, 0.05);
    const double opened = fight.time_of("PLAY_BOSS_LV3_MAIN_IMMUNE_DISABLE");
    // The search starts at the disable sound, so that an enable earlier in the trace is not taken.
    // If the disable is missing it starts at end(), finds nothing, and the assertion stops the
    // test before times is indexed.
    const auto enable = std::find(
        t.begin() + (std::find(t.begin(), t.end(), "PLAY_BOSS_LV3_MAIN_IMMUNE_DISABLE") - t.begin()), t.end(),
        "PLAY_BOSS_LV3_MAIN_IMMUNE_ENABLE");
    ASSERT_NE(enable, t.end());
    EXPECT_NEAR(fight.times[std::size_t(enable - t.begin())] - opened, 1.6, 0.05)
        << "the train lies open 1.6 s";
    EXPECT_EQ(fight.phases, (std::vector<float>{0.8f, 0.6f, 0.4f, 0.15f}));
    EXPECT_TRUE(in_order(t, {"PLAY_BOSS_LV3_ANIM_DEATH", "MUSIC_STOP", "PLAY_BOSS_DEATH"}));
    EXPECT_TRUE(fight.timer_paused) << "the death stops the level timer";
    EXPECT_EQ(std::count(t.begin(), t.end(), "player dead"), 0);
    // The endless road runs on through the factory district.
    ASSERT_FALSE(fight.road.empty());
    for (const std::string& piece : fight.road)
        EXPECT_TRUE(std::find(stage_piece_fabrica::PIECES.begin(), stage_piece_fabrica::PIECES.end(),
                              piece) != stage_piece_fabrica::PIECES.end())
            << piece;
    EXPECT_TRUE(fight.run.log.problems.empty()) << fight.run.log.problems.front();
}

TEST(LevelBossTrem, APlayerWhoNeverShootsIsStruckAndKilledAndTheTrainRetreatsNoMore) {
    TrainFight fight(false);
    fight.play(60 * 120);
    ASSERT_TRUE(fight.train_seen);
    Boss_Trem* train = fight.train.get();
    ASSERT_NE(train, nullptr);
    EXPECT_TRUE(train->has_won());
    const double dead = fight.time_of("player dead");
    ASSERT_GT(dead, 0.0) << "the strike kills the player";
    EXPECT_NEAR(dead - fight.time_of("strike"), 1.25, 0.05);
    EXPECT_TRUE(Game::instance.get() && Game::instance.get()->is_game_finished()) << "game over";
    // The search begins at the death, so retreats before it do not count.
    const auto retreat_after = std::find(
        fight.trace.begin() +
            (std::find(fight.trace.begin(), fight.trace.end(), "player dead") - fight.trace.begin()),
        fight.trace.end(), "deaccelerate");
    EXPECT_EQ(retreat_after, fight.trace.end());
    // Asks for a retreat directly; a damage speed of zero shows that the train did not carry it
    // out.
    eng::start(train->retreat());
    EXPECT_FLOAT_EQ(train->get_damage_speed(), 0.0f) << "no retreat after the strike";
}

}  // namespace
