/*
 * Shows a texture in a control by working out a minimum size, a destination rectangle and a UV
 * rectangle. Setters that change the minimum size ask for it anew only on a real change; `_draw`
 * computes its rectangles on each call through `get_draw_rects`, then mirrors the UVs if asked.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_2d.h"

namespace eng {

void TextureRect::set_texture(std::shared_ptr<Texture2D> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    update_minimum_size();
}

void TextureRect::set_expand_mode(ExpandMode mode) {
    if (_expand == mode) return;
    _expand = mode;
    update_minimum_size();
}

Vector2 TextureRect::_get_minimum_size() const {
    if (!_texture) return {};
    switch (_expand) {
        case ExpandMode::KeepSize:
            return Vector2(float(_texture->get_width()), float(_texture->get_height()));
        case ExpandMode::IgnoreSize:
            return {};
        case ExpandMode::FitWidthProportional:
            if (_texture->get_height() <= 0) return {};
            // Rounded up to whole pixels: a 200x100 texture at height 32.5 asks for width 65. The
            // height asked for is 0, so the result never feeds back into its own input.
            return Vector2(std::ceil(get_current_size().y * float(_texture->get_width()) /
                                     float(_texture->get_height())),
                           0.0f);
    }
    return {};
}

void TextureRect::_resized() {
    // Only this mode reads the current height, so only it goes stale on a resize.
    if (_expand == ExpandMode::FitWidthProportional) update_minimum_size();
}

void TextureRect::get_draw_rects(Vector2 size, Rect2& dst, Rect2& src_uv) const {
    dst = Rect2(Vector2(), size);
    src_uv = Rect2(0, 0, 1, 1);
    if (!_texture || _texture->get_width() <= 0 || _texture->get_height() <= 0) return;
    const Vector2 tex(float(_texture->get_width()), float(_texture->get_height()));
    switch (_stretch) {
        case StretchMode::Scale:
            break;
        case StretchMode::Keep:
            dst.size = tex;
            break;
        case StretchMode::KeepCentered:
            dst = Rect2(((size - tex) * 0.5f).floor(), tex);
            break;
        case StretchMode::KeepAspect:
        case StretchMode::KeepAspectCentered: {
            const float s = std::min(size.x / tex.x, size.y / tex.y);
            const Vector2 fit = tex * s;
            dst = Rect2(
                _stretch == StretchMode::KeepAspectCentered ? ((size - fit) * 0.5f).floor() : Vector2(), fit);
            break;
        }
        case StretchMode::KeepAspectCovered: {
            // The larger scale leaves no gap. A 100x50 texture in a 100x100 control gives s = 2
            // and shown = (0.5, 1), so UVs start at (0.25, 0).
            const float s = std::max(size.x / tex.x, size.y / tex.y);
            const Vector2 shown = Vector2(size.x / (tex.x * s), size.y / (tex.y * s));
            src_uv = Rect2((Vector2(1, 1) - shown) * 0.5f, shown);
            break;
        }
    }
}

void TextureRect::_draw() {
    if (!_texture) return;
    Rect2 dst;
    Rect2 uv;
    get_draw_rects(get_size(), dst, uv);
    // A negative width reads right to left: x 0.25, width 0.5 becomes x 0.75, width -0.5.
    if (_flip_h) uv = Rect2(uv.end().x, uv.position.y, -uv.size.x, uv.size.y);
    draw_texture_region(_texture, dst, uv);
}

}  // namespace eng
