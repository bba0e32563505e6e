#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/scene/resource.h"

namespace eng {

/// Pixels in memory: RGBA, 8 bits a channel, rows from the top. Works without a window or GPU; textures
/// made from it upload it when they are drawn. Every write counts up `get_version`, so a texture notices
/// that its pixels changed without being told.
class Image : public ResourceClones<Image> {
public:
    /// An empty image (0 by 0).
    Image() = default;
    /// A `width` by `height` image filled with `fill`.
    Image(int width, int height, Color fill = Color::TRANSPARENT);
    /// An image of `width` by `height` taking `rgba` (4 bytes a pixel, rows from the top).
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    /// A new shared `width` by `height` image filled with `fill`.
    static std::shared_ptr<Image> create(int width, int height, Color fill = Color::TRANSPARENT);

    int get_width() const { return _width; }
    int get_height() const { return _height; }
    Vector2i get_size() const { return {_width, _height}; }
    /// Whether it has no pixels.
    bool is_empty() const { return _width == 0 || _height == 0; }

    /// The pixel at (x, y); transparent black outside the image (with an error).
    Color get_pixel(int x, int y) const;
    /// Sets the pixel at (x, y), channels clamped to [0, 1]; ignored outside the image (with an error).
    void set_pixel(int x, int y, Color color);
    /// The pixel at a point.
    Color get_pixelv(Vector2i p) const { return get_pixel(p.x, p.y); }
    /// Sets the pixel at a point.
    void set_pixelv(Vector2i p, Color color) { set_pixel(p.x, p.y, color); }
    /// Fills every pixel.
    void fill(Color color);
    /// Fills the part of `rect` inside the image.
    void fill_rect(Rect2i rect, Color color);
    /// Copies `src_rect` of `src` to `dst` (top-left) in this image, clipped to both images.
    void blit_rect(const Image& src, Rect2i src_rect, Vector2i dst);
    /// Changes the size; the new image is cleared to `fill` (pixels are not resampled).
    void resize(int width, int height, Color fill = Color::TRANSPARENT);
    /// Mirrors the rows (top becomes bottom).
    void flip_y();

    /// The raw bytes: 4 a pixel, rows from the top.
    const std::vector<std::uint8_t>& get_data() const { return _data; }
    /// Replaces size and bytes (`rgba` must hold 4 bytes a pixel).
    void set_data(int width, int height, std::vector<std::uint8_t> rgba);
    /// Counts up on every change of the pixels or the size.
    std::uint64_t get_version() const { return _version; }

    /// Writes a PNG file at a file path; false (with an error) on failure.
    bool save_png(const std::string& path) const;
    /// The PNG file in memory; empty for an empty image.
    std::vector<std::uint8_t> save_png_to_buffer() const;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _data;
    std::uint64_t _version = 0;
};

}  // namespace eng
