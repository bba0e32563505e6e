#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine/baseline.h"
#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/render/camera_3d.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/font.h"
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

namespace {

// The baseline's menu: plain rectangles with the minimum sizes the engine's controls have, placed as the
// menu's containers place them (margins, a column of panels at their minimum heights, in each a row whose
// label takes what its buttons leave).
struct PlainControl {
    Rect2 rect;
    Vector2 minimum;
};
struct PlainRow {
    std::unique_ptr<PlainControl> panel;
    std::unique_ptr<PlainControl> label;
    std::vector<std::unique_ptr<PlainControl>> buttons;
};

// A rectangle's content inside margins: left and top, then right and bottom.
Rect2 inside(Rect2 r, Vector2 lead, Vector2 trail) {
    return Rect2(r.position + lead, r.size - lead - trail);
}

struct PlainMenu {
    Vector2 margin_lead;
    Vector2 margin_trail;
    Vector2 panel_lead;
    Vector2 panel_trail;
    float column_gap = 0;
    float row_gap = 0;
    std::vector<PlainRow> rows;

    void lay_out(Vector2 window) {
        const Rect2 column = inside(Rect2(Vector2(), window), margin_lead, margin_trail);
        float y = 0;
        for (PlainRow& row : rows) {
            float buttons = 0;
            float height = row.label->minimum.y;
            for (const auto& b : row.buttons) {
                buttons += b->minimum.x;
                height = std::max(height, b->minimum.y);
            }
            const float panel_height = height + panel_lead.y + panel_trail.y;
            const float top = std::round(y);
            row.panel->rect = Rect2(column.position.x, column.position.y + top, column.size.x,
                                    std::round(y + panel_height) - top);
            y += panel_height + column_gap;
            const Rect2 content = inside(row.panel->rect, panel_lead, panel_trail);
            const float gaps = row_gap * float(row.buttons.size());
            const float label = std::max(row.label->minimum.x, content.size.x - buttons - gaps);
            float x = 0;
            auto place = [&](PlainControl& c, float width) {
                const float left = std::round(x);
                c.rect = Rect2(content.position.x + left, content.position.y, std::round(x + width) - left,
                               content.size.y);
                x += width + row_gap;
            };
            place(*row.label, label);
            for (const auto& b : row.buttons) place(*b, b->minimum.x);
        }
    }
};

}  // namespace

// A menu of 500 controls in nested containers (a column of 50 panels, each a row of a label and eight
// buttons); one iteration resizes the window so that every control is placed again. Beside it, the same
// places worked out for 500 plain rectangles.
static void BM_MenuOf500ControlsFullRelayout(benchmark::State& state) {
    SceneTree tree;
    auto* margin = tree.get_root()->add_new<MarginContainer>();
    margin->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* column = margin->add_new<VBoxContainer>();
    int controls = 2;
    std::vector<HBoxContainer*> rows;
    for (int r = 0; controls < 500; ++r) {
        auto* panel = column->add_new<PanelContainer>();
        auto* row = panel->add_new<HBoxContainer>();
        rows.push_back(row);
        row->add_new<Label>("Label", str("Row ", r))->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        controls += 3;
        for (int b = 0; b < 8 && controls < 500; ++b, ++controls) row->add_new<Button>("Button", str(b));
    }
    Gui& gui = Gui::of(tree);
    gui.flush_layout();

    PlainMenu plain;
    plain.margin_lead = Vector2(float(margin->get_theme_constant("margin_left")),
                                float(margin->get_theme_constant("margin_top")));
    plain.margin_trail = Vector2(float(margin->get_theme_constant("margin_right")),
                                 float(margin->get_theme_constant("margin_bottom")));
    const auto* first_panel = static_cast<const PanelContainer*>(rows.front()->get_parent());
    const Rect2 probe(0, 0, 100, 100);
    const Rect2 panel_content = first_panel->get_theme_stylebox("panel")->content_rect(probe);
    plain.panel_lead = panel_content.position;
    plain.panel_trail = probe.size - panel_content.size - panel_content.position;
    plain.column_gap = float(column->get_theme_constant("separation"));
    plain.row_gap = float(rows.front()->get_theme_constant("separation"));
    for (const HBoxContainer* row : rows) {
        PlainRow r;
        r.panel = std::make_unique<PlainControl>();
        const auto children = row->get_children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto c = std::make_unique<PlainControl>();
            c->minimum = static_cast<const Control*>(children[i])->get_combined_minimum_size();
            if (i == 0)
                r.label = std::move(c);
            else
                r.buttons.push_back(std::move(c));
        }
        plain.rows.push_back(std::move(r));
    }

    int width = 720;
    int plain_width = 720;
    bench::run_beside_baseline(
        state,
        [&] {
            width = width == 720 ? 1080 : 720;
            tree.get_root()->set_size({width, 1280});
            gui.flush_layout();
        },
        [&] {
            plain_width = plain_width == 720 ? 1080 : 720;
            plain.lay_out(Vector2(float(plain_width), 1280));
        });
    // Both place the last panel and the first row's last button alike.
    const auto* last_panel = static_cast<const Control*>(rows.back()->get_parent());
    state.counters["panel_y"] = last_panel->get_global_rect().position.y;
    state.counters["baseline_panel_y"] = plain.rows.back().panel->rect.position.y;
    const auto* last = static_cast<const Control*>(rows.front()->get_children().back());
    state.counters["button_x"] = last->get_global_rect().position.x;
    state.counters["baseline_button_x"] = plain.rows.front().buttons.back()->rect.position.x;
}
BENCHMARK(BM_MenuOf500ControlsFullRelayout)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// The baseline's label: its text and the width and height it needs, measured from tables of the font's
// advances and kerning of printable ASCII read once, as plain code would keep them.
struct PlainLabel {
    std::string text;
    Vector2 minimum;
};

