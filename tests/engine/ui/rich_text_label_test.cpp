#include "engine/ui/rich_text_label.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(RichTextLabel, ParsedTextDropsKnownTagsAndKeepsUnknownOnes) {
    struct Case {
        const char* bbcode;
        const char* parsed;
    };
    const Case cases[] = {
        {"[b]Bold[/b] and [i]it[/i]", "Bold and it"},
        {"[color=#ff0000]red[/color][color=#00ff0080]half[/color]", "redhalf"},
        {"[center][font_size=30]Big[/font_size][/center]", "Big"},
        {"[pulse freq=2.0 color=#ffffff40 ease=-2.0]Hi[/pulse] [bgcolor=#000000]x[/bgcolor]", "Hi x"},
        {"[url=shop]Go[/url] [lb]b[rb]", "Go [b]"},
        {"[wave]x[/wave] [color=blue]y[/color] [/b]", "[wave]x[/wave] [color=blue]y[/color] [/b]"},
        {"[b]never closed", "never closed"},
    };
    for (const Case& k : cases) {
        RichTextLabel label;
        label.set_text(k.bbcode);
        EXPECT_EQ(label.get_parsed_text(), k.parsed) << k.bbcode;
    }
}

TEST(RichTextLabel, RunsCarryTheirStyle) {
    RichTextLabel label("[b][color=#ff000080]A[/color]B[/b]C");
    const auto& runs = label.get_runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].style.bold && runs[0].style.has_color);
    EXPECT_EQ(runs[0].style.color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_TRUE(runs[1].style.bold && !runs[1].style.has_color);
    EXPECT_FALSE(runs[2].style.bold);
}

TEST(RichTextLabel, FontSizesAreClampedAndNonFiniteOnesStayText) {
    struct Case {
        const char* size;
        int font_size;  // 0: the tag is not taken and stays in the text
    };
    const Case cases[] = {
        {"30", 30},  {"3e9", 1024}, {"2147483648", 1024}, {"0.25", 1},
        {"1e39", 0}, {"inf", 0},    {"nan", 0},           {"-4", 0},
    };
    for (const Case& c : cases) {
        const std::string tag = std::string("[font_size=") + c.size + "]";
        RichTextLabel label(tag + "x");
        ASSERT_FALSE(label.get_runs().empty()) << c.size;
        EXPECT_EQ(label.get_runs().back().style.font_size, c.font_size) << c.size;
        EXPECT_EQ(label.get_parsed_text(), c.font_size ? "x" : tag + "x") << c.size;
    }
}

TEST(RichTextLabel, TapOnAUrlEmitsItsMeta) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<RichTextLabel>("[url=first]one[/url] [url]two[/url]");
    label->set_rect(Rect2(0, 0, 400, 100));
    std::vector<std::string> metas;
    label->meta_clicked.connect([&](const std::string& meta) { metas.push_back(meta); });
    auto tap = [&](float x) {
        tree.push_input(InputEventScreenTouch(0, {x, 8}, true));
        tree.push_input(InputEventScreenTouch(0, {x, 8}, false));
    };
    tap(5);
    const float two = label->get_content_width() - 5;
    tap(two);
    tap(390);  // off the links
    EXPECT_EQ(metas, (std::vector<std::string>{"first", "two"}));
}

TEST(RichTextLabel, FitContentSizesTheHeightFromTheWrappedText) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<RichTextLabel>("word word word word word word");
    label->set_fit_content(true);
    label->set_size({10000, 0});
    const float one_line = label->get_combined_minimum_size().y;
    EXPECT_EQ(label->get_line_count(), 1);
    label->set_size({label->get_content_width() / 2.0f, 0});
    EXPECT_GE(label->get_line_count(), 2);
    EXPECT_GT(label->get_combined_minimum_size().y, one_line);
    EXPECT_EQ(label->get_size().y, label->get_combined_minimum_size().y);
}
