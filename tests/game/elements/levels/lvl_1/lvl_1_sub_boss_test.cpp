#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"
#include "game/elements/enemy/bosses/pirulito/element_zur_shield.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/tests/boss_lollipop_scene.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

constexpr int FRAME_LIMIT = 60 * 600;
// One finger deals the boss little more than half a point a second, so the test's fight is shortened:
// pizzas that fall to one shot; phase 1 played in full until its fifth pattern (A, B, A, B and the first of
// the shuffled order), where the boss is left just above the second phase's threshold; phase 2 from five
// points.
constexpr float PIZZA_HEALTH = 0.1f;
constexpr std::size_t PHASE_1_PATTERNS = 5;
constexpr float PHASE_1_END_HEALTH = 36.5f;
constexpr float PHASE_2_HEALTH = 5.0f;
constexpr int SHIELD_SETTLES = 10;

bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_BOSS_");
}

// The fight as `kv7 --headless --level res://tests/boss_lollipop` plays it: the scene's scripted finger
// holds below each wave's pizzas and then below the boss, lifting now and then; the player is immune and
// holds at the strongest level. The trace holds the fight's sounds, its phases and patterns in the order
// they came.
struct LollipopFight {
    LevelSubBossPirulito* boss_level() const { return run.sub_level<LevelSubBossPirulito>(); }

    void play() {
        EXPECT_TRUE(run.ok);
        for (int frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
            for (const std::string& event : run.step()) {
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
        if (!met)
            b->health->hit.connect(b,
                                   [this](const Health::DamagePtr& damage, Health*) { count_hit(damage); });
        met = true;
        boss = b;
        shield_up_frames = b->shield.get() && b->shield->is_on() ? shield_up_frames + 1 : 0;
        if (b->get_phase() != phase) {
            phase = b->get_phase();
            if (phase == Boss_Pirulito::Phase::Phase_2) b->health->set_health(PHASE_2_HEALTH);
            trace.push_back("phase " + std::to_string(int(phase)));
        }
        weaken_pizzas(*level);
        order = b->get_shuffled_order();
        if (b->get_patterns_begun() > int(patterns.size())) {
            const char pattern = b->get_pattern();
            trace.push_back(std::string("pattern ") + pattern);
            patterns.push_back(pattern);
            if (patterns.size() == PHASE_1_PATTERNS)
                b->health->set_health(std::min(b->health->get_health(), PHASE_1_END_HEALTH));
        }
        if (b->get_nando() && !nando_seen) {
            nando_seen = true;
            trace.push_back("nando");
        }
        if (level->get_current_cmd() == nullptr && tree_end_frame < 0 && explosion_frame >= 0)
            tree_end_frame = frame;
        last_frame = frame;
    }

    void weaken_pizzas(LevelSubBossPirulito& level) {
        LevelObjectsController* objects = level.objs();
        if (!objects || objects->peek_group_elements_count(std::string(Boss_Pirulito::CROWD)) <= 0) return;
        for (eng::Node* pizza : objects->get_group_node(std::string(Boss_Pirulito::CROWD))->get_children())
            if (Health* h = Health::FindHealth(pizza, true); h && h->get_health() > PIZZA_HEALTH)
                h->set_health(PIZZA_HEALTH);
    }

    // The boss is hurt by the fingers only: not by its lamps' lasers, nor through its shield once a shot
    // that was past the glass when it rose has landed.
    void count_hit(const Health::DamagePtr& damage) {
        const eng::Node3D* origin = damage ? damage->origin.get() : nullptr;
        const Boss_Pirulito* b = boss.get();
        if (!origin || dynamic_cast<const Enemy_LaserArea*>(origin) || (b && b->is_ancestor_of(origin)))
            ++hits_by_the_boss;
        else if (shield_up_frames > SHIELD_SETTLES)
            ++hits_while_shielded;
    }

    BossLevelRun run{boss_lollipop_scene::INFO_PATH, 50, {.strongest_hold = true}};
    eng::Weak<Boss_Pirulito> boss;
    Boss_Pirulito::Phase phase = Boss_Pirulito::Phase::Phase_Intro;
    std::vector<std::string> trace;
    std::string patterns;
    std::string order;
    int hits_by_the_boss = 0;
    int hits_while_shielded = 0;
    int shield_up_frames = 0;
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
    EXPECT_TRUE(in_order(t, {"MUSIC_STOP", "MUSIC_LEVEL2_GAMEPLAY_END", "PLAY_BOSS_SHIELD_ENABLE",
                             "PLAY_BOSS_LV1_ANIM_FIRSTPHASE", "PLAY_BOSS_SHIELD_ENABLE", "MUSIC_STOP",
                             "MUSIC_BOSS_START", "phase 1", "pattern A", "PLAY_BOSS_LV1_ANIM_SECONDPHASE",
                             "phase 2", "nando", "PLAY_BOSS_LV1_SHOOT_SEQUENCE", "PLAY_BOSS_LV1_ANIM_DEATH",
                             "PLAY_BOSS_LV1_ANIM_DEATH", "MUSIC_STOP", "PLAY_BOSS_DEATH"}));
    EXPECT_EQ(std::count(t.begin(), t.end(), "MUSIC_BOSS_START"), 1);
    EXPECT_GE(fight.second_phase_health, 0.0f);
    EXPECT_LT(fight.second_phase_health, 36.0f);
    // Phase 1: A and B twice, then the order shuffled when the fight was built, over and over.
    ASSERT_GT(fight.patterns.size(), 4u) << fight.patterns;
    std::string wanted = "ABAB";
    while (wanted.size() < fight.patterns.size()) wanted += fight.order;
    wanted.resize(fight.patterns.size());
    EXPECT_EQ(fight.patterns, wanted);
    EXPECT_EQ(fight.hits_by_the_boss, 0);
    EXPECT_EQ(fight.hits_while_shielded, 0);
    EXPECT_TRUE(fight.run.log.problems.empty()) << fight.run.log.problems.front();
}

}  // namespace