class PlainMeasure {
public:
    PlainMeasure(const Font& font, int size, Vector2 box) : _height(font.get_height(size)), _box(box) {
        for (char32_t c = kFirst; c < kEnd; ++c) _advance[c - kFirst] = font.get_glyph(c, size).advance;
        for (char32_t a = kFirst; a < kEnd; ++a)
            for (char32_t b = kFirst; b < kEnd; ++b) {
                const char pair[] = {char(a), char(b)};
                _kerning[a - kFirst][b - kFirst] = font.get_string_width(std::string_view(pair, 2), size) -
                                                   _advance[a - kFirst] - _advance[b - kFirst];
            }
    }
    void set_text(PlainLabel& label, const std::string& text) const {
        label.text = text;
        float width = 0.0f;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = std::size_t(text[i] - kFirst);
            if (i > 0) width += _kerning[std::size_t(text[i - 1] - kFirst)][c];
            width += _advance[c];
        }
        label.minimum = Vector2(std::ceil(width), std::ceil(_height)) + _box;
    }

private:
    static constexpr char32_t kFirst = 32;
    static constexpr char32_t kEnd = 127;
    float _advance[kEnd - kFirst];
    float _kerning[kEnd - kFirst][kEnd - kFirst];
    float _height;
    Vector2 _box;
};

}  // namespace

// Minimum sizes of 10,000 short labels whose texts change: each one is measured with the font again.
// Beside it, the same texts measured into 10,000 plain labels from tables of the same font.
static void BM_MeasureTenThousandShortLabels(benchmark::State& state) {
    std::vector<std::unique_ptr<Label>> labels;
    for (int i = 0; i < 10000; ++i) labels.push_back(std::make_unique<Label>());
    const char* words[2][4] = {{"Play", "Settings", "Credits", "Quit"},
                               {"Retry", "Continue", "Give up", "Back"}};
    std::vector<std::string> texts[2];
    for (int r = 0; r < 2; ++r)
        for (std::size_t i = 0; i < labels.size(); ++i)
            texts[r].push_back(str(words[r][i % 4], " ", i % 100));
    const Label& sample = *labels.front();
    const PlainMeasure measure(*sample.get_theme_font("font"), sample.get_theme_font_size("font_size"),
                               sample.get_theme_stylebox("normal")->get_minimum_size());
    std::vector<std::unique_ptr<PlainLabel>> plain;
    for (std::size_t i = 0; i < labels.size(); ++i) plain.push_back(std::make_unique<PlainLabel>());
    int round = 0;
    int plain_round = 0;
    bench::run_beside_baseline(
        state,
        [&] {
            round ^= 1;
            float total = 0;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                labels[i]->set_text(texts[round][i]);
                total += labels[i]->get_combined_minimum_size().x;
            }
            benchmark::DoNotOptimize(total);
        },
        [&] {
            plain_round ^= 1;
            float total = 0;
            for (std::size_t i = 0; i < plain.size(); ++i) {
                measure.set_text(*plain[i], texts[plain_round][i]);
                total += plain[i]->minimum.x;
            }
            benchmark::DoNotOptimize(total);
        });
    // Both measure alike.
    state.counters["width"] = labels.front()->get_combined_minimum_size().x;
    state.counters["baseline_width"] = plain.front()->minimum.x;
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

