/*
 * Shows a value as a picture cut to the value's share, between an optional background and an
 * optional overlay. Each texture may be null: measuring and drawing skip it. The setters ask for a
 * new minimum size, which is the largest width and height among the textures set.
 */
#include "engine/ui/texture_progress_bar.h"

#include "engine/render/canvas_draw_list.h"
#include "engine/render/texture_2d.h"

namespace eng {

void TextureProgressBar::set_under_texture(std::shared_ptr<Texture2D> texture) {
    _under = std::move(texture);
    update_minimum_size();
}

void TextureProgressBar::set_over_texture(std::shared_ptr<Texture2D> texture) {
    _over = std::move(texture);
    update_minimum_size();
}

void TextureProgressBar::set_progress_texture(std::shared_ptr<Texture2D> texture) {
    _progress = std::move(texture);
    update_minimum_size();
}

Vector2 TextureProgressBar::_get_minimum_size() const {
    Vector2 size;
    for (const auto* t : {&_under, &_over, &_progress})
        if (*t) size = size.max(Vector2(float((*t)->get_width()), float((*t)->get_height())));
    return size;
}

void TextureProgressBar::_draw() {
    const Rect2 all(Vector2(), get_size());
    if (_under) draw_texture_rect(_under, all, _tint_under);
    const auto r = static_cast<float>(get_as_ratio());
    if (_progress && r > 0.0f) {
        // The same part of the texture as of the rectangle, so the picture is cut, not squeezed.
        Rect2 dst = all;
        // Texture coordinates run from 0 to 1, so the ratio is used as it is, while dst scales it
        // by the bar's size.
        Rect2 uv(0, 0, 1, 1);
        switch (_fill_mode) {
            case ProgressBar::FillMode::BeginToEnd:
                dst.size.x *= r;
                uv.size.x = r;
                break;
            case ProgressBar::FillMode::EndToBegin:
                // Both rectangles keep their far edge. At a ratio of 0.25 on a bar 200 wide, dst
                // starts at 150 and is 50 wide, and uv covers 0.75 to 1.
                dst.position.x += all.size.x * (1 - r);
                dst.size.x *= r;
                uv = Rect2(1 - r, 0, r, 1);
                break;
            case ProgressBar::FillMode::TopToBottom:
                dst.size.y *= r;
                uv.size.y = r;
                break;
            case ProgressBar::FillMode::BottomToTop:
                dst.position.y += all.size.y * (1 - r);
                dst.size.y *= r;
                uv = Rect2(0, 1 - r, 1, r);
                break;
        }
        draw_texture_region(_progress, dst, uv, _tint_progress);
    }
    // Drawn last so that it covers the progress picture.
    if (_over) draw_texture_rect(_over, all, _tint_over);
}

}  // namespace eng
