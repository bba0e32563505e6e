#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"

namespace {

constexpr int SLOTS = 3;
constexpr int KEYS = 2000;

// Three slot documents of 2,000 keys on real files in a scratch user folder, opened by a save manager.
class SlotFixture {
public:
    SlotFixture() {
        eng::Log::set_console_enabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "kv7-bench-XXXXXX").string();
        _dir = ::mkdtemp(pattern.data());
        eng::ProjectSettings::set_user_data_dir(_dir.string());
        FileManager::reset();
        SaveManager* manager = start();
        for (GameSave* save : saves) {
            for (int k = 0; k < KEYS; ++k)
                save->set_data("META.BENCH.KEY_" + std::to_string(k), std::to_string(k * 7), true);
        }
        eng::start(manager->save());
    }
    ~SlotFixture() {
        tree.reset();
        FileManager::reset();
        eng::ProjectSettings::set_user_data_dir("");
        std::filesystem::remove_all(_dir);
        eng::Log::set_console_enabled(true);
    }

    // A fresh tree with a save manager that has opened the three slots.
    SaveManager* start() {
        tree = std::make_unique<eng::SceneTree>();
        SaveManager* manager = tree->add_singleton(std::make_unique<SaveManager>());
        saves.assign(SLOTS, nullptr);
        for (int i = 0; i < SLOTS; ++i)
            manager->use_save_by_name("slot_" + std::to_string(i + 1),
                                      [this, i](GameSave* s) { saves[i] = s; });
        while (saves.back() == nullptr || saves.front() == nullptr) tree->step(1.0 / 60.0);
        return manager;
    }

    std::unique_ptr<eng::SceneTree> tree;
    std::vector<GameSave*> saves;

private:
    std::filesystem::path _dir;
};

// One changed key in each slot, then the save point: every document is written whole.
void BM_SaveThreeSlotsOf2000Keys(benchmark::State& state) {
    SlotFixture slots;
    SaveManager* manager = SaveManager::instance.get();
    int round = 0;
    for (auto _ : state) {
        for (GameSave* save : slots.saves) save->set_data("META.BENCH.KEY_0", std::to_string(++round), true);
        // Local files answer inside the call, so the writes are done when `save` first waits.
        eng::start(manager->save());
    }
}
BENCHMARK(BM_SaveThreeSlotsOf2000Keys)->Unit(benchmark::kMillisecond);

// Start-up: a new save manager opens and parses the three slots.
void BM_LoadThreeSlotsOf2000Keys(benchmark::State& state) {
    SlotFixture slots;
    for (auto _ : state) {
        FileManager::reset();
        benchmark::DoNotOptimize(slots.start());
    }
}
BENCHMARK(BM_LoadThreeSlotsOf2000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
