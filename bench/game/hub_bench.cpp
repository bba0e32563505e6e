#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/levels/lvl_hub/lvl_hub.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/tests/test_scene_services.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A tree with the meta manager over a new slot in memory, ready for the hub.
struct HubTree {
    HubTree() {
        eng::Log::set_console_enabled(false);
        FileManager::set_main_system(files);
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        test_scenes::start_accessibility(tree);
        meta = tree.get_root()->add_new<Kv7MetaManager>();
        auto* save = tree.get_root()->add_new<GameSave>();
        eng::start(save->load_from_file("slot_1"));
        meta->set_current_save(save);
    }
    ~HubTree() {
        FileManager::reset();
        eng::Log::set_console_enabled(true);
    }
    // Opens the hub as the level manager does and steps its first frame.
    HUBLevel* open() {
        auto* hub = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(lvl_hub::SCENE_PATH)->instantiate_as<HUBLevel>());
        hub->play_level();
        tree.step(FRAME);
        return hub;
    }

    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    eng::SceneTree tree;
    Kv7MetaManager* meta = nullptr;
};

// From instantiating the hub (its pack, lanes, crowd and phone) to its first stepped frame.
void BM_HubOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<HubTree>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(world->open());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A hub frame during the introduction: the crowd of eight in the welcome area, the lanes sliding.
void BM_HubIntroductionFrame(benchmark::State& state) {
    HubTree world;
    HUBLevel* hub = world.open();
    int frames = 0;
    for (auto _ : state) {
        // A new lane move every second, so a tween always runs.
        if (frames++ % 60 == 0) frames % 120 == 1 ? hub->set_hub_stars() : hub->set_hub_welcome();
        world.tree.step(FRAME);
    }
}
BENCHMARK(BM_HubIntroductionFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
