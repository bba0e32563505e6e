#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/control.h"

namespace eng {

class Texture2D;

/// A control that shows a texture.
class TextureRect : public Clones<TextureRect, Control> {
public:
    /// What the texture asks of the control's minimum size.
    enum class ExpandMode : std::uint8_t {
        KeepSize,              ///< the texture's own size
        IgnoreSize,            ///< nothing
        FitWidthProportional,  ///< a width that follows the control's height with the texture's proportions
    };
    /// How the texture fills the rectangle.
    enum class StretchMode : std::uint8_t {
        Scale,               ///< stretched over the whole rectangle
        Keep,                ///< at its own size, top-left
        KeepCentered,        ///< at its own size, centred
        KeepAspect,          ///< as large as fits with its proportions, top-left
        KeepAspectCentered,  ///< as large as fits with its proportions, centred
        KeepAspectCovered,   ///< covering the rectangle with its proportions, cut at the edges
    };

    TextureRect() { set_mouse_filter(MouseFilter::Pass); }

    /// The texture shown.
    const std::shared_ptr<Texture2D>& get_texture() const { return _texture; }
    void set_texture(std::shared_ptr<Texture2D> texture);
    ExpandMode get_expand_mode() const { return _expand; }
    void set_expand_mode(ExpandMode mode);
    StretchMode get_stretch_mode() const { return _stretch; }
    void set_stretch_mode(StretchMode mode) { _stretch = mode; }
    /// Mirrors the picture left to right.
    bool is_flipped_h() const { return _flip_h; }
    void set_flip_h(bool flip) { _flip_h = flip; }

    /// Where the texture lands in the control and which part of it shows, for a control of `size`.
    void get_draw_rects(Vector2 size, Rect2& dst, Rect2& src_uv) const;

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;
    // See Control::_resized
    void _resized() override;

private:
    std::shared_ptr<Texture2D> _texture;
    ExpandMode _expand = ExpandMode::KeepSize;
    StretchMode _stretch = StretchMode::Scale;
    bool _flip_h = false;
};

}  // namespace eng
