/*
 * Plays the dog's fight in a running level, one frame at a time, and judges it afterwards from a
 * written trace. Each frame first advances the run and takes over the sounds it returned, then
 * compares the dog's state with the values last seen and writes down what changed. The dog is met
 * once, when its starting life is recorded and its plate's falling items are hooked up. The test
 * then reads the finished trace for order, counts and the life left after each bite.
 */
#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"
#include "game/elements/enemy/bosses/cachorro/graphic_boss_cachorro.h"
#include "game/elements/enemy/bosses/cachorro/mesh/boss_cachorro_animation_tree.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/tests/boss_lvl4_scene.h"
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"

namespace {

// 18000 frames, 300 s at 60 a second, so that a fight that stalls still ends the loop.
constexpr int FRAME_LIMIT = 60 * 300;

bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_MINIBOSS_LV4_DOG_") ||
           event == "PLAY_BOSS_DEATH";
}

// The fight as `kv7 --headless --level res://tests/boss_dog` plays it, its scripted finger feeding the dog.
// The trace holds the fight's sounds and what the dog showed, in order.
struct DogFight {
    LevelBossCachorro* stretch() const { return run.sub_level<LevelBossCachorro>(); }

    void play() {
        EXPECT_TRUE(run.ok);
        for (int frame = 0; frame < FRAME_LIMIT && !ended; ++frame) {
            for (const std::string& event : run.step()) {
                if (!is_fight_sound(event)) continue;
                trace.push_back(event);
                // The music also stops before the boss music starts, so the dog's health picks out
                // the stop that belongs to its death.
                if (event == "MUSIC_STOP" && dog && !dog->health.get()->is_alive()) {
                    const Game* game = Game::instance.get();
                    timer_running_at_death = game && !game->is_timer_paused();
                }
            }
            watch();
        }
    }

    void watch() {
        LevelBossCachorro* level = stretch();
        Boss_Cachorro* d = level ? level->get_dog() : nullptr;
        if (!d) {
            if (dog) ended = true;
            return;
        }
        if (!dog) meet(d);
        if (d->step != step) {
            step = d->step;
            trace.push_back(eng::str("step ", step));
        }
        // The tween is only compared by address. When an attack ends and the pointer goes null,
        // charge follows without an entry, so the next attack counts as new.
        if (eng::Tween* attack = d->get_screen_attack(); attack != charge) {
            charge = attack;
            if (attack) trace.push_back(eng::str("charge ", d->get_last_charge()));
        }
        const Health* health = d->health.get();
        // life starts at the amount found in meet(), so full health is not traced and the first
        // entry is what the first bite leaves: 600 - 100 gives "life 500".
        if (health && health->currentAmount != life) {
            life = health->currentAmount;
            trace.push_back(eng::str("life ", life));
        }
        const Graphic_Boss_Cachorro* graphic = d->graphic.get();
        const BossCachorroAnimationTree* flags = graphic ? graphic->tree.get() : nullptr;
        if (flags && flags->really_dead && !really_dead) {
            really_dead = true;
            trace.push_back("really_dead");
        }
        // Death alone does not end the run: it goes on until the dog has also stopped following
        // the camera.
        if (really_dead && !d->follow_camera) ended = true;
    }

    void meet(Boss_Cachorro* d) {
        dog = d;
        life = d->health.get()->currentAmount;
        // The signal comes while run.step() works, so a fall stands in the trace ahead of the
        // sounds of the same frame.
        if (Boss_Cachorro_Item_Distributor* plate = d->plate.get())
            plate->item_fell.connect(d, [this](eng::Node3D*) { trace.push_back("fell"); });
    }

    BossLevelRun run{boss_lvl4_scene::DOG_INFO_PATH, 53};
    eng::Weak<Boss_Cachorro> dog;
    std::vector<std::string> trace;
    eng::Tween* charge = nullptr;
    float life = 0.0f;
    int step = 0;
    bool really_dead = false;
    bool ended = false;
    bool timer_running_at_death = false;
};

TEST(LevelBossCachorro, SixBitesKillTheDogAndTheLevelTimerRunsOn) {
    DogFight fight;
    fight.play();
    const std::vector<std::string>& t = fight.trace;
    std::string all;
    for (const std::string& line : t) all += line + "; ";
    ASSERT_TRUE(fight.really_dead) << all;
    // The first food opens the first step; its four buttons fall before its charge of 13 + 1 s.
    EXPECT_TRUE(in_order(
        t, {"PLAY_MINIBOSS_LV4_DOG_APPEAR", "MUSIC_STOP", "MUSIC_BOSS_DOG_START", "PLAY_MINIBOSS_LV4_DOG_EAT",
            "step 1", "fell", "fell", "fell", "fell", "charge 14", "step 2", "life 0",
            "PLAY_MINIBOSS_LV4_DOG_DEATH", "MUSIC_STOP", "PLAY_BOSS_DEATH", "really_dead"}))
        << all;
    // Every bite takes a sixth, and the sixth kills.
    std::vector<std::string> lives;
    // The life entries are compared as a whole list, so a missing or extra change fails here,
    // while in_order lets other entries pass between the ones it looks for.
    for (const std::string& line : t)
        if (line.starts_with("life ")) lives.push_back(line);
    EXPECT_EQ(lives, (std::vector<std::string>{"life 500", "life 400", "life 300", "life 200", "life 100",
                                               "life 0"}))
        << all;
    EXPECT_EQ(std::count(t.begin(), t.end(), "PLAY_MINIBOSS_LV4_DOG_EAT"), 6) << all;
    EXPECT_TRUE(fight.timer_running_at_death);
    EXPECT_TRUE(fight.run.log.problems.empty()) << fight.run.log.problems.front();
}

}  // namespace
