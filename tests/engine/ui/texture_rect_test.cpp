/*
 * Puts a 40 by 20 texture into TextureRects and checks how the expand mode turns the texture's
 * size and the control's size into a minimum size. One test goes through a row's layout and on to
 * the drawn rectangles; the other reads the minimum directly, with a fresh tree for each mode.
 */
#include "engine/ui/texture_rect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/hbox_container.h"

using namespace eng;

namespace {
std::shared_ptr<Texture2D> texture(int width, int height) {
    return ImageTexture::create_from_image(std::make_shared<Image>(width, height, Color::WHITE));
}
}  // namespace

TEST(TextureRect, FitWidthProportionalTakesTheWidthTheRowHeightGivesAndDrawsItWhole) {
    SceneTree tree;
    auto* row = tree.get_root()->add_new<HBoxContainer>();
    row->add_theme_constant_override("separation", 0);
    auto* picture = row->add_new<TextureRect>();
    picture->set_texture(texture(40, 20));
    picture->set_expand_mode(TextureRect::ExpandMode::FitWidthProportional);
    picture->set_stretch_mode(TextureRect::StretchMode::KeepAspectCentered);
    auto* rest = row->add_new<Control>();
    rest->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    rest->set_custom_minimum_size({0, 100});
    row->set_rect(Rect2(0, 0, 500, 100));
    // At a height of 100 the 2:1 texture takes 200 of the width, which leaves 500 - 200 = 300 to
    // the expanding neighbour. The separation of 0 keeps these sums exact.
    EXPECT_EQ(picture->get_rect(), Rect2(0, 0, 200, 100));
    EXPECT_EQ(rest->get_rect(), Rect2(200, 0, 300, 100));
    Rect2 dst;
    Rect2 uv;
    picture->get_draw_rects(picture->get_size(), dst, uv);
    EXPECT_EQ(dst, Rect2(0, 0, 200, 100));
    // A uv from 0 to 1 on both axes is the entire texture, so nothing is cropped.
    EXPECT_EQ(uv, Rect2(0, 0, 1, 1));

    // The neighbour's minimum height drops too, so that it fits a row of 60; the picture then
    // narrows to 60 * 2 = 120.
    rest->set_custom_minimum_size({0, 60});
    row->set_rect(Rect2(0, 0, 500, 60));
    EXPECT_EQ(picture->get_rect(), Rect2(0, 0, 120, 60));
}

TEST(TextureRect, ExpandModesGiveTheirMinimumSize) {
    struct Case {
        TextureRect::ExpandMode mode;
        Vector2 minimum;
    };
    const Case cases[] = {
        {TextureRect::ExpandMode::KeepSize, {40, 20}},
        {TextureRect::ExpandMode::IgnoreSize, {0, 0}},
        {TextureRect::ExpandMode::FitWidthProportional, {60, 0}},
    };
    for (const Case& c : cases) {
        SceneTree tree;
        auto* picture = tree.get_root()->add_new<TextureRect>();
        picture->set_texture(texture(40, 20));
        picture->set_expand_mode(c.mode);
        // FitWidthProportional uses only the height: 30 * 40 / 20 = 60. KeepSize answers 40 by 20
        // although the size asked for is narrower.
        picture->set_size({10, 30});
        EXPECT_EQ(picture->get_minimum_size(), c.minimum) << int(c.mode);
    }
}
