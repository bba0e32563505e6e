/*
 * Records 2D drawing into vertices, indices and batches, and checks the recorded data without a
 * renderer. Each draw call applies the current transform, clip and blend mode, and extends the
 * last batch when its state matches or opens a new one. Transforms and clips are stacks, so pushes
 * and pops must pair up. Finished lists can be appended to others.
 */
#include "engine/render/canvas_draw_list.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/log.h"
#include "engine/render/image_texture.h"

using namespace eng;

TEST(CanvasDrawList, RectsWithTheSameTextureShareOneBatch) {
    CanvasDrawList list;
    auto icon = ImageTexture::create_filled(1, 1, Color::WHITE);
    list.draw_rect(Rect2(0, 0, 10, 10), Color::RED);
    list.draw_rect(Rect2(10, 0, 10, 10), Color::BLUE);
    list.draw_texture_rect(icon, Rect2(0, 0, 4, 4));
    list.draw_texture_rect(icon, Rect2(4, 0, 4, 4));
    // Untextured like the first two, yet it opens a third batch: joining the first one would draw
    // it beneath the icons.
    list.draw_rect(Rect2(0, 0, 1, 1), Color::GREEN);
    ASSERT_EQ(list.get_batches().size(), 3u);
    EXPECT_EQ(list.get_batches()[0].texture, nullptr);
    // A rectangle takes four vertices and six indices, so two of them give 12. The five rectangles
    // together give 20 vertices.
    EXPECT_EQ(list.get_batches()[0].index_count, 12u);
    EXPECT_EQ(list.get_batches()[1].texture, icon);
    EXPECT_EQ(list.get_batches()[1].first_index, 12u);
    EXPECT_EQ(list.get_batches()[2].index_count, 6u);
    EXPECT_EQ(list.get_vertices().size(), 20u);
    // Vertex 4 is the first corner of the second rectangle. Colour is stored per vertex, so a
    // change of colour does not split a batch.
    EXPECT_EQ(list.get_vertices()[4].color, Color::BLUE);
}

TEST(CanvasDrawList, TextureRectMapsTheSourceCoordinatesToTheCorners) {
    CanvasDrawList list;
    list.draw_texture_rect(ImageTexture::create_filled(4, 4, Color::WHITE), Rect2(10, 20, 30, 40),
                           Rect2(0.25f, 0.5f, 0.5f, 0.25f), Color(1, 1, 1, 0.5f));
    const auto& v = list.get_vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, Vector2(10, 20));
    EXPECT_EQ(v[0].uv, Vector2(0.25f, 0.5f));
    // Vertices 0 and 2 are opposite corners: (10 + 30, 20 + 40) on screen, and (0.25 + 0.5, 0.5 +
    // 0.25) in the texture.
    EXPECT_EQ(v[2].position, Vector2(40, 60));
    EXPECT_EQ(v[2].uv, Vector2(0.75f, 0.75f));
    EXPECT_EQ(v[3].color.a, 0.5f);
}

TEST(CanvasDrawList, TransformsComposeAndPopBack) {
    CanvasDrawList list;
    list.push_transform(CanvasTransform::translation({100, 0}));
    // The transform pushed last acts first. The corner (10, 0) turns to (0, 10) and then moves to
    // (100, 10). Swapping the order would turn the move as well.
    list.push_transform(CanvasTransform::rotation(std::numbers::pi_v<float> / 2));
    list.draw_rect(Rect2(0, 0, 10, 1), Color::WHITE);
    list.pop_transform();
    list.draw_rect(Rect2(0, 0, 1, 1), Color::WHITE);
    list.pop_transform();
    list.draw_rect(Rect2(0, 0, 1, 1), Color::WHITE);
    const auto& v = list.get_vertices();
    // A quarter turn on screen takes +X to +Y; then the move applies.
    EXPECT_TRUE(v[1].position.is_equal_approx(Vector2(100, 10)));
    // Vertices are transformed when they are drawn, so the pops change only what follows: vertex 4
    // keeps the move alone, and vertex 8 has neither.
    EXPECT_TRUE(v[4].position.is_equal_approx(Vector2(100, 0)));
    EXPECT_TRUE(v[8].position.is_equal_approx(Vector2(0, 0)));
    // Scales first, then moves: (7, -1) becomes (14, -5) and then (17, -1). The inverse has to
    // undo both in reverse order.
    const CanvasTransform t = CanvasTransform::translation({3, 4}) * CanvasTransform::scaling({2, 5});
    EXPECT_TRUE(t.affine_inverse().xform(t.xform({7, -1})).is_equal_approx(Vector2(7, -1)));
}

