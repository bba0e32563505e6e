#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"
#include "game/elements/enemy/bosses/cachorro/graphic_boss_cachorro.h"
#include "game/elements/enemy/bosses/cachorro/mesh/boss_cachorro_animation_tree.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_manager.h"
#include "game/tests/boss_lvl4_scene.h"
#include "tests/support/in_order.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int FRAME_LIMIT = 60 * 300;

bool is_fight_sound(const std::string& event) {
    return event.starts_with("MUSIC_") || event.starts_with("PLAY_MINIBOSS_LV4_DOG_") ||
           event == "PLAY_BOSS_DEATH";
}

// The fight as `kv7 --headless --level res://tests/boss_dog` plays it, its scripted finger feeding the dog
// and the player immune. The trace holds the fight's sounds and what the dog showed, in order.
struct DogFight {
    DogFight() {
        FileManager::reset();
        eng::seed(53);
        eng::Time::set_ticks_source([this] { return now_usec; });
        EXPECT_TRUE(kv7::install_startup_scene(tree, {.level = std::string(boss_lvl4_scene::DOG_INFO_PATH)}));
    }
    ~DogFight() {
        eng::Input::parse_input_event(eng::InputEventScreenTouch(0, {}, false));
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }

    LevelBossCachorro* stretch() const {
        const LevelManager* manager = LevelManager::instance.get();
        auto* level = manager ? dynamic_cast<Level*>(manager->current_level.get()) : nullptr;
        return level ? dynamic_cast<LevelBossCachorro*>(level->get_current_sub_level()) : nullptr;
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
        if (eng::Tween* attack = d->get_screen_attack(); attack != charge) {
            charge = attack;
            if (attack) trace.push_back(eng::str("charge ", d->get_last_charge()));
        }
        const Health* health = d->health.get();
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
        if (really_dead && !d->follow_camera) ended = true;
    }

    void meet(Boss_Cachorro* d) {
        dog = d;
        life = d->health.get()->currentAmount;
        if (Boss_Cachorro_Item_Distributor* plate = d->plate.get())
            plate->item_fell.connect(d, [this](eng::Node3D*) { trace.push_back("fell"); });
    }

    TempUserDir user_dir;
    LogCapture log;
    std::uint64_t now_usec = 0;
    eng::SceneTree tree;
    std::unique_ptr<SoundPosts> sounds;
    eng::Weak<Boss_Cachorro> dog;
    std::vector<std::string> trace;
    eng::Tween* charge = nullptr;
    float life = 0.0f;
    int step = 0;
    bool immune = false;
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
    for (const std::string& line : t)
        if (line.starts_with("life ")) lives.push_back(line);
    EXPECT_EQ(lives, (std::vector<std::string>{"life 500", "life 400", "life 300", "life 200", "life 100",
                                               "life 0"}))
        << all;
    EXPECT_EQ(std::count(t.begin(), t.end(), "PLAY_MINIBOSS_LV4_DOG_EAT"), 6) << all;
    EXPECT_TRUE(fight.timer_running_at_death);
    EXPECT_TRUE(fight.log.problems.empty()) << fight.log.problems.front();
}

}  // namespace
