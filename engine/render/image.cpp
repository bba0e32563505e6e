/*
 * Keeps a picture as one flat byte array and routes edits through a few writers: `fill` goes
 * through `fill_rect`, `resize` through `fill`, and the constructors through `resize` or
 * `set_data`. The array must hold exactly width times height times 4 bytes, because the pixel
 * methods compute their offsets from the size alone. PNG output is encoded in memory first and
 * then written to disk in one piece.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include "engine/core/log.h"

namespace eng {

namespace {

// Clamping comes first because converting an out-of-range float to a byte is undefined. The added
// 0.5 rounds to nearest, so 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t to_byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The encoder may deliver its output in several pieces, so each is added at the end; `context` is
// the vector that `save_png_to_buffer` passes in.
void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Image::Image(int width, int height, Color fill_color) {
    resize(width, height, fill_color);
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba) {
    set_data(width, height, std::move(rgba));
}

std::shared_ptr<Image> Image::create(int width, int height, Color fill_color) {
    return std::make_shared<Image>(width, height, fill_color);
}

Color Image::get_pixel(int x, int y) const {
    if (!inside(x, y)) {
        push_error(str("Image pixel (", x, ", ", y, ") is outside the ", _width, "x", _height, " image."));
        return Color::TRANSPARENT;
    }
    // Widening `y` before the multiplication keeps the offset out of int arithmetic. In an image
    // 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &_data[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color::from_rgba8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, Color color) {
    if (!inside(x, y)) {
        push_error(str("Image pixel (", x, ", ", y, ") is outside the ", _width, "x", _height, " image."));
        return;
    }
    std::uint8_t* p = &_data[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = to_byte(color.r);
    p[1] = to_byte(color.g);
    p[2] = to_byte(color.b);
    p[3] = to_byte(color.a);
    ++_version;
}

void Image::fill(Color color) {
    fill_rect(Rect2i(0, 0, _width, _height), color);
}

void Image::fill_rect(Rect2i rect, Color color) {
    const Rect2i r = rect.intersection(Rect2i(0, 0, _width, _height));
    const std::uint8_t px[4] = {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    for (int y = r.position.y; y < r.end().y; ++y) {
        for (int x = r.position.x; x < r.end().x; ++x)
            std::copy(px, px + 4, &_data[(static_cast<std::size_t>(y) * _width + x) * 4]);
    }
    ++_version;
}

void Image::blit_rect(const Image& src, Rect2i src_rect, Vector2i dst) {
    Rect2i from = src_rect.intersection(Rect2i(0, 0, src._width, src._height));
    // Shift the source window by whatever part of the destination falls outside this image.
    const Vector2i at = dst + (from.position - src_rect.position);
    const Rect2i to = Rect2i(at, from.size).intersection(Rect2i(0, 0, _width, _height));
    // Whatever the destination clip cut off at the left or top is skipped in the source too.
    // Copying 8 by 8 from (0, 0) to (-3, 0) gives `at.x` = -3, a `to` 5 wide at 0, and a source
    // start of 3.
    from.position += to.position - at;
    for (int row = 0; row < to.size.y; ++row) {
        const std::uint8_t* s =
            &src._data[(static_cast<std::size_t>(from.position.y + row) * src._width + from.position.x) * 4];
        std::uint8_t* d =
            &_data[(static_cast<std::size_t>(to.position.y + row) * _width + to.position.x) * 4];
        std::copy(s, s + static_cast<std::size_t>(to.size.x) * 4, d);
    }
    ++_version;
}

void Image::resize(int width, int height, Color fill_color) {
    assert(width >= 0 && height >= 0);
    _width = width;
    _height = height;
    _data.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // This also raises the version, once per resize, even when the new size is 0 by 0.
    fill(fill_color);
}

void Image::flip_y() {
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    // Stops at half the height, since going on would swap the rows back. With 5 rows, 0 trades
    // with 4, 1 with 3, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(_data.begin() + static_cast<std::ptrdiff_t>(y * row),
                         _data.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         _data.begin() + static_cast<std::ptrdiff_t>((_height - 1 - y) * row));
    ++_version;
}

void Image::set_data(int width, int height, std::vector<std::uint8_t> rgba) {
    assert(width >= 0 && height >= 0);
    assert(rgba.size() == static_cast<std::size_t>(width) * height * 4);
    _width = width;
    _height = height;
    _data = std::move(rgba);
    ++_version;
}

std::vector<std::uint8_t> Image::save_png_to_buffer() const {
    std::vector<std::uint8_t> out;
    if (is_empty()) return out;
    stbi_write_png_to_func(append_bytes, &out, _width, _height, 4, _data.data(), _width * 4);
    return out;
}

bool Image::save_png(const std::string& path) const {
    if (is_empty()) {
        push_error(str("Cannot save an empty image as '", path, "'."));
        return false;
    }
    const std::vector<std::uint8_t> png = save_png_to_buffer();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        push_error(str("Cannot open '", path, "' to save an image."));
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Buffered bytes may reach the disk only at close, so a full disk can first show up here. The
    // file is closed even when the write failed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        push_error(str("Cannot write the image to '", path, "'."));
        return false;
    }
    return true;
}

}  // namespace eng
