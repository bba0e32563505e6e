/*
 * Checks how a button's text decides its size: wrapped text makes it taller, untrimmed text makes
 * it wider and trimmed text stays within the width asked for. Wrapping is checked through the
 * button's own lines, measured again with the default font. Trimming is checked on the vertices of
 * a drawn frame, so a frame has to be stepped before the extent is read.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/font.h"
#include "engine/ui/style_box_flat.h"

using namespace eng;

namespace {

constexpr const char* kLongText = "alpha beta gamma delta epsilon";

// The canvas extent of everything the tree drew in its last frame.
Rect2 drawn_extent(SceneTree& tree) {
    // The limits start inside out, so the first vertex replaces both. Just the horizontal extent
    // is gathered; y and height stay 0.
    float left = 1e9f;
    float right = -1e9f;
    for (const auto& submission : RenderService::of(tree).get_last_frame().passes.at(0).canvas)
        for (const auto& v : submission.list.get_vertices()) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
    return Rect2(left, 0, right - left, 0);
}

}  // namespace

TEST(Button, WrapsByWordsAtItsWidthAndTakesTheLinesHeight) {
    SceneTree tree;
    auto* button = tree.get_root()->add_new<Button>("Button", kLongText);
    button->set_auto_translate(false);
    const auto font = Font::get_default();
    const float line_height = font->get_height(16);
    button->add_theme_font_size_override("font_size", 16);
    // A height of 0 asks for less than any line needs, so the size read back shows the minimum
    // height.
    button->set_size({100, 0});
    EXPECT_EQ(button->get_lines().size(), 1u);
    EXPECT_GT(button->get_size().x, 100.0f);  // one line sets the minimum width

    button->set_autowrap_mode(AutowrapMode::Word);
    button->set_size({100, 0});
    const Vector2 box = button->get_theme_stylebox("normal")->get_minimum_size();
    const std::vector<std::string>& lines = button->get_lines();
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        // The text has the button's width less the style box's own minimum, which is taken off
        // here.
        EXPECT_LE(font->get_string_width(line, 16), 100.0f - box.x) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, kLongText);  // no word was cut
    // The height of all lines is summed first and rounded up once, then the style box's height is
    // added.
    EXPECT_EQ(button->get_size(), Vector2(100, std::ceil(line_height * float(lines.size())) + box.y));

    // The count is copied before the next resize, because the lines may change with the button's
    // width.
    const std::size_t narrow = lines.size();
    button->set_size({300, 0});
    EXPECT_LT(button->get_lines().size(), narrow);
    EXPECT_LT(button->get_size().y, std::ceil(line_height * float(narrow)) + box.y);
}

TEST(Button, TrimmedTextStaysInsideTheButton) {
    struct Case {
        OverrunBehavior overrun;
        bool inside;
    };
    const Case cases[] = {{OverrunBehavior::NoTrimming, false}, {OverrunBehavior::TrimEllipsis, true}};
    for (const Case& c : cases) {
        SceneTree tree;
        auto* button = tree.get_root()->add_new<Button>("Button", kLongText);
        button->set_auto_translate(false);
        button->set_text_overrun_behavior(c.overrun);
        button->set_position({10, 10});
        button->set_size({100, 0});
        // Without trimming the whole text sets the minimum width, so the button ends up wider than
        // the 100 asked for.
        EXPECT_EQ(button->get_size().x > 100.0f, !c.inside);
        if (!c.inside) button->set_size({100, 0});
        tree.step(1.0 / 60);
        const Rect2 drawn = drawn_extent(tree);
        // The button was asked to cover 10 to 110. The extent takes in everything drawn,
        // background as well as text.
        const bool inside = drawn.position.x >= 10.0f && drawn.end().x <= 110.0f;
        EXPECT_EQ(inside, c.inside) << drawn;
    }
}