// Named: in an anonymous namespace the compiler sees every override and calls none through the table.
namespace ui_bench {

// The baseline's touch reader: a heap object told of each drag through a virtual call. Not inlined: the
// compiler would guess the one type there is and inline the body, which no call into game classes can do.
class PlainReader {
public:
    virtual ~PlainReader() = default;
    [[gnu::noinline]] virtual void dragged(Vector2 position) { sum += position.x; }
    float sum = 0;
};

}  // namespace ui_bench

namespace {

using ui_bench::PlainReader;

// The baseline's drag: the window's buttons are tried, then the level's in the sub-viewport's pixels, and
// the level's readers are told, as plain code would route a touch.
struct PlainTouchRoute {
    std::vector<Rect2> hud;
    Rect2 container;
    Vector2 level_size;
    std::vector<Rect2> level;
    std::vector<std::unique_ptr<PlainReader>> readers;
    int caught = 0;

    void drag(Vector2 position) {
        for (const Rect2& r : hud)
            if (r.has_point(position)) {
                ++caught;
                return;
            }
        if (!container.has_point(position)) return;
        const Vector2 local = (position - container.position) * level_size / container.size;
        for (const Rect2& r : level)
            if (r.has_point(local)) {
                ++caught;
                return;
            }
        for (const auto& reader : readers) reader->dragged(local);
    }
};

}  // namespace

// A finger held on the level, as in play: the window has a heads-up row of eight buttons over the level's
// stretched sub-viewport container, the level has its own row of ten buttons, a camera and forty nodes
// that read touches. One iteration is one drag of the finger (what a moving finger costs every frame): it
// misses every control and reaches the level's nodes in the sub-viewport's pixels. Beside it, the same
// route through plain rectangles to forty plain readers.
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

    PlainTouchRoute plain;
    for (Node* b : hud_row->get_children()) plain.hud.push_back(static_cast<Control*>(b)->get_global_rect());
    plain.container = container->get_global_rect();
    plain.level_size = Vector2(float(viewport->get_size().x), float(viewport->get_size().y));
    for (Node* b : level_row->get_children())
        plain.level.push_back(static_cast<Control*>(b)->get_global_rect());
    for (int n = 0; n < 40; ++n) plain.readers.push_back(std::make_unique<PlainReader>());

    tree.push_input(InputEventScreenTouch(0, {360, 640}, true));
    float x = 360;
    float plain_x = 360;
    bench::run_beside_baseline(
        state,
        [&] {
            const float to = x == 360 ? 370 : 360;
            tree.push_input(InputEventScreenDrag(0, {to, 640}, {to - x, 0}));
            x = to;
        },
        [&] {
            plain_x = plain_x == 360 ? 370 : 360;
            plain.drag({plain_x, 640});
        });
    tree.push_input(InputEventScreenTouch(0, {x, 640}, false));
    benchmark::DoNotOptimize(readers.front()->sum);
    benchmark::DoNotOptimize(plain.readers.front()->sum);
    // Neither side's controls catch the finger.
    state.counters["baseline_caught"] = plain.caught;
}
BENCHMARK(BM_FingerDragThroughSubViewportContainer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// The baseline's rich text: the tags open and close a stack of styles, the text between them becomes runs
// in the style on top, as plain code would read BBCode.
struct PlainRichText {
    struct Run {
        std::string text;
        std::size_t style;
    };
    std::vector<std::string_view> open;
    std::vector<Run> runs;

    explicit PlainRichText(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t tag = text.find('[', at);
            const std::size_t end = tag == std::string_view::npos ? tag : text.find(']', tag);
            const std::size_t stop = end == std::string_view::npos ? text.size() : tag;
            if (stop > at) runs.push_back({std::string(text.substr(at, stop - at)), open.size()});
            if (end == std::string_view::npos) break;
            const std::string_view name = text.substr(tag + 1, end - tag - 1);
            if (!name.empty() && name[0] == '/') {
                if (!open.empty()) open.pop_back();
            } else {
                open.push_back(name);
            }
            at = end + 1;
        }
    }
};

}  // namespace

// A rich text of N unclosed [url] tags (32,000 of them make 160 KB): parsing must stay linear in N and
// must not copy the rest of the text into every link. Beside it, the same tags read into a plain stack.
static void BM_RichTextOfNUnclosedLinks(benchmark::State& state) {
    const auto links = state.range(0);
    std::string text;
    for (std::int64_t i = 0; i < links; ++i) text += "[url]";
    bench::run_beside_baseline(
        state,
        [&] {
            RichTextLabel label(text);
            benchmark::DoNotOptimize(label.get_runs().data());
        },
        [&] {
            const PlainRichText plain(text);
            benchmark::DoNotOptimize(plain.runs.data());
        });
    state.SetComplexityN(links);
}
BENCHMARK(BM_RichTextOfNUnclosedLinks)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
