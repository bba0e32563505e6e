#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/ui/menus/level_selection_menu/level_selection_menu.h"
#include "game/systems/level/level_info.h"

namespace {

// The developer level list in the tree over the game's seven descriptions, whose sets and scenes stay
// loaded, as they are once the list has been shown.
struct LevelListFixture {
    eng::SceneTree tree;
    LevelSelectionMenu* menu = nullptr;
    std::vector<std::shared_ptr<eng::Resource>> loaded;

    LevelListFixture() {
        menu = tree.get_root()->add_child(eng::load<eng::PackedScene>(LevelSelectionMenu::SCENE_PATH)
                                              ->instantiate_as<LevelSelectionMenu>());
        for (const auto& level : menu->levels)
            loaded.push_back(eng::ResourceLoader::load(level->lvl_resource_path));
        tree.step_frames(1);
    }
};

// One rebuild: the panels freed and made again for every level and sub-level.
void BM_LevelListRebuildSevenLevels(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    LevelListFixture fixture;
    for (auto _ : state) {
        fixture.menu->rebuild();
        benchmark::DoNotOptimize(fixture.menu->get_viewers_top_parent()->get_child_count());
    }
}
BENCHMARK(BM_LevelListRebuildSevenLevels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
