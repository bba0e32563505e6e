#pragma once

#include <memory>
#include <string>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"

// A tree with the global singletons that sound needs, as the start-up adds them: the save manager on
// storage in memory, the pause menu (unless asked not to) and the audio manager, whose start-up runs on
// the first steps. The sound engine keeps its recording back-end; the real-time clock is the test's.
class AudioWorld {
public:
    explicit AudioWorld(bool with_menu = true) {
        FileManager::set_main_system(files);
        eng::Time::set_ticks_source([this]() { return now_usec; });
        tree.add_singleton(std::make_unique<SaveManager>());
        if (with_menu) Menu::add_to(tree);
        audio = tree.add_singleton(std::make_unique<AudioManager>());
    }
    ~AudioWorld() {
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }
    AudioWorld(const AudioWorld&) = delete;
    AudioWorld& operator=(const AudioWorld&) = delete;

    // Starts the audio manager and steps until the settings document has been applied.
    void start() {
        eng::start(audio->await_initialize());
        tree.step_frames(4);
    }
    eng::RecordingSoundBackend& record() {
        return static_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
    }
    GameSave* settings() const {
        for (GameSave* save : SaveManager::instance.get()->get_available_saves())
            if (save->get_file_name() == SaveManager::_GAME_SETTINGS_NAME) return save;
        return nullptr;
    }
    // Moves the real-time clock on.
    void advance_msec(std::uint64_t msec) { now_usec += msec * 1000; }

    eng::SceneTree tree;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    AudioManager* audio = nullptr;
    // Each world's clock starts an hour after the last one's, so that the slider sound, timed across every
    // slider of the run, never counts a test's steps against the steps of the test before.
    std::uint64_t now_usec = next_start_usec();

private:
    static std::uint64_t next_start_usec() {
        static std::uint64_t start = 0;
        return start += 3'600'000'000;
    }
};
