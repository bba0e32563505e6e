#pragma once

#include <memory>

#include "engine/ui/progress_bar.h"

namespace eng {

class Texture2D;

/// A progress bar drawn from textures: the under texture, the progress texture cut to the value's ratio,
/// and the over texture on top, each with its tint. Without textures it is as small as nothing.
class TextureProgressBar : public Clones<TextureProgressBar, Range> {
public:
    TextureProgressBar() { set_mouse_filter(MouseFilter::Ignore); }

    /// Drawn under the progress.
    const std::shared_ptr<Texture2D>& get_under_texture() const { return _under; }
    void set_under_texture(std::shared_ptr<Texture2D> texture);
    /// Drawn over the progress.
    const std::shared_ptr<Texture2D>& get_over_texture() const { return _over; }
    void set_over_texture(std::shared_ptr<Texture2D> texture);
    /// Cut to the value's ratio.
    const std::shared_ptr<Texture2D>& get_progress_texture() const { return _progress; }
    void set_progress_texture(std::shared_ptr<Texture2D> texture);
    /// Tints of the three textures.
    Color get_tint_under() const { return _tint_under; }
    void set_tint_under(Color tint) { _tint_under = tint; }
    Color get_tint_over() const { return _tint_over; }
    void set_tint_over(Color tint) { _tint_over = tint; }
    Color get_tint_progress() const { return _tint_progress; }
    void set_tint_progress(Color tint) { _tint_progress = tint; }
    /// Which way the progress grows.
    ProgressBar::FillMode get_fill_mode() const { return _fill_mode; }
    void set_fill_mode(ProgressBar::FillMode mode) { _fill_mode = mode; }

protected:
    // See Control::_get_minimum_size
    Vector2 _get_minimum_size() const override;
    // See Control::_draw
    void _draw() override;

private:
    std::shared_ptr<Texture2D> _under;
    std::shared_ptr<Texture2D> _over;
    std::shared_ptr<Texture2D> _progress;
    Color _tint_under = Color::WHITE;
    Color _tint_over = Color::WHITE;
    Color _tint_progress = Color::WHITE;
    ProgressBar::FillMode _fill_mode = ProgressBar::FillMode::BeginToEnd;
};

}  // namespace eng
