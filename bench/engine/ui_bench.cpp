#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/vbox_container.h"

using namespace eng;

// A menu of 500 controls in nested containers (a column of 50 panels, each a row of a label and eight
// buttons); one iteration resizes the window so that every control is placed again.
static void BM_MenuOf500ControlsFullRelayout(benchmark::State& state) {
    SceneTree tree;
    auto* margin = tree.get_root()->add_new<MarginContainer>();
    margin->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* column = margin->add_new<VBoxContainer>();
    int controls = 2;
    for (int r = 0; controls < 500; ++r) {
        auto* panel = column->add_new<PanelContainer>();
        auto* row = panel->add_new<HBoxContainer>();
        row->add_new<Label>(str("Row ", r))->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        controls += 3;
        for (int b = 0; b < 8 && controls < 500; ++b, ++controls) row->add_new<Button>(str(b));
    }
    Gui& gui = Gui::of(tree);
    gui.flush_layout();
    int width = 720;
    for (auto _ : state) {
        width = width == 720 ? 1080 : 720;
        tree.get_root()->set_size({width, 1280});
        gui.flush_layout();
    }
}
BENCHMARK(BM_MenuOf500ControlsFullRelayout)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Minimum sizes of 10,000 short labels whose texts change: each one is measured with the font again.
static void BM_MeasureTenThousandShortLabels(benchmark::State& state) {
    std::vector<std::unique_ptr<Label>> labels;
    for (int i = 0; i < 10000; ++i) labels.push_back(std::make_unique<Label>());
    const char* words[2][4] = {{"Play", "Settings", "Credits", "Quit"},
                               {"Retry", "Continue", "Give up", "Back"}};
    std::vector<std::string> texts[2];
    for (int r = 0; r < 2; ++r)
        for (std::size_t i = 0; i < labels.size(); ++i)
            texts[r].push_back(str(words[r][i % 4], " ", i % 100));
    int round = 0;
    for (auto _ : state) {
        round ^= 1;
        float total = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->set_text(texts[round][i]);
            total += labels[i]->get_combined_minimum_size().x;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasureTenThousandShortLabels)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