TEST(CanvasDrawList, ClipsNestByIntersectionAndCullWhatLiesOutside) {
    CanvasDrawList list;
    list.push_clip(Rect2(0, 0, 100, 100));
    // Intersects with the outer clip, leaving x and y from 50 to 100. A nested clip can shrink the
    // area but never widen it.
    list.push_clip(Rect2(50, 50, 100, 100));
    list.draw_rect(Rect2(60, 60, 10, 10), Color::WHITE);
    list.draw_rect(Rect2(0, 0, 20, 20), Color::WHITE);  // outside the inner clip: dropped
    list.pop_clip();
    list.draw_rect(Rect2(0, 0, 20, 20), Color::WHITE);
    list.pop_clip();
    // No clip is active any more, so even this distant rectangle is kept.
    list.draw_rect(Rect2(500, 500, 1, 1), Color::WHITE);
    const auto& b = list.get_batches();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_TRUE(b[0].clipped);
    EXPECT_EQ(b[0].clip, Rect2(50, 50, 50, 50));
    EXPECT_EQ(b[0].index_count, 6u);
    EXPECT_EQ(b[1].clip, Rect2(0, 0, 100, 100));
    EXPECT_FALSE(b[2].clipped);
    EXPECT_EQ(list.get_indices().size(), 18u);
}

TEST(CanvasDrawList, TrianglesCheckTheirIndices) {
    CanvasDrawList list;
    const std::vector<CanvasVertex> tri = {
        {{0, 0}, {}, Color::RED}, {{1, 0}, {}, Color::RED}, {{0, 1}, {}, Color::RED}};
    list.draw_triangles(nullptr, tri);
    EXPECT_EQ(list.get_indices(), (std::vector<std::uint32_t>{0, 1, 2}));
    list.draw_triangles(nullptr, tri, {2, 1, 0});
    // Indices are given relative to the call's own vertices and shifted by the three already
    // stored, so 2, 1, 0 becomes 5, 4, 3.
    EXPECT_EQ(list.get_indices().back(), 3u);
    Log::set_console_enabled(false);
    // The error count is shared by the whole process, so only the difference is compared. Turning
    // off the console hides the expected messages but does not stop the counting.
    const std::uint64_t errors = Log::error_count();
    // Index 3 is out of range for three vertices, and two indices in the next call do not make a
    // whole triangle. Both calls must add nothing.
    list.draw_triangles(nullptr, tri, {0, 1, 3});
    list.draw_triangles(nullptr, tri, {0, 1});
    Log::set_console_enabled(true);
    EXPECT_EQ(Log::error_count(), errors + 2);
    EXPECT_EQ(list.get_indices().size(), 6u);
}

TEST(CanvasDrawList, AppendKeepsPlacementAndAddsTheOuterClip) {
    CanvasDrawList inner;
    inner.draw_rect(Rect2(5, 5, 10, 10), Color::RED);
    CanvasDrawList outer;
    outer.draw_rect(Rect2(0, 0, 1, 1), Color::WHITE);
    outer.push_transform(CanvasTransform::translation({1000, 0}));
    // The clip goes through the current transform: -1000 + 1000 = 0, giving the area (0, 0, 8, 8).
    outer.push_clip(Rect2(-1000, 0, 8, 8));
    outer.append(inner);
    ASSERT_EQ(outer.get_batches().size(), 2u);
    EXPECT_EQ(outer.get_batches()[1].clip, Rect2(0, 0, 8, 8));
    // The appended vertices keep their place and ignore the outer translation, while the outer
    // clip does apply to them.
    EXPECT_EQ(outer.get_vertices()[4].position, Vector2(5, 5));
    // Four vertices were already there, so the appended list's index 0 becomes 4.
    EXPECT_EQ(outer.get_indices()[6], 4u);
    outer.clear();
    EXPECT_TRUE(outer.is_empty());
    // The transform and clip were never popped here; clearing resets them too.
    EXPECT_EQ(outer.get_transform(), CanvasTransform());
}

TEST(CanvasDrawList, BlendModeChangesOpenABatchAndSurviveAppendUntilCleared) {
    CanvasDrawList flash;
    flash.draw_rect(Rect2(0, 0, 4, 4), Color::BLACK);
    flash.set_blend_mode(BlendMode::Add);
    flash.draw_rect(Rect2(0, 0, 4, 4), Color(1, 1, 1, 0.25f));
    flash.draw_rect(Rect2(4, 0, 4, 4), Color(1, 1, 1, 0.25f));
    ASSERT_EQ(flash.get_batches().size(), 2u);
    EXPECT_EQ(flash.get_batches()[0].blend, BlendMode::Mix);
    EXPECT_EQ(flash.get_batches()[1].blend, BlendMode::Add);
    EXPECT_EQ(flash.get_batches()[1].index_count, 12u);

    CanvasDrawList hud;
    hud.append(flash);
    // Appending brings the Add batch along but leaves the receiving list's own mode alone, so this
    // rectangle is mixed normally.
    hud.draw_rect(Rect2(0, 0, 1, 1), Color::RED);
    ASSERT_EQ(hud.get_batches().size(), 3u);
    EXPECT_EQ(hud.get_batches()[1].blend, BlendMode::Add);
    EXPECT_EQ(hud.get_batches()[2].blend, BlendMode::Mix);
    flash.clear();
    EXPECT_EQ(flash.get_blend_mode(), BlendMode::Mix);
}
