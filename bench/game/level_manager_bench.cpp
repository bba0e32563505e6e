#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/project_settings.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"

namespace {

constexpr int LEVEL_NODES = 2000;
constexpr const char* LEVEL_A = "res://bench/level_manager/lvl_a";
constexpr const char* LEVEL_B = "res://bench/level_manager/lvl_b";

// A level of 2,000 nodes: rows of boxes under groups of twenty.
std::unique_ptr<eng::Node> big_level() {
    auto level = std::make_unique<Level>();
    auto mesh = std::make_shared<eng::BoxMesh>();
    eng::Node3D* group = nullptr;
    for (int i = 1; i < LEVEL_NODES; ++i) {
        if (i % 20 == 1) {
            group = level->add_new<eng::Node3D>();
            continue;
        }
        group->add_new<eng::MeshInstance3D>(mesh)->set_position(
            eng::Vector3(float(i % 20), 0.0f, float(i / 20)));
    }
    return level;
}
const eng::SceneRegistration level_a{LEVEL_A, big_level};
const eng::SceneRegistration level_b{LEVEL_B, big_level};

// A save manager on a scratch folder with the settings document open, and the level manager.
class ChangeFixture {
public:
    ChangeFixture() {
        eng::Log::set_console_enabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "kv7-bench-XXXXXX").string();
        _dir = ::mkdtemp(pattern.data());
        eng::ProjectSettings::set_user_data_dir(_dir.string());
        FileManager::reset();
        // The save shows its warning for a second of real time: this clock lets it pass in one frame.
        eng::Time::set_ticks_source([this] { return _now_usec += 100000; });
        tree = std::make_unique<eng::SceneTree>();
        tree->add_singleton(std::make_unique<SaveManager>());
        manager = tree->add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        tree->change_scene(std::make_unique<eng::Node>());
        SaveManager::instance.get()->use_settings([this](GameSave* save) { settings = save; });
        tree->step_frames(10);
        for (const char* path : {LEVEL_A, LEVEL_B}) {
            infos.push_back(std::make_shared<LevelInfo>());
            infos.back()->lvl_resource_path = path;
        }
    }
    ~ChangeFixture() {
        tree.reset();
        eng::Time::set_ticks_source(nullptr);
        FileManager::reset();
        eng::ProjectSettings::set_user_data_dir("");
        std::filesystem::remove_all(_dir);
        eng::Log::set_console_enabled(true);
    }

    // One change to the other level with one changed document: the frames it took, and the seconds of
    // the frame that freed the old level and of the one that instantiated the new one.
    struct Change {
        int frames = 0;
        double freeing = 0.0;
        double instantiating = 0.0;
    };
    Change change() {
        if (settings) settings->set_data("BENCH.CHANGES", std::to_string(++_changes), true);
        eng::Weak<Level> old = manager->current_level;
        const Level* before = old.get();
        bool started = false;
        manager->level_started.connect(
            manager, [&started] { started = true; }, eng::ConnectFlags::OneShot);
        eng::start(manager->change_level_by_info(infos[std::size_t(_changes % 2)]));
        Change result;
        while (!started && result.frames < 100000) {
            const bool had_old = old.get() != nullptr;
            const Level* current = manager->current_level.get();
            const auto frame_begin = std::chrono::steady_clock::now();
            tree->step(1.0 / 60.0);
            const double frame = seconds_since(frame_begin);
            ++result.frames;
            if (had_old && !old.get()) result.freeing = frame;
            const Level* now = manager->current_level.get();
            if (now && now != before && now != current) result.instantiating = frame;
        }
        return result;
    }

    std::unique_ptr<eng::SceneTree> tree;
    LevelManager* manager = nullptr;
    GameSave* settings = nullptr;
    std::vector<std::shared_ptr<LevelInfo>> infos;

private:
    static double seconds_since(std::chrono::steady_clock::time_point begin) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    std::filesystem::path _dir;
    std::uint64_t _now_usec = 0;
    int _changes = 0;
};

// The frame of a change between two 2,000-node levels that frees the old level, or the one that
// instantiates the new one (`state.range(0)`: 0 freeing, 1 instantiating); the frames to level_started
// are reported as a counter.
void BM_LevelChangeFrame(benchmark::State& state) {
    ChangeFixture fixture;
    fixture.change();
    int frames = 0;
    for (auto _ : state) {
        const ChangeFixture::Change change = fixture.change();
        frames = change.frames;
        state.SetIterationTime(state.range(0) == 0 ? change.freeing : change.instantiating);
    }
    state.counters["frames_to_level_started"] = frames;
}
BENCHMARK(BM_LevelChangeFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
