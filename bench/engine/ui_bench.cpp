#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/render/camera_3d.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/sub_viewport_container.h"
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
        row->add_new<Label>("Label", str("Row ", r))->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        controls += 3;
        for (int b = 0; b < 8 && controls < 500; ++b, ++controls) row->add_new<Button>("Button", str(b));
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

namespace {

// A node of the level that reads every touch the interface leaves, as the player and its fingers do.
class TouchReader : public Node {
public:
    float sum = 0;

protected:
    void _unhandled_input(const InputEvent& event) override {
        if (const auto* drag = event.as<InputEventScreenDrag>()) sum += drag->position.x;
    }
};

}  // namespace

// A finger held on the level, as in play: the window has a heads-up row of eight buttons over the level's
// stretched sub-viewport container, the level has its own row of ten buttons, a camera and forty nodes
// that read touches. One iteration is one drag of the finger (what a moving finger costs every frame): it
// misses every control and reaches the level's nodes in the sub-viewport's pixels.
static void BM_FingerDragThroughSubViewportContainer(benchmark::State& state) {
    SceneTree tree;
    auto* container = tree.get_root()->add_new<SubViewportContainer>();
    container->set_stretch(true);
    container->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* viewport = container->add_new<SubViewport>();
    viewport->add_new<Camera3D>();
    auto* level_row = viewport->add_new<HBoxContainer>();
    for (int b = 0; b < 10; ++b) level_row->add_new<Button>("Button", str("Lane ", b));
    std::vector<TouchReader*> readers;
    for (int n = 0; n < 40; ++n) readers.push_back(viewport->add_new<TouchReader>());
    auto* hud_row = tree.get_root()->add_new<HBoxContainer>();
    for (int b = 0; b < 8; ++b) hud_row->add_new<Button>("Button", str("HUD ", b));
    Gui::of(tree).flush_layout();

    tree.push_input(InputEventScreenTouch(0, {360, 640}, true));
    float x = 360;
    for (auto _ : state) {
        const float to = x == 360 ? 370 : 360;
        tree.push_input(InputEventScreenDrag(0, {to, 640}, {to - x, 0}));
        x = to;
    }
    tree.push_input(InputEventScreenTouch(0, {x, 640}, false));
    benchmark::DoNotOptimize(readers.front()->sum);
}
BENCHMARK(BM_FingerDragThroughSubViewportContainer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A rich text of N unclosed [url] tags (32,000 of them make 160 KB): parsing must stay linear in N and
// must not copy the rest of the text into every link.
static void BM_RichTextOfNUnclosedLinks(benchmark::State& state) {
    const auto links = state.range(0);
    std::string text;
    for (std::int64_t i = 0; i < links; ++i) text += "[url]";
    for (auto _ : state) {
        RichTextLabel label(text);
        benchmark::DoNotOptimize(label.get_runs().data());
    }
    state.SetComplexityN(links);
}
BENCHMARK(BM_RichTextOfNUnclosedLinks)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
