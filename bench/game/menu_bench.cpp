#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int SECTIONS = 12;
constexpr int CONTROLS = 200;
constexpr int PALETTE = 12;

// The pause menu with 12 top-level sections holding 200 buttons between them, closed.
struct MenuFixture {
    eng::SceneTree tree;
    PauseMenu* menu = Menu::add_to(tree);

    MenuFixture() {
        tree.step_frames(1);
        // The menu opens on its own "General" section, so that is the first of the twelve: the page that
        // opening lays out holds its share of the controls.
        for (int s = 0; s < SECTIONS; ++s) {
            MenuAggregator* section =
                menu->get_aggregator({s == 0 ? std::string("General") : "Section" + std::to_string(s)});
            if (s > 0) section->set_info("Section " + std::to_string(s), "subtitle", SECTIONS - s);
            for (int c = s; c < CONTROLS; c += SECTIONS)
                section->add_element(UIFactory::get_button("Button " + std::to_string(c)));
        }
        // As after the first level transition: shown, closed.
        menu->show();
        tree.step_frames(2);
        eng::Gui::of(tree).flush_layout();
    }
};

// The frame that opens the menu for the first time, its layout included: each iteration builds a menu
// afresh, untimed. An opening that did not pause the tree stops the benchmark, so no iteration times a
// refused opening.
void BM_FirstOpeningOfPauseMenu12Sections200Controls(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<MenuFixture>();
        state.ResumeTiming();
        fixture->menu->pause();
        fixture->tree.step(FRAME);
        eng::Gui::of(fixture->tree).flush_layout();
        state.PauseTiming();
        const bool opened = fixture->menu->is_paused();
        fixture.reset();
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the menu did not open");
            break;
        }
    }
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_FirstOpeningOfPauseMenu12Sections200Controls)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The frame that opens the same menu again, its layout included; it closes between iterations, untimed.
void BM_ReopeningPauseMenu12Sections200Controls(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    MenuFixture fixture;
    eng::Gui& gui = eng::Gui::of(fixture.tree);
    for (auto _ : state) {
        fixture.menu->pause();
        fixture.tree.step(FRAME);
        gui.flush_layout();
        state.PauseTiming();
        if (!fixture.menu->is_paused()) {
            state.SkipWithError("the menu did not open");
            break;
        }
        fixture.menu->unpause(true);
        fixture.tree.step_frames(2);
        gui.flush_layout();
        state.ResumeTiming();
    }
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_ReopeningPauseMenu12Sections200Controls)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A colour prompt made, opened and laid out in its first frame; it is freed between iterations, untimed.
void BM_OpenColourPrompt(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    eng::SceneTree tree;
    eng::Gui& gui = eng::Gui::of(tree);
    const std::vector<eng::Color> palette(PALETTE, eng::Color(0.5f, 0.2f, 0.8f));
    for (auto _ : state) {
        PromptWindow* prompt = PromptWindow::new_prompt_color("Colour", "Pick one", nullptr, palette,
                                                              eng::Color(1, 1, 1), eng::Color(0, 0, 0));
        tree.step(FRAME);
        gui.flush_layout();
        state.PauseTiming();
        if (!prompt) {
            state.SkipWithError("no prompt was made");
            break;
        }
        prompt->queue_free();
        tree.step_frames(1);
        state.ResumeTiming();
    }
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_OpenColourPrompt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
