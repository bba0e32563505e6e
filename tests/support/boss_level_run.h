#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"
#include "tests/support/temp_user_dir.h"

// What a boss level run does for the player.
struct BossRunPlayerSetup {
    bool immune = true;
    // Kept at the strongest hold, so that one finger wears a boss down in a test's time.
    bool strongest_hold = false;
};

// A boss test level as `kv7 --headless --level INFO` plays it, in a fresh user folder with the generator
// seeded and the real-time clock moving with the frames; the player is immune once the developer tools
// are up (unless a fight wants it hurt), and the enemy sounds are heard from the moment the level manager
// exists.
struct BossLevelRun {
    static constexpr double FRAME = 1.0 / 60.0;

    BossLevelRun(std::string_view info_path, std::uint64_t seed, BossRunPlayerSetup player = {})
        : setup(player) {
        FileManager::reset();
        eng::seed(seed);
        eng::Time::set_ticks_source([this] { return now_usec; });
        ok = kv7::install_startup_scene(tree, {.level = std::string(info_path)});
    }
    ~BossLevelRun() {
        eng::Input::parse_input_event(eng::InputEventScreenTouch(0, {}, false));
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        eng::OS::clear_feature_overrides();
        FileManager::reset();
    }
    BossLevelRun(const BossLevelRun&) = delete;
    BossLevelRun& operator=(const BossLevelRun&) = delete;

    // The current sub-level of the level being played, when it is a T.
    template <class T>
    T* sub_level() const {
        const LevelManager* manager = LevelManager::instance.get();
        auto* level = manager ? dynamic_cast<Level*>(manager->current_level.get()) : nullptr;
        return level ? dynamic_cast<T*>(level->get_current_sub_level()) : nullptr;
    }

    // One frame; the events posted in it, each by its name alone.
    std::vector<std::string> step() {
        now_usec += 16'667;
        tree.step(FRAME);
        if (!sounds) {
            if (!LevelManager::instance.get()) return {};
            sounds = std::make_unique<SoundPosts>(tree, "SFX_Enemy");
        }
        if (DevManager* dev = DevManager::instance.get(); dev && setup.immune && !immune) {
            dev->set_setting(DevManager::SETTING_PLAYER_IMUNE, true);
            immune = true;
        }
        if (Player* p = Player::instance.get(); p && setup.strongest_hold && p->get_hold_level() < MAX_HOLD) {
            p->set_hold_level(MAX_HOLD);
            p->set_hold_potencial(MAX_HOLD);
        }
        std::vector<std::string> events;
        const std::vector<std::string> posts = sounds->posts();
        for (; heard < posts.size(); ++heard)
            events.push_back(posts[heard].substr(0, posts[heard].find(' ')));
        return events;
    }

    static constexpr int MAX_HOLD = Player::get_max_hold_level();

    BossRunPlayerSetup setup;
    TempUserDir user_dir;
    LogCapture log;
    std::uint64_t now_usec = 0;
    eng::SceneTree tree;
    bool ok = false;
    std::unique_ptr<SoundPosts> sounds;
    std::size_t heard = 0;
    bool immune = false;
};
